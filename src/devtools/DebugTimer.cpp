/*
 * Registers the label component and, on waking, writes the timed seconds into the object's
 * TextMesh, if it has one, then has the time logged either way.
 */
#include "devtools/DebugTimer.h"

#include "devtools/Install.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Text.h"
#include "engine/media/Renderer.h"
#include "run/Benchmarking.h"

ENGINE_COMPONENT(game::DebugTimer, "DebugTimer") {
    type.Field("version", &game::DebugTimer::version);
}

namespace game {

void DebugTimer::Awake() {
    // Two decimals: 1.5 seconds shows as "1.50 O".
    if (auto label = gameObject()->GetComponent<engine::TextMesh>())
        label->text = engine::text::FormatFixed(Benchmarking::GetSecondsTimed(), 2) + " O";
    Benchmarking::TryDebugSecondsTimed("Debug Scene Start");
}

void detail::LinkDebugTimer() {}

}  // namespace game
