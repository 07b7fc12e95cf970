/*
 * Overrides one property of a single renderer by a read, change and write-back of its property
 * block, and reads properties from the shared material.
 */
#include "themes/MaterialTool.h"

namespace game {

void MaterialTool::SetMaterialColor(engine::Renderer& renderer, std::string_view name, engine::Color color) {
    // Starting from the renderer's present block carries its other overrides through the write.
    renderer.GetPropertyBlock(prop);
    prop.SetColor(name, color);
    renderer.SetPropertyBlock(prop);
    // The block is shared by both setters, so leftovers could otherwise reach another renderer.
    prop.Clear();
}

void MaterialTool::SetMaterialFloat(engine::Renderer& renderer, std::string_view name, float value) {
    renderer.GetPropertyBlock(prop);
    prop.SetFloat(name, value);
    renderer.SetPropertyBlock(prop);
    prop.Clear();
}

engine::Color MaterialTool::GetMaterialColor(const engine::Renderer& renderer, std::string_view name) {
    return renderer.sharedMaterial ? renderer.sharedMaterial->GetColor(name) : engine::Color::clear();
}

float MaterialTool::GetMaterialFloat(const engine::Renderer& renderer, std::string_view name) {
    return renderer.sharedMaterial ? renderer.sharedMaterial->GetFloat(name) : 0.0f;
}

}  // namespace game
