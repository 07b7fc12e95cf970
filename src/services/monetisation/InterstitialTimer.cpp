/*
 * Keeps one time stamp; the reset and the reading must use the same universal clock for a true
 * difference.
 */
#include "services/monetisation/InterstitialTimer.h"

#include "framework/DateTimeTool.h"

namespace game {

void InterstitialTimer::ResetInterstitialTimer() {
    s_last = DateTimeTool::NowGreenTime();
}

std::optional<double> InterstitialTimer::SecondsSinceLastInterstitial() {
    if (!s_last) return std::nullopt;
    return (DateTimeTool::NowGreenTime() - *s_last).TotalSeconds();
}

}  // namespace game
