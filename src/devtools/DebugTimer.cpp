#include "devtools/DebugTimer.h"

#include "devtools/Install.h"
#include "engine/ComponentRegistry.h"
#include "engine/Renderer.h"
#include "engine/Text.h"
#include "run/Benchmarking.h"

ENGINE_COMPONENT(game::DebugTimer, "DebugTimer") {
    type.Field("version", &game::DebugTimer::version);
}

namespace game {

void DebugTimer::Awake() {
    if (auto label = gameObject()->GetComponent<engine::TextMesh>())
        label->text = engine::text::FormatFixed(Benchmarking::GetSecondsTimed(), 2) + " O";
    Benchmarking::TryDebugSecondsTimed("Debug Scene Start");
}

void detail::LinkDebugTimer() {}

}  // namespace game
