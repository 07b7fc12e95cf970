/*
 * Swaps which view roots are active on entry and keeps one MenuController for the stay. The two
 * subscriptions made in OnEnter are dropped in OnExit, so the state hears those events only in
 * between.
 */
#include "launcher/MenuState.h"

#include "framework/Singleton.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewTools.h"

namespace game {

void MenuState::OnEnter() {
    if (auto pool = Singleton<ViewModuleManager>::GetSingleton().GetViewPool()) {
        ViewTools::SetActive(pool->m_login, true);
        ViewTools::SetActive(pool->m_mainView, false);
        ViewTools::SetActive(pool->m_prompt, false);
    }
    // A controller still held from an earlier entry is kept and not built twice.
    if (!m_menuController) m_menuController = MenuController::Builder();
    auto& events = Singleton<EventSystem>::GetSingleton();
    events.SubscribeEvent(LocalMessageType::CC_REFRESH_GAMETYPE, this);
    events.SubscribeEvent(LocalMessageType::CC_REFRESH_MISUSE, this);
}

void MenuState::OnExit() {
    if (m_menuController) engine::Destroy(m_menuController->gameObject());
    // Emptied so that HandleEvent skips it and the next OnEnter builds a new one.
    m_menuController = {};
    auto& events = Singleton<EventSystem>::GetSingleton();
    events.UnSubscribeEvent(LocalMessageType::CC_REFRESH_GAMETYPE, this);
    events.UnSubscribeEvent(LocalMessageType::CC_REFRESH_MISUSE, this);
}

void MenuState::HandleEvent(const EventObject& event) {
    if (m_menuController) m_menuController->HandleEvent(event);
}

}  // namespace game
