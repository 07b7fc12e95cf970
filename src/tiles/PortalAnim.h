#pragma once
// The component on the portal object: the gate that stands at the start of a
// run that begins from a portal and at the end of every world. The run keeps
// one portal object for the whole scene and sets it up for either use: a
// start portal lies flat and smaller, plays its opening clip "anim002" and
// then idles in "anim003"; an end portal stands up with its extra objects
// shown and plays "anim003" once.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/media/Animation.h"

namespace game {

class PortalAnim : public engine::Behaviour {
public:
    static constexpr float PortalGroundOffset = 0.49f;
    static constexpr float PortalStartingScale = 0.75f;

    // Set on the portal's template: the animated part, the objects shown only
    // at the end, and the animation holding "anim002" and "anim003".
    engine::Ref<engine::Transform> AnimTransform;
    std::vector<engine::Ref<engine::Transform>> EndTransforms;
    engine::Ref<engine::Animation> CommonAnim;

    bool ifEnd = false;
    bool ifAnim = false;
    bool ifBegin() const { return !ifEnd; }

    void Initialize(bool ifEnd, bool ifAnim) { ConfigurePortal(ifEnd, ifAnim); }
    // Stores both flags and poses the portal; an animated end portal plays
    // "anim003" once.
    void ConfigurePortal(bool ifEnd, bool ifAnim);
    void TryActivate() { Activate(); }
    // A start portal plays its opening; an end portal does nothing.
    void Activate();
    // Stops the animation.
    void Deactivate();
    void UpdatePortal() {}

private:
    engine::Routine PlayBeginAnim();
};

}  // namespace game
