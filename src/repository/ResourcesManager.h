#pragma once
// The game's loader of built-in resources by path, with its own cache: a
// loaded object is kept under its path; a path that found nothing, or whose
// object has since been destroyed, is tried again on the next call. The cache
// holds one object per path whatever type was asked, so asking the same path
// as another type gives none.
//
// Asynchronous loads run in the routine registry under the kind Resources
// and the caller's key, so UnLoadAsync(key) stops them all without callbacks.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Asset.h"
#include "engine/core/Routine.h"
#include "engine/media/Texture.h"
#include "framework/MyCoroutine.h"

namespace game {

class ResourcesManager {
public:
    template <class T>
    using ResourcesFinished = std::function<void(const std::string& path, engine::Asset<T> obj)>;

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

    // A path cached with a live object calls `finished` at once with it (as a
    // T). Otherwise a routine under (Resources, key) loads it asynchronously,
    // caches it (unless a live object was cached meanwhile) and calls
    // `finished` with what it loaded, possibly none.
    template <class T>
    static void LoadAsync(const std::string& path, ResourcesFinished<T> finished, int key) {
        auto& cache = Cache();
        if (auto found = cache.find(path); found != cache.end() && found->second) {
            if (finished) finished(path, found->second.template as<T>());
            return;
        }
        MyCoroutine::CoroutineManager::CreateCoroutine(MyCoroutine::CoroutineType::Resources, key,
                                                       OnLoadAsync<T>(path, std::move(finished)));
    }
    // Stops the loads of the key, without callbacks.
    static void UnLoadAsync(int key);

    // Drops each path present from the cache; nothing else.
    static void Unload(const std::vector<std::string>& paths);
    // Asks the engine to release loaded assets that nothing refers to.
    static void UnloadUnusedAssets();

private:
    template <class T>
    static engine::Routine OnLoadAsync(std::string path, ResourcesFinished<T> finished) {
        auto request = engine::Resources::LoadAsync<T>(path);
        co_await request;
        engine::Asset<T> loaded = request.asset();
        engine::AssetAny& cached = Cache()[path];
        if (!cached) cached = loaded;
        if (finished) finished(path, loaded);
    }

    static std::map<std::string, engine::AssetAny, std::less<>>& Cache();
};

}  // namespace game
