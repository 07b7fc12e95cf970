/*
 * Sets Euler angles of a transform by reading the three current ones, replacing the named axes and
 * writing all three back; SetAngle is given all three and skips the read. The working forms take a
 * transform reference and test nothing, while the testing members take a Subject, check it and
 * call the working form of the same name. Overload resolution keeps the layers apart: a transform
 * reference passed with every argument, local included, picks the working form, and without local
 * it converts to a Subject. The two-angle testing members come from one macro.
 */
#pragma once
// Per-axis Euler angles in degrees: the named angles are set, the others are
// kept as the engine reads them back. `local` true works on the rotation
// relative to the parent, else on the world rotation. Values go to the
// engine unchanged (no wrapping). A three-float vector given to a two-angle
// name feeds its y and z, in that order, whatever the name.

#include "scene_helpers/AxisMask.h"
#include "scene_helpers/TransformSubject.h"

namespace game::TransformUtils {

namespace detail {
inline engine::Vector3 ReadAngles(const engine::Ref<engine::Transform>& t, bool local) {
    return local ? t->localEulerAngles() : t->eulerAngles();
}
// Must get the same local flag as the ReadAngles call that supplied the kept angles, or world
// angles would be stored as parent-relative ones.
inline void WriteAngles(const engine::Ref<engine::Transform>& t, engine::Vector3 angles, bool local) {
    if (local)
        t->SetLocalEulerAngles(angles);
    else
        t->SetEulerAngles(angles);
}
}  // namespace detail

// ---- working forms ----
inline void SetAngleX(const engine::Ref<engine::Transform>& subject, float newX, bool local) {
    // Angles read as (10, 20, 30) with newX 45 are written back as (45, 20, 30).
    detail::WriteAngles(subject, detail::Replace<detail::AxisX>(detail::ReadAngles(subject, local), newX),
                        local);
}
inline void SetAngleY(const engine::Ref<engine::Transform>& subject, float newY, bool local) {
    detail::WriteAngles(subject, detail::Replace<detail::AxisY>(detail::ReadAngles(subject, local), newY),
                        local);
}
inline void SetAngleZ(const engine::Ref<engine::Transform>& subject, float newZ, bool local) {
    detail::WriteAngles(subject, detail::Replace<detail::AxisZ>(detail::ReadAngles(subject, local), newZ),
                        local);
}
inline void SetAngleXY(const engine::Ref<engine::Transform>& subject, float newX, float newY, bool local) {
    detail::WriteAngles(
        subject,
        detail::Replace<detail::AxisX | detail::AxisY>(detail::ReadAngles(subject, local), newX, newY),
        local);
}
inline void SetAngleXZ(const engine::Ref<engine::Transform>& subject, float newX, float newZ, bool local) {
    // Angles read as (10, 20, 30) with newX 1 and newZ 3 are written back as (1, 20, 3).
    detail::WriteAngles(
        subject,
        detail::Replace<detail::AxisX | detail::AxisZ>(detail::ReadAngles(subject, local), newX, newZ),
        local);
}
inline void SetAngleYZ(const engine::Ref<engine::Transform>& subject, float newY, float newZ, bool local) {
    detail::WriteAngles(
        subject,
        detail::Replace<detail::AxisY | detail::AxisZ>(detail::ReadAngles(subject, local), newY, newZ),
        local);
}
// Reads nothing.
inline void SetAngle(const engine::Ref<engine::Transform>& subject, float newX, float newY, float newZ,
                     bool local) {
    detail::WriteAngles(subject, {newX, newY, newZ}, local);
}

// ---- testing members ----
inline void SetAngleX(Subject subject, float newX, bool local = false) {
    // Passing local on is essential: without it the transform would convert to a Subject again and
    // this function would call itself without end.
    if (subject) SetAngleX(subject.transform(), newX, local);
}
inline void SetAngleY(Subject subject, float newY, bool local = false) {
    if (subject) SetAngleY(subject.transform(), newY, local);
}
inline void SetAngleZ(Subject subject, float newZ, bool local = false) {
    if (subject) SetAngleZ(subject.transform(), newZ, local);
}

// Each use makes four testing overloads; three of them unpack their argument and end in the
// two-float one, where the subject is tested. That one needs the working form of the same name
// declared above it, or its inner call would resolve to itself. For SetAngleXY, a Vector2 (10, 20)
// sets x to 10 and y to 20, while a Vector3 (10, 20, 30) sets x to 20 and y to 30.
#define GAME_TRANSFORMUTILS_ANGLE_PAIR(Name)                                           \
    inline void Name(Subject subject, float first, float second, bool local = false) { \
        if (subject) Name(subject.transform(), first, second, local);                  \
    }                                                                                  \
    inline void Name(Subject subject, engine::Vector2 both, bool local = false) {      \
        Name(subject, both.x, both.y, local);                                          \
    }                                                                                  \
    inline void Name(Subject subject, engine::Vector3 both, bool local = false) {      \
        Name(subject, both.y, both.z, local);                                          \
    }                                                                                  \
    inline void Name(Subject subject, float both, bool local = false) {                \
        Name(subject, both, both, local);                                              \
    }
GAME_TRANSFORMUTILS_ANGLE_PAIR(SetAngleXY)
GAME_TRANSFORMUTILS_ANGLE_PAIR(SetAngleXZ)
GAME_TRANSFORMUTILS_ANGLE_PAIR(SetAngleYZ)
#undef GAME_TRANSFORMUTILS_ANGLE_PAIR

inline void SetAngle(Subject subject, float newX, float newY, float newZ, bool local = false) {
    if (subject) SetAngle(subject.transform(), newX, newY, newZ, local);
}
inline void SetAngle(Subject subject, engine::Vector3 newXYZ, bool local = false) {
    SetAngle(subject, newXYZ.x, newXYZ.y, newXYZ.z, local);
}
// One number serves all three axes: 90 is written as (90, 90, 90). The subject is tested in the
// three-float form.
inline void SetAngle(Subject subject, float newXYZ, bool local = false) {
    SetAngle(subject, newXYZ, newXYZ, newXYZ, local);
}

}  // namespace game::TransformUtils
