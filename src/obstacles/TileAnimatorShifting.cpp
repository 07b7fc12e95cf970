// The level tiles that slide or turn into their final place as the ball
// comes: world 37's obstacles advance along the track, world 44's pieces
// turn half a turn back to upright, and world 46's clubs and tile pieces
// glide one unit back to where they belong.

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/media/Animation.h"
#include "obstacles/ClipPlayerSteps.h"
#include "obstacles/TileAnimator.h"
#include "scene_helpers/TransformUtilsPosition.h"
#include "tiles/Tile.h"

namespace game {

using namespace ClipPlayerSteps;

namespace {

// Beyond this many rows the world-46 parts are put at their start offset.
constexpr float glideSetUpAhead = 10;

// One critically damped step of the part's local position towards its
// place: the smoothing time is the engine's smoothed frame time and the
// velocity starts at rest every frame, so the part closes a large, steady
// share of its offset each frame and comes to rest there.
void GlideHome(engine::Transform& part) {
    engine::Vector3 velocity;
    part.SetLocalPosition(engine::Vector3::SmoothDamp(part.localPosition(), engine::Vector3(), velocity,
                                                      engine::Time::smoothDelta(), engine::Time::delta()));
}

}  // namespace

void TileAnimator::MoveTile(int32_t animRowNum, int32_t animTileNum, int32_t MoveTileNum,
                            bool isLeftOrRight) {
    constexpr float band = 5;
    TakeRow(animRowNum);
    float distance = m_distanceCycle;
    if (distance > band || distance < -band) return;
    float advance = std::min(band - distance, static_cast<float>(MoveTileNum));
    auto addition = BoardTile(animRowNum, animTileNum).AdditionTransform();
    if (isLeftOrRight)
        TransformUtils::SetX(addition, advance, true);
    else
        TransformUtils::SetY(addition, advance, true);
}

void TileAnimator::RotateTile(int32_t animRowNum, int32_t animTileNum, float RotateEulerAngles) {
    constexpr float turnFrom = 7;
    constexpr float turnTo = 2;
    AnimatedRow& row = TakeRow(animRowNum);
    float distance = m_distanceCycle;
    AnimatedTile& entry = row[animTileNum];
    engine::Transform& piece = *BoardTile(animRowNum, animTileNum).AltAnimTransform;
    if (distance > turnFrom) {
        if (entry.GetRecordCount() != 0) return;
        piece.SetRotation(engine::Quaternion::Euler(0, 0, RotateEulerAngles));
        entry.RecordCount();
    } else if (distance < turnTo) {
        if (entry.GetRecordCount() != 1) return;
        piece.SetRotation(engine::Quaternion::Euler(0, 0, 0));
        entry.RecordCount();
    } else {
        piece.SetRotation(
            engine::Quaternion::Euler(0, 0, (distance - turnTo) / (turnFrom - turnTo) * RotateEulerAngles));
    }
}

void TileAnimator::MoveTile2(int32_t animRowNum, int32_t animTileNum, engine::Vector3 direction,
                             int32_t startPlayNum) {
    AnimatedRow& row = TakeRow(animRowNum);
    float distance = m_distanceCycle;
    AnimatedTile& entry = row[animTileNum];
    Tile& tile = BoardTile(animRowNum, animTileNum);
    if (distance > glideSetUpAhead && entry.GetRecordCount() == 0) {
        // The record counts even for a club without its clip part.
        if (auto club = TakeClip(tile)) {
            Show(club, true);
            club->transform()->SetLocalPosition(direction);
            club->Play("anim1");
        }
        entry.RecordCount();
    }
    if (distance <= static_cast<float>(startPlayNum)) GlideHome(*TakeClip(tile)->transform());
}

void TileAnimator::MoveTile3(int32_t animRowNum, int32_t animTileNum, engine::Vector3 direction,
                             int32_t startPlayNum) {
    AnimatedRow& row = TakeRow(animRowNum);
    float distance = m_distanceCycle;
    AnimatedTile& entry = row[animTileNum];
    engine::Transform& piece = *BoardTile(animRowNum, animTileNum).AdditionTransform();
    if (distance > glideSetUpAhead && entry.GetRecordCount() == 0) {
        piece.SetLocalPosition(direction);
        entry.RecordCount();
    }
    if (distance <= static_cast<float>(startPlayNum)) GlideHome(piece);
}

}  // namespace game
