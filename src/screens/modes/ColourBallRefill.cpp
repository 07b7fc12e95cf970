#include "screens/modes/ColourBallRefill.h"

#include "engine/core/Text.h"
#include "framework/DateTimeTool.h"
#include "framework/Debuger.h"
#include "persistence/EncodeConfig.h"

namespace game::ColourBallRefill {

std::string StoredStart() {
    return EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_END_COLORBBALL_TIME, "0");
}

std::optional<DateTime> RefillTime(std::string_view who) {
    const std::string stored = StoredStart();
    const auto ms = engine::text::ParseInt64(stored);
    if (!ms) {
        Debuger::LogError(std::string(who) + ": refill start is not a number: " + stored);
        return std::nullopt;
    }
    // A start in the future (the clock set back) means the wait is over.
    const DateTime start = DateTimeTool::MillisecondsToDateTime(*ms);
    const DateTime now = DateTimeTool::NowTime();
    if (now < start) return now;
    return start + TimeSpan::FromHours(1);
}

}  // namespace game::ColourBallRefill
