/*
 * Parses a bundle's manifest and checks it field by field, stopping at the first problem.
 * ReadBundleManifest gives either a complete manifest or none with a reason, so a single bad asset
 * refuses the whole bundle. Find is used both for the final check of the main asset and by
 * AssetBundle for its lookups.
 */
#include "engine/assets/BundleManifest.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/JsonText.h"

namespace engine {

namespace {
using Json = nlohmann::json;

// Returns false so that a check can fail in one expression; functions returning an optional drop
// that value with a comma and give std::nullopt. `error` must not be null.
bool Fail(std::string* error, std::string reason) {
    *error = std::move(reason);
    return false;
}

bool ReadString(const Json& object, const char* key, bool required, std::string* out, std::string* error) {
    auto it = object.find(key);
    // A missing optional key leaves `out` as it was. A key that is present must hold a string, so
    // "main": null is refused.
    if (it == object.end()) return !required || Fail(error, std::string("missing \"") + key + "\"");
    if (!it->is_string()) return Fail(error, std::string("\"") + key + "\" is not a text");
    *out = it->get<std::string>();
    return true;
}
}  // namespace

// The first match in manifest order wins. With "Rock" listed as a Texture and then as a Material,
// asking for "Material" gives the second and an empty type the first. The pointer is into `assets`
// and lasts only while that list is unchanged.
const BundleManifest::Entry* BundleManifest::Find(std::string_view assetName, std::string_view type) const {
    for (const auto& asset : assets)
        if (asset.name == assetName && (type.empty() || asset.type == type)) return &asset;
    return nullptr;
}

std::optional<BundleManifest> ReadBundleManifest(std::string_view text, std::string* error) {
    std::string reason;
    Json json = jsontext::Parse(text, &reason);
    if (json.is_discarded()) return Fail(error, "the manifest is " + reason), std::nullopt;
    // Without this, a list at the top level would be reported as a missing "format".
    if (!json.is_object()) return Fail(error, "the manifest is not an object"), std::nullopt;

    BundleManifest manifest;
    std::string format;
    if (!ReadString(json, "format", true, &format, error)) return std::nullopt;
    // Checked before the other fields, so a manifest of another format is refused for that reason.
    if (format != kBundleFormat)
        return Fail(error,
                    "unknown bundle format \"" + format + "\" (this build reads " + kBundleFormat + ")"),
               std::nullopt;
    if (!ReadString(json, "name", true, &manifest.name, error)) return std::nullopt;
    if (!Resources::IsValidPath(manifest.name))
        return Fail(error, "bad bundle name \"" + manifest.name + "\""), std::nullopt;
    if (!ReadString(json, "main", false, &manifest.main, error)) return std::nullopt;

    if (auto it = json.find("dependencies"); it != json.end()) {
        if (!it->is_array()) return Fail(error, "\"dependencies\" is not a list"), std::nullopt;
        for (const auto& dependency : *it) {
            // The type test comes first because get<std::string>() throws on anything but a
            // string.
            if (!dependency.is_string() || !Resources::IsValidPath(dependency.get<std::string>()))
                return Fail(error, "bad dependency " + jsontext::Excerpt(dependency)), std::nullopt;
            manifest.dependencies.push_back(dependency.get<std::string>());
        }
    }

    auto assets = json.find("assets");
    // The list is required but may be empty.
    if (assets == json.end() || !assets->is_array())
        return Fail(error, "\"assets\" is not a list"), std::nullopt;
    for (const auto& item : *assets) {
        if (!item.is_object()) return Fail(error, "an asset is not an object"), std::nullopt;
        BundleManifest::Entry entry;
        if (!ReadString(item, "name", true, &entry.name, error) ||
            !ReadString(item, "type", true, &entry.type, error) ||
            !ReadString(item, "entry", true, &entry.entry, error))
            return std::nullopt;
        if (!Resources::IsValidPath(entry.name))
            return Fail(error, "bad asset name \"" + entry.name + "\""), std::nullopt;
        // The type must already be registered with Resources when the manifest is read.
        if (!Resources::FindKind(entry.type))
            return Fail(error, "unknown asset type \"" + entry.type + "\" of " + entry.name), std::nullopt;
        if (!Resources::IsValidPath(entry.entry) || entry.entry == "manifest.json")
            return Fail(error, "bad entry name \"" + entry.entry + "\""), std::nullopt;
        manifest.assets.push_back(std::move(entry));
    }
    // Has to follow the loop, since it searches the finished asset list.
    if (!manifest.main.empty() && !manifest.Find(manifest.main))
        return Fail(error, "the main asset \"" + manifest.main + "\" is not in the bundle"), std::nullopt;
    return manifest;
}

}  // namespace engine
