#pragma once
// Writes to one shared master material by name. A name with no material in
// the registry (or a registry not yet set up) logs the registry's warning
// and writes nothing.

#include <string_view>

#include "engine/core/Asset.h"
#include "engine/media/Material.h"
#include "engine/media/Texture.h"
#include "themes/MaterialName.h"

namespace game::SharedMaterialWrites {

void SetColor(MaterialName name, std::string_view property, engine::Color value);
void SetFloat(MaterialName name, std::string_view property, float value);
void SetTexture(MaterialName name, std::string_view property, engine::Asset<engine::Texture> texture);
void SetMainTexture(MaterialName name, engine::Asset<engine::Texture> texture);
void SetShader(MaterialName name, const engine::Asset<engine::Shader>& shader);

}  // namespace game::SharedMaterialWrites
