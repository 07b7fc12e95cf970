// The switch of the role in use from the HUD's ball panel.

#include <string>

#include "ball/BallManager.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerPrefences.h"
#include "shell/registry/ViewModuleManager.h"
#include "shell/registry/ViewsName.h"

namespace game {

// Only OWN and CAN_TEST change the role; any other state leaves the choice as it was and leads to
// the shop.
void BallManager::ChangeUseSwitchBall(BallType type) {
    auto& events = Singleton<EventSystem>::GetSingleton();
    const BallTestType state = IsCanTestBall(type);
    if (state == BallTestType::OWN || state == BallTestType::CAN_TEST) {
        // The stored choice and m_currentBallType are both updated before the event goes out, so a
        // listener that reads either one finds the new role.
        PlayerPrefences::SetString(EncodeConfig::KeyName(EncodeConfig::Key::KEY_CURRENT_USER_BALL),
                                   std::to_string(static_cast<int>(type)));
        m_currentBallType = type;
        events.DispatchEvent(EventObject(LocalMessageType::CC_CHANGE_BALL, static_cast<int>(type)));
        return;
    }
    // Only NOT_TEST also sends the shop a place to show.
    if (state == BallTestType::NOT_TEST)
        events.DispatchEvent(EventObject(LocalMessageType::CC_SHOP_LOCATE, kShopLocateRole));
    Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::ShoppingViewModule);
}

}  // namespace game
