/*
 * Carries the levitate's state changes over to the ball's looks, the sound and the inventory, and
 * finds the item in the one PropManager by its name.
 */
#include "framework/Singleton.h"
#include "outcome/PropItems.h"
#include "outcome/PropLevitate.h"
#include "outcome/PropManager.h"
#include "run/GameManager.h"
#include "services/bridge/NativeUtils.h"

namespace game {

void PropFloating::OnUsing() {
    if (const auto ball = GameManager::TheBall()) {
        ball->HideFloating();
        ball->ShowFloatingEnd();
    }
}

void PropFloating::OnEnterTrigger() {
    if (const auto ball = GameManager::TheBall()) Ball::PlaySound(ball->FloatingTriggerSound);
    // Outside the ball check: the levitate is taken even when there is no ball.
    PropLevitate::TakeLevitate();
    NativeUtils::Call("shakePhone");
}

void PropFloating::OnExitTrigger() {
    if (const auto ball = GameManager::TheBall()) ball->HideFloatingEnd();
    // Nothing here sets it back; an item added anew starts with it true.
    mIsUseSheild = false;
}

void PropFloating::ResetFloating() {
    Singleton<PropManager>::GetSingleton().RemoveProp(Name);
}

bool PropFloating::HasFloating() {
    return Singleton<PropManager>::GetSingleton().GetProp(Name) != nullptr;
}

}  // namespace game
