#include "HeadlessPlayer.h"

#include <cstdio>
#include <string>

#include "downloads/DownLoadViewModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/EventCamera.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"
#include "screens/menu/LoginViewModule.h"
#include "state/LoginDataModuleShared.h"
#include "state/MoveInfo.h"
#include "state/UnlockDataModuleShared.h"

namespace app {

namespace {

// The offers and the button that turns each down, the one opened last
// first: the retain screen's "play" closes it and the play package's offer
// beneath it; the start welfare's close leaves the run without its shield.
struct Decline {
    const std::string* screen;
    const char* button;
};
const Decline kDeclines[] = {
    // The pop-ups of a later start over the menu, closed before a world is
    // entered: left open, the daily reward's mask would take the run's
    // first press.
    {&game::ViewsName::KelvattViewModule, "close"},
    {&game::ViewsName::DailyRewardViewModule, "close"},
    {&game::ViewsName::LocalPlovinViewModule, "close"},
    {&game::ViewsName::WeekCompetitionViewModule, "close"},
    {&game::ViewsName::RecommendLevelViewModule, "close_pic"},
    {&game::ViewsName::StartWelfareViewModule, "close"},
    {&game::ViewsName::ClimbTowerRetainViewModule, "play"},
    {&game::ViewsName::PlayPackageViewModule, "btn_quit"},
    // The pre-run tips of the speed worlds and the small levels; a speed
    // world's goal reached, its success pop-up moves on to the next mode,
    // whose run starts again from the world's start.
    {&game::ViewsName::SpeedModeTipsViewModule, "goal_btn"},
    {&game::ViewsName::SpeedModeTipsViewModule, "success_yes_btn"},
    {&game::ViewsName::SmallTipViewModule, "btn_Try"},
    // The notice of a tie-in world's first run once it is open for good.
    {&game::ViewsName::IPWelfareViewModule, "btn_Try"},
    // A locked world, opened for a while by the unlock offer's video, as a
    // player without keys does.
    {&game::ViewsName::UnlockViewModule, "btn_video"},
};

using State = game::shared::DownLoadViewModule::WindowState;
using Lock = game::shared::UnlockDataModule::eLockState;

// A world whose lock no video opens (one that waits for another world's
// progress, for diamonds, tickets or the day's plays) is played as a tester
// plays it: opened for good first. The roads meet those locks the player's
// way.
void OpenWhenNoVideoOpens(int world) {
    switch (game::shared::UnlockDataModule::GetLockState(world)) {
        case Lock::UNFIFISH_lEVEL_LOCK:
        case Lock::ACCUMULATE_BUY:
        case Lock::TICKETS_BUY:
        case Lock::TOKENS:
        case Lock::TICKETS:
            std::printf("rollingbeat: world %d opened for the steered run\n", world);
            game::shared::UnlockDataModule::SetLockState(world, Lock::UNLOCK);
            break;
        default:
            break;
    }
}

game::ViewModuleManager& Views() {
    return game::Singleton<game::ViewModuleManager>::GetSingleton();
}

const char* NameOf(State state) {
    switch (state) {
        case State::PERFECT:
            return "PERFECT";
        case State::LOAD:
            return "LOAD";
        case State::WAITLOAD:
            return "WAITLOAD";
        case State::PAUSESLOAD:
            return "PAUSESLOAD";
        case State::PAUSESLOADCONFIRM:
            return "PAUSESLOADCONFIRM";
        case State::FILEDAMAGE:
            return "FILEDAMAGE";
        case State::RETRY:
            return "RETRY";
    }
    return "?";
}

std::string Quoted(const engine::Ref<ui::Label>& label) {
    return "\"" + (label ? label->text() : std::string()) + "\"";
}
}  // namespace

engine::Ref<HeadlessPlayer> HeadlessPlayer::Install(float menuSeconds, int world, bool everyMenu) {
    auto object = engine::GameObject::Create("HeadlessPlayer");
    engine::DontDestroyOnLoad(object);
    auto player = object->AddComponent<HeadlessPlayer>();
    player->m_menuSeconds = menuSeconds;
    player->m_world = world;
    player->m_everyMenu = everyMenu;
    return player;
}

bool HeadlessPlayer::DeclineOffer() {
    auto& views = game::Singleton<game::ViewModuleManager>::GetSingleton();
    // A button the screen shows first (a pop-up of two panels shows one of
    // them), else the named button shown or not.
    for (const bool shownOnly : {true, false}) {
        for (const Decline& decline : kDeclines) {
            if (!views.IsOpened(*decline.screen)) continue;
            const auto objects =
                game::ViewTools::CollectAllGameObjects(views.GetViewGameObject(*decline.screen));
            const auto button = game::ViewTools::GetObjectOf(objects, decline.button);
            if (!button || (shownOnly && !button->activeInHierarchy())) continue;
            std::printf("rollingbeat: %s: tapped %s\n", decline.screen->c_str(), decline.button);
            // What a tap released over the button delivers.
            ui::EventCamera::Notify(button, [](ui::PointerHandler& handler) { handler.OnClick(); });
            return true;
        }
    }
    return false;
}

void HeadlessPlayer::Update() {
    ReportDownloadScreen();
    if (DeclineOffer()) return;
    const bool open = Views().IsOpened(game::ViewsName::LoginViewModule);
    if (!open) {
        m_shownFor = 0;
        m_started = false;
        return;
    }
    if (m_started || (m_entered && !m_everyMenu)) return;
    m_shownFor += engine::Time::unscaledDelta();
    if (m_shownFor < m_menuSeconds) return;
    m_started = true;
    m_entered = true;
    OpenWhenNoVideoOpens(m_world);
    auto& events = game::Singleton<game::EventSystem>::GetSingleton();
    events.DispatchEvent(
        game::EventObject(game::LocalMessageType::CC_REFRESH_LOGINKEY, game::MoveInfo(m_world, false)));
    if (!game::shared::LoginDataModule::IsBuildLevelByLevelNumber(m_world)) {
        auto* login = Views().GetViewModule<game::LoginViewModule>(game::ViewsName::LoginViewModule);
        if (login && login->m_selectView) login->m_selectView->OnClickLevelButton();
        return;
    }
    events.DispatchEvent(game::EventObject(game::LocalMessageType::CC_UNLOCK_LEVEL));
}

void HeadlessPlayer::ReportDownloadScreen() {
    auto* screen = Views().GetViewModule<game::DownLoadViewModule>(game::ViewsName::DownLoadViewModule);
    if (!screen || !screen->m_root || !Views().IsOpened(game::ViewsName::DownLoadViewModule)) {
        m_downloadState.reset();
        return;
    }
    const State state = screen->m_windowState;
    if (m_downloadState == state) return;
    m_downloadState = state;
    std::string texts;
    switch (state) {
        case State::LOAD:
            texts = Quoted(screen->m_loadbuttonLabel);
            break;
        case State::WAITLOAD:
        case State::PAUSESLOAD:
        case State::PAUSESLOADCONFIRM:
            texts = Quoted(screen->m_pausesloadbuttonLabel) + " " + Quoted(screen->m_pausesloadLoadTipLabel);
            break;
        case State::FILEDAMAGE:
        case State::RETRY:
            texts = Quoted(screen->m_retryLabel) + " " + Quoted(screen->m_retryTipLabel) + " " +
                    Quoted(screen->m_retryloadTipLabel);
            break;
        case State::PERFECT:
            break;
    }
    std::printf("rollingbeat: download screen: %s%s%s\n", NameOf(state), texts.empty() ? "" : " ",
                texts.c_str());
}

}  // namespace app
