/*
 * Connects the bridge to the game by filling its tables of callbacks, which keeps the bridge's own
 * code free of game tables and inventory. The lambdas capture nothing and look their data up when
 * they are called, so answers follow the current state and not the state at installation.
 */
#include "services/online/Install.h"

#include <optional>

#include "config/LocalModelManager.h"
#include "framework/Singleton.h"
#include "persistence/EncodeConfig.h"
#include "services/bridge/DeviceQualityChecker.h"
#include "services/bridge/NativeUtils.h"
#include "services/bridge/TesselSDKScript.h"
#include "services/online/BridgeAnswers.h"
#include "services/online/DeviceQualityUtil.h"
#include "services/online/DeviceSettings.h"
#include "state/PropUtil.h"

namespace game {

void InstallServicesOnline() {
    // Assigns the whole structure: a handler set earlier and not named here is replaced by its
    // default.
    NativeUtils::answers = {
        .sendPrizeHandler = BridgeAnswers::sendPrize,
        .jumpToLevelHandler = BridgeAnswers::jumpToLevel,
        .getPropsHandler = BridgeAnswers::getProps,
        .setAddPropNumberDataHandler = BridgeAnswers::setAddPropNumberData,
        .setLevelDataHandler = BridgeAnswers::setLevelData,
        .LevelExistsSource =
            [](int level) {
                return Singleton<LocalModelManager>::GetSingleton()
                           .GetLevels_levelTableModelInstance()
                           .GetElementById(level) != nullptr;
            },
    };
    // The id stays enciphered in the store; only the phone's side sees it.
    TesselSDKScript::answers = {
        .PremiumOwnedSource = [] { return PropUtil::getPropCount(PropUtil::ID_INFINITE) >= 1; },
        .ServerUserIdSource =
            [] {
                return EncodeConfig::getConfig(EncodeConfig::KeyName(EncodeConfig::Key::KEY_USER_NET_ID), "");
            },
        .OVSystemFBShareCallbackHandler = BridgeAnswers::OVSystemFBShareCallback,
    };
    // An empty result tells the device check that the player has no valid stored choice.
    DeviceQualityChecker::StoredQualitySource = []() -> std::optional<DeviceQualityChecker::Quality> {
        if (auto stored = DeviceSettings::Stored(DeviceQualityUtil::Key))
            return static_cast<DeviceQualityChecker::Quality>(*stored);
        return std::nullopt;
    };
    // Must come after the source is set, or the tier would be worked out without the player's
    // stored choice.
    DeviceQualityChecker::RefreshQuality();
}

}  // namespace game
