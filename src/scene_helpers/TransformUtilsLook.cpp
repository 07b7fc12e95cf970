/*
 * Turns positions into look angles, finds points in front of a transform and measures or changes
 * positions. Look-at requests meet in one angle calculation, which blends two aim points and
 * reports no angles when the aim is the viewing point itself: the getters then return zero angles,
 * the setters leave the rotation alone. A point in front of the looker or of its parent serves as
 * the start of a blend. Where preVerified is true the handle tests are skipped, so the caller must
 * have made them.
 */
#include "scene_helpers/TransformUtilsLook.h"

#include <cmath>
#include <optional>

#include "engine/core/Screen.h"
#include "numeric/MathUtilsGeometry.h"
#include "numeric/MathUtilsRounding.h"
#include "scene_helpers/TransformUtilsAlign.h"
#include "scene_helpers/TransformUtilsPosition.h"

namespace game::TransformUtils {

using engine::Ref;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
namespace MU = MathUtils;

namespace {
// The look-at angles, none when the aim point is the look position itself.
std::optional<Vector3> LookAngles(Vector3 lookPos, Vector3 fromTarget, Vector3 toTarget, float weight) {
    // The points are blended, not the angles: weight 0.25 between (0, 0, 0) and (4, 0, 8) aims at
    // (1, 0, 2). NaN fails both comparisons and would spread through the blend into the angles, so
    // it is tested for and counts as full weight.
    Vector3 aim;
    if (weight >= 1 || std::isnan(weight))
        aim = toTarget;
    else if (weight <= 0)
        aim = fromTarget;
    else
        aim = fromTarget + (toTarget - fromTarget) * weight;
    const float dx = aim.x - lookPos.x, dy = aim.y - lookPos.y, dz = aim.z - lookPos.z;
    const float h = MU::Hypotenuse(dx, dz);
    if (h == 0) {
        // Straight above or below: no turn, a quarter tilt; nothing to look at
        // when the aim is the look position.
        if (dy == 0) return std::nullopt;
        return Vector3(dy > 0 ? -90.0f : 90.0f, 0, 0);
    }
    // A negative tilt looks up, as in the vertical case. From the origin, the aim (1, 1, 0) gives
    // h = 1, a tilt of -45 and a turn of 90.
    return Vector3(-MU::ArcTanInDegrees(dy / h), MU::ArcSinInDegrees(dx / h), 0);
}

// The looker must not be none. Without angles its rotation stays as it was; otherwise all three
// angles are set, which clears the roll.
void SetLookAngles(const Ref<Transform>& looker, Vector3 fromTarget, Vector3 toTarget, float weight) {
    if (auto angles = LookAngles(looker->position(), fromTarget, toTarget, weight))
        looker->SetEulerAngles(*angles);
}

float AxisDistance(float first, float second, bool returnAbs) {
    const float d = first - second;
    return returnAbs ? std::fabs(d) : d;
}
}  // namespace

// The distance counts in the horizontal plane and the tilt adds height to it: tilt -45, turn 90
// and distance 2 give an offset of about (2, 2, 0), a point farther away than 2. A tilt near ±90
// makes the height enormous.
Vector3 GetPositionBefore(Vector3 position, Vector3 rotations, float distance) {
    const float y = MU::ToRadians(rotations.y), x = MU::ToRadians(rotations.x);
    return position + Vector3(MU::Sin(y), -MU::Tan(x), MU::Cos(y)) * distance;
}
Vector3 GetPositionBefore(const Ref<Transform>& target, float distance) {
    return GetPositionBefore(target->position(), target->eulerAngles(), distance);
}
Vector3 GetPositionBefore(const Ref<Transform>& target, const Ref<Transform>& forwardFacer, float distance) {
    return GetPositionBefore(target->position(), forwardFacer->eulerAngles(), distance);
}
void PositionBefore(Subject subject, Subject target, float distanceBefore) {
    if (subject && target)
        subject.transform()->SetPosition(GetPositionBefore(target.transform(), distanceBefore));
}

// Zero angles can mean an aim straight along positive z or an aim at lookPos itself.
Vector3 GetLookAt(Vector3 lookPos, Vector3 fromTarget, Vector3 toTarget, float weight) {
    return LookAngles(lookPos, fromTarget, toTarget, weight).value_or(Vector3::zero());
}

// Below full weight the blend starts from the looker's present facing, so applying the result and
// asking again turns it further.
Vector3 GetLookAt(const Ref<Transform>& looker, const Ref<Transform>& target, float lookWeight) {
    return GetLookAt(looker->position(), GetPositionBefore(looker, 1), target->position(), lookWeight);
}

void LookFromTo(const Ref<Transform>& looker, Vector3 fromTargetPosition, Vector3 toTargetPosition,
                float weight) {
    if (looker) SetLookAngles(looker, fromTargetPosition, toTargetPosition, weight);
}
void LookFromTo(const Ref<Transform>& looker, const Ref<Transform>& fromTarget, Vector3 toTargetPosition,
                float weight) {
    if (fromTarget) LookFromTo(looker, fromTarget->position(), toTargetPosition, weight);
}
void LookFromTo(const Ref<Transform>& looker, Vector3 fromTargetPosition, const Ref<Transform>& toTarget,
                float weight) {
    if (toTarget) LookFromTo(looker, fromTargetPosition, toTarget->position(), weight);
}
// A none fromTarget prevents the turn even at full weight, where its position would not be used.
void LookFromTo(const Ref<Transform>& looker, const Ref<Transform>& fromTarget,
                const Ref<Transform>& toTarget, float weight) {
    if (fromTarget && toTarget) LookFromTo(looker, fromTarget->position(), toTarget->position(), weight);
}

void LookAt(const Ref<Transform>& looker, const Ref<Transform>& target, float weight) {
    if (!looker || !target) return;
    if (weight >= 1 || std::isnan(weight)) {
        LookFromTo(looker, Vector3::zero(), target->position(), 1);
        return;
    }
    // The blend starts from the parent's facing because the looker's own facing changes with the
    // turn, and repeated calls would add up. The holder is aligned to the looker first and only
    // then becomes its parent.
    if (!looker->parent()) {
        auto holder = engine::GameObject::Create(looker->gameObject()->name + "'s Parent");
        Align(holder->transform(), looker, Vector3::zero(), 0, false);
        looker->SetParent(holder->transform(), true);
    }
    LookFromTo(looker, GetPositionBefore(looker->parent(), 1), target->position(), weight);
}

Vector2 GetLookAtXY(const Ref<Transform>& looker, const Ref<Transform>& target, bool preVerified) {
    if (!preVerified && (!looker || !target)) return Vector2::zero();
    const Vector3 angles = GetLookAt(looker, target, 1);
    const Vector3 own = looker->eulerAngles();
    return {own.x - angles.x, own.y - angles.y};
}

// -1 marks a missing handle; a real result is a length and so not negative. The handles are tested
// here, hence the true in the inner call.
float GetLookAtDegrees(const Ref<Transform>& looker, const Ref<Transform>& target) {
    if (!looker || !target) return -1;
    return MU::Hypotenuse(GetLookAtXY(looker, target, true));
}

// With y at 0 there is no quotient, so the sideways directions are fixed values, and (0, 0) gives
// 90. The arc tangent covers only half a turn; adding 180 for positive y supplies the rest: (1,
// -1) is -45, while (-1, 1), with the same quotient, is 135.
float GetLookAtAngle(float xDistance, float yDistance) {
    if (yDistance == 0) return xDistance > 0 ? -90.0f : 90.0f;
    const float a = MU::ArcTanInDegrees(xDistance / yDistance);
    return yDistance > 0 ? a + 180.0f : a;
}

// Both new coordinates come from the offset read beforehand. Turning (3, 0) about (1, 0) by 90
// degrees makes the offset (2, 0) into (0, 2), which gives (1, 2).
void RotateAroundXY(const Ref<Transform>& toRotate, float centerX, float centerY, float degrees) {
    if (!toRotate) return;
    const float r = MU::ToRadians(degrees);
    const Vector3 p = toRotate->position();
    const float dx = p.x - centerX, dy = p.y - centerY;
    const float c = MU::Cos(r), s = MU::Sin(r);
    SetXY(Subject(toRotate), dx * c - dy * s + centerX, dx * s + dy * c + centerY);
}
void RotateAroundXY(const Ref<Transform>& toRotate, const Ref<Transform>& center, float degrees) {
    if (center) RotateAroundXY(toRotate, center->position().x, center->position().y, degrees);
}

// -1 is a clear sign of a missing handle only with returnAbs; without it the result is a's x minus
// b's, which can be -1 too.
float DistanceX(const Ref<Transform>& a, const Ref<Transform>& b, bool returnAbs, bool preVerified) {
    if (!preVerified && (!a || !b)) return -1;
    return AxisDistance(a->position().x, b->position().x, returnAbs);
}
float DistanceY(const Ref<Transform>& a, const Ref<Transform>& b, bool returnAbs, bool preVerified) {
    if (!preVerified && (!a || !b)) return -1;
    return AxisDistance(a->position().y, b->position().y, returnAbs);
}
float DistanceZ(const Ref<Transform>& a, const Ref<Transform>& b, bool returnAbs, bool preVerified) {
    if (!preVerified && (!a || !b)) return -1;
    return AxisDistance(a->position().z, b->position().z, returnAbs);
}

// Axes not asked for stay 0. A missing handle gives zeros, the same as coincident points, and not
// the -1 of the one-axis functions; the planar distances built on this inherit that.
Vector3 GetDistances(const Ref<Transform>& a, const Ref<Transform>& b, bool calcX, bool calcY, bool calcZ,
                     bool preVerified) {
    if (!preVerified && (!a || !b)) return Vector3::zero();
    const Vector3 pa = a->position(), pb = b->position();
    return {calcX ? std::fabs(pa.x - pb.x) : 0.0f, calcY ? std::fabs(pa.y - pb.y) : 0.0f,
            calcZ ? std::fabs(pa.z - pb.z) : 0.0f};
}
Vector3 DistanceXandY(const Ref<Transform>& a, const Ref<Transform>& b, bool preVerified) {
    return GetDistances(a, b, true, true, false, preVerified);
}
Vector3 DistanceXandZ(const Ref<Transform>& a, const Ref<Transform>& b, bool preVerified) {
    return GetDistances(a, b, true, false, true, preVerified);
}
Vector3 DistanceYandZ(const Ref<Transform>& a, const Ref<Transform>& b, bool preVerified) {
    return GetDistances(a, b, false, true, true, preVerified);
}
Vector3 DistanceXYandZ(const Ref<Transform>& a, const Ref<Transform>& b, bool preVerified) {
    return GetDistances(a, b, true, true, true, preVerified);
}
float DistanceXY(const Ref<Transform>& a, const Ref<Transform>& b, bool preVerified) {
    const Vector3 d = DistanceXandY(a, b, preVerified);
    return MU::Hypotenuse(d.x, d.y);
}
float DistanceXZ(const Ref<Transform>& a, const Ref<Transform>& b, bool preVerified) {
    const Vector3 d = DistanceXandZ(a, b, preVerified);
    return MU::Hypotenuse(d.x, d.z);
}
float DistanceYZ(const Ref<Transform>& a, const Ref<Transform>& b, bool preVerified) {
    const Vector3 d = DistanceYandZ(a, b, preVerified);
    return MU::Hypotenuse(d.y, d.z);
}

// The working ratio must not be 0. On a 2000 by 1000 screen the ratio is 2, so with a working
// ratio of 1.6 an x of 4 becomes 5.
void SetRelativeToCorner(const Ref<Transform>& transform, float workingAspectRatio, bool preVerified) {
    if (!preVerified && !transform) return;
    const float screenRatio =
        MU::IntDivision(engine::Screen::width(), static_cast<float>(engine::Screen::height()));
    auto p = transform->localPosition();
    p.x = screenRatio / workingAspectRatio * p.x;
    transform->SetLocalPosition(p);
}

void SetRelativeToCorner(const Ref<engine::Component>& component, float workingAspectRatio,
                         bool preVerified) {
    if (preVerified || component)
        SetRelativeToCorner(component->transform(), workingAspectRatio, preVerified);
}

}  // namespace game::TransformUtils
