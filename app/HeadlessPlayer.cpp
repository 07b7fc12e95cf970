#include "HeadlessPlayer.h"

#include <cstdio>
#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/EventCamera.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "shell/registry/ViewModuleManager.h"
#include "shell/registry/ViewTools.h"
#include "shell/registry/ViewsName.h"
#include "state/MoveInfo.h"

namespace app {

namespace {

// The offers and the button that turns each down, the one opened last
// first: the retain screen's "play" closes it and the play package's offer
// beneath it.
struct Decline {
    const std::string* screen;
    const char* button;
};
const Decline kDeclines[] = {
    {&game::ViewsName::ClimbTowerRetainViewModule, "play"},
    {&game::ViewsName::PlayPackageViewModule, "btn_quit"},
};

}  // namespace

void HeadlessPlayer::Install(float menuSeconds, int world) {
    auto object = engine::GameObject::Create("HeadlessPlayer");
    engine::DontDestroyOnLoad(object);
    auto player = object->AddComponent<HeadlessPlayer>();
    player->m_menuSeconds = menuSeconds;
    player->m_world = world;
}

bool HeadlessPlayer::DeclineOffer() {
    auto& views = game::Singleton<game::ViewModuleManager>::GetSingleton();
    for (const Decline& decline : kDeclines) {
        if (!views.IsOpened(*decline.screen)) continue;
        const auto objects = game::ViewTools::CollectAllGameObjects(views.GetViewGameObject(*decline.screen));
        const auto button = game::ViewTools::GetObjectOf(objects, decline.button);
        if (!button) continue;
        std::printf("rollingbeat: declined %s\n", decline.screen->c_str());
        // What a tap released over the button delivers.
        ui::EventCamera::Notify(button, [](ui::PointerHandler& handler) { handler.OnClick(); });
        return true;
    }
    return false;
}

void HeadlessPlayer::Update() {
    if (DeclineOffer()) return;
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
