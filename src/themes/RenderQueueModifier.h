#pragma once
// Keeps a 3-D object shown inside the interface drawn just in front of or
// just behind one widget: each step it reads the render queue of the
// widget's draw call and gives its renderers' own materials that queue plus
// one (Front) or minus one (Back). The materials are touched only when the
// widget's queue changes. While the widget or its draw call is missing it
// does nothing.
//
// The engine has no fixed-rate step, so the follower steps once per frame;
// as it writes only on a change, how often it steps shows nowhere.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/media/Renderer.h"
#include "engine/ui/Widget.h"

namespace game {

class RenderQueueModifier : public engine::Behaviour {
public:
    enum class RenderType { Front = 0, Back = 1 };

    engine::Ref<ui::Widget> target;
    RenderType type = RenderType::Front;
    // The renderers of the object and its children, collected at start.
    std::vector<engine::Ref<engine::Renderer>> renderers;
    // The queue last applied; 0 before the first.
    int lastQueue = 0;

    void Start() override;
    void Update() override;
    // One step of the follower (Update calls it).
    void FollowTarget();
};

}  // namespace game
