/*
 * Turns each widget's draw call into triangles at the end of one shared vertex stream.
 * BuildUiDrawList picks the shape routine by the call's kind; the routine works in fractions of
 * the widget's rectangle and hands quads or single vertices to a Writer, which maps them to the
 * world and counts them in the last batch. Only that last batch is ever extended, so drawing order
 * is kept and each batch covers one unbroken run of vertices.
 */
#include "engine/backend/sdl/UiDrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/media/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace engine::sdl {

using ui::DrawCall;

namespace {

// Maps a point of the widget's rectangle (0..1 on each side, from its
// bottom-left corner) to the world through the call's corners.
struct Frame {
    // Corner 0 is the bottom left, 1 lies above it and 3 across from it. The fourth corner is not
    // read, so the rectangle is taken to be a parallelogram.
    Vector3 origin, across, up;
    explicit Frame(const DrawCall& call)
        : origin(call.corners[0]),
          across(call.corners[3] - call.corners[0]),
          up(call.corners[1] - call.corners[0]) {}
    // Fractions outside 0..1 extend past the widget's edges, which shifted or overflowing label
    // glyphs rely on.
    Vector3 At(float u, float v) const { return origin + across * u + up * v; }
};

// Binds one draw call to the output list. The constructor makes sure a batch is there, which
// Vertex needs since it counts into the last one.
class Writer {
public:
    Writer(UiDrawList& out, const DrawCall& call) : m_out(out), m_frame(call) {
        Asset<Texture> texture = call.texture;
        // Compares with the last batch only: joining an earlier one would break both the drawing
        // order and the unbroken vertex runs.
        if (m_out.batches.empty() || !Matches(m_out.batches.back(), texture, call)) {
            UiBatch batch;
            batch.texture = texture;
            batch.clipped = call.clipped;
            batch.clipBox = call.clipBox;
            batch.clipSoftness = call.clipSoftness;
            batch.firstVertex = static_cast<uint32_t>(m_out.vertices.size());
            m_out.batches.push_back(batch);
        }
    }
    // Switches to a batch of another texture (labels draw from the glyph atlas).
    void UseTexture(const Asset<Texture>& texture, const DrawCall& call) {
        if (Matches(m_out.batches.back(), texture, call)) return;
        // Copied for its clip settings, which the constructor has already matched to this call;
        // only the texture and the vertex range change.
        UiBatch batch = m_out.batches.back();
        batch.texture = texture;
        batch.firstVertex = static_cast<uint32_t>(m_out.vertices.size());
        batch.vertexCount = 0;
        // A batch without vertices is overwritten in place, so a label does not leave the one its
        // constructor opened standing empty.
        if (m_out.batches.back().vertexCount == 0)
            m_out.batches.back() = batch;
        else
            m_out.batches.push_back(batch);
    }
    // A rectangle in widget units (u0, v0)-(u1, v1) with texture rectangle (s0, t0)-(s1, t1).
    void Quad(float u0, float v0, float u1, float v1, float s0, float t0, float s1, float t1, Color c) {
        // Two triangles that share the diagonal from bottom left to top right. There is no index
        // buffer, so the two shared corners are written twice.
        Vertex(u0, v0, s0, t0, c);
        Vertex(u0, v1, s0, t1, c);
        Vertex(u1, v1, s1, t1, c);
        Vertex(u0, v0, s0, t0, c);
        Vertex(u1, v1, s1, t1, c);
        Vertex(u1, v0, s1, t0, c);
    }
    void Vertex(float u, float v, float s, float t, Color c) {
        m_out.vertices.push_back({m_frame.At(u, v), {s, t}, c});
        ++m_out.batches.back().vertexCount;
    }

private:
    // Textures match by identity, not content. The clip box and softness matter only when clipping
    // is on, and must then be exactly equal.
    static bool Matches(const UiBatch& b, const Asset<Texture>& texture, const DrawCall& call) {
        if (b.texture.get() != texture.get() || b.clipped != call.clipped) return false;
        if (!b.clipped) return true;
        return b.clipBox.x == call.clipBox.x && b.clipBox.y == call.clipBox.y &&
               b.clipBox.z == call.clipBox.z && b.clipBox.w == call.clipBox.w &&
               b.clipSoftness.x == call.clipSoftness.x && b.clipSoftness.y == call.clipSoftness.y;
    }
    UiDrawList& m_out;
    Frame m_frame;
};

// Cuts the sprite into a 3 by 3 grid: corners keep their border size in widget units, edges
// stretch along one axis and the centre along both.
void SlicedSprite(Writer& w, const ui::Sprite& sprite, const DrawCall& call, bool plain) {
    const ui::AtlasSprite* s = sprite.GetAtlasSprite();
    // At least 1, since the border fractions divide by these.
    float width = float(std::max(1, sprite.width())), height = float(std::max(1, sprite.height()));
    if (!s && !plain) return;
    // Without an atlas sprite of a usable size there are no borders to cut at, so the whole
    // rectangle becomes one quad.
    if (!s || s->width <= 0 || s->height <= 0) {
        w.Quad(0, 0, 1, 1, call.uv.x, call.uv.y, call.uv.xMax(), call.uv.yMax(), call.color);
        return;
    }
    // Border positions across the widget (u) and the sprite's rectangle (s).
    float u[4] = {0, std::min(0.5f, float(s->borderLeft) / width),
                  std::max(0.5f, 1 - float(s->borderRight) / width), 1};
    // Clamping at one half keeps opposite borders from crossing. Borders of 20 on a widget 30 high
    // would reach 0.67 and 0.33; both become 0.5, so the middle row has no height and the borders
    // shrink to fit.
    float v[4] = {0, std::min(0.5f, float(s->borderBottom) / height),
                  std::max(0.5f, 1 - float(s->borderTop) / height), 1};
    // The same cuts as fractions of the sprite's own size, later scaled into the call's texture
    // rectangle. A left border of 10 on a sprite 40 wide cuts at 0.25; with uv.x 0.5 and uv.width
    // 0.2 that is 0.55 in the texture.
    float su[4] = {0, float(s->borderLeft) / float(s->width), 1 - float(s->borderRight) / float(s->width), 1};
    float sv[4] = {0, float(s->borderBottom) / float(s->height), 1 - float(s->borderTop) / float(s->height),
                   1};
    const Rect& uv = call.uv;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            w.Quad(u[x], v[y], u[x + 1], v[y + 1], uv.x + uv.width * su[x], uv.y + uv.height * sv[y],
                   uv.x + uv.width * su[x + 1], uv.y + uv.height * sv[y + 1], call.color);
}

// Where a ray from (cx, cy) at `angle` (radians, 0 up, clockwise) leaves the unit square.
Vector2 EdgePoint(float cx, float cy, float angle) {
    // Takes the nearest side the ray runs towards. From the centre at 45 degrees both distances
    // are about 0.707, which gives the corner (1, 1).
    float dx = std::sin(angle), dy = std::cos(angle);
    float t = 1e9f;
    // The small thresholds skip sides the ray runs along. With the centre on the bottom edge and a
    // level ray, a rounding error in dy would otherwise give a distance of 0 and collapse the
    // point onto the centre.
    if (dx > 1e-6f) t = std::min(t, (1 - cx) / dx);
    if (dx < -1e-6f) t = std::min(t, -cx / dx);
    if (dy > 1e-6f) t = std::min(t, (1 - cy) / dy);
    if (dy < -1e-6f) t = std::min(t, -cy / dy);
    // Clamped because rounding can land a hair outside the square.
    return {std::clamp(cx + dx * t, 0.0f, 1.0f), std::clamp(cy + dy * t, 0.0f, 1.0f)};
}

void FilledSprite(Writer& w, const ui::Sprite& sprite, const DrawCall& call, bool plain) {
    float amount = Mathf::Clamp01(sprite.fillAmount);
    if (amount <= 0 || (!call.texture && !plain)) return;
    const Rect& uv = call.uv;
    // Maps a widget fraction to the same fraction of the texture rectangle, so a partial fill
    // uncovers the picture instead of squeezing it.
    auto tex = [&](float u, float v, float& s, float& t) {
        s = uv.x + uv.width * u;
        t = uv.y + uv.height * v;
    };
    float s0, t0, s1, t1;
    switch (sprite.fillDirection) {
        case ui::FillDirection::Horizontal:
        case ui::FillDirection::Vertical: {
            bool horizontal = sprite.fillDirection == ui::FillDirection::Horizontal;
            // A fill of 0.3 covers 0 to 0.3, or 0.7 to 1 when inverted.
            float a0 = sprite.invert ? 1 - amount : 0, a1 = sprite.invert ? 1 : amount;
            float u0 = horizontal ? a0 : 0, u1 = horizontal ? a1 : 1, v0 = horizontal ? 0 : a0,
                  v1 = horizontal ? 1 : a1;
            tex(u0, v0, s0, t0);
            tex(u1, v1, s1, t1);
            w.Quad(u0, v0, u1, v1, s0, t0, s1, t1, call.color);
            return;
        }
        default:
            break;
    }
    // Radial fills: a fan from the centre (360), the bottom centre (180) or
    // the bottom-left corner (90), sweeping clockwise from the start edge.
    float cx = 0.5f, cy = 0.5f, start = 0, sweep = 2 * Mathf::PI;
    // Starts pointing left and sweeps over the top to the right.
    if (sprite.fillDirection == ui::FillDirection::Radial180) {
        cy = 0;
        start = -0.5f * Mathf::PI;
        sweep = Mathf::PI;
    } else if (sprite.fillDirection == ui::FillDirection::Radial90) {
        cx = 0;
        cy = 0;
        sweep = 0.5f * Mathf::PI;
    }
    float from = start, to = start + sweep * amount;
    // Inverting keeps the end of the sweep instead of its start: a quarter of a full circle covers
    // the upper left rather than the upper right.
    if (sprite.invert) {
        from = start + sweep * (1 - amount);
        to = start + sweep;
    }
    constexpr int kSteps = 32;
    // The step count follows the arc, at least one. A full circle takes 32 steps of four
    // triangles, 128 in all, narrow enough to follow the square's outline closely.
    int steps = std::max(1, int(std::ceil(kSteps * (to - from) / (2 * Mathf::PI))));
    for (int i = 0; i < steps * 4; ++i) {
        // Both angles come from the index rather than a running sum, so one triangle's end is
        // exactly the next one's start and no gap opens.
        float a = from + (to - from) * float(i) / float(steps * 4);
        float b = from + (to - from) * float(i + 1) / float(steps * 4);
        Vector2 p = EdgePoint(cx, cy, a), q = EdgePoint(cx, cy, b);
        float s, t;
        tex(cx, cy, s, t);
        w.Vertex(cx, cy, s, t, call.color);
        tex(p.x, p.y, s, t);
        w.Vertex(p.x, p.y, s, t, call.color);
        tex(q.x, q.y, s, t);
        w.Vertex(q.x, q.y, s, t, call.color);
    }
}

// A sprite that names no sprite draws its colour over its shape, untextured
// (a backdrop, a dimming layer); one whose name is missing draws nothing.
bool PlainSprite(const DrawCall& call, const ui::Widget& widget) {
    // The cast also sorts out widgets that are not sprites, which have no sprite name to check.
    if (call.texture || call.kind == ui::DrawKind::Text) return false;
    const auto* sprite = dynamic_cast<const ui::Sprite*>(&widget);
    return sprite && sprite->spriteName.empty();
}

// Measures the lines once, then draws them in passes: the effect's shifted copies first, the text
// itself last. Layout is in widget units with y upwards, turned into fractions only when a quad is
// written.
void LabelText(Writer& w, ui::Label& label, const DrawCall& call, GlyphSource& glyphs) {
    const auto& lines = label.processedLines();
    if (lines.empty()) return;
    w.UseTexture(glyphs.texture(), call);
    const ui::Font* font = label.font ? label.font.get() : nullptr;
    int size = label.finalFontSize();
    float width = float(std::max(1, label.width())), height = float(std::max(1, label.height()));
    float lineHeight = glyphs.LineHeight(font, size) + float(label.spacingY());
    // Spacing lies between lines only, so the last one's is taken off: three lines of 20 with a
    // spacing of 4 are 68 high.
    float textHeight = lineHeight * float(lines.size()) - float(label.spacingY());

    // Horizontal placement follows the alignment, else the pivot's side;
    // the block of lines sits at the pivot's vertical side.
    Vector2 pivot = ui::PivotOffset(label.pivot);
    float alignX = pivot.x;
    switch (label.alignment) {
        case ui::Alignment::Left:
            alignX = 0;
            break;
        case ui::Alignment::Center:
            alignX = 0.5f;
            break;
        case ui::Alignment::Right:
            alignX = 1;
            break;
        default:
            break;
    }
    // A text 40 high in a label 100 high starts at 100 for a top pivot, 70 for a centred one and
    // 40 for a bottom one.
    float top = height - (height - textHeight) * (1 - pivot.y);

    // The lines decoded and measured once for every pass (an outline draws
    // the text five or nine times), into lists kept between labels.
    struct Line {
        size_t first = 0, count = 0;
        float width = 0;
    };
    // Clearing keeps their memory for the next label. All calls share them, so labels must be
    // built by one thread at a time.
    static std::vector<char32_t> decoded;
    static std::vector<Line> measured;
    decoded.clear();
    measured.clear();
    for (const std::string& text : lines) {
        Line& line = measured.emplace_back();
        // An index rather than a pointer, because `decoded` may move as it grows.
        line.first = decoded.size();
        for (char32_t c : ui::DecodeUtf8(text)) decoded.push_back(c);
        line.count = decoded.size() - line.first;
        // Spacing counts between characters only: three that advance 10 each, with a spacing of 2,
        // measure 34.
        for (size_t i = 0; i < line.count; ++i)
            line.width += glyphs.Advance(font, size, decoded[line.first + i]) +
                          (i > 0 ? float(label.spacingX()) : 0.0f);
    }
    auto drawPass = [&](Vector2 offset, Color color) {
        float lineTop = top;
        for (const Line& line : measured) {
            float pen = (width - line.width) * alignX;
            for (size_t i = line.first; i < line.first + line.count; ++i) {
                const char32_t c = decoded[i];
                GlyphQuad g;
                if (glyphs.Glyph(font, size, c, g)) {
                    // The offset moves the quad but not the pen, so each pass has the same layout.
                    float x0 = pen + offset.x, y1 = lineTop + offset.y;
                    w.Quad(x0 / width, (y1 - g.height) / height, (x0 + g.width) / width, y1 / height, g.uv.x,
                           g.uv.y, g.uv.xMax(), g.uv.yMax(), color);
                }
                // Must add up as the measuring loop does, or aligned lines drift. The spacing
                // after the last character has no effect.
                pen += glyphs.Advance(font, size, c) + float(label.spacingX());
            }
            lineTop -= lineHeight;
        }
    };
    Color effect = label.effectColor;
    // The effect fades along with its label.
    effect.a *= call.color.a;
    Vector2 d = label.effectDistance;
    switch (label.effectStyle) {
        case ui::Effect::Shadow:
            // y is negated so that a positive distance drops the shadow down and to the right.
            drawPass({d.x, -d.y}, effect);
            break;
        case ui::Effect::Outline:
            for (Vector2 o : {Vector2(d.x, d.y), Vector2(-d.x, d.y), Vector2(d.x, -d.y), Vector2(-d.x, -d.y)})
                drawPass(o, effect);
            break;
        case ui::Effect::Outline8:
            for (Vector2 o : {Vector2(d.x, d.y), Vector2(-d.x, d.y), Vector2(d.x, -d.y), Vector2(-d.x, -d.y),
                              Vector2(d.x, 0), Vector2(-d.x, 0), Vector2(0, d.y), Vector2(0, -d.y)})
                drawPass(o, effect);
            break;
        case ui::Effect::None:
            break;
    }
    drawPass({0, 0}, call.color);
}

}  // namespace

void UiDrawList::Clear() {
    // Vectors keep their capacity when cleared, so a list reused for each frame soon stops
    // allocating.
    vertices.clear();
    batches.clear();
}

// Adds to what `out` already holds; a caller that wants a fresh list clears it first. The casts
// below are unchecked and rest on the call's kind agreeing with the widget's class.
void BuildUiDrawList(std::span<const DrawCall> calls, const Camera* camera, GlyphSource* glyphs,
                     UiDrawList& out) {
    for (const DrawCall& call : calls) {
        ui::Widget* widget = call.widget.get();
        // A call whose widget is gone is dropped.
        if (!widget) continue;
        if (camera && !camera->SeesLayer(widget->gameObject()->layer)) continue;
        // The kind was set by the widget's own class (see ui::DrawKind).
        if (call.kind == ui::DrawKind::Text) {
            if (!glyphs) continue;
            Writer w(out, call);
            LabelText(w, static_cast<ui::Label&>(*widget), call, *glyphs);
            continue;
        }
        // Made before it is known whether the sprite draws anything, so a fill of 0 can leave a
        // batch with no vertices.
        Writer w(out, call);
        const bool plain = PlainSprite(call, *widget);
        switch (call.kind) {
            case ui::DrawKind::SlicedSprite:
                SlicedSprite(w, static_cast<const ui::Sprite&>(*widget), call, plain);
                break;
            case ui::DrawKind::FilledSprite:
                FilledSprite(w, static_cast<const ui::Sprite&>(*widget), call, plain);
                break;
            case ui::DrawKind::Quad:
            case ui::DrawKind::Text:
                // Text was handled above; here a widget with neither a texture nor a plain shape
                // draws nothing.
                if (call.texture || plain)
                    w.Quad(0, 0, 1, 1, call.uv.x, call.uv.y, call.uv.xMax(), call.uv.yMax(), call.color);
                break;
        }
    }
}

}  // namespace engine::sdl
