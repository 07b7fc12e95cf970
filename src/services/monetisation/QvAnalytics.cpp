/*
 * Flushes the waiting analytics rows on pausing and quitting, but not on resuming.
 */
#include "services/monetisation/QvAnalytics.h"

#include "services/monetisation/TabrelUtils.h"

namespace game {

void QvAnalytics::OnApplicationPause(bool paused) {
    if (paused) TabrelUtils::Flush();
}

void QvAnalytics::OnApplicationQuit() {
    TabrelUtils::Flush();
}

}  // namespace game
