/*
 * Lays a text out in font pixels around its anchor and appends it as world-space triangles. The
 * text is split into lines and measured in full before a vertex is written, because both the
 * anchor and the per-line alignment need the widest line. Each visible glyph is then written nine
 * times, eight rim copies and the fill, and relies on vertices being drawn in the order they were
 * appended.
 */
#include "engine/backend/sdl/TextMeshDrawList.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/media/Renderer.h"
#include "engine/ui/Font.h"

namespace engine::sdl {

namespace {
// There is at least one line, and a trailing newline adds an empty one that still counts towards
// the block's height. "a\r\nb" gives two lines, the carriage return dropped.
std::vector<std::vector<char32_t>> SplitLines(const std::string& text) {
    std::vector<std::vector<char32_t>> lines(1);
    for (char32_t c : ui::DecodeUtf8(text)) {
        if (c == U'\n')
            lines.emplace_back();
        else if (c != U'\r')
            lines.back().push_back(c);
    }
    return lines;
}

// The anchor as a fraction of the text block from its top-left corner.
Vector2 AnchorFraction(TextAnchor anchor) {
    // Takes the anchor values as rows of three from the top left: value 5 gives (1, 0.5), the
    // right edge, halfway down.
    int i = static_cast<int>(anchor);
    return {float(i % 3) * 0.5f, float(i / 3) * 0.5f};
}
// How far the rim reaches, as a share of the font size.
constexpr float kRimShare = 0.05f;

// Undoes the sRGB curve per channel before weighting, so the result is proportional to light;
// alpha plays no part.
float RelativeLuminance(Color c) {
    const auto linear = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}
}  // namespace

Color TextRimColor(Color text) {
    // Black behind light text, white behind dark, a little see-through;
    // as transparent as the text itself.
    const bool light = RelativeLuminance(text) > 0.18f;
    const float a = 0.8f * text.a;
    return light ? Color(0, 0, 0, a) : Color(1, 1, 1, a);
}

void BuildTextMeshQuads(const TextMesh& text, const Matrix4& model, Color tint, GlyphSource& glyphs,
                        UiDrawList& out) {
    if (text.text.empty()) return;
    int size = text.fontSize > 0 ? text.fontSize : kDefaultFontSize;
    float unit = text.characterSize / 10.0f;
    float lineHeight = glyphs.LineHeight(nullptr, size) * text.lineSpacing;
    auto lines = SplitLines(text.text);
    std::vector<float> widths;
    float blockWidth = 0;
    for (const auto& line : lines) {
        float w = 0;
        for (char32_t c : line) w += glyphs.Advance(nullptr, size, c);
        widths.push_back(w);
        blockWidth = std::max(blockWidth, w);
    }
    float blockHeight = lineHeight * float(lines.size());
    Vector2 anchor = AnchorFraction(text.anchor);
    // y grows upwards and lines run down from `top`: a block 100 by 40 anchored at its middle
    // starts at (-50, 20).
    float left = -blockWidth * anchor.x, top = blockHeight * anchor.y;
    float align = text.alignment == TextAlignment::Center  ? 0.5f
                  : text.alignment == TextAlignment::Right ? 1.0f
                                                           : 0.0f;

    UiBatch batch;
    batch.texture = glyphs.texture();
    batch.firstVertex = static_cast<uint32_t>(out.vertices.size());
    out.batches.push_back(batch);
    const Color color = text.color * tint;
    const Color rim = TextRimColor(color);
    // The lambda below captures this by reference, so setting it recolours the vertices that
    // follow.
    Color paint = color;
    auto vertex = [&](float x, float y, float s, float t) {
        out.vertices.push_back({model.MultiplyPoint3x4({x * unit, y * unit, 0}), {s, t}, paint});
        ++out.batches.back().vertexCount;
    };
    // The rim: the glyph drawn first at eight small offsets in the rim's
    // colour, then itself on top.
    const float reach = std::max(1.0f, static_cast<float>(size) * kRimShare);
    const Vector2 offsets[] = {{-reach, 0},    {reach, 0},      {0, -reach},     {0, reach}, {-reach, -reach},
                               {reach, reach}, {-reach, reach}, {reach, -reach}, {0, 0}};
    for (size_t i = 0; i < lines.size(); ++i) {
        // In a block 100 wide, a centred line of 60 starts 20 in from the left.
        float pen = left + (blockWidth - widths[i]) * align;
        float lineTop = top - lineHeight * float(i);
        for (char32_t c : lines[i]) {
            GlyphQuad g;
            if (glyphs.Glyph(nullptr, size, c, g)) {
                for (const Vector2 offset : offsets) {
                    paint = offset.x == 0 && offset.y == 0 ? color : rim;
                    float x0 = pen + offset.x, x1 = x0 + g.width, y0 = lineTop - g.height + offset.y,
                          y1 = lineTop + offset.y;
                    vertex(x0, y0, g.uv.x, g.uv.y);
                    vertex(x0, y1, g.uv.x, g.uv.yMax());
                    vertex(x1, y1, g.uv.xMax(), g.uv.yMax());
                    vertex(x0, y0, g.uv.x, g.uv.y);
                    vertex(x1, y1, g.uv.xMax(), g.uv.yMax());
                    vertex(x1, y0, g.uv.xMax(), g.uv.y);
                }
            }
            // Advances for characters without a quad too, so spaces keep their width as measured
            // above.
            pen += glyphs.Advance(nullptr, size, c);
        }
    }
    // A text of blanks alone leaves no empty batch behind.
    if (out.batches.back().vertexCount == 0) out.batches.pop_back();
}

}  // namespace engine::sdl
