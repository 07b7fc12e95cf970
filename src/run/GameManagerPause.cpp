// Pause, focus and quit of the game scene.

#include "ball/Ball.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "obstacles/TileAnimator.h"
#include "persistence/DataNames.h"
#include "persistence/PlayerDataModule.h"
#include "run/GameManager.h"
#include "run/MusicPlayer.h"
#include "screen_registry/DataModuleManager.h"

namespace game {

void GameManager::TryPauseGame() {
    // Nothing pauses here: the HUD screen answers the event by pausing.
    if (!GameStarted || GameOver) return;
    Singleton<EventSystem>::GetSingleton().DispatchEvent(
        EventObject(LocalMessageType::CC_VIEWMODULE_GAMEPAUSE, true));
}

// GamePaused makes the frame step skip movement, tile tests and animation; the tile animations and
// the ball's role are told separately. A ball may have no role yet, hence the double test.
void GameManager::PauseGame() {
    GamePaused = true;
    onShowKongNiuEffect();
    TileAnimator::AnimationPause(true);
    if (const auto ball = TheBall(); ball && ball->Role()) ball->Role()->PauseGame();
}

// Leaves the effect and the tile animations' own pause flag alone, though the frame step still
// stops updating them. UnpauseGame ends either kind of pause.
void GameManager::PauseGameWithoutAni() {
    GamePaused = true;
    if (const auto ball = TheBall(); ball && ball->Role()) ball->Role()->PauseGame();
}

void GameManager::UnpauseGame() {
    onHideKongNiuEffect();
    GamePaused = false;
    TileAnimator::AnimationPause(false);
    GameHud::HidePause();
    if (MusicPlayer::mInstance) MusicPlayer::mInstance->Unpause();
    if (const auto ball = TheBall(); ball && ball->Role()) ball->Role()->UnPauseGame();
}

// Coming back from the background does not resume the run; that takes a call to UnpauseGame.
void GameManager::OnApplicationPause(bool paused) {
    if (paused) TryPauseGame();
}

// Only regaining focus matters: the player's time is refreshed first, then the per-day data.
void GameManager::OnApplicationFocus(bool focused) {
    if (!focused) return;
    auto* player = Singleton<DataModuleManager>::GetSingleton().GetDataModule<PlayerDataModule>(
        DataNames::PlayerDataModule);
    if (!player) return;
    player->RefreshTime();
    player->RefreshPerDayLocalData();
}

void GameManager::OnApplicationQuit() {
    SaveProgress();
}

}  // namespace game
