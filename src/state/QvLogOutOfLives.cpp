// QvLog's out-of-lives line reads the purchase state and the ball count of
// the player records, so it lives with them rather than in the framework.

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/QvLog.h"
#include "framework/StringBuffer.h"
#include "state/PlayerProfiler.h"
#include "state/PropUtil.h"

namespace game {

void QvLog::printOutOfLivesMessage() {
    if (!LOG_PROP) return;
    StringBuffer sb;
    sb.append("outOfLivesMsg");
    if (PlayerProfiler::HavePurchasedPremium()) {
        sb.append("PlayerProfiler.HavePurchasedPremium return false");
    } else {
        const int balls = PropUtil::Get_Ball();
        sb.append("getBall is " + std::to_string(balls));
        sb.append("return " + engine::text::FormatBool(balls < 0));
    }
    engine::Log::Error(sb.getMessage());
}

}  // namespace game
