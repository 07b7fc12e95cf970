#pragma once
// When the last interstitial advert was shown, for the interval the timed
// interstitials keep. Held for the process: the launcher restarts it at
// start, so the first interstitial of a session also waits the interval.

#include <optional>

#include "framework/DateTime.h"

namespace game {

class InterstitialTimer {
public:
    // The last interstitial is now (universal time).
    static void ResetInterstitialTimer();
    // Seconds since the last interstitial; none before the first reset.
    static std::optional<double> SecondsSinceLastInterstitial();

    static void ResetForTests() { s_last.reset(); }

private:
    static inline std::optional<DateTime> s_last;
};

}  // namespace game
