/*
 * Turns the stored text into a Record and back, and supplies the two facts a caller judges it by:
 * the daily cap and whether the record's day still runs.
 */
#include "screens/hud/ResultReviveVideoRecord.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/DateTime.h"
#include "persistence/EncodeConfig.h"
#include "services/bridge/CloudUtils.h"
#include "state/TimeManager.h"

namespace game::ResultReviveVideoRecord {

namespace {
constexpr int kDefaultCap = 2;
constexpr double kWindowHours = 24;
}  // namespace

Record Read() {
    const std::string text =
        EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_ARCHIVING_Result_SHOW_AD_TIME, "0,0");
    const auto parts = engine::text::Split(text, ',');
    const std::optional<int64_t> ticks =
        parts.size() == 2 ? engine::text::ParseInt64(parts[0]) : std::nullopt;
    const std::optional<int32_t> count = parts.size() == 2 ? engine::text::ParseInt(parts[1]) : std::nullopt;
    // One bad half discards both: "123,x" gives ticks 0 and count 0. The default "0,0" parses, so
    // a player with no record logs nothing.
    if (!ticks || !count) {
        engine::Log::Error("ResultNormalViewModule: the revive video's record \"" + text +
                           "\" is not a time and a count; it starts again");
        return {};
    }
    return {*ticks, *count};
}

void Write(const Record& record) {
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_ARCHIVING_Result_SHOW_AD_TIME,
                                   std::to_string(record.ticks) + "," + std::to_string(record.count));
}

int Cap() {
    const std::string text = CloudUtils::GameCloudValue("key_archiving_result_count", "2");
    const auto cap = engine::text::ParseInt(text);
    if (!cap) {
        engine::Log::Error("result archiving cloud parse Error = \"" + text + "\" is not a whole number");
        return kDefaultCap;
    }
    // Passed on as parsed, so a remote 0 or a negative number reaches the caller unchanged.
    return *cap;
}

// A window that began in the future (the clock set back) is over.
bool InWindow(const Record& record, int64_t nowTicks) {
    const TimeSpan age{TimeManager::DateDiff2(record.ticks, nowTicks)};
    // Ticks of 0 mean no reward yet. An age of exactly 24 hours is still inside, 24.5 hours is
    // not, and a negative age is outside.
    return record.ticks != 0 && age.ticks >= 0 && age.TotalHours() <= kWindowHours;
}

}  // namespace game::ResultReviveVideoRecord
