// The pickups while their tile is registered: gems and stars spin, the big
// air pickup lifts as the ball comes, and a touched pickup (re-typed to a
// collect kind by the tile's pickup handling) flies into the ball and is
// scored when it arrives.

#include <algorithm>
#include <string>
#include <string_view>

#include "config/CrownRandom.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "framework/Debuger.h"
#include "framework/QvLog.h"
#include "numeric/EnumUtils.h"
#include "obstacles/ClipPlayerSteps.h"
#include "obstacles/RoutineSteps.h"
#include "obstacles/TileAnimator.h"
#include "scene_helpers/TransformUtilsPosition.h"
#include "tiles/Tile.h"

namespace game {

using namespace RoutineSteps;

namespace {

// Spin rates in degrees a second.
constexpr float gemSpin = 20;
constexpr float starSpin = gemSpin * 6;
constexpr float liftedSpin = gemSpin * 15;

// "... on tile {0} (anim tile index {1} with animation {2}, tile {what} {3})".
void SayPickupMissing(std::string_view doing, std::string_view tileWord, const Tile& tile,
                      const TileAnimator::AnimatedTile& entry) {
    if (!Debuger::EnableLog) return;
    Debuger::LogWarning("TLAN: DEBUG: Unable to find Pickup to " + std::string(doing) + " on tile " +
                        tile.ToString() + " (anim tile index " + entry.index.ToString() + " with animation " +
                        EnumUtils::ToString(entry.animType, false) + ", " + std::string(tileWord) + " " +
                        EnumUtils::ToString(tile.type, false) + ")");
}

// Spins the tile's pickup part, or says that it has none.
void SpinPickupPart(int32_t animRowNum, int32_t animTileNum, float degreesPerSecond) {
    Tile& tile = TileAnimator::BoardTile(animRowNum, animTileNum);
    if (tile.PickupTransform)
        Spin(*tile.PickupTransform, degreesPerSecond);
    else
        SayPickupMissing("spin", "tile info", tile, TileAnimator::Row(animRowNum)[animTileNum]);
}

void ShowAddition(Tile& tile, bool isShown) {
    tile.AdditionTransform()->gameObject()->SetActive(isShown);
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
    // The pickup is caught within this distance of the point half a unit
    // below the ball's centre.
    constexpr float catchDistance = 0.375f;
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
    engine::Vector3 target = BallPos + engine::Vector3(0, 0, 0.5f);
    engine::Vector3 place = pickup.position();
    float dist = engine::Vector3::Distance(target, place);
    if (dist <= catchDistance) {
        tile.ScorePickup();
        Complete(animTileNum);
        if (QvLog::LOG_TILE_PICKUP)
            engine::Log::Error(std::string("钻石产生碰撞小于一定距离 ") + " : " +
                               engine::text::FormatFloat(dist));
        return;
    }
    Spin(pickup, gemSpin);
    // At least a tenth of the gap a frame, more the further the pickup has
    // been carried past the middle of its row; frame time plays no part.
    float share = std::max((place.y - row.RowPosMid) / 3, 0.1f);
    pickup.SetPosition(engine::Vector3::Lerp(place, target, share));
    if (QvLog::LOG_TILE_PICKUP)
        engine::Log::Error(std::string("钻石产生碰撞 追逐一段距离 ") + " : " +
                           engine::text::FormatFloat(dist));
}

}  // namespace game
