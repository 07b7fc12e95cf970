/*
 * Registers five screen effects with their scene fields and draws each of them. Every
 * OnRenderImage follows one pattern: at strength 0 it copies the picture unchanged, otherwise it
 * writes its parameters to the material and blits the source through it. The parameters are
 * written again on each drawn frame, so a field changed from outside shows the next time the
 * effect draws. ColorOffset and ScanLines also keep a timer that advances only while they draw.
 */
#include "themes/ImageEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {

// The fields every effect shares: its shader, named in the scene (the
// registry gives the program), and whether it starts switched on.
template <class T>
void EffectFields(engine::ComponentTypeBuilder<T>& type) {
    // An absent shader reads as an empty name, and an empty name sets an absent shader, so the
    // value survives being read and written back without a lookup for an empty name.
    type.template Field<std::string>(
        "shader", [](const T& effect) { return effect.shader ? effect.shader->name : std::string(); },
        [](T& effect, std::string name) {
            effect.shader = name.empty() ? engine::Asset<engine::Shader>() : engine::Shader::Find(name);
        });
    type.template Field<bool>(
        "enabled", [](const T& effect) { return bool(effect.enabled); },
        [](T& effect, bool on) { effect.enabled = on; });
}

template <class T>
void MonitorFields(engine::ComponentTypeBuilder<T>& type) {
    EffectFields(type);
    // A pointer to an inherited member has the type float GreenMonitor::*, even when named through
    // ColorMonitor. The cast turns it into a member pointer of T, the type being registered.
    type.Field("GreenIntensity", static_cast<float T::*>(&game::GreenMonitor::GreenIntensity))
        .Field("BackgroundIntensity", static_cast<float T::*>(&game::GreenMonitor::BackgroundIntensity))
        .Field("EffectIntensity", static_cast<float T::*>(&game::GreenMonitor::EffectIntensity));
}

}  // namespace

ENGINE_COMPONENT(game::GreenMonitor, "GreenMonitor") {
    MonitorFields(type);
}

ENGINE_COMPONENT(game::ColorMonitor, "ColorMonitor") {
    MonitorFields(type);
    type.Field("m_color", &game::ColorMonitor::m_color);
}

ENGINE_COMPONENT(game::ColorOffset, "ColorOffset") {
    using C = game::ColorOffset;
    EffectFields(type);
    // The timer and jitter direction are left out because they are running state, which AddJitter
    // sets.
    type.Field("VertOffset", &C::VertOffset)
        .Field("HorizOffset", &C::HorizOffset)
        .Field("ColorDistance", &C::ColorDistance)
        .Field("Intensity", &C::Intensity)
        .Field("cooldown_time", &C::cooldown_time)
        .Field("color_jitter_amount", &C::color_jitter_amount);
}

ENGINE_COMPONENT(game::ScanLines, "ScanLines") {
    using S = game::ScanLines;
    EffectFields(type);
    type.Field("LineColor", &S::LineColor)
        .Field("LineBlend", &S::LineBlend)
        .Field("VerticalSpeed", &S::VerticalSpeed)
        .Field("VertLineFreq", &S::VertLineFreq);
}

ENGINE_COMPONENT(game::ImageOverlay, "ImageOverlay") {
    using O = game::ImageOverlay;
    EffectFields(type);
    type.Field("intensity", &O::intensity)
        .Field("size", &O::size)
        .Field("scanline_texture", &O::scanline_texture);
}

namespace game {

namespace {
void Copy(engine::RenderTexture& source, engine::RenderTexture& destination) {
    engine::Graphics::Blit(source, destination);
}
}  // namespace

void GreenMonitor::SetIntensities(engine::Material& material) const {
    material.SetFloat("_GreenIntensity", GreenIntensity);
    material.SetFloat("_BackgroundIntensity", BackgroundIntensity);
    material.SetFloat("_EffectIntensity", EffectIntensity);
}

void GreenMonitor::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    // The test is for exactly 0; a tiny strength such as 0.001 still goes through the shader.
    if (EffectIntensity == 0) return Copy(source, destination);
    const auto mat = material();
    // Only the parameters depend on having a material; the blit below is called either way.
    if (mat) SetIntensities(*mat);
    engine::Graphics::Blit(source, destination, mat);
}

void ColorMonitor::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    if (EffectIntensity == 0) return Copy(source, destination);
    const auto mat = material();
    if (mat) {
        SetIntensities(*mat);
        mat->SetColor("_MainColor", m_color);
    }
    engine::Graphics::Blit(source, destination, mat);
}

// A call during a running jitter restarts it at full length with a new direction.
void ColorOffset::AddJitter() {
    timer = cooldown_time;
    // A point inside the unit circle, drawn by rejection.
    engine::Vector2 point;
    // Points are drawn from a square and redrawn when outside the circle: (0.9, 0.9) gives 1.62
    // and is rejected, (0.6, 0.5) gives 0.61 and is kept. About 79 percent pass, so the loop is
    // short.
    do {
        point = engine::Vector2(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f));
    } while (point.x * point.x + point.y * point.y > 1);
    // The point is not normalised, so its length, from 0 to 1, varies the strength of the jitter
    // as well as its direction.
    color_jitter_dir = point;
}

void ColorOffset::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    if (Intensity == 0) return Copy(source, destination);
    const auto mat = material();
    float vertical = VertOffset, horizontal = HorizOffset;
    if (timer > 0) {
        // Clamping at 0 makes the last step end with no jitter left. With cooldown_time 0,
        // AddJitter leaves the timer at 0 and this branch, with its division, is skipped.
        timer = std::max(0.0f, timer - engine::Time::delta());
        const float left = 1 - timer / cooldown_time;
        // The jitter holds near full strength and drops quickly at the end. With 0.375 left of
        // 0.75, left is 0.5 and ease is 0.875; a direction x of 0.8 and amount 0.05 then add 0.035
        // to the vertical offset.
        const float ease = 1 - left * left * left;
        vertical += color_jitter_dir.x * color_jitter_amount * ease;
        horizontal += color_jitter_dir.y * color_jitter_amount * ease;
    }
    if (mat) {
        mat->SetFloat("_VertOffset", vertical);
        mat->SetFloat("_HoriOffset", horizontal);
        mat->SetFloat("_ColorDistance", ColorDistance);
        mat->SetFloat("_BlendEffect", Intensity);
    }
    engine::Graphics::Blit(source, destination, mat);
}

void ScanLines::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    if (LineBlend == 0) return Copy(source, destination);
    // Time counts only past the check above, so lines at LineBlend 0 stand still and later resume
    // where they stopped. At speed 0.1, ten seconds of drawing add 1 to the offset.
    timer += engine::Time::delta() * VerticalSpeed;
    const auto mat = material();
    if (mat) {
        mat->SetColor("_LineColor", LineColor);
        mat->SetFloat("_LineBlend", LineBlend);
        mat->SetFloat("_LineVertFreq", VertLineFreq);
        mat->SetFloat("_VerticalOffset", timer);
    }
    engine::Graphics::Blit(source, destination, mat);
}

void ImageOverlay::Awake() {
    // A shader given by the scene is kept; the built-in name is only the fallback. Asking for the
    // material here makes it before the first drawn frame.
    if (!shader) shader = engine::Shader::Find(ShaderName);
    (void)material();
}

void ImageOverlay::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    // The material is made again from the shader when it was lost.
    const auto mat = material();
    // This check comes after the material request, so the material is also renewed while the
    // overlay is invisible.
    if (intensity == 0) return Copy(source, destination);
    if (mat) {
        mat->SetTexture("_MaskTex", scanline_texture);
        mat->SetFloat("_MaskBlend", intensity);
        mat->SetFloat("_MaskSize", size);
    }
    engine::Graphics::Blit(source, destination, mat);
}

}  // namespace game
