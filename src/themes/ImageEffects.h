#pragma once
// The screen effects the themes show through the main camera: small image
// effects that pass the camera's picture through their shader with a few
// parameters, or copy it unchanged while their strength is 0. Which of them
// fill which list of the camera's CameraPostEffectManager, and the shaders
// themselves, are scene and content data.

#include "engine/core/Asset.h"
#include "engine/core/Vector.h"
#include "engine/media/ImageEffect.h"
#include "engine/media/Material.h"
#include "engine/media/Texture.h"

namespace game {

class GreenMonitor : public engine::ImageEffect {
public:
    float GreenIntensity = 0.5f;
    float BackgroundIntensity = 0.5f;
    float EffectIntensity = 1;

    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

protected:
    // Sets the three intensities on the material.
    void SetIntensities(engine::Material& material) const;
};

// The green monitor tinted with a colour of its own (the theme's).
class ColorMonitor : public GreenMonitor {
public:
    engine::Color m_color{0, 1, 0, 1};

    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;
};

// A colour split whose offsets can jitter for a moment (AddJitter), easing
// back over cooldown_time.
class ColorOffset : public engine::ImageEffect {
public:
    float VertOffset = 0.05f;
    float HorizOffset = 0.05f;
    float ColorDistance = 0.01f;
    float Intensity = 0.5f;
    float cooldown_time = 0.75f;
    float timer = 0;
    engine::Vector2 color_jitter_dir;
    float color_jitter_amount = 0.05f;

    // Arms a jitter towards a random point of the unit circle (the engine's
    // shared random source, not the run's seeded one).
    void AddJitter();
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;
};

// Lines over the picture that scroll up at VerticalSpeed while drawn.
class ScanLines : public engine::ImageEffect {
public:
    engine::Color LineColor{1, 1, 1, 1};
    float LineBlend = 0.2f;
    float VerticalSpeed = 0.1f;
    float VertLineFreq = 1000;
    float timer = 0;

    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;
};

// A texture laid over the picture, through the shader
// "Hollowfen/ImageOverlay" (its material is made again when it was lost).
class ImageOverlay : public engine::ImageEffect {
public:
    static constexpr const char* ShaderName = "Hollowfen/ImageOverlay";

    float intensity = 0;
    float size = 0;
    engine::Asset<engine::Texture> scanline_texture;

    // Takes the overlay's shader and makes its material.
    void Awake() override;
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;
};

}  // namespace game
