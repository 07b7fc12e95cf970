#pragma once
// A light the desktop backend's lit shaders read; headless it is data.

#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"

namespace engine {

enum class LightType { Spot, Directional, Point };

class Light : public Behaviour {
public:
    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;
};

}  // namespace engine
