/*
 * Tells from a stored time whether the daily chest may show. SetShowed writes the time that
 * CanShow reads back, both with the same pattern, so the two must change together.
 */
#include "screens/rewards/DailyRewardDataModule.h"

#include "framework/DateTimeTool.h"
#include "framework/Debuger.h"
#include "persistence/DataNames.h"
#include "persistence/EncodeConfig.h"
#include "screens/rewards/RewardsPlayer.h"
#include "state/PropUtil.h"

namespace game {

namespace {
constexpr EncodeConfig::Key kShowedKey = EncodeConfig::Key::KEY_SHOW_DAILY_REWARD_TIME;
}

std::string DailyRewardDataModule::GetName() {
    return std::string(DataNames::DailyRewardDataModule);
}

bool DailyRewardDataModule::CanShow() {
    if (RewardsPlayer::IsNewUser()) return false;
    if (PropUtil::getPropCount(PropUtil::ID_INFINITE) != 0) return false;
    const std::string stored = EncodeConfig::GetConfigUnecode(kShowedKey, "");
    if (stored.empty()) return true;
    const auto last = DateTimeTool::StringToDateTime(stored, DateTimeTool::DefaultPattern);
    if (!last) {
        Debuger::LogError("DailyRewardDataModule: the last showing \"" + stored +
                          "\" is not a time; taken as none");
        return true;
    }
    // Days are compared, not hours: a chest shown at 23:59 is due again at 00:01, while one shown
    // at 00:01 is not due at 23:59 that day.
    return last->DayNumber() < DateTimeTool::NowTime().DayNumber();
}

void DailyRewardDataModule::SetShowed() {
    EncodeConfig::SetConfigUnecode(
        kShowedKey, DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), DateTimeTool::DefaultPattern));
}

}  // namespace game
