#include "engine/assets/MediaLoaders.h"

#include <string_view>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/media/AnimationClip.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Graphics.h"
#include "engine/media/Material.h"
#include "engine/media/MediaComponents.h"
#include "engine/media/Mesh.h"
#include "engine/media/Texture.h"

namespace engine {

namespace {

std::string_view TextOf(const ResourceData& data) {
    return {reinterpret_cast<const char*>(data.bytes.data()), data.bytes.size()};
}

template <class T>
AssetAny Adopt(std::optional<T> value) {
    if (!value) return {};
    return MakeAsset<T>(std::move(*value));
}

// The head of a picture's file that shows its size: a PNG's within its
// first 33 bytes, a JPEG's most often within its first few kilobytes.
constexpr size_t kPictureHead = 4096;

AssetAny LoadTexture(const ResourceData& data) {
    auto texture = std::make_unique<Texture2D>(2, 2);
    texture->name = data.name;
    bool loaded = false;
    if (data.head) {
        // Only its head was read (for a device that draws nothing): the rest
        // of the file is read when its pixels are first used, else now.
        loaded = texture->LoadImageFileOnUse(data.bytes, data.file);
        if (!loaded) {
            auto whole = fs::ReadBytes(data.file);
            if (!whole) {
                Log::Error("Texture2D '" + data.name + "': " + whole.error().message);
                return {};
            }
            loaded = texture->LoadImageOnUse(*whole);
        }
    } else {
        // A device that draws nothing never uses the pixels of most pictures.
        loaded = Graphics::device().drawsRenderers() ? texture->LoadImage(data.bytes)
                                                     : texture->LoadImageOnUse(data.bytes);
    }
    if (!loaded) return {};
    return Asset<Texture2D>::Adopt(std::move(texture));
}

AssetAny LoadMaterial(const ResourceData& data) {
    auto textures = [bundle = data.bundle](std::string_view path, bool inBundle) -> Asset<Texture> {
        if (!inBundle) return Resources::Load<Texture>(path);
        if (!bundle) {
            Log::Error("Material: texture " + std::string(path) +
                       " is asked for in a bundle, outside of one");
            return {};
        }
        // Resolving only fills the bundle's cache of loaded entries.
        return const_cast<AssetBundle*>(bundle)->Resolve(path, Texture::kResourceKind).as<Texture>();
    };
    return Adopt(Material::FromJson(TextOf(data), data.name, textures));
}

}  // namespace

std::vector<std::pair<std::string, Resources::HeadSize>> MediaHeadSizes() {
    // A picture's file is read whole when first drawn, and only then.
    return {{"Texture", [] { return Graphics::device().drawsRenderers() ? size_t{0} : kPictureHead; }}};
}

std::vector<std::pair<std::string, Resources::Loader>> MediaLoaders() {
    // Content that names these kinds names the media components too.
    RegisterMediaComponents();
    return {
        {"Texture", LoadTexture},
        {"Material", LoadMaterial},
        {"Mesh", [](const ResourceData& d) { return Adopt(Mesh::FromJson(TextOf(d), d.name)); }},
        {"AnimationClip",
         [](const ResourceData& d) { return Adopt(AnimationClip::FromJson(TextOf(d), d.name)); }},
        {"AudioClip",
         [](const ResourceData& d) {
             return Adopt(Audio::device().ReadsSamples() ? AudioClip::Decode(d.bytes, d.name)
                                                         : AudioClip::DecodeOnUse(d.bytes, d.name));
         }},
    };
}

}  // namespace engine
