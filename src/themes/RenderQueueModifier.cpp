/*
 * Each frame takes the queue at which the target widget is drawn, shifts it by one and hands it to
 * the renderers found at start.
 */
#include "themes/RenderQueueModifier.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/media/Material.h"
#include "engine/ui/Panel.h"
#include "themes/Install.h"

ENGINE_COMPONENT(game::RenderQueueModifier, "RenderQueueModifier") {
    type.Field("target", &game::RenderQueueModifier::target).Field("type", &game::RenderQueueModifier::type);
}

namespace game {

namespace {
// Initialized before the component is used for the sake of the registration it runs; the bool's
// own value has no use.
[[maybe_unused]] const bool kRenderTypeNames = [] {
    engine::EnumNames::Register<RenderQueueModifier::RenderType>(
        {{"Front", RenderQueueModifier::RenderType::Front}, {"Back", RenderQueueModifier::RenderType::Back}});
    return true;
}();
}  // namespace

void RenderQueueModifier::Start() {
    // Collected once: a child added after this is not followed.
    renderers = gameObject()->GetComponentsInChildren<engine::Renderer>();
}

void RenderQueueModifier::Update() {
    FollowTarget();
}

void RenderQueueModifier::FollowTarget() {
    if (!target) return;
    const auto drawn = ui::RenderQueueOf(*target);
    if (!drawn) return;
    // For a widget drawn at 3005, Front gives 3006 and Back 3004. A change of type alters the
    // result too, so it passes the test below.
    const int queue = *drawn + (type == RenderType::Front ? 1 : -1);
    if (queue == lastQueue) return;
    lastQueue = queue;
    for (const auto& renderer : renderers)
        if (renderer)
            if (auto material = renderer->material()) material->setRenderQueue(queue);
}

// Empty on purpose: a reference to it makes the linker keep this object file, and with it the
// static registrations above.
void detail::LinkRenderQueueModifier() {}

}  // namespace game
