#pragma once
// Per-axis position setters and the vector helpers that replace components.
//
// Member pattern shared by every per-axis family: the working form takes a
// transform, one float per named axis and every flag, and does not test its
// transform (callers pass a live one; it is what the per-frame obstacle code
// calls). Every other member takes a Subject (scene object, component or
// transform), does nothing for a missing one, and calls the working form
// with absent flags false. `local` false means world space.
//
// A three-float vector given to a pair setter supplies its y and z for every
// pair (SetXY gets (v.y, v.z)); the GetSet helpers take the components the
// pair names. Callers rely on both readings: keep them apart.

#include "engine/core/Transform.h"
#include "scene_helpers/AxisMask.h"
#include "scene_helpers/TransformSubject.h"

namespace game::TransformUtils {

namespace detail {
inline engine::Vector3 ReadPosition(const engine::Ref<engine::Transform>& t, bool local) {
    return local ? t->localPosition() : t->position();
}
inline void WritePosition(const engine::Ref<engine::Transform>& t, engine::Vector3 p, bool local) {
    if (local)
        t->SetLocalPosition(p);
    else
        t->SetPosition(p);
}
}  // namespace detail

// ---- single axis ----
inline void SetX(const engine::Ref<engine::Transform>& subject, float newX, bool local) {
    detail::WritePosition(subject, detail::Replace<detail::AxisX>(detail::ReadPosition(subject, local), newX),
                          local);
}
inline void SetY(const engine::Ref<engine::Transform>& subject, float newY, bool local) {
    detail::WritePosition(subject, detail::Replace<detail::AxisY>(detail::ReadPosition(subject, local), newY),
                          local);
}
inline void SetZ(const engine::Ref<engine::Transform>& subject, float newZ, bool local) {
    detail::WritePosition(subject, detail::Replace<detail::AxisZ>(detail::ReadPosition(subject, local), newZ),
                          local);
}
inline void SetX(Subject subject, float newX, bool local = false) {
    if (subject) SetX(subject.transform(), newX, local);
}
inline void SetY(Subject subject, float newY, bool local = false) {
    if (subject) SetY(subject.transform(), newY, local);
}
inline void SetZ(Subject subject, float newZ, bool local = false) {
    if (subject) SetZ(subject.transform(), newZ, local);
}

// ---- pairs ----
inline void SetXY(const engine::Ref<engine::Transform>& subject, float newX, float newY, bool local) {
    detail::WritePosition(
        subject,
        detail::Replace<detail::AxisX | detail::AxisY>(detail::ReadPosition(subject, local), newX, newY),
        local);
}
inline void SetXZ(const engine::Ref<engine::Transform>& subject, float newX, float newZ, bool local) {
    detail::WritePosition(
        subject,
        detail::Replace<detail::AxisX | detail::AxisZ>(detail::ReadPosition(subject, local), newX, newZ),
        local);
}
inline void SetYZ(const engine::Ref<engine::Transform>& subject, float newY, float newZ, bool local) {
    detail::WritePosition(
        subject,
        detail::Replace<detail::AxisY | detail::AxisZ>(detail::ReadPosition(subject, local), newY, newZ),
        local);
}

inline void SetXY(Subject subject, float newX, float newY, bool local = false) {
    if (subject) SetXY(subject.transform(), newX, newY, local);
}
inline void SetXY(Subject subject, engine::Vector2 newXY, bool local = false) {
    SetXY(subject, newXY.x, newXY.y, local);
}
inline void SetXY(Subject subject, engine::Vector3 newXY, bool local = false) {
    SetXY(subject, newXY.y, newXY.z, local);
}
inline void SetXY(Subject subject, float newXY, bool local = false) {
    SetXY(subject, newXY, newXY, local);
}

inline void SetXZ(Subject subject, float newX, float newZ, bool local = false) {
    if (subject) SetXZ(subject.transform(), newX, newZ, local);
}
inline void SetXZ(Subject subject, engine::Vector2 newXZ, bool local = false) {
    SetXZ(subject, newXZ.x, newXZ.y, local);
}
inline void SetXZ(Subject subject, engine::Vector3 newXZ, bool local = false) {
    SetXZ(subject, newXZ.y, newXZ.z, local);
}
inline void SetXZ(Subject subject, float newXZ, bool local = false) {
    SetXZ(subject, newXZ, newXZ, local);
}

inline void SetYZ(Subject subject, float newY, float newZ, bool local = false) {
    if (subject) SetYZ(subject.transform(), newY, newZ, local);
}
inline void SetYZ(Subject subject, engine::Vector2 newYZ, bool local = false) {
    SetYZ(subject, newYZ.x, newYZ.y, local);
}
inline void SetYZ(Subject subject, engine::Vector3 newYZ, bool local = false) {
    SetYZ(subject, newYZ.y, newYZ.z, local);
}
inline void SetYZ(Subject subject, float newYZ, bool local = false) {
    SetYZ(subject, newYZ, newYZ, local);
}

// ---- all three ----
// The working form writes without reading.
inline void Set(const engine::Ref<engine::Transform>& subject, float newX, float newY, float newZ,
                bool local) {
    detail::WritePosition(subject, {newX, newY, newZ}, local);
}
inline void Set(Subject subject, float newX, float newY, float newZ, bool local = false) {
    if (subject) Set(subject.transform(), newX, newY, newZ, local);
}
inline void Set(Subject subject, engine::Vector3 newXYZ, bool local = false) {
    Set(subject, newXYZ.x, newXYZ.y, newXYZ.z, local);
}
inline void Set(Subject subject, float newXYZ, bool local = false) {
    Set(subject, newXYZ, newXYZ, newXYZ, local);
}

// ---- copies of a vector with components replaced ----
inline engine::Vector3 GetSetX(engine::Vector3 oldVector, float newX) {
    return {newX, oldVector.y, oldVector.z};
}
inline engine::Vector3 GetSetY(engine::Vector3 oldVector, float newY) {
    return {oldVector.x, newY, oldVector.z};
}
inline engine::Vector3 GetSetZ(engine::Vector3 oldVector, float newZ) {
    return {oldVector.x, oldVector.y, newZ};
}
inline engine::Vector3 GetSetXY(engine::Vector3 oldVector, float newX, float newY) {
    return {newX, newY, oldVector.z};
}
inline engine::Vector3 GetSetXZ(engine::Vector3 oldVector, float newX, float newZ) {
    return {newX, oldVector.y, newZ};
}
inline engine::Vector3 GetSetYZ(engine::Vector3 oldVector, float newY, float newZ) {
    return {oldVector.x, newY, newZ};
}
inline engine::Vector3 GetSetXY(engine::Vector3 oldVector, engine::Vector2 newXY) {
    return GetSetXY(oldVector, newXY.x, newXY.y);
}
inline engine::Vector3 GetSetXZ(engine::Vector3 oldVector, engine::Vector2 newXZ) {
    return GetSetXZ(oldVector, newXZ.x, newXZ.y);
}
inline engine::Vector3 GetSetYZ(engine::Vector3 oldVector, engine::Vector2 newYZ) {
    return GetSetYZ(oldVector, newYZ.x, newYZ.y);
}
inline engine::Vector3 GetSetXY(engine::Vector3 oldVector, engine::Vector3 newXY) {
    return GetSetXY(oldVector, newXY.x, newXY.y);
}
inline engine::Vector3 GetSetXZ(engine::Vector3 oldVector, engine::Vector3 newXZ) {
    return GetSetXZ(oldVector, newXZ.x, newXZ.z);
}
inline engine::Vector3 GetSetYZ(engine::Vector3 oldVector, engine::Vector3 newYZ) {
    return GetSetYZ(oldVector, newYZ.y, newYZ.z);
}

}  // namespace game::TransformUtils
