#include "HeadlessPlayer.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "shell/registry/ViewModuleManager.h"
#include "shell/registry/ViewsName.h"
#include "state/MoveInfo.h"

namespace app {

void HeadlessPlayer::Install(float menuSeconds, int world) {
    auto object = engine::GameObject::Create("HeadlessPlayer");
    engine::DontDestroyOnLoad(object);
    auto player = object->AddComponent<HeadlessPlayer>();
    player->m_menuSeconds = menuSeconds;
    player->m_world = world;
}

void HeadlessPlayer::Update() {
    const bool open = game::Singleton<game::ViewModuleManager>::GetSingleton().IsOpened(game::ViewsName::LoginViewModule);
    if (!open) {
        m_shownFor = 0;
        m_started = false;
        return;
    }
    if (m_started) return;
    m_shownFor += engine::Time::unscaledDelta();
    if (m_shownFor < m_menuSeconds) return;
    m_started = true;
    auto& events = game::Singleton<game::EventSystem>::GetSingleton();
    events.DispatchEvent(game::EventObject(game::LocalMessageType::CC_REFRESH_LOGINKEY, game::MoveInfo(m_world, false)));
    events.DispatchEvent(game::EventObject(game::LocalMessageType::CC_UNLOCK_LEVEL));
}

}  // namespace app
