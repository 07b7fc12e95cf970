#pragma once
// A part of an effect template: a shader-driven burst that grows, fills and
// fades on its own material. Setting emit true starts a burst (not again
// while one runs); setting it false stops and clears it at once.

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/media/Material.h"

namespace game {

class Firework : public engine::Behaviour {
public:
    static constexpr std::string_view explodeFloatName = "_Ammount";
    static constexpr std::string_view fadeFloatName = "_Alpha";

    float explodeTime = 1;
    // The share of the explode phase after which the part has its full size.
    float growRate = 0.5f;
    float fadeTime = 3;
    bool emitting = false;
    // The part's own copy of its material.
    engine::Asset<engine::Material> material;
    // The authored local x scale, read when the component is first enabled.
    float explodeSize = 0;
    float animTimer = 0;
    bool exploding = false;
    bool growing = false;
    bool fading = false;

    bool emit() const { return emitting; }
    void set_emit(bool on) {
        if (on)
            Emit();
        else
            Reset();
    }
    float TotalAnimTime() const { return explodeTime + fadeTime; }

    void OnEnable() override;
    void Update() override;
    void Reset();
    void Emit();

private:
    void SetFloat(std::string_view name, float value);

    bool m_sizeRead = false;
};

}  // namespace game
