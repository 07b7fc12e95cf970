/*
 * Starts a levitation for both the selection screen and the HUD.
 */
#include "screens/store/SelectPropDataModule.h"

#include "ball/Ball.h"
#include "framework/Singleton.h"
#include "outcome/PropItems.h"
#include "outcome/PropManager.h"
#include "persistence/DataNames.h"
#include "run/GameManager.h"

namespace game {

std::string SelectPropDataModule::GetName() {
    return std::string(DataNames::SelectPropDataModule);
}

void SelectPropDataModule::UseFloating() {
    // The item is added before the ball is looked up, so without a ball only the visual and the
    // sound are skipped.
    Singleton<PropManager>::GetSingleton().AddProp<PropFloating>(kFloatingSeconds);
    const auto ball = GameManager::TheBall();
    if (!ball) return;
    ball->ShowFloating();
    Ball::PlaySound(ball->FloatingUseingSound);
}

}  // namespace game
