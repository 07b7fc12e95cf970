// The run's two frame steps. Their order is the run's contract with the
// ball, the tiles and the camera: the frame time goes into the window before
// anything reads it, the steering gives its target before the ball moves,
// the tile under the ball is found (and the per-row step run) before the
// collision tests of the same frame, and the camera follows only after every
// movement of the frame.

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "level/LevelDesigner.h"
#include "obstacles/TileAnimator.h"
#include "run/CameraControl.h"
#include "run/GameHud.h"
#include "run/GameInput.h"
#include "run/GameManager.h"
#include "scenery/MidgroundManager.h"
#include "services/bridge/CloudUtils.h"
#include "state/FinishManagerShared.h"
#include "state/PropManagerShared.h"
#include "themes/MaterialManager.h"

namespace game {

namespace {
// Seconds of weekly play between two camera tilts.
constexpr float kTiltInterval = 12.0f;

// The weekly mode's camera tilt, to the other side every twelve seconds of
// play while the camera rests in its normal pose.
void UpdateWeeklyTilt(GameManager& manager) {
    if (GameManager::m_GameMode != GameMode::Smashed) return;
    if (!GameManager::GameStarted || GameManager::GameOver) return;
    if (CloudUtils::Get_Cloud_Inclice_Mode_Is_Open() != "1") return;
    GameManager::fElasedTime += engine::Time::delta();
    if (GameManager::fElasedTime <= kTiltInterval) return;
    if (CameraControl::mCameraState != CameraControl::CameraState::Normal) return;
    GameManager::fElasedTime = 0;
    CameraControl::ResetTime();
    if (manager.bIsShowRight) {
        manager.bIsShowRight = false;
        CameraControl::SwitchCameraState(CameraControl::CameraState::Incline_Start_Right);
    } else {
        manager.bIsShowRight = true;
        CameraControl::SwitchCameraState(CameraControl::CameraState::Incline_Start_Left);
    }
}
}  // namespace

void GameManager::Update() {
    InGameSmoothDeltaTime.Add(engine::Time::delta());
    GameInput::UpdateInputs();
    // Without the plug-in the native-loader mode stays off (set-up probes
    // it), so the event is only issued to a plug-in that answers.
    if (MaterialManager::bWorkInSpecTexture) MaterialManager::IssuePluginEvent(TexTickEvent);
    onPressBackKey();
    if (!isInitialized) return;

    GameHud::UpdateHud();
    if (endGame) EndGame(false);
    if (!GamePaused) {
        UpdateMovement();
        if (GameStarted) {
            if (GameOver) {
                UpdateGameOver();
            } else {
                UpdateCurrentTile();
                UpdateProps();
                shared::PropManager::OnUpdate();
                if (m_archivingCushion) m_archivingCushion->OnUpdate();
                UpdateCollisions(currentTile, false);
                const auto ball = TheBall();
                if (ball && ball->m_IsCloneMode) UpdateCollisions(cloneCurrentTile, true);
                UpdateArchivingInSituData(false);
            }
        }
        TileAnimator::UpdateAnimation();
        shared::FinishManager::UpdateGoals();
        UpdateWeeklyTilt(*this);
    }
    // A run resumed in place keeps the ball's frame while it waits paused
    // for its first press.
    if (archivingInSituBeforePress) UpdateMovement();
}

void GameManager::LateUpdate() {
    if (isInitialized && !GamePaused && GameStarted && !GameOver) UpdateVelocity();
    CameraControl::UpdateCamera();
    if (CameraControl::mainCamGroup)
        MidgroundManager::UpdateMidground(CameraControl::mainCamGroup->position().y);
    OnGUI();
}

void GameManager::UpdateMovement() {
    if (!ballActive) return;
    if (const auto ball = TheBall()) ball->UpdateBall();
}

void GameManager::UpdateVelocity() {
    if (!LevelDesigner::VelocityIsNotMaxed()) return;
    const auto ball = TheBall();
    if (ball) ball->SetVelocity(LevelDesigner::GetVelocity(BallRowNum()));
}

}  // namespace game
