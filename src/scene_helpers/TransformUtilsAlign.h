#pragma once
// Align puts a subject onto a target: wholly (same world position and
// rotation, optionally left parented to it) or along one world axis with an
// offset. No Align member tests its subject or target: callers pass live ones.
// Freeze resets parent-relative position, rotation and scale.

#include "scene_helpers/TransformSubject.h"

namespace game::TransformUtils {

// The working form. alignOnly zero aligns wholly; a unit vector along an
// axis (either sign) aligns that world coordinate to the target's plus
// offset; anything else is logged and changes nothing.
void Align(const engine::Ref<engine::Transform>& subject, const engine::Ref<engine::Transform>& target,
           engine::Vector3 alignOnly, float offset, bool leaveParented);

inline void Align(Subject subject, Subject target, engine::Vector3 alignOnly = engine::Vector3::zero(),
                  float offset = 0, bool leaveParented = false) {
    Align(subject.transform(), target.transform(), alignOnly, offset, leaveParented);
}
inline void Align(Subject subject, Subject target, bool leaveParented) {
    Align(subject.transform(), target.transform(), engine::Vector3::zero(), 0, leaveParented);
}

// The working form: unless preVerified, a missing subject does nothing.
void FreezeTransform(const engine::Ref<engine::Transform>& subject, bool preVerified, bool freezeTranslation,
                     bool freezeRotation, bool freezeScaling);
inline void FreezeTransform(const engine::Ref<engine::Transform>& subject, bool preVerified) {
    FreezeTransform(subject, preVerified, true, true, false);
}
inline void Freeze(const engine::Ref<engine::GameObject>& subject) {
    if (subject) FreezeTransform(subject->transform(), true, true, true, false);
}
inline void Freeze(const engine::Ref<engine::GameObject>& subject, bool freezeTranslation, bool freezeRoation,
                   bool freezeScaling) {
    if (subject) FreezeTransform(subject->transform(), true, freezeTranslation, freezeRoation, freezeScaling);
}
inline void Freeze(const engine::Ref<engine::Transform>& subject) {
    FreezeTransform(subject, false, true, true, false);
}
inline void Freeze(const engine::Ref<engine::Transform>& subject, bool freezeTranslation, bool freezeRoation,
                   bool freezeScaling) {
    FreezeTransform(subject, false, freezeTranslation, freezeRoation, freezeScaling);
}

}  // namespace game::TransformUtils
