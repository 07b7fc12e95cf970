#include "repository/ResourcesManager.h"

namespace game {

std::map<std::string, engine::AssetAny, std::less<>>& ResourcesManager::Cache() {
    static std::map<std::string, engine::AssetAny, std::less<>> cache;
    return cache;
}

void ResourcesManager::Unload(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) Cache().erase(path);
}

void ResourcesManager::UnloadUnusedAssets() {
    engine::Resources::UnloadUnusedAssets();
}

}  // namespace game
