/*
 * Fills the handler and source slots through which other libraries call into the run, then
 * subscribes an observer to the event that leaves a run. Plain function addresses are used where
 * signatures fit; lambdas stand where a type must be converted, an instance may be absent, or a
 * value has to be read at the moment of the question. A repeated call stores the same answers
 * again but does not subscribe twice.
 */
#include "run/Install.h"

#include "config/CrownRandom.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "level/LevelDesigner.h"
#include "run/CameraControl.h"
#include "run/GameHud.h"
#include "run/GameInput.h"
#include "run/GameManager.h"
#include "run/MusicPlayer.h"
#include "services/bridge/DeviceQualityChecker.h"
#include "services/monetisation/ADUtils.h"
#include "services/online/ServerConfigs.h"

namespace game {

namespace {
// A weekly-competition run is left through event 10: its mode must not stay
// behind for the next level, where it would decide the run mode (the weekly
// mode is kept while it runs) and lift the level's lock.
class WeeklyModeReset : public EventObserver {
public:
    void HandleEvent(const EventObject& event) override {
        if (event.m_eventId != static_cast<int32_t>(LocalMessageType::CC_GAME_ESC)) return;
        // Modes other than Smashed stay as they are.
        if (GameManager::m_GameMode == GameMode::Smashed) GameManager::SetGameMode(GameMode::Normal);
    }
};
}  // namespace

void InstallRun() {
    ServerConfigs::RefreshServerParametersHandler = &GameManager::RefreshServerParameters;
    ADUtils::RewardForVideoHandler = &GameManager::RewardForVideo;
    // Assigning the whole table replaces what it held: a slot left out of the braces goes back to
    // its default instead of keeping an earlier handler. The other tables below work the same way.
    shared::GameInput::answers = {
        .MoveWithoutMouseHandler = &GameInput::MoveWithoutMouse,
        .ChangeMouseXPosHandler = [](bool isStart) { GameInput::mInitiativeChangeX = isStart; },
    };
    shared::GameHud::answers = {
        .DisplaySmashedProgressHandler = &GameHud::DisplaySmashedProgress,
        .AddBallsHandler = &GameHud::AddBalls,
    };
    // The tiles' pose calls reach the camera itself: a pose starts from where
    // the ball is, an end blends from the pose held, the double ball's view
    // takes its target.
    shared::CameraControl::answers = {
        .SwitchCameraStateHandler = &CameraControl::SwitchCameraState,
        .ResetTimeHandler = &CameraControl::ResetTime,
        .SetValHandler = &CameraControl::SetVal,
        .StartCenteringHandler = [] { CameraControl::isCentering = true; },
    };
    shared::MusicPlayer::answers = {
        .SetPitchHandler =
            [](float newPitch) {
                // The instance is looked up per call, so a pitch change that arrives before the
                // player exists is dropped.
                if (MusicPlayer::mInstance) MusicPlayer::mInstance->setPitch(newPitch);
            },
    };
    shared::GameManager::answers = {
        .HasSmallLevelSource = [](int worldNum) { return LevelDesigner::SmallLevel().ContainsKey(worldNum); },
        .KillBallHandler = &GameManager::KillBall,
        .FallToDeathHandler = &GameManager::FallToDeath,
        .ApplyScoreForHandler =
            [](int32_t pickupType, int crownIndex) {
                // The slot carries the pickup type as a plain integer, so the number passed in has
                // to match a PickupType value.
                GameManager::ApplyScoreFor(static_cast<Tile::PickupType>(pickupType), crownIndex);
            },
        .ShowScoreForHandler = &GameManager::ShowScoreFor,
        .DisplayDiaHandler = &GameManager::DisplayDia,
        .OnWorldEndHandler = &GameManager::OnWorldEnd,
        .TileIsSolidSource = &GameManager::TileIsSolid,
        .UpdateArchivingInSituDataHandler = &GameManager::UpdateArchivingInSituData,
        .OpenOrCloseBallFlyTxHandler =
            [](bool isClose) {
                // Script() may be empty, in which case the call does nothing.
                if (const auto manager = GameManager::Script()) manager->OpenOrCloseBallFlyTx(isClose);
            },
        .BallFlyTxAlphaHandler =
            [](float alpha) {
                if (const auto manager = GameManager::Script()) manager->BallFlyTxAlpha(alpha);
            },
        .CreatePortalHandler = &GameManager::CreatePortal,
    };
    CrownRandom::answers = {
        .CurrentWorldNum = [] { return GameManager::WorldNum(); },
        .GetMoveIcon =
            [](int32_t kind) {
                // Looking up with find keeps an unknown kind from adding an entry to MoveIcons;
                // the caller gets an empty reference instead.
                const auto found = GameHud::MoveIcons.find(kind);
                return found != GameHud::MoveIcons.end() ? found->second : engine::Ref<engine::GameObject>();
            },
    };
    DeviceQualityChecker::answers = {
        .DebugQualitySource = [] { return GameManager::DebugQuality; },
        .DontShowVideosPoorQualityDeviceSource = [] { return GameManager::DontShowVideosPoorQualityDevice; },
    };
    // Static because the event system is given its address and may call it long after this
    // function has returned.
    static WeeklyModeReset weeklyModeReset;
    static bool subscribed = false;
    if (!subscribed) {
        subscribed = true;
        Singleton<EventSystem>::GetSingleton().SubscribeEvent(LocalMessageType::CC_GAME_ESC,
                                                              &weeklyModeReset);
    }
}

}  // namespace game
