#pragma once
// Content under resources/, addressed by extension-less, "/"-separated,
// case-sensitive paths ("Base/JsonData/ConfigManager"). The build adds a
// second folder of the content it makes (generated/resources under the
// build folder: compiled config tables, music, enciphered layouts); a path
// is looked up in the folders in order, and the first that holds a file of
// the path answers. The asked-for type
// picks the file by its kind's extensions, kinds in this order:
//   Template .tpl.json, Scene .scene.json, Material .mat.json,
//   AnimationClip .anim.json, Atlas .atlas.json, Mesh .mesh.json,
//   Texture .png .jpg, AudioClip .ogg .wav, Font .ttf,
//   TextAsset .txt .json .bytes .csv
// A path that only has a file of another kind gives none and
// "<path> is not a <Kind>"; no file at all gives none and an error. Paths
// with "..", "." or empty parts, a leading "/", "\" or NUL are refused.
//
// The owner of each kind registers its loader (text assets and templates
// come with the engine). Loaded assets are cached by (path, kind): while the
// cache holds one, loading it again returns the same asset.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {

class AssetBundle;

// What a loader turns into an asset.
struct ResourceData {
    std::string path;  // the resource path, or the entry name inside a bundle
    std::string name;  // the file name without its extension
    std::vector<uint8_t> bytes;
    // The bundle the data comes from, when it does: templates resolve the
    // bundle's own assets through it.
    const AssetBundle* bundle = nullptr;
    // The file the bytes come from (empty from a bundle or memory), and
    // whether they are only its head: the first bytes its kind's loader asked
    // for (RegisterLoader), the loader reading the rest when it needs them.
    std::string file{};
    bool head = false;
};

struct ResourceKind {
    std::string_view name;
    std::vector<std::string_view> extensions;
};

namespace detail {
struct LoadState {
    std::string path;
    std::string kind;
    int frame = 0;
    bool done = false;
    AssetAny asset;
    std::vector<std::function<void()>> onDone;
};
}  // namespace detail

// An asynchronous load: finishes in the services stage of a later frame.
template <class T>
class LoadRequest {
public:
    LoadRequest() = default;
    explicit LoadRequest(std::shared_ptr<detail::LoadState> state) : m_state(std::move(state)) {}

    bool isDone() const { return !m_state || m_state->done; }
    float progress() const { return isDone() ? 1.0f : 0.0f; }
    Asset<T> asset() const { return m_state ? m_state->asset.template as<T>() : Asset<T>(); }
    // Runs when the load finishes (at once when it has).
    void OnDone(std::function<void(Asset<T>)> callback) const {
        if (!m_state) return;
        if (m_state->done) {
            callback(asset());
            return;
        }
        m_state->onDone.push_back(
            [state = m_state, callback = std::move(callback)] { callback(state->asset.template as<T>()); });
    }

private:
    std::shared_ptr<detail::LoadState> m_state;
};

namespace Resources {

// A loader may take the data's bytes (a text asset keeps them); it leaves
// the other fields as they are.
using Loader = std::function<AssetAny(ResourceData&&)>;

std::span<const ResourceKind> Kinds();
const ResourceKind* FindKind(std::string_view name);
// How much of a file of a kind its loader reads first; 0: all of it.
using HeadSize = std::function<size_t()>;
// The loader of a kind; a second registration replaces the first. With a
// head size, a file of the kind is read only that far (when the size asked
// is above 0) and the loader gets its head.
void RegisterLoader(std::string_view kind, Loader loader, HeadSize head = {});
// Runs the kind's loader on data from anywhere (bundles use it); none and an
// error when the kind has no loader.
AssetAny LoadFrom(std::string_view kind, const ResourceData& data);
// The same on data the loader may take the bytes of.
AssetAny LoadFrom(std::string_view kind, ResourceData&& data);

// The folders the paths are relative to, searched in order: the
// repository's resources/ folder, then the build's generated content,
// unless set. Setting other folders empties the cache.
const std::vector<std::string>& roots();
void SetRoots(std::vector<std::string> folders);
// The first folder; setting it makes it the only one (tests point the
// resources at a folder of their own).
std::string root();
void SetRoot(std::string folder);
// The file name of a resource file (a path with its extension, or a
// folder), in the first folder that holds it; empty when none does.
std::string Locate(std::string_view file);

// Whether the path has the form resource paths must have (see above).
bool IsValidPath(std::string_view path);

AssetAny LoadOfKind(std::string_view path, std::string_view kind);
void ReportWrongType(std::string_view path, std::string_view type);
// The first file of the path in kind order.
AssetAny LoadAny(std::string_view path);

template <class T>
Asset<T> Load(std::string_view path) {
    if constexpr (requires { T::kResourceKind; }) {
        AssetAny any = LoadOfKind(path, T::kResourceKind);
        if (any && !any.is<T>()) ReportWrongType(path, typeid(T).name());
        return any.as<T>();
    } else {
        return LoadAny(path).as<T>();
    }
}

std::shared_ptr<detail::LoadState> StartLoad(std::string_view path, std::string_view kind);

template <class T>
LoadRequest<T> LoadAsync(std::string_view path) {
    if constexpr (requires { T::kResourceKind; })
        return LoadRequest<T>(StartLoad(path, T::kResourceKind));
    else
        return LoadRequest<T>(StartLoad(path, {}));
}

// Destroys the asset (every holder reads none) and drops it from the cache.
void UnloadAsset(const AssetAny& asset);
// Drops every cached asset that nothing but the cache holds.
void UnloadUnusedAssets();
// How many assets the cache holds.
int cachedCount();

}  // namespace Resources

}  // namespace engine
