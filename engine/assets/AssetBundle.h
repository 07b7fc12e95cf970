#pragma once
// Asset bundles: the project's own archive (.ab), a zip file read with libzip
// holding manifest.json (see BundleManifest.h) and entries in the resource
// formats. Bundles are data only: their templates make registered component
// types alone.
//
// Loading a file that is already loaded returns the same bundle; a missing
// or damaged one gives none and an error. Assets are read from the archive
// on first request and kept by the bundle until Unload: Unload(false) leaves
// the assets already taken alive, Unload(true) destroys them too. Either way
// the bundle itself reads none afterwards. Dependencies are other loaded
// bundles, found by their manifest names.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/BundleManifest.h"
#include "engine/core/Asset.h"

namespace engine {

class AssetBundle;

namespace detail {
struct BundleOpenState {
    std::string path;
    int frame = 0;
    bool done = false;
    Asset<AssetBundle> bundle;
};
struct BundleAssetsState {
    Asset<AssetBundle> bundle;
    std::string kind;  // empty: every asset
    std::vector<std::string> names;
    std::vector<AssetAny> assets;
    size_t next = 0;  // names tried so far
    int frame = 0;
    bool done = false;
};
}  // namespace detail

// An asynchronous bundle load: done in the services stage of a later frame.
class BundleRequest {
public:
    BundleRequest() = default;
    explicit BundleRequest(std::shared_ptr<detail::BundleOpenState> state) : m_state(std::move(state)) {}
    bool isDone() const { return !m_state || m_state->done; }
    float progress() const { return isDone() ? 1.0f : 0.0f; }
    Asset<AssetBundle> assetBundle() const { return m_state ? m_state->bundle : Asset<AssetBundle>(); }

private:
    std::shared_ptr<detail::BundleOpenState> m_state;
};

// Loads a bundle's assets of one kind, one per frame from the next frame on.
template <class T>
class BundleLoadRequest {
public:
    BundleLoadRequest() = default;
    explicit BundleLoadRequest(std::shared_ptr<detail::BundleAssetsState> state)
        : m_state(std::move(state)) {}
    bool isDone() const { return !m_state || m_state->done; }
    // Assets done / total; 1 when done.
    float progress() const {
        if (isDone()) return 1.0f;
        if (m_state->names.empty()) return 0.0f;
        return static_cast<float>(m_state->next) / static_cast<float>(m_state->names.size());
    }
    std::vector<Asset<T>> allAssets() const {
        std::vector<Asset<T>> out;
        if (m_state)
            for (const auto& asset : m_state->assets)
                if (auto typed = asset.template as<T>()) out.push_back(typed);
        return out;
    }
    // The first asset loaded, none when there is none.
    Asset<T> asset() const {
        auto all = allAssets();
        return all.empty() ? Asset<T>() : all.front();
    }

private:
    std::shared_ptr<detail::BundleAssetsState> m_state;
};

class AssetBundle : public AssetObject {
public:
    ~AssetBundle() override;
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    static Asset<AssetBundle> LoadFromFile(const std::string& path);
    static Asset<AssetBundle> LoadFromMemory(std::vector<uint8_t> bytes);
    static BundleRequest LoadFromFileAsync(const std::string& path);
    // A loaded bundle by its manifest name; none when it is not loaded.
    static Asset<AssetBundle> FindLoaded(std::string_view name);
    static std::vector<Asset<AssetBundle>> GetAllLoadedAssetBundles();

    const std::string& name() const { return m_manifest.name; }
    const BundleManifest& manifest() const { return m_manifest; }
    bool Contains(std::string_view assetName) const { return m_manifest.Find(assetName) != nullptr; }
    std::vector<std::string> GetAllAssetNames() const;

    template <class T>
    Asset<T> LoadAsset(std::string_view assetName) {
        if constexpr (requires { T::kResourceKind; })
            return LoadAssetOfKind(assetName, T::kResourceKind).template as<T>();
        else
            return LoadAssetOfKind(assetName, {}).template as<T>();
    }
    // The asset of that name and kind (any kind when empty); none and an error
    // when the bundle has none.
    AssetAny LoadAssetOfKind(std::string_view assetName, std::string_view kind);
    AssetAny mainAsset();

    template <class T>
    BundleLoadRequest<T> LoadAllAssetsAsync() {
        if constexpr (requires { T::kResourceKind; })
            return BundleLoadRequest<T>(StartLoadAll(T::kResourceKind));
        else
            return BundleLoadRequest<T>(StartLoadAll({}));
    }

    // An asset named by content inside this bundle: here first, then in the
    // dependencies (each must be loaded), in their order.
    AssetAny Resolve(std::string_view assetName, std::string_view kind);

    void Unload(bool unloadLoadedObjects);

private:
    struct Archive;
    AssetBundle();
    static Asset<AssetBundle> Open(std::unique_ptr<Archive> archive, const std::string& where,
                                   const std::string& key);
    std::shared_ptr<detail::BundleAssetsState> StartLoadAll(std::string_view kind);
    AssetAny LoadEntry(const BundleManifest::Entry& entry);

    BundleManifest m_manifest;
    std::string m_key;  // the file it came from, or the manifest name
    std::unique_ptr<Archive> m_archive;
    std::vector<std::pair<const BundleManifest::Entry*, AssetAny>> m_loaded;
    bool m_unloaded = false;
};

}  // namespace engine
