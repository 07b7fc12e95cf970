#include "engine/assets/MediaLoaders.h"

#include <string_view>

#include "engine/assets/AssetBundle.h"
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

AssetAny LoadTexture(const ResourceData& data) {
    auto texture = std::make_unique<Texture2D>(2, 2);
    texture->name = data.name;
    // A device that draws nothing never uses the pixels of most pictures.
    const bool loaded = Graphics::device().drawsRenderers() ? texture->LoadImage(data.bytes)
                                                            : texture->LoadImageOnUse(data.bytes);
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
