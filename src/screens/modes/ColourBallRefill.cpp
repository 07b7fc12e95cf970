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
    // A start in the future (the clock set back) means the wait is over. The
    // start is kept to the nearest millisecond, so one stored and read back at
    // once can lie up to half a millisecond ahead: that is a start now.
    const DateTime start = DateTimeTool::MillisecondsToDateTime(*ms);
    const DateTime now = DateTimeTool::NowTime();
    if (start - now >= TimeSpan::FromMilliseconds(1)) return now;
    return start + TimeSpan::FromHours(1);
}

}  // namespace game::ColourBallRefill
