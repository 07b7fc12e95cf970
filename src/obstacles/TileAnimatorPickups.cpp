// The pickups while their tile is registered: gems and stars spin, the big
// air pickup lifts as the ball comes, and a touched pickup (re-typed to a
// collect kind by the tile's pickup handling) flies into the ball and is
// scored when it arrives.

#include <algorithm>
#include <string>
#include <string_view>

#include "config/CrownRandom.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/Debuger.h"
#include "framework/QvLog.h"
#include "numeric/EnumUtils.h"
#include "obstacles/ClipPlayerSteps.h"
#include "obstacles/PickupSteps.h"
#include "obstacles/RoutineSteps.h"
#include "obstacles/TileAnimator.h"
#include "scene_helpers/TransformUtilsPosition.h"
#include "tiles/Tile.h"

namespace game {

using namespace RoutineSteps;
using namespace PickupSteps;

namespace {

// Spin rates in degrees a second.
constexpr float starSpin = gemSpin * 6;
constexpr float liftedSpin = gemSpin * 15;

// Spins the tile's pickup part, or says that it has none.
void SpinPickupPart(int32_t animRowNum, int32_t animTileNum, float degreesPerSecond) {
    Tile& tile = TileAnimator::BoardTile(animRowNum, animTileNum);
    if (tile.PickupTransform)
        Spin(*tile.PickupTransform, degreesPerSecond);
    else
        SayPickupMissing("spin", "tile info", tile, TileAnimator::Row(animRowNum)[animTileNum]);
}

}  // namespace

void TileAnimator::SpinPickup(int32_t animRowNum, int32_t animTileNum) {
    SpinPickupPart(animRowNum, animTileNum, gemSpin);
}

void TileAnimator::SpinPickup1(int32_t animRowNum, int32_t animTileNum) {
    constexpr float shownAhead = 15;
    constexpr float shownBehind = -5;
    Tile& tile = BoardTile(animRowNum, animTileNum);
    if (tile.IsStarJumpSlider) {
        if (tile.direction == Direction::Left)
            MoveJumpTileLeft(animRowNum, animTileNum);
        else
            MoveJumpTileRight(animRowNum, animTileNum);
    }
    AnimatedRow& row = ClipPlayerSteps::TakeRow(animRowNum);
    float distance = m_distanceCycle;
    if (distance >= shownAhead) return;
    if (distance > shownBehind) {
        if (row.FirstCheck(animTileNum)) ShowAddition(tile, true);
        // Random crowns stand still: the box is not a star.
        if (CrownRandom::getCrownRandomEanble()) return;
        SpinPickupPart(animRowNum, animTileNum, starSpin);
    } else if (distance < shownBehind) {
        ShowAddition(tile, false);
    }
}

void TileAnimator::SpinPickupAirBig(int32_t animRowNum, int32_t animTileNum) {
    constexpr float liftAhead = 5;
    constexpr float liftHeight = 1.5f;
    AnimatedRow& row = ClipPlayerSteps::TakeRow(animRowNum);
    float distance = m_distanceCycle;
    Tile& tile = BoardTile(animRowNum, animTileNum);
    if (distance > liftAhead) {
        AnimatedTile& entry = row[animTileNum];
        // Once per registration, and only when first met beyond the lift.
        if (entry.GetRecordCount() == 0) {
            ShowAddition(tile, true);
            if (tile.PickupTransform) TransformUtils::SetY(tile.PickupTransform, 0.0f, true);
            entry.RecordCount();
        }
        SpinPickupPart(animRowNum, animTileNum, gemSpin);
    } else if (distance >= -liftAhead) {
        float lift = std::min((1 - distance / liftAhead) * liftHeight, liftHeight);
        // A crown lifts along its own z (up is -z), a gem along its y. A
        // missing part is said by the spin.
        if (tile.PickupTransform && tile.IsCrown)
            TransformUtils::SetZ(tile.PickupTransform, -lift, true);
        else if (tile.PickupTransform)
            TransformUtils::SetY(tile.PickupTransform, lift, true);
        SpinPickupPart(animRowNum, animTileNum, liftedSpin);
    }
}

void TileAnimator::CollectPickup(int32_t animRowNum, int32_t animTileNum) {
    if (QvLog::LOG_TILE_PICKUP) QvLog::LogOfTitle(QvLog::TITLE_PICKUP, "产生碰撞");
    AnimatedRow& row = Row(animRowNum);
    Tile& tile = BoardTile(animRowNum, animTileNum);
    if (!tile.PickupTransform) {
        // The ball touched it, so it counts: scored and finished at once, so
        // the warning is said once and the score is not lost.
        tile.ScorePickup();
        Complete(animTileNum);
        SayPickupMissing("collect", "tile type", tile, row[animTileNum]);
        return;
    }
    engine::Transform& pickup = *tile.PickupTransform;
    float dist = GapToBall(pickup);
    if (dist <= catchDistance) {
        tile.ScorePickup();
        Complete(animTileNum);
        if (QvLog::LOG_TILE_PICKUP)
            engine::Log::Error(std::string("钻石产生碰撞小于一定距离 ") + " : " +
                               engine::text::FormatFloat(dist));
        return;
    }
    FlyTowardBall(pickup, row.RowPosMid);
    if (QvLog::LOG_TILE_PICKUP)
        engine::Log::Error(std::string("钻石产生碰撞 追逐一段距离 ") + " : " +
                           engine::text::FormatFloat(dist));
}

}  // namespace game
