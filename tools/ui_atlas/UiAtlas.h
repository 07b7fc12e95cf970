#pragma once
// The screens' atlases, drawn from the families of cells (Family.h,
// families/*.cpp): for each atlas path, one picture and its description
// ("atlas1", engine/ui/Atlas.h), and the pictures some families draw alone.
// UI/Common/Shapes is the screens' common atlas.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tools::ui_atlas {

inline constexpr const char* kAtlasPath = "UI/Common/Shapes";

struct AtlasFiles {
    std::string path;  // the resource path: <path>.png and <path>.atlas.json
    std::vector<uint8_t> png;
    std::string json;  // the atlas description; empty for a picture
};

struct Drawn {
    std::vector<AtlasFiles> files;  // atlases and pictures, by path
    std::string error;              // two cells of an atlas with one name, an atlas too large: nothing drawn
};

Drawn DrawAll();

// Every sprite name by atlas path, in drawing order.
std::map<std::string, std::vector<std::string>> SpriteNames();

}  // namespace tools::ui_atlas
