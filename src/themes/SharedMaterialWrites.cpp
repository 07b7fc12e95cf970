/*
 * Looks a shared material up by role through MaterialManager on each call and changes that object
 * in place, so whatever draws with it shows the change. No material is held between calls, so a
 * later write goes to whichever one the manager then returns.
 */
#include "themes/SharedMaterialWrites.h"

#include <utility>

#include "themes/MaterialManager.h"

namespace game::SharedMaterialWrites {

void SetColor(MaterialName name, std::string_view property, engine::Color value) {
    if (auto material = MaterialManager::MaterialOf(name)) material->SetColor(property, value);
}

void SetFloat(MaterialName name, std::string_view property, float value) {
    if (auto material = MaterialManager::MaterialOf(name)) material->SetFloat(property, value);
}

void SetTexture(MaterialName name, std::string_view property, engine::Asset<engine::Texture> texture) {
    if (auto material = MaterialManager::MaterialOf(name)) material->SetTexture(property, std::move(texture));
}

void SetMainTexture(MaterialName name, engine::Asset<engine::Texture> texture) {
    if (auto material = MaterialManager::MaterialOf(name)) material->setMainTexture(std::move(texture));
}

void SetShader(MaterialName name, const engine::Asset<engine::Shader>& shader) {
    // The shader is assigned as given, an empty one included.
    if (auto material = MaterialManager::MaterialOf(name)) material->shader = shader;
}

}  // namespace game::SharedMaterialWrites
