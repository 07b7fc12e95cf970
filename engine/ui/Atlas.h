#pragma once
// Sprite atlases: one texture and named rectangles in it. The file
// (<path>.atlas.json) reads
//   { "format": "atlas1", "texture": "UI/Atlas/Common",
//     "sprites": [ { "name": "btn_ok", "rect": [x, y, w, h],
//                    "border": [left, bottom, right, top],
//                    "padding": [left, bottom, right, top] } ] }
// with rectangles in texture pixels from the image's top-left corner, as
// packers write them; "border" and "padding" are optional. The texture is a
// resource path, loaded with the atlas.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Rect.h"
#include "engine/media/Texture.h"

namespace ui {

struct AtlasSprite {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    int borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    int paddingLeft = 0, paddingBottom = 0, paddingRight = 0, paddingTop = 0;
};

class Atlas : public engine::AssetObject {
public:
    static constexpr const char* kResourceKind = "Atlas";

    std::string name;
    engine::Asset<engine::Texture> texture;
    std::vector<AtlasSprite> sprites;

    // None when no sprite has the name.
    const AtlasSprite* GetSprite(std::string_view spriteName) const;
    // Texture coordinates (bottom-up) of the sprite; the whole texture when
    // the atlas has none.
    engine::Rect UvOf(const AtlasSprite& sprite) const;

    // Reads the file's text; none and one error when it is not an atlas1
    // file. Bad sprite entries are skipped with an error each.
    static std::unique_ptr<Atlas> Parse(std::string_view name, std::string_view json);
};

}  // namespace ui
