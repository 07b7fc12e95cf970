#pragma once
// The path record of one picture file that the native texture loader fills
// a texture from: the whole scene entry, the file path relative to the
// level repository's folder, and the picture's size in pixels. Scene entries
// of world textures and pictures have the form file path, "|", width, "|",
// height; an empty entry leaves the record without paths and with sizes 0.

#include <optional>
#include <string>
#include <string_view>

namespace game {

// One scene entry split at "|": the path and the two sizes. A malformed
// entry (fewer than three parts, or a size that is not a decimal integer)
// logs one error naming the entry and gives the sizes it could read.
struct TextureEntry {
    std::string path;
    std::optional<int> width;
    std::optional<int> height;
};
TextureEntry ReadTextureEntry(std::string_view entry);

class LumPathData {
public:
    LumPathData() = default;
    // A size that cannot be read stays 0.
    explicit LumPathData(std::string_view entry);

    std::string m_strPath;
    std::string m_savePath;
    int m_width = 0;
    int m_height = 0;
};

}  // namespace game
