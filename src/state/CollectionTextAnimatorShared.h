#pragma once
// The shared half of the rising score text: a pooled "PickupText" object
// that shows a value (with its plus sign, or in red with its minus sign)
// rising over a second from a place. The text component belongs to the HUD
// screens, above the run, which start it through this handler once they are
// installed (adding the component to the object when it has none, or ahead
// when the run prepares its pool of texts) and give
// the object back to its pool when it has risen. Without them nothing is
// shown and the caller gives the object back at once.

#include <functional>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

namespace game::shared {

class CollectionTextAnimator {
public:
    // Set all at once by InstallScreensHud() (screens/hud/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // Starts the text on the object; false when nothing was started.
        std::function<bool(engine::Ref<engine::Transform> text, engine::Vector3 position, int value,
                           float extraScale)>
            StartHandler;
        // Gives a pooled text its component ahead, and the texts' holder room
        // for the whole pool, so that starting one later makes nothing.
        std::function<void(engine::Ref<engine::Transform> text, int textsInPool)> PrepareHandler;
    };
    static inline Answers answers;
    static bool Start(engine::Ref<engine::Transform> text, engine::Vector3 position, int value,
                      float extraScale) {
        return answers.StartHandler && answers.StartHandler(std::move(text), position, value, extraScale);
    }
    // Nothing without the HUD screens.
    static void Prepare(engine::Ref<engine::Transform> text, int textsInPool) {
        if (answers.PrepareHandler) answers.PrepareHandler(std::move(text), textsInPool);
    }
};

}  // namespace game::shared
