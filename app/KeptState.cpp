#include "KeptState.h"

#include "ball/BallManager.h"
#include "config/LocalModelManager.h"
#include "framework/Singleton.h"
#include "outcome/ProgressManager.h"
#include "persistence/EncodeConfig.h"
#include "persistence/UserSettings.h"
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
    std::string opened;
    using Unlock = game::shared::UnlockDataModule;
    for (const auto& row : game::Singleton<game::LocalModelManager>::GetSingleton()
                               .GetProp_unlockModelInstance()
                               .GetAllElements())
        if (Unlock::GetLockState(row.id) == Unlock::eLockState::UNLOCK)
            opened += (opened.empty() ? "" : ", ") + std::to_string(row.id);
    lines.push_back("opened worlds: " + (opened.empty() ? std::string("none") : opened));
    lines.push_back(
        "tickets " + std::to_string(PropUtil::getPropCount(PropUtil::ID_PLAYBOOK)) + ", premium " +
        std::to_string(PropUtil::getPropCount(PropUtil::ID_INFINITE)) + ", super hearts " +
        std::to_string(PropUtil::getPropCount(PropUtil::ID_SUPER_HEART)) + ", revive days " +
        std::to_string(PropUtil::getPropCount(PropUtil::ID_UNLIMITED_REVIVE_FOR_24_HOURS)) + ", life days " +
        std::to_string(PropUtil::getPropCount(PropUtil::ID_UNLIMITED_BALL_FOR_24_HOURS)));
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
