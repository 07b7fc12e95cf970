#include "KeptState.h"

#include "ball/BallManager.h"
#include "config/LocalModelManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Text.h"
#include "framework/DateTime.h"
#include "framework/Singleton.h"
#include "outcome/ProgressManager.h"
#include "outcome/PropReviveHeart.h"
#include "persistence/EncodeConfig.h"
#include "persistence/UserSettings.h"
#include "screens/modes/UnlockDataModule.h"
#include "services/online/DeviceQualityUtil.h"
#include "services/online/DeviceSensitiveUtil.h"
#include "services/online/DeviceVisualUtil.h"
#include "state/GameManagerShared.h"
#include "state/LivesManager.h"
#include "state/PropUtil.h"
#include "state/UnlockDataModuleShared.h"

namespace app {

namespace {

std::string OnOff(bool on) {
    return on ? "on" : "off";
}

// The time stored under a level's key, in ticks; 0 when there is none.
int64_t StoredTicks(game::EncodeConfig::Key key, int level) {
    using game::EncodeConfig;
    const std::string text =
        EncodeConfig::GetConfigUnecode(EncodeConfig::KeyName(key) + std::to_string(level), "0");
    return engine::text::ParseInt64(text).value_or(0);
}

// Whole minutes, rounded up, from ticks.
int64_t MinutesUp(int64_t ticks) {
    constexpr int64_t minute = 60 * engine::DateTime::TicksPerSecond;
    return ticks <= 0 ? 0 : (ticks + minute - 1) / minute;
}

// How a world open for a while is open, and for how much longer: by the
// unlock video (its window from its start, in universal time) or in its
// reward window (to its stored end, in local time; none stored before the
// world's first run).
std::string OpenForAWhile(int level, game::shared::UnlockDataModule::eLockState state) {
    using game::EncodeConfig;
    using Lock = game::shared::UnlockDataModule::eLockState;
    const std::string world = std::to_string(level);
    if (state == Lock::VIDEO_TEMPORARY_UNLOCK) {
        const int64_t start = StoredTicks(EncodeConfig::Key::KEY_UNLOCK_TIME_Level_, level);
        const auto window = static_cast<int64_t>(game::UnlockDataModule::TemporaryUnlockSeconds);
        const int64_t left =
            start + window * engine::DateTime::TicksPerSecond - game::SystemClock::NowUtc().ticks;
        return world + " by the video, " + std::to_string(MinutesUp(left)) + " min left";
    }
    const int64_t end = StoredTicks(EncodeConfig::Key::KEY_UNLOCK_REWARD_TIME_Level_, level);
    if (end == 0) return world + " in its reward window, not started";
    return world + " in its reward window, " +
           std::to_string(MinutesUp(end - game::SystemClock::NowLocal().ticks)) + " min left";
}

}  // namespace

std::vector<std::string> KeptState() {
    using game::ProgressManager;
    std::vector<std::string> lines;
    // A world is listed once it holds a record.
    for (int world = 1; world <= game::shared::GameManager::TotalWorlds; ++world) {
        const int index = world - 1;
        const int progress = ProgressManager::GetProgress(index);
        const int gems = ProgressManager::GetGems(index);
        const int crowns = ProgressManager::GetCrowns(index);
        if (progress == 0 && gems == 0 && crowns == 0) continue;
        lines.push_back("world " + std::to_string(world) + ": progress " + std::to_string(progress) +
                        ", gems " + std::to_string(gems) + ", crowns " + std::to_string(crowns));
    }
    using game::PropUtil;
    lines.push_back(
        "lives " + std::to_string(game::LivesManager::LivesLeft()) + ", shields " +
        std::to_string(PropUtil::Get_Shield()) + ", keys " + std::to_string(PropUtil::Get_YaoShi()) +
        ", levitates " + std::to_string(PropUtil::Get_Levitate()) + ", revives " +
        std::to_string(PropUtil::Get_Fuhuo()) + ", diamonds " + std::to_string(PropUtil::Get_Diamond()));
    // The locked worlds the player has opened for good.
    // Those open for a while (the unlock video, a reward window) are listed
    // apart, once there are any; reading a state relocks one run out.
    std::string opened, forAWhile;
    using Unlock = game::shared::UnlockDataModule;
    for (const auto& row : game::Singleton<game::LocalModelManager>::GetSingleton()
                               .GetProp_unlockModelInstance()
                               .GetAllElements()) {
        const auto state = Unlock::GetLockState(row.id);
        if (state == Unlock::eLockState::UNLOCK)
            opened += (opened.empty() ? "" : ", ") + std::to_string(row.id);
        else if (state == Unlock::eLockState::VIDEO_TEMPORARY_UNLOCK ||
                 state == Unlock::eLockState::REWARD_TEMPORARY_UNLOCK)
            forAWhile += (forAWhile.empty() ? "" : "; ") + OpenForAWhile(row.id, state);
    }
    lines.push_back("opened worlds: " + (opened.empty() ? std::string("none") : opened));
    if (!forAWhile.empty()) lines.push_back("open for a while: " + forAWhile);
    lines.push_back(
        "tickets " + std::to_string(PropUtil::getPropCount(PropUtil::ID_PLAYBOOK)) + ", premium " +
        std::to_string(PropUtil::getPropCount(PropUtil::ID_INFINITE)) + ", super hearts " +
        std::to_string(PropUtil::getPropCount(PropUtil::ID_SUPER_HEART)) + ", revive days " +
        std::to_string(PropUtil::getPropCount(PropUtil::ID_UNLIMITED_REVIVE_FOR_24_HOURS)) + ", life days " +
        std::to_string(PropUtil::getPropCount(PropUtil::ID_UNLIMITED_BALL_FOR_24_HOURS)) + ", colour balls " +
        std::to_string(PropUtil::getPropCount(PropUtil::ID_PLAY_COLORBALL)) + ", unlimited colour balls " +
        std::to_string(PropUtil::getPropCount(PropUtil::ID_INFINITE_CAIBALL)));
    // The world whose continues are free for a while (the revive button's
    // video), while its count-down runs.
    auto& heart = game::PropReviveHeart::PropFuHuo();
    if (const int world = heart.GetCurrentLevel(); world != -1)
        if (const auto time = heart.GetPropItem(world, -1); time && !time->isFinishTime)
            lines.push_back("free continues: world " + std::to_string(world) + ", " +
                            std::to_string(time->remainingTime) + " s left");
    lines.push_back("role in use " + std::to_string(game::BallManager::ChosenBallId()));
    lines.push_back("role fragments " + std::to_string(PropUtil::getPropCount(PropUtil::ID_ROLE_FRAG)));
    lines.push_back("settings: music " + OnOff(game::UserSettings::IsMusicOn()) + ", sound " +
                    OnOff(game::UserSettings::IsSoundOn()) + ", quality " +
                    std::to_string(game::DeviceQualityUtil::DefaultQuality()) + ", sensitivity " +
                    std::to_string(game::DeviceSensitiveUtil::DefaultQuality()) + ", visual " +
                    std::to_string(game::DeviceVisualUtil::DefaultQuality()));
    // The name the leaderboards show, once the player has given one.
    const std::string name =
        game::EncodeConfig::GetConfigUnecode(game::EncodeConfig::Key::KEY_LEADERBOARD_NAME, "");
    if (!name.empty()) lines.push_back("leaderboard name \"" + name + "\"");
    return lines;
}

}  // namespace app
