#pragma once
// The manifest of an asset bundle: manifest.json at the root of the bundle's
// zip archive.
//
//   { "format": "ab1", "name": "Pack/Music/Music5", "main": "Music5",
//     "dependencies": ["Pack/Music/Music_Common"],
//     "assets": [ { "name": "Music5", "type": "AudioClip", "entry": "a/Music5.ogg" } ] }
//
// `type` is a resource kind (Template, Texture, AudioClip, TextAsset, ...).
// Bundle names, dependencies, asset names and entries are checked like
// resource paths, so no entry reaches outside the archive's own tree.
// Anything else, another format or version included, is refused.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct BundleManifest {
    struct Entry {
        std::string name;
        std::string type;
        std::string entry;
    };
    std::string name;
    std::string main;  // may be empty: a bundle without a main asset
    std::vector<std::string> dependencies;
    std::vector<Entry> assets;

    const Entry* Find(std::string_view assetName, std::string_view type = {}) const;
};

inline constexpr const char* kBundleFormat = "ab1";

// The manifest, or none with the reason in `error`.
std::optional<BundleManifest> ReadBundleManifest(std::string_view json, std::string* error);

}  // namespace engine
