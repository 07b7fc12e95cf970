// The outcome half of the run: whether a hit or a fall is absorbed and by
// what, the death with the mode's lives rules, the game-over timer and the
// hand-over to the end-of-run router, the run reports, and the end of a
// finished world.
//
// A run dies once. Once the game is over (or the ball is dead) further kill
// and fall requests of the same frame (the clone ball after the ball, a kill
// followed by a fall, several outside-wall spots) do nothing, so lives,
// tickets, tower health and the records are charged once per death.

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/Time.h"
#include "framework/DateTimeTool.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "persistence/DataNames.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerDataModule.h"
#include "run/GameHud.h"
#include "run/GameManager.h"
#include "run/MusicPlayer.h"
#include "screen_registry/DataModuleManager.h"
#include "services/bridge/CloudUtils.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "services/monetisation/UmengUtils.h"
#include "services/online/LeaderboardDataManager.h"
#include "state/EndGameToolsShared.h"
#include "state/FinishManagerShared.h"
#include "state/GetBallCurrentTileByAudio.h"
#include "state/LevelCatalogueData.h"
#include "state/LivesManager.h"
#include "state/PlayerProfiler.h"
#include "state/PropFloating.h"
#include "state/PropManagerShared.h"
#include "state/PropUtil.h"
#include "state/PropsShieldShared.h"
#include "state/SideModeLevels.h"
#include "state/SmallLevelDataModuleShared.h"
#include "state/UnlockDataModuleShared.h"
#include "themes/NativeTexturePlugin.h"

namespace game {

namespace {
using shared::PropManager;
using BallState = Ball::State;

constexpr std::string_view SnowManShield = "PropSnowManShield";
constexpr std::string_view PassiveShield = "PropPassiveShield";
constexpr std::string_view Floating = "PropFloating";
constexpr std::string_view PassiveFloating = "PropPassiveFloating";
// The time scale of a dying run.
constexpr float DeathTimeScale = 1.25f;
// The weekly mode's fall costs grow to this many points.
constexpr int MaxFallCost = 10;
// The level number of the rows that report no world.
constexpr std::string_view NoWorldRow = "level=255&score=0&diamond=0&crown=0&first100=0&session=0";
constexpr int EndMissionCapacity = 1024;

// The absorbing item takes the hit: switched to TriggerEnter unless it is
// triggered already (then the ball is immune while it stays triggered).
void Absorb(std::string_view item) {
    if (!PropManager::IsTriggered(item)) PropManager::SetState(item, PropState::TriggerEnter);
}

// The run is over or the ball already died: no second death.
bool AlreadyDead() {
    if (GameManager::GameOver) return true;
    const auto ball = GameManager::TheBall();
    return ball && ball->IsDead;
}

bool ResumeCushionOpen() {
    return GameManager::m_archivingCushion && GameManager::m_archivingCushion->IsOpen();
}

bool IsSmallLevelTower(int world) {
    return shared::SmallLevelDataModule::SmallLevelByTower.contains(world);
}

// The player data module, or one over the same stored entries when none is
// registered.
template <class F>
auto WithPlayer(F&& use) {
    auto* registered = Singleton<DataModuleManager>::GetSingleton().GetDataModule<PlayerDataModule>(
        DataNames::PlayerDataModule);
    PlayerDataModule local;
    return use(registered ? *registered : local);
}

// Out of lives: the two advert rows, the notice, the recharge and an image
// advert made ready.
void OnOutOfLives() {
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ADS, "scenes=1&action=1&source=0", true);
    UmengUtils::SendMessageByID(GAEventType::NOBALL);
    LivesManager::StartLivesRecharging();
    ADUtils::prepareAd(ADUtils::TYPE_AD_IMAGE);
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ADS, "scenes=53&action=1&source=0", true);
}

void TakeLives(int world) {
    const bool exempt = shared::ClimbingTowerDataModule::IsClimbing ||
                        shared::LevelPrivilegeDataModule::HasPrivilege(world) ||
                        shared::UnlockDataModule::IsIPLevel(world) || IsSmallLevelTower(world);
    const bool weekly = GameManager::m_GameMode == GameMode::Smashed;
    if (!exempt && (!weekly || CloudUtils::Get_Cloud_Smashed_Model() == "1")) LivesManager::TakeLife();
    if (LivesManager::OutOfLives() && !shared::UnlockDataModule::IsIPLevel(world)) OnOutOfLives();
}

// A small-level tower takes a life once all its levels are passed, else a
// colour ball.
void TakeTowerBall(int world) {
    if (shared::SmallLevelDataModule::IsAllPass(world)) {
        if (!PlayerProfiler::HaveNotPurchasedPremium()) return;
        LivesManager::TakeLife();
        if (LivesManager::OutOfLives()) OnOutOfLives();
        return;
    }
    if (PropUtil::getPropCount(PropUtil::ID_INFINITE_CAIBALL) != 0) return;
    WithPlayer([](PlayerDataModule& player) {
        if (player.GetTowerLevelBall() <= 0) return;
        PropUtil::addProp(PropUtil::ID_PLAY_COLORBALL, -1);
        if (player.GetTowerLevelBall() > 0) return;
        // Plain text of local milliseconds from 1970-01-01 08:00, the form
        // the tower's refill reads back.
        EncodeConfig::SetConfigUnecode(
            EncodeConfig::Key::KEY_END_COLORBBALL_TIME,
            std::to_string(DateTimeTool::GetGreenSpaneTotalMilliseconds(DateTimeTool::NowTime())));
    });
}

// The small level's id: the world followed by the small level as two digits.
std::string SmallLevelId(int world, int smallLevel) {
    std::string small = std::to_string(smallLevel);
    if (small.size() < 2) small.insert(0, 2 - small.size(), '0');
    return std::to_string(world) + small;
}

// The run's reports, after the hand-over.
void SendRunReports() {
    const auto record =
        GameManager::LastRunRecordSource ? GameManager::LastRunRecordSource() : GameManager::LastRunRecord{};
    const int world = GameManager::WorldNum();
    const std::string w = std::to_string(world);
    if (GameManager::WorldSmallNum == -1) {
        if (GameManager::m_GameMode != GameMode::Smashed) {
            TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_LEVELNUM,
                                      "level=" + w + "&score=" + std::to_string(record.progress) +
                                          "&diamond=" + std::to_string(record.gems) +
                                          "&crown=" + std::to_string(record.crowns) + "&first100=0&session=0",
                                      true);
            return;
        }
        TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_WEEKMATCH,
                                  "level=" + w + "&score=" + std::to_string(record.score) +
                                      "&diomand=" + std::to_string(record.weekGems) +
                                      "&crown=" + std::to_string(record.weekCrowns),
                                  true);
    } else {
        TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_MINILEVELNUM,
                                  "minilevel=" + SmallLevelId(world, GameManager::WorldSmallNum) +
                                      "&score=" + std::to_string(record.smallProgress) + "&diomand=" +
                                      std::to_string(record.smallGems) + "&crown=0&session=0&level=" + w,
                                  true);
    }
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_LEVELNUM, NoWorldRow, true);
}
}  // namespace

void GameManager::KillBall(DangerType killingDangerType, bool isClone) {
    if (AlreadyDead()) return;
    const auto ball = TheBall();
    if (Not_Death || Game_Not_Death || (ball && ball->state == BallState::SecondFloorJumping) ||
        ResumeCushionOpen())
        return;

    // The snowman shape is knocked off and its shield takes the hit.
    if (!PropManager::IsUsing(SnowManShield) && ball &&
        ball->m_SnowMode.m_ChangeMode == SnowMode::ChangeMode::SnowManMode) {
        ball->m_SnowMode.HitBall();
        PropManager::SetState(SnowManShield, PropState::Using);
    }
    if (PropManager::IsUsing(SnowManShield)) {
        Absorb(SnowManShield);
        return;
    }
    if (shared::PropsShield::IsUseingShield()) {
        shared::PropsShield::TriggerShield();
        return;
    }
    const auto role = ball ? ball->Role() : engine::Ref<BallBase>();
    if (!PropManager::IsUsing(PassiveShield) && role && role->IsCanKillBall())
        PropManager::SetState(PassiveShield, PropState::Using);
    if (ball && role && PropManager::IsUsing(PassiveShield)) {
        Absorb(PassiveShield);
        return;
    }

    m_LastDeathState = BallBase::DeathType::COLLIDE;
    if (ball) ball->Destroy(killingDangerType);
    OnDeath(isClone);
}

void GameManager::FallToDeath(bool isClone) {
    if (AlreadyDead()) return;
    const auto ball = TheBall();
    if (Not_Death || Game_Not_Death) return;
    // After a revive the cushion holds a falling ball too.
    if (ResumeCushionOpen() && archivingType != EArchivingType::None) return;
    if (ball && (ball->IsSideMoving() || ball->state == BallState::MoveWallEnd)) return;

    const auto role = ball ? ball->Role() : engine::Ref<BallBase>();
    if (ball && role) {
        if (!PropManager::IsUsing(Floating) && PropManager::Exists(Floating) &&
            PropManager::IsArmed(Floating))
            PropManager::SetState(Floating, PropState::Using);
        if (PropManager::IsUsing(Floating)) {
            Absorb(Floating);
            return;
        }
        if (!PropManager::IsUsing(PassiveFloating) && role->IsCanFallBall())
            PropManager::SetState(PassiveFloating, PropState::Using);
        if (PropManager::IsUsing(PassiveFloating)) {
            Absorb(PassiveFloating);
            return;
        }
    }

    // The weekly mode: a fall costs points, 1 more for each fall up to 10; a
    // second fall on the same row is free.
    if (m_GameMode == GameMode::Smashed && CloudUtils::Get_Cloud_Smashed_Reduce_Score_Model() == "1") {
        const float row = static_cast<float>(BallRowNum());
        if (row != LashBallPosition) {
            reduceNumOnce = std::min(reduceNumOnce, MaxFallCost);
            ShowScoreFor(-reduceNumOnce);
            ScoreThisScore -= reduceNumOnce;
            reduceNumOnce += 1;
            if (ScoreThisScore >= 0) {
                GameHud::DisplaySmashedProgress(ScoreThisScore);
                LashBallPosition = row;
                return;
            }
            ScoreThisScore = 0;
            GameHud::DisplaySmashedProgress(0);
        } else if (LashBallPosition != 0) {
            return;
        }
    }

    m_LastDeathState = BallBase::DeathType::FALLING;
    if (ball) ball->Fall();
    OnDeath(isClone);
    if (ball) ball->StartFakingWorldAnimations();
}

void GameManager::OnDeath(bool isClone) {
    GameHud::OnGameplayEnd();
    shared::FinishManager::OnDeath();
    PlayerProfiler::OnDeath();
    OnGameplayEnd();

    const int world = WorldNum();
    if (shared::UnlockDataModule::IsPlayBooksEnough() && shared::UnlockDataModule::IsIPLevel(world) &&
        shared::UnlockDataModule::GetLockState(world) != shared::UnlockDataModule::eLockState::UNLOCK)
        shared::UnlockDataModule::SubTicketsNum();
    if (!isClone && PlayerProfiler::HaveNotPurchasedPremium()) TakeLives(world);
    if (shared::ClimbingTowerDataModule::IsClimbing && !isClone) PropUtil::Sethealth(PropUtil::health() - 1);
    if (IsSmallLevelTower(world) && !isClone) TakeTowerBall(world);

    GameOver = true;
    worldNeedsClearing = true;
    if (MusicPlayer::mInstance) MusicPlayer::mInstance->Stop();
    engine::Time::setScale(DeathTimeScale);
}

void GameManager::UpdateGameOver() {
    if (gameOverTimeElapsed) return;
    gameOverTimer += engine::Time::delta();
    if (gameOverTimer <= GameOverDelay) return;
    gameOverTimer = 0;
    gameOverTimeElapsed = true;
    UmengUtils::FailLevel(UmengUtils::m_levelBaseName + std::to_string(WorldNum()));
    TabrelUtils::ReportEvent(1);
    OnGameOver();
    SendRunReports();
}

void GameManager::OnGameOver() {
    if (const auto manager = Script()) manager->ShowDapaoWu(false);
    onShowKongNiuEffect();
    LeaderboardDataManager::getInstance().PostAllData(true);
    shared::PropsShield::resetShield();
    shared::PropFloating::ResetFloating();
    SetEnterLevelNum(EnterLevelNum() + 1);
    GameHud::ShowHud();
    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(LocalMessageType::CC_ON_GAME_OVER));
    shared::EndGameTools::EndGame();
}

void GameManager::StartEndingWorld() {
    if (const auto ball = TheBall()) ball->StartWorldEnd(WorldEndLength);
    GameHud::OnGameplayEnd();
}

void GameManager::OnWorldEnd() {
    // A finished world hands over once.
    if (gameOverTimeElapsed) return;
    char buffer[EndMissionCapacity] = {};
    const int result = NativeTexturePlugin::EndMission(buffer, EndMissionCapacity);
    if (result > 0)
        TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_LOADSDCARD,
                                  "errornum=" + std::to_string(result) + "&errorreason=" + buffer, true);
    const int world = WorldNum();
    UmengUtils::FinishLevel(UmengUtils::m_levelBaseName + std::to_string(world));
    WithPlayer([world](PlayerDataModule& player) {
        if (player.GetIsWorldOverByWorld(world)) return;
        TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_COMPLETE,
                                  "level=" + std::to_string(world) +
                                      "&times=" + std::to_string(player.GetNumberOfGamesByWorld(world)),
                                  true);
        player.GetIsWorldOverByWorld(world, true);
    });
    TabrelUtils::ReportEvent(1);
    GameOver = true;
    OnGameplayEnd();
    gameOverTimeElapsed = true;
    OnGameOver();
    SendRunReports();
}

void GameManager::OnGameplayEnd() {
    SaveProgress();
    PlayerProfiler::OnGameplayEnd();
    if (GetBallCurrentTileByAudio::m_IsEnable) GetBallCurrentTileByAudio::ExportTileNumTxt();
}

std::vector<std::string> GameManager::GetTabrelMessage() {
    const int world = WorldNum();
    return {WorldSmallNum == -1 ? std::string("0") : SmallLevelId(world, WorldSmallNum),
            std::to_string(world)};
}

}  // namespace game
