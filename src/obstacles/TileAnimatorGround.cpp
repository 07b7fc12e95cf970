// The routines that move ground tiles rather than the obstacles on them:
// the jump pad, the bobbing tiles, the jumping boxes (a clip that leaps
// across the track), the turn-in of a tile laid at an angle and the rising
// road.

#include <cmath>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/media/Animation.h"
#include "obstacles/ClipPlayerSteps.h"
#include "obstacles/RoutineSteps.h"
#include "obstacles/TileAnimator.h"
#include "scene_helpers/FloatAnim.h"
#include "scene_helpers/TransformUtilsAngles.h"
#include "scene_helpers/TransformUtilsPosition.h"
#include "tiles/Tile.h"

namespace game {

using namespace RoutineSteps;

namespace {

// Beyond this many rows the bobbing tiles keep their last pose.
constexpr float bobRange = 16;

// The bob of `offset` units: a triangle wave between 0 and offset with a
// period of 8 x offset rows of distance.
float Bob(float distance, float offset) {
    float t = distance / (2 * offset * 4);
    float f = t - std::floor(t);
    float w = f <= 0.5f ? f : 1 - f;
    return 2 * offset * w;
}

struct BoxJump {
    std::string_view clip;
    bool turnsIn;
    float resetBelow;
};
constexpr BoxJump oneBoxLtoR{"Box_one_LtoR", true, -20};
constexpr BoxJump oneBoxRtoL{"Box_one_RtoL", true, -20};
constexpr BoxJump twoBoxesLtoR{"Box_Two_LtoR", false, -8};
constexpr BoxJump twoBoxesRtoL{"Box_Two_RtoL", false, -8};

void JumpBox(int32_t animRowNum, int32_t animTileNum, const BoxJump& box) {
    // The box is shown while -5 < d < 16 and leaps once; the start latch is
    // asked only when no box of the row has leapt in this frame, so a second
    // box of the row keeps its latch for a later frame.
    constexpr float startDistance = 16;
    constexpr float shownBehind = -5;
    Tile& tile = TileAnimator::BoardTile(animRowNum, animTileNum);
    if (tile.IsHidden) return;
    TileAnimator::AnimatedRow& row = ClipPlayerSteps::TakeRow(animRowNum);
    float distance = TileAnimator::m_distanceCycle;
    if (distance >= startDistance) return;
    if (box.turnsIn && !tile.IsAnimChild) TileAnimator::GroundRotation(animRowNum, animTileNum);
    engine::Ref<engine::Animation> animation = ClipPlayerSteps::TakeClip(tile);
    if (distance > shownBehind) {
        ClipPlayerSteps::Show(animation, true);
        if (!row.IsPlayed && row.FirstCheck(animTileNum)) {
            animation->Play(box.clip);
            row.IsPlayed = true;
        }
    } else if (distance < box.resetBelow) {
        TileAnimator::ResetAnimation(animation, TileAnimator::AnimType::Riser);
    }
}

}  // namespace

void TileAnimator::JumpTile(int32_t animRowNum, int32_t animTileNum) {
    // Two rows of ball travel after the pad's row, one half-sine lift.
    Progress p = ProgressOf(-Row(animRowNum).Distance(), 0, 2);
    float lift = FloatAnim::Pulse01(p.value);
    Tile& tile = BoardTile(animRowNum, animTileNum);
    TransformUtils::SetZ(tile.GeoTransform(), FloorZ(-0.5f * lift, tile.IsSecondFloor), true);
    if (p.past) Complete(animTileNum);
}

void TileAnimator::BaseMoveJumpTile(int32_t animRowNum, int32_t animTileNum, float offset,
                                    int32_t /*beginLoopNum*/, bool ifLeft) {
    float distance = Row(animRowNum).Distance();
    if (distance > bobRange) return;
    float v = Bob(distance, offset);
    TransformUtils::SetX(BoardTile(animRowNum, animTileNum).GeoTransform(), ifLeft ? v : -v, true);
}

void TileAnimator::BaseMoveJumpTileTop(int32_t animRowNum, int32_t animTileNum, float offset,
                                       int32_t /*beginLoopNum*/, bool ifTop) {
    float distance = Row(animRowNum).Distance();
    if (distance > bobRange) return;
    float v = Bob(distance, offset);
    TransformUtils::SetY(BoardTile(animRowNum, animTileNum).GeoTransform(), ifTop ? v : -v, true);
}

void TileAnimator::MoveJumpTileLeft(int32_t animRowNum, int32_t animTileNum) {
    BaseMoveJumpTile(animRowNum, animTileNum, 1, 0, true);
}

void TileAnimator::MoveJumpTileRight(int32_t animRowNum, int32_t animTileNum) {
    BaseMoveJumpTile(animRowNum, animTileNum, 1, 0, false);
}

void TileAnimator::MoveJumpTileBefore(int32_t animRowNum, int32_t animTileNum) {
    BaseMoveJumpTileTop(animRowNum, animTileNum, 1, 0, true);
}

void TileAnimator::MoveJumpTileAfter(int32_t animRowNum, int32_t animTileNum) {
    BaseMoveJumpTileTop(animRowNum, animTileNum, 1, 0, false);
}

void TileAnimator::EnemyJumpLtoR(int32_t animRowNum, int32_t animTileNum) {
    JumpBox(animRowNum, animTileNum, oneBoxLtoR);
}

void TileAnimator::EnemyJumpRtoL(int32_t animRowNum, int32_t animTileNum) {
    JumpBox(animRowNum, animTileNum, oneBoxRtoL);
}

void TileAnimator::JumpFromL2(int32_t animRowNum, int32_t animTileNum) {
    JumpBox(animRowNum, animTileNum, twoBoxesLtoR);
}

void TileAnimator::JumpFromR2(int32_t animRowNum, int32_t animTileNum) {
    JumpBox(animRowNum, animTileNum, twoBoxesRtoL);
}

void TileAnimator::GroundRotation(int32_t animRowNum, int32_t animTileNum) {
    constexpr float turnRange = 17;
    Tile& tile = BoardTile(animRowNum, animTileNum);
    float distance = Row(animRowNum).Distance();
    if (tile.IsHidden || distance > turnRange || !tile.yAngle) return;
    float startAngle = *tile.yAngle;
    const engine::Ref<engine::Transform> own = tile.transform();
    if (!tile.yAngleIsInit) {
        own->SetEulerAngles(engine::Vector3(0, startAngle, 0));
        tile.yAngleIsInit = true;
    }
    // Straight from 8 rows to 4.
    Progress p = ProgressOf(distance, 8, 4);
    if (!p.before) TransformUtils::SetAngleY(own, (1 - p.value) * startAngle, false);
    if (p.past) TransformUtils::SetAngleY(own, 0, false);
}

void TileAnimator::RoadUp(int32_t animRowNum, int32_t animTileNum) {
    // One step a frame, whatever the frame time.
    constexpr float step = 0.2f;
    constexpr float top = -3;
    float distance = Row(animRowNum).Distance();
    if (!(-2 < distance && distance < 6)) return;
    const engine::Ref<engine::Transform> road = BoardTile(animRowNum, animTileNum).AnimTransform;
    float z = road->localPosition().z;
    if (z >= top) TransformUtils::SetZ(road, z - step, true);
}

}  // namespace game
