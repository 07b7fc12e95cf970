#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"

namespace game {

// The camera's boom: the node between the follow camera's rig and its
// camera, standing behind and above the rig and tipping the camera up by
// restTilt degrees so that the road ahead shows. The follow camera waits
// nearer the ball than it runs, and higher when a world opens through a
// portal, then eases into its running pose at the first touch: the boom
// tips the camera down by as much as the ball's sight line steepens, so
// that the ball (or the portal it comes from) keeps the place in the
// picture the run gives it on a 9:16 screen. A screen narrower than 9:16
// runs the camera higher and further back: there too the boom keeps the
// ball in that place.
class CameraBoom : public engine::Behaviour {
public:
    float restTilt = 0;  // degrees about x in the running pose

    void Awake() override;
    void LateUpdate() override;

    // The tilt with the rig at a height over the track and a distance
    // behind the ball, the running pose being runningHeight and
    // runningDistance.
    float TiltAt(float height, float distance, float runningHeight, float runningDistance) const;

private:
    engine::Vector3 rest;          // the boom's place in the rig
    std::optional<float> applied;  // the tilt last written
};

}  // namespace game
