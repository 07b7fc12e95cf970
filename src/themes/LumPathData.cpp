/*
 * Splits a scene entry into a path and two optional sizes, then builds the path record from them,
 * where a size that is missing becomes 0.
 */
#include "themes/LumPathData.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace game {

TextureEntry ReadTextureEntry(std::string_view entry) {
    TextureEntry read;
    std::vector<std::string_view> parts = engine::text::Split(entry, '|');
    read.path = std::string(parts[0]);
    if (parts.size() > 1) read.width = engine::text::ParseInt(parts[1]);
    if (parts.size() > 2) read.height = engine::text::ParseInt(parts[2]);
    // Tests for a missing size, not for zero: "a|0|64" logs nothing, while "a|64" lacks its height
    // and is logged.
    if (!read.width || !read.height)
        engine::Log::Error("MTMN: ERROR: the texture entry \"" + std::string(entry) +
                           "\" is not path|width|height");
    return read;
}

LumPathData::LumPathData(std::string_view entry) {
    if (entry.empty()) return;
    m_strPath = std::string(entry);
    TextureEntry read = ReadTextureEntry(entry);
    m_savePath = std::move(read.path);
    m_width = read.width.value_or(0);
    m_height = read.height.value_or(0);
}

}  // namespace game
