#pragma once
// Points in front of a transform, looking at points and blends of points,
// look-at angles and angular distances, rotation about a point in the x-y
// plane, per-axis and planar distances, and scaling a parent-relative x to
// the screen's aspect ratio. World values and degrees throughout.

#include "engine/core/GameObject.h"
#include "scene_helpers/TransformSubject.h"

namespace game::TransformUtils {

// position + distance × (sin y, -tan x, cos y) of the given Euler angles.
engine::Vector3 GetPositionBefore(engine::Vector3 position, engine::Vector3 rotations, float distance);
engine::Vector3 GetPositionBefore(const engine::Ref<engine::Transform>& target, float distance);
engine::Vector3 GetPositionBefore(const engine::Ref<engine::Transform>& target,
                                  const engine::Ref<engine::Transform>& forwardFacer, float distance);
void PositionBefore(Subject subject, Subject target, float distanceBefore = 1);

// The Euler angles for looking from lookPos at the blend (by weight, 0..1)
// between two points. Straight above or below, the turn is 0 and the tilt
// ±90; at the look position itself the zero angles.
engine::Vector3 GetLookAt(engine::Vector3 lookPos, engine::Vector3 fromTarget, engine::Vector3 toTarget,
                          float weight);
// From the looker towards the target; a weight below 1 blends from the
// point one unit in front of the looker.
engine::Vector3 GetLookAt(const engine::Ref<engine::Transform>& looker,
                          const engine::Ref<engine::Transform>& target, float lookWeight = 1);
void LookFromTo(const engine::Ref<engine::Transform>& looker, engine::Vector3 fromTargetPosition,
                engine::Vector3 toTargetPosition, float weight);
void LookFromTo(const engine::Ref<engine::Transform>& looker,
                const engine::Ref<engine::Transform>& fromTarget, engine::Vector3 toTargetPosition,
                float weight);
void LookFromTo(const engine::Ref<engine::Transform>& looker, engine::Vector3 fromTargetPosition,
                const engine::Ref<engine::Transform>& toTarget, float weight);
void LookFromTo(const engine::Ref<engine::Transform>& looker,
                const engine::Ref<engine::Transform>& fromTarget,
                const engine::Ref<engine::Transform>& toTarget, float weight);
// Weights below 1 hang a parentless looker under a new "<name>'s Parent"
// object (once) and blend from one unit in front of that parent.
void LookAt(const engine::Ref<engine::Transform>& looker, const engine::Ref<engine::Transform>& target,
            float weight = 1);
engine::Vector2 GetLookAtXY(const engine::Ref<engine::Transform>& looker,
                            const engine::Ref<engine::Transform>& target, bool preVerified = false);
float GetLookAtDegrees(const engine::Ref<engine::Transform>& looker,
                       const engine::Ref<engine::Transform>& target);
// The angle of the direction (x, y), in -90..270: (0, -1) is 0, (0, 1) is 180.
float GetLookAtAngle(float xDistance, float yDistance);

void RotateAroundXY(const engine::Ref<engine::Transform>& toRotate, float centerX, float centerY,
                    float degrees);
void RotateAroundXY(const engine::Ref<engine::Transform>& toRotate,
                    const engine::Ref<engine::Transform>& center, float degrees);

float DistanceX(const engine::Ref<engine::Transform>& firstTransform,
                const engine::Ref<engine::Transform>& secondTransform, bool returnAbs = true,
                bool preVerified = false);
float DistanceY(const engine::Ref<engine::Transform>& firstTransform,
                const engine::Ref<engine::Transform>& secondTransform, bool returnAbs = true,
                bool preVerified = false);
float DistanceZ(const engine::Ref<engine::Transform>& firstTransform,
                const engine::Ref<engine::Transform>& secondTransform, bool returnAbs = true,
                bool preVerified = false);
engine::Vector3 GetDistances(const engine::Ref<engine::Transform>& firstTransform,
                             const engine::Ref<engine::Transform>& secondTransform, bool calcX, bool calcY,
                             bool calcZ, bool preVerified = false);
engine::Vector3 DistanceXandY(const engine::Ref<engine::Transform>& firstTransform,
                              const engine::Ref<engine::Transform>& secondTransform,
                              bool preVerified = false);
engine::Vector3 DistanceXandZ(const engine::Ref<engine::Transform>& firstTransform,
                              const engine::Ref<engine::Transform>& secondTransform,
                              bool preVerified = false);
engine::Vector3 DistanceYandZ(const engine::Ref<engine::Transform>& firstTransform,
                              const engine::Ref<engine::Transform>& secondTransform,
                              bool preVerified = false);
engine::Vector3 DistanceXYandZ(const engine::Ref<engine::Transform>& firstTransform,
                               const engine::Ref<engine::Transform>& secondTransform,
                               bool preVerified = false);
float DistanceXY(const engine::Ref<engine::Transform>& firstTransform,
                 const engine::Ref<engine::Transform>& secondTransform, bool preVerified = false);
float DistanceXZ(const engine::Ref<engine::Transform>& firstTransform,
                 const engine::Ref<engine::Transform>& secondTransform, bool preVerified = false);
float DistanceYZ(const engine::Ref<engine::Transform>& firstTransform,
                 const engine::Ref<engine::Transform>& secondTransform, bool preVerified = false);

// Parent-relative x × (screen width / height) / workingAspectRatio; it
// compounds on every call.
void SetRelativeToCorner(const engine::Ref<engine::Transform>& transform, float workingAspectRatio,
                         bool preVerified = false);
void SetRelativeToCorner(const engine::Ref<engine::Component>& component, float workingAspectRatio,
                         bool preVerified = false);

}  // namespace game::TransformUtils
