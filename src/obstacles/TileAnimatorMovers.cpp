// The classic moving tiles: the floater that rises and slams its flaps, the
// mover that shifts a row's width, the faller that shakes and drops away,
// the airborne floater's travelling part, the switcher's sliding part, and
// the entries of the roller and the slider into the pacer.
//
// The mover and the faller are timed by how far the ball is past the
// entry's offset (the ball position at which the motion starts, given when
// the tile registered), not by the row's distance.

#include <string>

#include "engine/core/Quaternion.h"
#include "framework/Debuger.h"
#include "numeric/MathUtilsBounds.h"
#include "obstacles/RoutineSteps.h"
#include "obstacles/TileAnimator.h"
#include "scene_helpers/FloatAnim.h"
#include "scene_helpers/TransformUtilsPosition.h"
#include "services/bridge/DeviceQualityChecker.h"
#include "tiles/Tile.h"

namespace game {

using namespace RoutineSteps;

namespace {

// How far the ball is past the entry's offset, in rows.
float PastOffset(TileAnimator::AnimatedRow& row, int32_t animTileNum) {
    return TileAnimator::BallPos.y - row.GetOffset(animTileNum);
}

void SetShadowScale(Tile& tile, float scale) {
    if (DeviceQualityChecker::QualityIsHigh())
        tile.ShadowAltTransform->SetLocalScale(engine::Vector3::one() * scale);
}

}  // namespace

void TileAnimator::FloatFloater(int32_t animRowNum, int32_t animTileNum) {
    AnimatedRow& row = Row(animRowNum);
    float distance = row.Distance();
    Progress rise = ProgressOf(distance, 10, 3);
    if (rise.before) return;
    Tile& tile = BoardTile(animRowNum, animTileNum);
    engine::Transform& body = *tile.AnimTransform;
    if (!rise.past) {
        // Up two units while swinging from 270 to 450 degrees about x.
        float s = FloatAnim::Smooth(rise.value, true, true, 2);
        TransformUtils::SetZ(tile.AnimTransform, -2 * s, true);
        body.SetEulerAngles(engine::Vector3(180 * s + 270, 0, 0));
        return;
    }
    if (row.FirstCheck(animTileNum)) {
        TransformUtils::SetZ(tile.AnimTransform, -2, true);
        body.SetEulerAngles(engine::Vector3(90, 0, 0));
    }
    Progress slam = ProgressOf(distance, 2, 1);
    if (slam.before) return;
    if (slam.past) {
        Complete(animTileNum);
        tile.PlaySound();
        tile.SwitchAddition(false);
        body.SetEulerAngles(engine::Vector3(90, 0, 0));
        SetShadowScale(tile, 1);
        return;
    }
    // The flaps fall from 70.45 degrees with a late rebound, the body nods by
    // up to 7.5 degrees and the shadow grows to full size.
    float q = slam.value;
    for (const engine::Ref<engine::Transform>& flap : tile.AnimPartTransforms)
        flap->SetLocalEulerAngles(engine::Vector3(FloatAnim::ImpactLate(1 - q) * 70.45f, 0, 0));
    body.SetEulerAngles(engine::Vector3(FloatAnim::Pulse01(q) * 7.5f + 90, 0, 0));
    SetShadowScale(tile, 0.46f + 0.54f * q);
}

void TileAnimator::MoveMover(int32_t animRowNum, int32_t animTileNum) {
    AnimatedRow& row = Row(animRowNum);
    Progress p = ProgressOf(PastOffset(row, animTileNum), 0, 1);
    if (p.before) return;
    Tile& tile = BoardTile(animRowNum, animTileNum);
    if (row.FirstCheck(animTileNum)) tile.PlaySound();
    float i = FloatAnim::Impact(p.value);
    engine::Vector3 place = tile.RootTransform->position();
    switch (row[animTileNum].animDir) {
        case Direction::Top:
            place.y += i;
            break;
        case Direction::Right:
            place.x += i;
            break;
        case Direction::Bottom:
            place.y -= i;
            break;
        case Direction::Left:
            place.x -= i;
            break;
        default:
            break;
    }
    if (tile.IsSecondFloor) place.z = -6;
    tile.GeoTransform()->SetPosition(place);
    if (p.past) {
        tile.FinishMove();
        Complete(animTileNum);
    }
}

void TileAnimator::FallFaller(int32_t animRowNum, int32_t animTileNum) {
    AnimatedRow& row = Row(animRowNum);
    if (animTileNum >= row.Length()) {
        if (Debuger::EnableLog)
            Debuger::LogWarning("TLAN: Attempt to access invalid faller tile " + std::to_string(animTileNum) +
                                " in animated Row " + std::to_string(animRowNum) + ", which only has " +
                                std::to_string(row.Length()) + " animated tiles currently");
        Complete(animTileNum);
        return;
    }
    float t = PastOffset(row, animTileNum);
    Tile& tile = BoardTile(animRowNum, animTileNum);
    if (t >= 1 && tile.IsNotFallen()) tile.FallSection();
    Progress shake = ProgressOf(t, 0, 0.5f);
    if (shake.before) return;
    float angle = 0;
    float z = 0;
    if (!shake.past) {
        // A tremble that grows over half a row.
        float w = FloatAnim::Wave11(2 * shake.value);
        angle = shake.value * w * -0.5f;
        z = shake.value * w * -0.05f;
    } else {
        // Tipping over by 90 degrees while sinking 10 units, eased in.
        float s = FloatAnim::Smooth(ProgressOf(t, 0.5f, 4.5f).value, true, false);
        z = 10 * s;
        if (t > 4.5f) {
            Complete(animTileNum);
            angle = 90;
        } else {
            angle = 90 * s + 0.5f;
        }
    }
    tile.RootTransform->SetLocalEulerAngles(engine::Vector3(angle, 0, 0));
    TransformUtils::SetZ(tile.GeoTransform(), FloorZ(z, tile.IsSecondFloor), true);
}

void TileAnimator::GroundFallFaller(int32_t animRowNum, int32_t animTileNum) {
    float distance = Row(animRowNum).Distance();
    if (!(1 <= distance && distance <= 8)) return;
    Tile& tile = BoardTile(animRowNum, animTileNum);
    // Six units from 8 rows to 2, held until the ball is a row away.
    float travel = distance > 2 ? 8 - distance : 6;
    TransformUtils::SetZ(tile.AnimTransform, tile.IsSecondFloor ? -travel : travel, true);
}

void TileAnimator::MoveSwitcher(int32_t animRowNum, int32_t animTileNum) {
    constexpr float slideStart = 5;
    constexpr float slideEnd = 3.5f;
    const engine::Vector3 middle(0, 0, -1);
    float distance = Row(animRowNum).Distance();
    Tile& tile = BoardTile(animRowNum, animTileNum);
    engine::Transform& part = *tile.AnimTransform;
    if (distance > slideStart) {
        part.SetLocalPosition(middle);
        return;
    }
    bool sideways = tile.direction == Direction::Right || tile.direction == Direction::Left;
    if (!sideways || distance == slideStart) return;
    // The side is measured along the track's x, whatever the root's turn.
    engine::Quaternion undo = engine::Quaternion::Inverse(tile.RootTransform->localRotation());
    float side = tile.direction == Direction::Right ? 1.0f : -1.0f;
    float x = side;
    if (distance >= slideEnd)
        x = MathUtils::FromPercent(MathUtils::Clamp01((distance - slideEnd) / (slideStart - slideEnd)), side,
                                   0);
    part.SetLocalPosition(undo * engine::Vector3(x, 0, -1));
}

void TileAnimator::RollRoller(int32_t animRowNum, int32_t animTileNum) {
    PacePacer(animRowNum, animTileNum, true, 0);
}

void TileAnimator::SlideSlider(int32_t animRowNum, int32_t animTileNum) {
    PacePacer(animRowNum, animTileNum, false, 0.0125f);
}

}  // namespace game
