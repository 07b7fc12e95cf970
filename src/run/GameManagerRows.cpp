// The tile under the ball, the per-row step and the collision tests.
//
// A row change counts in every theme but the back-and-forth ones, where only
// a move forward does; each counted change runs the per-row step once, then
// the row tests (checkpoints, walls, collectibles, the ends of trials and
// speed modes), before the collision tests of the same frame.

#include <algorithm>
#include <array>

#include "engine/core/Vector.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "level/LevelDesigner.h"
#include "level/SegmentTracker.h"
#include "run/CameraControl.h"
#include "run/GameManager.h"
#include "scenery/MidgroundManager.h"
#include "state/CollectViewManagerShared.h"
#include "state/FinishManagerShared.h"
#include "state/LevelCatalogueData.h"
#include "state/PropsShieldShared.h"
#include "state/SideModeLevels.h"
#include "state/UnlockDataModuleShared.h"
#include "themes/MaterialManager.h"
#include "tiles/Tile.h"

namespace game {

namespace {
// Themes whose tracks send the ball back and forth: only a move to a higher
// row runs the per-row step there.
constexpr std::array kForwardOnlyThemes{45, 46, 47, 48, 49, 52, 53, 62, 63};
// How far ahead of the ball a checkpoint or a wall is announced.
const engine::Vector3 kLookAhead{0, 8, 0};
// The hidden track shows its tiles this many rows ahead of the ball.
constexpr int kHiddenTrackRowsAhead = 6;

bool RowChangeCounts(int row) {
    const int theme = LevelDesigner::CurrentWorldThemeNumber();
    const bool forwardOnly = std::ranges::find(kForwardOnlyThemes, theme) != kForwardOnlyThemes.end();
    return !forwardOnly || row >= GameManager::lastBallRowNum;
}

void GameManagerRowsRaise(LocalMessageType type) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(type));
}

// The board's tile at a cell, none when the cell is invalid or its tile is
// hidden.
engine::Ref<shared::Tile> ShownTileAt(MathUtils::IntPair cell) {
    if (!GameManager::IsValidMapIndex(cell.y, cell.x)) return {};
    auto tile = GameManager::TileBoard.Item(cell.y, cell.x);
    const auto full = tile.As<Tile>();
    if (full && full->IsHidden) return {};
    return tile;
}

// The row tests: a checkpoint, wall or collectible met, a trial or a speed
// mode at its end.
void OnCountedRow() {
    const engine::Vector3 position = GameManager::BallPosition();
    const engine::Vector3 ahead = position + kLookAhead;
    if (const auto& controller = GameManager::m_archivingController) {
        if (controller->IsArchiving(ahead)) controller->ReachBefore();
        if (controller->IsArchiving(position)) controller->Reach();
    }
    if (shared::LevelInformationDataModule::showWall) {
        if (const auto& walls = GameManager::levelFragManager) {
            if (walls->IsLevelWall(ahead)) walls->ReachBefore();
            if (walls->IsLevelWall(position)) walls->Reach();
        }
    }
    if (shared::ClimbingTowerDataModule::IsClimbing) {
        if (const auto& walls = GameManager::climbingTowerManager) {
            if (walls->IsClimbingTowerWall(ahead)) walls->ReachBefore();
            if (walls->IsClimbingTowerWall(position)) walls->Reach();
        }
    }
    const int collectible = shared::CollectViewManager::IsEatCollect(position);
    if (collectible >= 0) shared::CollectViewManager::EatCollect(collectible);

    const int world = GameManager::WorldNum();
    const float progress = shared::FinishManager::ProgressPercent();
    bool trialOver = false;
    if (shared::LevelInformationDataModule::IsInExperience()) {
        const auto& trials = shared::LevelInformationDataModule::levelExperienceDic;
        const auto found = trials.find(world);
        trialOver = found != trials.end() && progress >= found->second.experienceProgress;
    }
    if (!trialOver && shared::UnlockDataModule::FreeExperienceLevel()) {
        const auto& trials = shared::UnlockDataModule::freeExperienceLevel;
        const auto found = trials.find(world);
        trialOver = found != trials.end() && progress >= found->second;
    }
    if (trialOver) GameManagerRowsRaise(LocalMessageType::CC_EXPERIENED_LEVEL_END);
    if (shared::SpeedModeDataModule::IsInEasyMode(world) && shared::SpeedModeDataModule::End(world, progress))
        GameManagerRowsRaise(LocalMessageType::CC_EASY_SPEED_MODE_OVER);
    if (shared::SpeedModeDataModule::IsInNormalMode(world) &&
        shared::SpeedModeDataModule::End(world, progress))
        GameManagerRowsRaise(LocalMessageType::CC_NORMAL_SPEED_MODE_OVER);
}
}  // namespace

void GameManager::UpdateCurrentTile() {
    currentTile = {};
    const int row = BallRowNum();
    if (row != lastBallRowNum && RowChangeCounts(row)) {
        lastBallRowNum = row;
        OnMovedToNextTile();
        OnCountedRow();
    }
    currentTile = ShownTileAt(BallTilePosition());
    const auto ball = TheBall();
    cloneCurrentTile =
        ball && ball->m_IsCloneMode ? ShownTileAt(Ball::CloneTilePosition) : engine::Ref<shared::Tile>();
}

void GameManager::UpdateProps() {
    if (shared::PropsShield::IsUseingShield()) shared::PropsShield::UpdateProps();
}

void GameManager::UpdateCollisions(const engine::Ref<shared::Tile>& tile, bool isClone) {
    const auto full = tile.As<Tile>();
    if (full && full->CanKillBall() && !full->IsHidden) {
        const auto ball = TheBall();
        DangerType danger{};
        if (full->ShouldKillBall(ball && ball->IsJumping(), BallPosition(), danger))
            KillBall(danger, isClone);
    }
    if (full) {
        if (full->type == Tile::Type::LaserTrigger && !full->isTrigger) {
            full->HidenMatchTriggerLaser();
            full->SwitchAddition(false);
            if (full->AudioPlayer) full->PlaySound();
        } else if (full->type == Tile::Type::Bean && !full->isEat) {
            full->EatBean();
        } else if (full->type == Tile::Type::BackwardQuery && !full->isQuery) {
            full->QueryEnd();
        }
    }
    if (!tile && !mOutTileDanger.empty() && UpdateOutsideTile()) return;
    const auto ball = TheBall();
    const bool falls = (ball && ball->CanFall(tile)) || (full && full->IsHidden);
    if (falls && !Not_Death && !Game_Not_Death) FallToDeath(isClone);
}

bool GameManager::UpdateOutsideTile() {
    const engine::Vector3 ball = BallPosition();
    bool killed = false;
    for (const engine::Vector3& spot : mOutTileDanger) {
        if (ball.y < spot.y + 0.5f || ball.y > spot.y + 5.5f) continue;
        const bool left = spot.x == 0.5f && ball.x <= 0;
        const bool right = spot.x == 4.5f && ball.x >= 5;
        if (!left && !right) continue;
        KillBall(DangerType::TallTree, false);
        killed = true;
    }
    return killed;
}

void GameManager::OnMovedToNextTile() {
    BufferManager::DisplayRow();
    const int row = BallRowNum();
    TileBoard.UpdateCurrentSegment(row);
    if (LevelDesigner::ShouldRecolorWorld(row)) {
        MaterialManager::StartRecolorTo(LevelDesigner::CurrentWorldThemeIndex());
        ApplyThemeEffects();
        EndWorldTransition();
    }
    SegmentTracker::OnMoveForward();
    if (Ball::IsLv4OHiddenMode) {
        const int ahead = row + kHiddenTrackRowsAhead;
        for (int column = 0; column < SmartBoard::Width; ++column) {
            if (!TileIsNotNull(ahead, column)) continue;
            const auto tile = TileBoard.Item(ahead, column).As<Tile>();
            if (tile && tile->IsHidden) tile->HideRoot(false);
        }
    }
}

void GameManager::EndWorldTransition() {
    MaterialManager::EndRecolor(false);
    MidgroundManager::StartGeneratingFor(LevelDesigner::CurrentWorldThemeIndex());
}

}  // namespace game
