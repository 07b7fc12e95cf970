#include "run/CameraBoom.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "run/CameraControl.h"
#include "run/GameManager.h"

ENGINE_COMPONENT(game::CameraBoom, "CameraBoom") {
    type.Field("restTilt", &game::CameraBoom::restTilt);
}

namespace game {

namespace {
// The ball's centre stands this far over the ground.
constexpr float kBallHeight = 0.5f;
}  // namespace

void CameraBoom::Awake() {
    rest = transform()->localPosition();
}

float CameraBoom::TiltAt(float height, float distance, float runningHeight, float runningDistance) const {
    // The boom stands behind (-y) and above (-z) the rig.
    const auto sightLine = [this](float h, float d) {
        return std::atan2(h - kBallHeight - rest.z, d - rest.y) * engine::Mathf::Rad2Deg;
    };
    return restTilt + sightLine(height, distance) - sightLine(runningHeight, runningDistance);
}

void CameraBoom::LateUpdate() {
    float tilt = restTilt;
    // Measured from a 9:16 screen's running pose: a narrower screen's camera
    // runs higher and further back, and is tipped down as much, so that its
    // ball stands where a 9:16 screen shows it.
    if (const auto pose = CameraControl::followPose)
        tilt = TiltAt(pose->x, pose->y, GameManager::CameraPosZEnd, GameManager::CameraPosYEnd);
    if (applied && std::abs(*applied - tilt) < 1e-4f) return;
    applied = tilt;
    transform()->SetLocalEulerAngles(engine::Vector3(tilt, 0, 0));
}

}  // namespace game
