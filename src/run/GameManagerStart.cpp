// The first press and the start of a run, and the portal.

#include <cmath>
#include <string>

#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "level/LevelDesigner.h"
#include "persistence/DataNames.h"
#include "persistence/PlayerDataModule.h"
#include "persistence/UserSettings.h"
#include "run/CameraControl.h"
#include "run/GameInput.h"
#include "run/GameManager.h"
#include "run/MusicPlayer.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "services/bridge/NativeUtils.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "services/monetisation/UmengUtils.h"
#include "state/GetBallCurrentTileByAudio.h"
#include "state/LivesManager.h"
#include "state/PlayerProfiler.h"
#include "state/PropsShieldShared.h"
#include "track/ParticleManager.h"

namespace game {

namespace {
// Counts a run of a world not yet finished. The player data module keeps its
// counts in the store, so without the registered module one made here reads
// and writes the same entries.
void CountTheRun(int world) {
    auto* registered = Singleton<DataModuleManager>::GetSingleton().GetDataModule<PlayerDataModule>(
        DataNames::PlayerDataModule);
    PlayerDataModule local;
    PlayerDataModule& player = registered ? *registered : local;
    // A finished world keeps its count, so the number stored is that of the runs begun before the
    // world was completed.
    if (player.GetIsWorldOverByWorld(world)) return;
    player.SetNumberOfGamesByWorld(world, player.GetNumberOfGamesByWorld(world) + 1);
}

}  // namespace

// Before the run a press starts it, unless a dialog, a paused start or a widget under the press
// takes precedence. Once GameStarted is set, presses go to the HUD's buttons only, so a run can't
// be started twice from here.
void GameManager::OnPress() {
    if (isDialogShow) return;
    if (GameStarted) {
        ButtonUtils::Name buttonPressed = ButtonUtils::Name::Null;
        endGame = GameHud::CheckButtons(buttonPressed);
        return;
    }
    if (PausedStart) return;
    if (GameInput::IsOverAWidget()) return;
    const auto ball = TheBall();
    // The flag is cleared by the first press that gets past the checks above, so the effect is
    // shown once per resume. A press that was turned away leaves it set for the next one.
    if (archivingPointBeforePress) {
        archivingPointBeforePress = false;
        if (ball) ball->ShowInvincibleEffect(true);
    }
    // A run resumed on the spot is unpaused before StartGame sets it going.
    if (archivingInSituBeforePress) {
        UnpauseGame();
        archivingInSituBeforePress = false;
        if (ball) ball->ShowInvincibleEffect(true);
    }
    StartGame();
}

// Does not test GameStarted itself: a second call would report and count the run again, so callers
// must check first, as OnPress does.
void GameManager::StartGame() {
    onHideKongNiuEffect();
    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(LocalMessageType::CC_START_PROP_TIME));
    const int world = WorldNum();
    UmengUtils::StartLevel(UmengUtils::m_levelBaseName + std::to_string(world));
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_LEVELNUM2, "level=" + std::to_string(world), true);
    NativeUtils::reportGamePlaying();
    CountTheRun(world);

    const auto ball = TheBall();
    if (ball) ball->StartRolling();
    CameraControl::StartCamera();
    Singleton<ViewModuleManager>::GetSingleton().CloseView(std::string(ViewsName::PromptViewModule));
    GetBallCurrentTileByAudio::StartPlay();
    GameHud::OnGameplayStart();
    PlayerProfiler::OnGameplayStart();
    if (portal) {
        portal->Deactivate();
        if (shared::PropsShield::IsUseingShield() && ball) ball->ShowShield();
    }

    if (const auto music = MusicPlayer::mInstance) {
        music->setVolume(1);
        if (UserSettings::IsMusicOn()) {
            // Stays empty unless a small level applies, and PlayScencGameMusic then gets no start
            // time.
            std::optional<float> skipSecond;
            if (WorldSmallNum >= 1) {
                auto& levels = LevelDesigner::SmallLevel();
                // WorldSmallNum counts from 1 and the list from 0: small level 3 reads entry 2. A
                // number above SmallLevelsPerWorld would read past the level's entries and is
                // skipped.
                if (levels.ContainsKey(world) && WorldSmallNum <= LevelDesigner::SmallLevelsPerWorld)
                    skipSecond = levels[world][static_cast<size_t>(WorldSmallNum - 1)].StartMusicTime;
            }
            music->PlayScencGameMusic(world, skipSecond);
        }
    }
    GameStarted = true;

    if (PortalStart) {
        if (ball) ball->Jump({}, true, false);
        ParticleManager::Detonate(PrefabName::PortalStart);
    }

    // A run from the beginning is complete here; what follows restores a saved one.
    if (archivingType == EArchivingType::None) return;
    if (const ArchivingData* saved = ResumedRecord()) {
        // Must follow the play call above, so that the saved time is the last position set and not
        // the small level's start.
        if (const auto music = MusicPlayer::mInstance) music->SetCurrentTime(saved->m_time);
        // The progress is stored as a fraction and shown as a whole percentage, rounded down:
        // 0.379 gives 37.
        GameHud::DisplayProgress(static_cast<int>(std::floor(saved->m_progress * 100)), saved->m_progress);
    }
    if (m_archivingCushion) m_archivingCushion->OnStart(m_archivingCushionDuration);
}

void GameManager::CreatePortal(bool endingPortal, int portalRow) {
    // The portal is taken from the pool once and then kept, so later calls only move and
    // initialize it again. After a failure the field stays empty and the next call tries again.
    if (!portalGeo) {
        try {
            const auto geo = BufferManager::GetGeo(portalPrefabID, false);
            if (geo) portalGeo = geo->gameObject();
        } catch (const std::exception& e) {
            Debuger::LogError(std::string("GameManager: ERROR: no portal could be taken from the pools: ") +
                              e.what());
        }
        if (!portalGeo) return;
    }
    // The row number is used directly as the y position, one unit per row.
    portalGeo->transform()->SetPosition(engine::Vector3(WorldCenterX, static_cast<float>(portalRow), 0));
    if (!portal) portal = portalGeo->GetComponent<PortalAnim>();
    if (!portal) return;
    portal->Initialize(endingPortal, animatePortals);
    // Only a starting portal is activated here, and only while the player has a life. StartGame
    // deactivates it again.
    if (!endingPortal && LivesManager::HasALife()) portal->TryActivate();
}

}  // namespace game
