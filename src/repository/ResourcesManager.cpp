/*
 * Holds the single map behind the header's load templates and makes textures from byte assets
 * loaded through it; unloading here erases map entries, stops routines or passes the request to
 * the engine.
 */
#include "repository/ResourcesManager.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"

namespace game {

std::map<std::string, engine::AssetAny, std::less<>>& ResourcesManager::Cache() {
    static std::map<std::string, engine::AssetAny, std::less<>> cache;
    return cache;
}

engine::Asset<engine::Texture2D> ResourcesManager::LoadTextureByBytes(std::string_view path) {
    auto bytes = Load<engine::TextAsset>(path);
    if (!bytes) return {};
    // Only the text asset is cached, not the texture, so two calls with one path decode twice and
    // return two separate textures.
    auto texture = engine::MakeAsset<engine::Texture2D>(2, 2);
    if (!texture->LoadImage(bytes->bytes)) {
        engine::Log::Error("ResourcesManager.LoadTextureByBytes: " + std::string(path) + " is not an image");
        return {};
    }
    texture->name = bytes->name;
    return texture;
}

void ResourcesManager::Unload(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) Cache().erase(path);
}

void ResourcesManager::UnLoadAsync(int key) {
    MyCoroutine::CoroutineManager::DestroyCoroutine(MyCoroutine::CoroutineType::Resources, key);
}

void ResourcesManager::UnloadUnusedAssets() {
    engine::Resources::UnloadUnusedAssets();
}

}  // namespace game
