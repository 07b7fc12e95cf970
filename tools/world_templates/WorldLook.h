#pragma once
// The world look the game scene's material manager is given: a texture of
// each of the eight world texture kinds for every theme's texture set,
// painted from the theme's colour set by the kind's look (TexturePainter.h),
// and the manager's template, which
// names the shared master materials, the shaders by name, those textures and
// the files of the worlds' card pictures (WorldCards.h).
// The game scene includes the template ("Prefab/Game/MaterialManager").

#include <cstdint>
#include <string>
#include <vector>

#include "TemplateNodes.h"

namespace tools::templates {

struct TextureFile {
    std::string path;  // resource path, without extension (a .png)
    std::vector<uint8_t> png;
};

// Base/World/Textures/<kind>/<set>, for every kind and every set.
std::vector<TextureFile> ThemeTextures();

// The start-up textures the loading sequence puts into texture set 0 before
// any texture file is read: Base/Texture/Fragile1 and Base/Texture/Background1,
// the fragile and background textures of the first set, so that the swap
// changes nothing the player sees.
std::vector<TextureFile> StartupTextures();

// The material manager's object, written as Prefab/Game/MaterialManager;
// its world picture lists name the card pictures of the given worlds.
Node MaterialManagerTemplate(const std::vector<int>& worlds);
inline constexpr const char* kMaterialManagerTemplate = "Prefab/Game/MaterialManager";

}  // namespace tools::templates
