/*
 * Picks a target once in Start, then closes position and scale towards their goals by the same
 * fraction in Update until the icon is near enough to be switched off.
 */
#include "scene_helpers/IconMover.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "state/GameHudShared.h"

ENGINE_COMPONENT(game::IconMover, "IconMover") {
    type.Field("type", &game::IconMover::type);
}

namespace game {

namespace {
const engine::Vector3 arrivedScale(0.6f, 0.6f, 1);
constexpr float arrivedDistance = 0.1f;
}  // namespace

void IconMover::Start() {
    if (type == 0)
        Target = shared::GameHud::crowns;
    else if (type == 1)
        Target = shared::GameHud::balls;
    else if (type == 2)
        Target = shared::GameHud::shields;
}

void IconMover::Update() {
    if (!Target) return;
    // The step is a share of what remains: a 0.05 s frame covers 0.2 of it, and from 0.25 s the
    // cap lands exactly on the target.
    const float t = std::min(4 * engine::Time::delta(), 1.0f);
    const auto self = transform();
    const engine::Vector3 target = Target->position();
    self->SetPosition(engine::Vector3::Lerp(self->position(), target, t));
    self->SetLocalScale(engine::Vector3::Lerp(self->localScale(), arrivedScale, t));
    if (engine::Vector3::Distance(self->position(), target) < arrivedDistance) gameObject()->SetActive(false);
}

}  // namespace game
