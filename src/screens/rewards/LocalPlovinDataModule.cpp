/*
 * Chooses the promotion a launch opens, from a few stored texts. The constructor clears the day's
 * count and the day times when the new level changes, GetCurrentShowOpenScreen picks from the
 * day's table by the count, and SetShowed raises that count. Picking does not count as showing, so
 * the choice moves on only once SetShowed has been called.
 */
#include "screens/rewards/LocalPlovinDataModule.h"

#include <algorithm>

#include "framework/DateTimeTool.h"
#include "framework/Debuger.h"
#include "numeric/ParseUtils.h"
#include "persistence/DataNames.h"
#include "persistence/EncodeConfig.h"
#include "screens/rewards/RewardsPlayer.h"

namespace game {

namespace {
using Key = EncodeConfig::Key;

std::string Now() {
    return DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), DateTimeTool::DefaultPattern);
}
// The day's count; a stored text that is not a whole number, or one below
// 0, is logged and read as 0.
int ShownToday() {
    const std::string stored = EncodeConfig::GetConfigUnecode(Key::KEY_SHOW_LOCAL_PLOVIN, "0");
    int count = 0;
    if (!ParseUtils::CanParseToInt(stored, count) || count < 0) {
        Debuger::LogError("LocalPlovinDataModule: the day's promotions \"" + stored +
                          "\" are not a count; read as 0");
        count = 0;
    }
    return count;
}
}  // namespace

LocalPlovinDataModule::LocalPlovinDataModule() {
    int stored = 0;
    // A stored text that is not a number counts as another level and starts the days afresh too.
    if (ParseUtils::CanParseToInt(EncodeConfig::GetConfigUnecode(Key::KEY_LAST_NEW_LEVEL, "0"), stored) &&
        stored == kNewLevel)
        return;
    EncodeConfig::SetConfigUnecode(Key::KEY_LAST_NEW_LEVEL, std::to_string(kNewLevel));
    EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_LOCAL_PLOVIN, "0");
    EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_LOCAL_PLOVIN_TIME, "");
}

std::string LocalPlovinDataModule::GetName() {
    return std::string(DataNames::LocalPlovinDataModule);
}

LocalPlovinDataModule::OpenScreenIndex LocalPlovinDataModule::GetCurrentShowOpenScreen(bool isSameDay) {
    if (RewardsPlayer::IsNewUser()) return OpenScreenIndex::NONE;
    std::string times = EncodeConfig::GetConfigUnecode(Key::KEY_SHOW_LOCAL_PLOVIN_TIME, "");
    int day = 1;
    if (!times.empty()) {
        // The number of commas gives the day: one time is day 1, two times are day 2. With nothing
        // stored yet it stays day 1, even if isSameDay is false.
        day = static_cast<int>(std::count(times.begin(), times.end(), ',')) + 1;
        if (!isSameDay) {
            // Moving on to day 2 changes the stored times, so a second call with false finds two
            // of them and returns NONE. Pass false once for a launch.
            if (day != 1) return OpenScreenIndex::NONE;
            times += "," + Now();
            EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_LOCAL_PLOVIN_TIME, times);
            EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_LOCAL_PLOVIN, "0");
            EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_CLIMB_TOWER_DAYS, "2");
            day = 2;
        }
    }
    const auto& table = day == 1 ? _FirstDayHasActivityWeek : _SecondDayHasActivityWeek;
    // Counts past the end stay on the last entry, NONE: on day 2, a count of 5 becomes index 2.
    const size_t index = std::min(static_cast<size_t>(ShownToday()), table.size() - 1);
    return table[index];
}

void LocalPlovinDataModule::SetShowed() {
    const int count = ShownToday() + 1;
    // Written only while empty, so later promotions keep the day times already stored.
    if (EncodeConfig::GetConfigUnecode(Key::KEY_SHOW_LOCAL_PLOVIN_TIME, "").empty())
        EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_LOCAL_PLOVIN_TIME, Now());
    EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_LOCAL_PLOVIN, std::to_string(count));
}

std::string PlovinDataModule::GetName() {
    return std::string(DataNames::PlovinDataModule);
}

}  // namespace game
