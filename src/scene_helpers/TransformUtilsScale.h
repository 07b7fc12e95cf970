/*
 * Reads a transform's local scale, replaces or multiplies the components picked by an axis mask,
 * and writes the whole vector back. Calls flow one way: vector and single-float overloads spread
 * their argument into separate floats, the separate-float overload tests the Subject, and the
 * working form makes the change on its transform. Which overload runs depends on the handle and
 * the flag: a transform handle with one float per named axis and `reverse` spelled out goes
 * straight to the untested working form, while leaving the flag off goes through the Subject test.
 */
#pragma once
// Per-axis local scale: SetScale* writes values, Scale* multiplies the current
// ones. `reverse` negates the given values first, mirroring the named axes.
// There is no world-space form. A three-float vector given to a two-axis
// name feeds only its x and y, in that order, whatever the name.

#include "scene_helpers/AxisMask.h"
#include "scene_helpers/TransformSubject.h"

namespace game::TransformUtils {

// ---- working forms ----
namespace detail {
// Flips the sign rather than forcing it negative: with `reverse` set, 2 becomes -2 and -2 becomes
// 2.
inline float Mirrored(float value, bool reverse) {
    return reverse ? -value : value;
}
// `first` and `second` fill the axes of Mask in x, y, z order. The current scale is read because
// SetLocalScale takes a whole vector, so the unnamed axis needs its old value: (1, 1, 1) with X
// and Z set to 2 and 3 reversed ends as (-2, 1, -3).
template <int Mask>
void WriteScale(const engine::Ref<engine::Transform>& subject, float first, float second, bool reverse) {
    subject->SetLocalScale(
        Replace<Mask>(subject->localScale(), Mirrored(first, reverse), Mirrored(second, reverse)));
}
// Unlike WriteScale the result builds on the current scale, so repeated calls compound: doubling x
// twice turns 1 into 4, and a factor of 1 with `reverse` flips the sign on one call and back on
// the next.
template <int Mask>
void MultiplyScale(const engine::Ref<engine::Transform>& subject, float first, float second, bool reverse) {
    subject->SetLocalScale(
        Multiply<Mask>(subject->localScale(), Mirrored(first, reverse), Mirrored(second, reverse)));
}
}  // namespace detail

// The single-axis forms share the two-value helper; the 0 only fills the second parameter, for
// which a one-axis mask has no axis.
inline void SetScaleX(const engine::Ref<engine::Transform>& subject, float newScaleX, bool reverse) {
    detail::WriteScale<detail::AxisX>(subject, newScaleX, 0, reverse);
}
inline void SetScaleY(const engine::Ref<engine::Transform>& subject, float newScaleY, bool reverse) {
    detail::WriteScale<detail::AxisY>(subject, newScaleY, 0, reverse);
}
inline void SetScaleZ(const engine::Ref<engine::Transform>& subject, float newScaleZ, bool reverse) {
    detail::WriteScale<detail::AxisZ>(subject, newScaleZ, 0, reverse);
}
inline void SetScaleXY(const engine::Ref<engine::Transform>& subject, float newScaleX, float newScaleY,
                       bool reverse) {
    detail::WriteScale<detail::AxisX | detail::AxisY>(subject, newScaleX, newScaleY, reverse);
}
// The second value belongs to z here, not y; the mask decides where it lands, so argument order
// and mask must agree.
inline void SetScaleXZ(const engine::Ref<engine::Transform>& subject, float newScaleX, float newScaleZ,
                       bool reverse) {
    detail::WriteScale<detail::AxisX | detail::AxisZ>(subject, newScaleX, newScaleZ, reverse);
}
inline void SetScaleYZ(const engine::Ref<engine::Transform>& subject, float newScaleY, float newScaleZ,
                       bool reverse) {
    detail::WriteScale<detail::AxisY | detail::AxisZ>(subject, newScaleY, newScaleZ, reverse);
}
// Writes all three without reading.
inline void SetScale(const engine::Ref<engine::Transform>& subject, float newScaleX, float newScaleY,
                     float newScaleZ, bool reverse) {
    subject->SetLocalScale({detail::Mirrored(newScaleX, reverse), detail::Mirrored(newScaleY, reverse),
                            detail::Mirrored(newScaleZ, reverse)});
}

// The 0 here is a filler as in SetScaleX, not a factor applied to y or z.
inline void ScaleX(const engine::Ref<engine::Transform>& subject, float scaleByX, bool reverse) {
    detail::MultiplyScale<detail::AxisX>(subject, scaleByX, 0, reverse);
}
inline void ScaleY(const engine::Ref<engine::Transform>& subject, float scaleByY, bool reverse) {
    detail::MultiplyScale<detail::AxisY>(subject, scaleByY, 0, reverse);
}
inline void ScaleZ(const engine::Ref<engine::Transform>& subject, float scaleByZ, bool reverse) {
    detail::MultiplyScale<detail::AxisZ>(subject, scaleByZ, 0, reverse);
}
// With `reverse` both factors are negated. Flipping two axes amounts to a half turn about the
// third, whereas flipping one or all three gives a mirror image.
inline void ScaleXY(const engine::Ref<engine::Transform>& subject, float scaleByX, float scaleByY,
                    bool reverse) {
    detail::MultiplyScale<detail::AxisX | detail::AxisY>(subject, scaleByX, scaleByY, reverse);
}
inline void ScaleXZ(const engine::Ref<engine::Transform>& subject, float scaleByX, float scaleByZ,
                    bool reverse) {
    detail::MultiplyScale<detail::AxisX | detail::AxisZ>(subject, scaleByX, scaleByZ, reverse);
}
inline void ScaleYZ(const engine::Ref<engine::Transform>& subject, float scaleByY, float scaleByZ,
                    bool reverse) {
    detail::MultiplyScale<detail::AxisY | detail::AxisZ>(subject, scaleByY, scaleByZ, reverse);
}
// Needs no mask because every component changes. An axis whose scale is already 0 stays at 0
// whatever the factor; only the SetScale family can bring it back.
inline void Scale(const engine::Ref<engine::Transform>& subject, float scaleByX, float scaleByY,
                  float scaleByZ, bool reverse) {
    // One read serves all three products, so each factor applies to the scale as it was before the
    // call.
    auto s = subject->localScale();
    subject->SetLocalScale({detail::Mirrored(scaleByX, reverse) * s.x,
                            detail::Mirrored(scaleByY, reverse) * s.y,
                            detail::Mirrored(scaleByZ, reverse) * s.z});
}

// ---- testing members: one axis ----
inline void SetScaleX(Subject subject, float newScaleX, bool reverse = false) {
    // The flag is passed on explicitly because the working form has no default for it; together
    // with the transform handle this selects the working form and not this overload again.
    if (subject) SetScaleX(subject.transform(), newScaleX, reverse);
}
inline void SetScaleY(Subject subject, float newScaleY, bool reverse = false) {
    if (subject) SetScaleY(subject.transform(), newScaleY, reverse);
}
inline void SetScaleZ(Subject subject, float newScaleZ, bool reverse = false) {
    if (subject) SetScaleZ(subject.transform(), newScaleZ, reverse);
}
inline void ScaleX(Subject subject, float scaleByX, bool reverse = false) {
    if (subject) ScaleX(subject.transform(), scaleByX, reverse);
}
inline void ScaleY(Subject subject, float scaleByY, bool reverse = false) {
    if (subject) ScaleY(subject.transform(), scaleByY, reverse);
}
inline void ScaleZ(Subject subject, float scaleByZ, bool reverse = false) {
    if (subject) ScaleZ(subject.transform(), scaleByZ, reverse);
}

// ---- testing members: pairs (two floats, a two- or three-float vector's x
// and y, or one float for both) ----
#define GAME_TRANSFORMUTILS_SCALE_PAIR(Name)                                             \
    inline void Name(Subject subject, float first, float second, bool reverse = false) { \
        if (subject) Name(subject.transform(), first, second, reverse);                  \
    }                                                                                    \
    inline void Name(Subject subject, engine::Vector2 both, bool reverse = false) {      \
        Name(subject, both.x, both.y, reverse);                                          \
    }                                                                                    \
    inline void Name(Subject subject, engine::Vector3 both, bool reverse = false) {      \
        Name(subject, both.x, both.y, reverse);                                          \
    }                                                                                    \
    inline void Name(Subject subject, float both, bool reverse = false) {                \
        Name(subject, both, both, reverse);                                              \
    }
// Each line defines four overloads that forward to the working form of the same name, which must
// therefore be declared above. The vector's components go by position, not by axis name:
// SetScaleXZ with (2, 5, 9) sets x to 2 and z to 5 and drops the 9, whereas the position setter
// SetXZ would take 5 and 9 from the same vector.
GAME_TRANSFORMUTILS_SCALE_PAIR(SetScaleXY)
GAME_TRANSFORMUTILS_SCALE_PAIR(SetScaleXZ)
GAME_TRANSFORMUTILS_SCALE_PAIR(SetScaleYZ)
GAME_TRANSFORMUTILS_SCALE_PAIR(ScaleXY)
GAME_TRANSFORMUTILS_SCALE_PAIR(ScaleXZ)
GAME_TRANSFORMUTILS_SCALE_PAIR(ScaleYZ)
#undef GAME_TRANSFORMUTILS_SCALE_PAIR

// ---- testing members: all three ----
inline void SetScale(Subject subject, float newScaleX, float newScaleY, float newScaleZ,
                     bool reverse = false) {
    if (subject) SetScale(subject.transform(), newScaleX, newScaleY, newScaleZ, reverse);
}
// Here each component goes to the axis of its own name, unlike the pair overloads.
inline void SetScale(Subject subject, engine::Vector3 newScale, bool reverse = false) {
    SetScale(subject, newScale.x, newScale.y, newScale.z, reverse);
}
// Sets a uniform scale and discards any earlier proportions: (1, 2, 1) set to 3 becomes (3, 3, 3).
inline void SetScale(Subject subject, float newScale, bool reverse = false) {
    SetScale(subject, newScale, newScale, newScale, reverse);
}
inline void Scale(Subject subject, float scaleByX, float scaleByY, float scaleByZ, bool reverse = false) {
    if (subject) Scale(subject.transform(), scaleByX, scaleByY, scaleByZ, reverse);
}
inline void Scale(Subject subject, engine::Vector3 scaleBy, bool reverse = false) {
    Scale(subject, scaleBy.x, scaleBy.y, scaleBy.z, reverse);
}
// Keeps the proportions, since all axes share one factor: (1, 2, 1) scaled by 3 becomes (3, 6, 3).
inline void Scale(Subject subject, float scaleBy, bool reverse = false) {
    Scale(subject, scaleBy, scaleBy, scaleBy, reverse);
}

}  // namespace game::TransformUtils
