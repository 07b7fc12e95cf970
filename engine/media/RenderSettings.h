#pragma once
// Scene-wide drawing settings. Fog is linear: none up to fogStart, full at
// fogEnd, in distance from the camera.

#include "engine/core/Vector.h"

namespace engine {

struct RenderSettings {
    static inline bool fog = false;
    static inline Color fogColor = Color::gray();
    static inline float fogStart = 0;
    static inline float fogEnd = 300;
    static inline Color ambientLight = Color(0.2f, 0.2f, 0.2f, 1);

    // The share of fog colour at a distance: 0 before fogStart, 1 from fogEnd.
    static float FogFactor(float distance);
    static void Reset();
};

}  // namespace engine
