/*
 * Runs a burst in two timed phases on the part's scale and material. Emit turns the part relative
 * to the main camera and starts the explode phase; Update advances it, hands over to the fade when
 * its time is up, and ends with Reset. OnEnable has to come first, as it supplies the size and
 * material used later.
 */
#include "track/Firework.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/media/Camera.h"
#include "engine/media/Renderer.h"
#include "scene_helpers/FloatAnim.h"

ENGINE_COMPONENT(game::Firework, "Firework") {
    type.Field("explodeTime", &game::Firework::explodeTime);
    type.Field("growRate", &game::Firework::growRate);
    type.Field("fadeTime", &game::Firework::fadeTime);
}

namespace game {

void Firework::OnEnable() {
    // The authored size is read at the first enable: a pooled effect is
    // parked inactive and enabled again at its next use, when its parts
    // stand at the zero scale their last burst left them at.
    if (!m_sizeRead) explodeSize = transform()->localScale().x;
    m_sizeRead = true;
    if (auto renderer = gameObject()->GetComponent<engine::Renderer>()) material = renderer->material();
    Reset();
}

void Firework::SetFloat(std::string_view name, float value) {
    // A part without a renderer has no material; its burst still runs, showing only in the scale.
    if (material) material->SetFloat(name, value);
}

void Firework::Reset() {
    transform()->SetLocalScale(engine::Vector3::zero());
    SetFloat(explodeFloatName, 0);
    SetFloat(fadeFloatName, 1);
    emitting = false;
    fading = false;
}

void Firework::Emit() {
    if (emitting) return;
    emitting = exploding = growing = true;
    animTimer = explodeTime;
    if (auto camera = engine::Camera::main()) transform()->LookAt(camera->transform());
    transform()->Rotate(engine::Vector3::up(), 180, engine::Space::Self);
}

void Firework::Update() {
    if (!emitting) return;
    if (exploding) {
        float progress = 0;
        if (FloatAnim::AnimElapsed(animTimer, explodeTime, progress, false, true, false)) {
            exploding = false;
            fading = true;
            animTimer = fadeTime;
        }
        SetFloat(explodeFloatName, progress);
        float size = 1;
        if (growing) {
            // Growth takes the first growRate share of the phase. With growRate 0.5, a progress of
            // 0.25 gives half size, and from 0.5 on the size stays at 1.
            size = progress / growRate;
            if (size >= 1) {
                size = 1;
                growing = false;
            }
        }
        transform()->SetLocalScale(engine::Vector3::one() * (explodeSize * size));
        return;
    }
    if (fading) {
        float share = 1;
        if (FloatAnim::AnimElapsed(animTimer, fadeTime, share, false, true, true)) {
            Reset();
            return;
        }
        SetFloat(fadeFloatName, share);
    }
}

}  // namespace game
