/*
 * Eases objects towards a target by exponential decay and switches each spring off on arrival.
 * Begin reuses or adds the component and enables it, after which Update moves the object frame by
 * frame. For a panel the clip region must follow, so the move goes through the scroll view if
 * there is one.
 */
#include "engine/ui/Spring.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"

#include "engine/ui/Toolkit.h"

namespace ui {

using engine::Ref;
using engine::Vector3;

ENGINE_COMPONENT(ui::Spring, "ui::Spring") {
    type.Field("target", &Spring::target);
    type.Field("strength", &Spring::strength);
    type.Field("worldSpace", &Spring::worldSpace);
}
ENGINE_COMPONENT(ui::SpringPanel, "ui::SpringPanel") {
    type.Field("target", &SpringPanel::target);
    type.Field("strength", &SpringPanel::strength);
}

namespace {
// Compared with a squared distance, so 0.01 means 0.1 units.
constexpr float kSnapSqr = 0.01f;
}

// The decay composes over frames: at strength 10 one frame of 0.1 s closes about 0.632 of the
// distance, and two of 0.05 s close the same. Longer frames than a second count as one second.
float SpringFactor(float strength, float deltaTime) {
    return 1.0f - engine::Mathf::Exp(-strength * engine::Mathf::Min(deltaTime, 1.0f));
}

Ref<Spring> Spring::Begin(Ref<engine::GameObject> go, Vector3 target, float strength) {
    if (!go) return {};
    auto spring = go->GetComponent<Spring>();
    if (!spring) spring = go->AddComponent<Spring>();
    spring->target = target;
    spring->strength = strength;
    spring->enabled = true;
    return spring;
}

void Spring::Update() {
    auto t = transform();
    Vector3 now = worldSpace ? t->position() : t->localPosition();
    Vector3 next = Vector3::Lerp(now, target, SpringFactor(strength, engine::Time::unscaledDelta()));
    bool done = (target - next).sqrMagnitude() < kSnapSqr;
    if (done) next = target;
    if (worldSpace)
        t->SetPosition(next);
    else
        t->SetLocalPosition(next);
    if (!done) return;
    // Switched off before the callbacks run, so one that calls Begin again leaves the spring
    // enabled.
    enabled = false;
    onFinished.Execute();
}

Ref<SpringPanel> SpringPanel::Begin(Ref<engine::GameObject> go, Vector3 target, float strength) {
    if (!go) return {};
    auto spring = go->GetComponent<SpringPanel>();
    if (!spring) spring = go->AddComponent<SpringPanel>();
    spring->target = target;
    spring->strength = strength;
    spring->enabled = true;
    return spring;
}

void SpringPanel::Update() {
    auto t = transform();
    Vector3 now = t->localPosition();
    Vector3 next = Vector3::Lerp(now, target, SpringFactor(strength, engine::Time::unscaledDelta()));
    bool done = (target - next).sqrMagnitude() < kSnapSqr;
    if (done) next = target;
    // Taken after the snap, so the last step carries the whole remainder.
    Vector3 step = next - now;
    if (auto view = GetComponent<ScrollView>())
        view->MoveRelative(step);
    else if (auto panel = GetComponent<Panel>()) {
        // A step of (0, 20) raises the object by 20 and lowers clipOffset.y by 20, leaving their
        // sum unchanged.
        t->SetLocalPosition(next);
        panel->clipOffset = panel->clipOffset - engine::Vector2(step.x, step.y);
    } else {
        t->SetLocalPosition(next);
    }
    if (!done) return;
    enabled = false;
    onFinished.Execute();
}

void detail::LinkSpring() {}

}  // namespace ui
