#pragma once
// Small helpers of the utility layer that nothing in the game calls: a colour
// from 0..255 channels, the network test, placing a transform at a screen
// corner, and an analytics event with one parameter that sends nothing. AAAA
// is an empty component type.

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/media/Camera.h"

namespace game {

namespace Helpers {

enum class GUICorner {
    CORNER_TOP_LEFT = 0,
    CORNER_TOP_RIGHT = 1,
    CORNER_BOTTOM_LEFT = 2,
    CORNER_BOTTOM_RIGHT = 3
};

engine::Color ConvertColorRGBtoDecimal(float red, float green, float blue);
// Any reachability the engine reports.
bool HasInternetConnection();
// The world point the camera shows at the corner on its near clip plane,
// moved by the paddings toward the inside of the screen; the transform keeps
// its own z. Any other corner gives x and y of 0. A missing transform or
// camera does nothing.
void SetTransformRelativeToCorner(GUICorner theCorner, float xPaddingScreenPixels, float yPaddingScreenPixels,
                                  const engine::Ref<engine::Transform>& theTransform,
                                  const engine::Ref<engine::Camera>& theCamera);
// Builds the one-entry parameter map and sends nothing.
void RegisterAppEventWithParameters(std::string_view eventName, std::string_view parameterName,
                                    std::string_view parameterValue);

}  // namespace Helpers

class AAAA : public engine::Behaviour {};

}  // namespace game
