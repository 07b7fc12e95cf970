#pragma once
// A light the desktop backend's lit shaders read; headless it is data.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SwitchedList.h"
#include "engine/core/Vector.h"

namespace engine {

enum class LightType { Spot, Directional, Point };

class Light : public Behaviour {
public:
    Light() {
        OnList::Made(this);
        ListenToSwitches([](Behaviour& b, bool on) { OnList::Switch(static_cast<Light*>(&b), on); });
    }
    ~Light() override { OnList::Gone(this); }

    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;

    // The lights that are on, in making order (SwitchedList).
    static const std::vector<Light*>& AllOn() { return OnList::Items(); }

private:
    SwitchedPlace m_onPlace;
    using OnList = SwitchedList<Light, &Light::m_onPlace>;
};

}  // namespace engine
