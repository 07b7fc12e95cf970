/*
 * Puts one transform onto another by parenting it to the target for a moment or by copying a
 * single world coordinate, and resets parent-relative values to neutral ones.
 */
#include "scene_helpers/TransformUtilsAlign.h"

#include "framework/Debuger.h"
#include "framework/ErrorStrings.h"
#include "scene_helpers/TransformUtilsPosition.h"

namespace game::TransformUtils {

void Align(const engine::Ref<engine::Transform>& subject, const engine::Ref<engine::Transform>& target,
           engine::Vector3 alignOnly, float offset, bool leaveParented) {
    using engine::Vector3;
    // Vector equality is the engine's: squared distance below 1e-10.
    if (alignOnly == Vector3::zero()) {
        // Saved first, because the next call replaces the parent. Zero local position and identity
        // rotation under the target are the target's own world pose, which the last SetParent
        // keeps. offset plays no part here.
        auto formerParent = subject->parent();
        subject->SetParent(target, true);
        subject->SetLocalPosition(Vector3::zero());
        subject->SetLocalRotation(engine::Quaternion::identity());
        if (!leaveParented) subject->SetParent(formerParent, true);
        return;
    }
    // The sign does not turn the offset: target x 4 and offset 0.5 give 4.5 for both vectors.
    // leaveParented is ignored for a single axis.
    if (alignOnly == Vector3(-1, 0, 0) || alignOnly == Vector3(1, 0, 0)) {
        float x = target->position().x;
        SetX(Subject(subject), x + offset);
    } else if (alignOnly == Vector3(0, 1, 0) || alignOnly == Vector3(0, -1, 0)) {
        float y = target->position().y;
        SetY(Subject(subject), y + offset);
    } else if (alignOnly == Vector3(0, 0, 1) || alignOnly == Vector3(0, 0, -1)) {
        float z = target->position().z;
        SetZ(Subject(subject), z + offset);
    } else {
        Debuger::LogError(ErrorStrings::ValueUnexpected(alignOnly, "alignOnly Vector"));
    }
}

void FreezeTransform(const engine::Ref<engine::Transform>& subject, bool preVerified, bool freezeTranslation,
                     bool freezeRotation, bool freezeScaling) {
    // preVerified is the caller's promise that subject is set; nothing below tests it again.
    if (!preVerified && !subject) return;
    if (freezeTranslation) subject->SetLocalPosition(engine::Vector3::zero());
    if (freezeRotation) subject->SetLocalEulerAngles(engine::Vector3::zero());
    if (freezeScaling) subject->SetLocalScale(engine::Vector3::one());
}

}  // namespace game::TransformUtils
