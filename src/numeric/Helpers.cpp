/*
 * Scales colours, checks reachability and pins a transform to a corner of the camera's view, while
 * the analytics call has no outside effect. The functions share no state and can be called in any
 * order.
 */
#include "numeric/Helpers.h"

#include <map>

#include "engine/core/Screen.h"
#include "engine/io/ApplicationInfo.h"

namespace game::Helpers {

// Alpha is fixed at 1. Channels are not clamped: 127.5 gives 0.5, and 510 gives 2.
engine::Color ConvertColorRGBtoDecimal(float red, float green, float blue) {
    return {red / 255.0f, green / 255.0f, blue / 255.0f, 1.0f};
}

bool HasInternetConnection() {
    return engine::Application::internetReachability() != engine::Reachability::NotReachable;
}

void SetTransformRelativeToCorner(GUICorner theCorner, float xPaddingScreenPixels, float yPaddingScreenPixels,
                                  const engine::Ref<engine::Transform>& theTransform,
                                  const engine::Ref<engine::Camera>& theCamera) {
    if (!theTransform || !theCamera) return;
    float width = static_cast<float>(engine::Screen::width());
    float height = static_cast<float>(engine::Screen::height());
    float nearPlane = theCamera->nearClipPlane;
    engine::Vector3 place;
    switch (theCorner) {
        case GUICorner::CORNER_TOP_LEFT: {
            // Screen y runs from 0 at the bottom to height at the top. The paddings are applied
            // after the conversion, so they count in world units: a corner at world x -8 with a
            // padding of 2 places the transform at -6. The signs in each case point inward, so
            // positive paddings move away from both edges.
            engine::Vector3 corner = theCamera->ScreenToWorldPoint({0.0f, height, nearPlane});
            place = {corner.x + xPaddingScreenPixels, corner.y - yPaddingScreenPixels, 0.0f};
            break;
        }
        case GUICorner::CORNER_TOP_RIGHT: {
            engine::Vector3 corner = theCamera->ScreenToWorldPoint({width, height, nearPlane});
            place = {corner.x - xPaddingScreenPixels, corner.y - yPaddingScreenPixels, 0.0f};
            break;
        }
        case GUICorner::CORNER_BOTTOM_LEFT: {
            engine::Vector3 corner = theCamera->ScreenToWorldPoint({0.0f, 0.0f, nearPlane});
            place = {corner.x + xPaddingScreenPixels, corner.y + yPaddingScreenPixels, 0.0f};
            break;
        }
        case GUICorner::CORNER_BOTTOM_RIGHT: {
            engine::Vector3 corner = theCamera->ScreenToWorldPoint({width, 0.0f, nearPlane});
            place = {corner.x - xPaddingScreenPixels, corner.y + yPaddingScreenPixels, 0.0f};
            break;
        }
    }
    // The cases leave z at 0, and the corner's own z belongs to the near plane, so the transform's
    // current depth is copied in before the position is set. Without this line the object would
    // jump to z 0 and could change its drawing order.
    place.z = theTransform->position().z;
    theTransform->SetPosition(place);
}

void RegisterAppEventWithParameters(std::string_view eventName, std::string_view parameterName,
                                    std::string_view parameterValue) {
    // The analytics service this reported to is gone; the event is built and
    // dropped.
    std::map<std::string, std::string> parameters{{std::string(parameterName), std::string(parameterValue)}};
    (void)eventName;
    (void)parameters;
}

}  // namespace game::Helpers
