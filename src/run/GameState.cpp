// The game state and its controller: entering the run, and the way back to
// the menus.

#include "run/GameState.h"

#include <string>

#include "dialogs/TopViewModule.h"
#include "engine/core/GameObject.h"
#include "framework/Singleton.h"
#include "obstacles/TileAnimator.h"
#include "run/GameController.h"
#include "run/GameHud.h"
#include "run/GameManager.h"
#include "run/MusicPlayer.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"
#include "state/PropFloating.h"
#include "state/PropReviveHeartShared.h"
#include "state/PropsShieldShared.h"
#include "state/SideModeLevels.h"

namespace game {

namespace {
EventSystem& Bus() {
    return Singleton<EventSystem>::GetSingleton();
}
}  // namespace

// The controller is made before the subscription, so the first menu event already finds one to
// receive it.
void GameState::OnEnter() {
    CreateGameController();
    Bus().SubscribeEvent(LocalMessageType::CC_GAME_ESC, this);
}

void GameState::OnExit() {
    if (m_gameController) m_gameController->DestroyLocal();
    // Clearing the reference makes the next OnEnter build a new controller, since
    // CreateGameController keeps one that is still set.
    m_gameController = {};
    Bus().UnSubscribeEvent(LocalMessageType::CC_GAME_ESC, this);
}

void GameState::HandleEvent(const EventObject& event) {
    if (m_gameController) m_gameController->HandleEvent(event);
}

void GameState::CreateGameController() {
    if (!m_gameController) m_gameController = GameController::Builder();
    if (const auto pool = Views().GetViewPool()) {
        ViewTools::SetActive(pool->m_login, false);
        ViewTools::SetActive(pool->m_mainView, true);
        ViewTools::SetActive(pool->m_prompt, true);
    }
}

// The controller gets a game object of its own, which is why DestroyLocal can destroy the whole
// object.
engine::Ref<GameController> GameController::Builder() {
    return engine::GameObject::Create("GameController")->AddComponent<GameController>();
}

void GameController::HandleEvent(const EventObject& event) {
    if (event.m_eventId != static_cast<int32_t>(LocalMessageType::CC_GAME_ESC)) return;
    shared::ClimbingTowerDataModule::IsClimbing = false;
    TileAnimator::AnimationPause(false);
    ExitGame();
}

// Clears the run's objects first, then opens the top view and leaves the game scene once its fade
// calls back.
void GameController::ExitGame() {
    shared::PropReviveHeart::StopPropCountDown(GameManager::WorldNum());
    GameManager::DestroyArchivingObjects();
    GameManager::DestroyLevelFragWall();
    GameManager::DestroyClimbingTowerWall();
    GameHud::OnGameplayEnd();
    if (const auto music = MusicPlayer::mInstance) music->Stop();
    auto& views = Views();
    views.SetUIRootActive(true);
    // Closing comes before opening; the other way round would close the top view as well.
    views.CloseAllView();
    views.OpenView(std::string(ViewsName::TopViewModule));
    // The callback may run after this method has returned, so it holds a Ref and tests it before
    // starting the routine. GameManager::ExitGame runs either way.
    engine::Ref<GameController> self = this;
    auto leave = [self] {
        GameManager::ExitGame();
        if (self) self->StartRoutine(self->CloseTopView());
    };
    if (auto* top = views.GetViewModule<TopViewModule>(std::string(ViewsName::TopViewModule))) {
        top->ToUnAlpha(leave, ExitFadeSeconds, 0, 1);
    } else {
        // Without the overlay there is no fade to wait for.
        leave();
    }
    // These resets follow the start of the fade and are not part of its callback.
    shared::PropsShield::resetShield();
    shared::PropFloating::ResetFloating();
}

engine::Routine GameController::CloseTopView() {
    // Waiting for the end of the frame keeps the top view open for the rest of the frame in which
    // the game was left.
    co_await engine::EndOfFrame{};
    Views().CloseView(std::string(ViewsName::TopViewModule));
}

void GameController::DestroyLocal() {
    engine::Destroy(gameObject());
}

}  // namespace game
