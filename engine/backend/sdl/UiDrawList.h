#pragma once
// The UI toolkit's draw list as triangles: one vertex stream in drawing
// order, cut into batches where the texture or the clip region changes.
// Sprites become one quad (simple), nine (sliced) or a clipped quad or fan
// (filled); a sprite that names none draws its shape untextured, in its
// colour. Labels become one quad per glyph from the glyph source, with
// their shadow or outline drawn first. Built on the CPU, without GL.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"
#include "engine/media/Texture.h"
#include "engine/ui/Panel.h"

namespace engine {
class Camera;
}
namespace ui {
class Font;
}

namespace engine::sdl {

// One rasterised character in the glyph atlas: its quad in font pixels,
// with the top of the quad at the top of the line.
struct GlyphQuad {
    Rect uv;
    float width = 0, height = 0;
};

class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    // False for characters that have nothing to draw (spaces, missing glyphs).
    virtual bool Glyph(const ui::Font* font, int fontSize, char32_t character, GlyphQuad& out) = 0;
    virtual float Advance(const ui::Font* font, int fontSize, char32_t character) = 0;
    virtual float LineHeight(const ui::Font* font, int fontSize) = 0;
    virtual Asset<Texture> texture() = 0;
};

struct UiVertex {
    Vector3 position;  // world space
    Vector2 uv;
    Color color;
};

struct UiBatch {
    Asset<Texture> texture;  // none: untextured
    bool clipped = false;
    Vector4 clipBox;  // world xMin, yMin, xMax, yMax
    Vector2 clipSoftness;
    uint32_t firstVertex = 0, vertexCount = 0;
};

struct UiDrawList {
    std::vector<UiVertex> vertices;  // three per triangle
    std::vector<UiBatch> batches;
    void Clear();
};

// Appends the calls whose widgets lie on layers the camera draws (all calls
// when `camera` is null). Labels need `glyphs`; without one they are skipped.
void BuildUiDrawList(std::span<const ui::DrawCall> calls, const Camera* camera, GlyphSource* glyphs,
                     UiDrawList& out);

}  // namespace engine::sdl
