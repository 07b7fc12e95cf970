#pragma once
// The game's loader of built-in resources by path, with its own cache: a
// loaded object is kept under its path; a path that found nothing, or whose
// object has since been destroyed, is tried again on the next call. The cache
// holds one object per path whatever type was asked, so asking the same path
// as another type gives none.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/Resources.h"
#include "engine/Texture.h"

namespace game {

class ResourcesManager {
public:
    // None when there is nothing at the path or it is of another type.
    template <class T>
    static engine::Asset<T> Load(std::string_view path) {
        engine::AssetAny& cached = Cache()[std::string(path)];
        if (!cached) cached = engine::Resources::Load<T>(path);
        return cached.template as<T>();
    }

    // A new texture decoded from the bytes of the resource at the path (a
    // PNG or JPEG kept as ".bytes"), whose text asset is cached like any
    // other load. None, with an error, when the bytes are missing or not an
    // image.
    static engine::Asset<engine::Texture2D> LoadTextureByBytes(std::string_view path);

    // Drops each path present from the cache; nothing else.
    static void Unload(const std::vector<std::string>& paths);
    // Asks the engine to release loaded assets that nothing refers to.
    static void UnloadUnusedAssets();

private:
    static std::map<std::string, engine::AssetAny, std::less<>>& Cache();
};

}  // namespace game
