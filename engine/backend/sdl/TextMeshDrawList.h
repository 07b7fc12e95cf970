#pragma once
// 3-D text: a TextMesh's lines as glyph quads in its object's plane, facing
// -z (towards a camera looking along +z), placed by its anchor and aligned
// per line. One font pixel is characterSize / 10 world units; a font size
// of 0 rasterises at kDefaultFontSize. Every glyph has a rim of the contrast
// colour (TextRimColor) a twentieth of the font size wide, so that a text
// reads over whatever the scene shows behind it.

#include "engine/backend/sdl/Matrix4.h"
#include "engine/backend/sdl/UiDrawList.h"
#include "engine/core/Vector.h"

namespace engine {
class TextMesh;
}

namespace engine::sdl {

inline constexpr int kDefaultFontSize = 32;

// The rim behind a text of this colour: translucent black behind light
// text, white behind dark.
Color TextRimColor(Color text);

// Appends the text's quads (world space, through `model`) in one batch of the
// glyph texture, tinted by `tint` times the text's colour.
void BuildTextMeshQuads(const TextMesh& text, const Matrix4& model, Color tint, GlyphSource& glyphs,
                        UiDrawList& out);

}  // namespace engine::sdl
