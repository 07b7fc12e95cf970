#pragma once
// Per-renderer overrides of shared-material properties, through one shared
// property block: the value is set on that renderer only, never on its
// shared material, and no call allocates a material copy.

#include <string_view>

#include "engine/media/Material.h"
#include "engine/media/Renderer.h"

namespace game {

class MaterialTool {
public:
    // Reads the renderer's block into prop, sets the value, writes it back
    // and clears prop.
    static void SetMaterialColor(engine::Renderer& renderer, std::string_view name, engine::Color color);
    static void SetMaterialFloat(engine::Renderer& renderer, std::string_view name, float value);
    // Read from the renderer's shared material, not from its block; a
    // renderer without one reads the property's default.
    static engine::Color GetMaterialColor(const engine::Renderer& renderer, std::string_view name);
    static float GetMaterialFloat(const engine::Renderer& renderer, std::string_view name);

    static inline engine::MaterialPropertyBlock prop;
};

}  // namespace game
