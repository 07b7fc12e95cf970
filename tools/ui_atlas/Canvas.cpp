/*
 * Builds shapes as functions that answer whether a point is inside, and paints them onto a pixel
 * array by asking that question 16 times a pixel. The combining functions take shapes and return a
 * new one, so they nest freely, and each returned shape owns copies of what it was made from.
 * `Fill` blends in call order, later shapes on top. `Extrude` copies the edge pixels as they are
 * at that moment, so it belongs after the fills of its rectangle.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/media/Texture.h"

namespace tools::ui_atlas {

namespace {
constexpr int kSamples = 4;  // per side of a pixel

float DistanceToSegment(Point p, Point a, Point b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    // This is the squared length, which the projection divides by. When both ends coincide it is
    // 0, and `t` stays 0, so the distance is to that one point.
    const float length = dx * dx + dy * dy;
    const float t = length > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0f, 1.0f) : 0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}
}  // namespace

Shape RoundRect(float left, float top, float right, float bottom, float radius) {
    return [=](Point p) {
        // Moves the point to the nearest place in the rectangle shrunk by the radius, then
        // measures the distance to it. With (0, 0, 100, 40) and radius 10, the point (2, 2) goes
        // to (10, 10), about 11.3 away, and is outside. The radius must not exceed half the
        // shorter side, or `clamp` gets its bounds reversed.
        const float x = std::clamp(p.x, left + radius, right - radius);
        const float y = std::clamp(p.y, top + radius, bottom - radius);
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom &&
               std::hypot(p.x - x, p.y - y) <= radius;
    };
}

Shape Circle(Point centre, float radius) {
    return [=](Point p) { return std::hypot(p.x - centre.x, p.y - centre.y) <= radius; };
}

Shape Ring(Point centre, float inner, float outer) {
    return [=](Point p) {
        const float d = std::hypot(p.x - centre.x, p.y - centre.y);
        return d >= inner && d <= outer;
    };
}

Shape Polygon(std::vector<Point> corners) {
    return [corners = std::move(corners)](Point p) {
        bool inside = false;
        // `j` trails `i` by one and starts at the last corner, which closes the outline. With no
        // corners the loop never runs and nothing is inside.
        for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Point a = corners[i], b = corners[j];
            // Counts the edges crossed to the right of the point. The first test passes only when
            // the two ends lie on different sides of the point's height, so the division never
            // meets equal heights.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        return inside;
    };
}

Shape Bar(Point from, Point to, float thickness) {
    // The distance is to the segment with its ends, so the bar's ends are round and reach half the
    // thickness past both points.
    return [=](Point p) { return DistanceToSegment(p, from, to) <= thickness * 0.5f; };
}

Shape Union(std::vector<Shape> parts) {
    return [parts = std::move(parts)](Point p) {
        return std::any_of(parts.begin(), parts.end(), [p](const Shape& part) { return part(p); });
    };
}

Shape Without(Shape shape, Shape hole) {
    return [shape = std::move(shape), hole = std::move(hole)](Point p) { return shape(p) && !hole(p); };
}

Shape Intersect(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](Point p) { return a(p) && b(p); };
}

Canvas::Canvas(int width, int height)
    : m_width(width),
      m_height(height),
      m_pixels(static_cast<size_t>(width) * height, engine::Color(1, 1, 1, 0)) {}

void Canvas::Fill(const Shape& shape, engine::Color32 colour, int left, int top, int right, int bottom) {
    const engine::Color paint = colour;
    for (int y = std::max(0, top); y < std::min(m_height, bottom); ++y)
        for (int x = std::max(0, left); x < std::min(m_width, right); ++x) {
            int hits = 0;
            // Samples sit at the centres of the grid's squares: across pixel 10 they are at
            // 10.125, 10.375, 10.625 and 10.875.
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    if (shape({x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples})) ++hits;
            if (hits == 0) continue;
            // Straight alpha, laid over what is there.
            const float a = paint.a * static_cast<float>(hits) / (kSamples * kSamples);
            engine::Color& under = m_pixels[static_cast<size_t>(y) * m_width + x];
            const float out = a + under.a * (1 - a);
            // Avoids dividing by zero when a fully transparent paint meets an empty pixel.
            if (out <= 0) continue;
            auto mix = [&](float top, float below) { return (top * a + below * under.a * (1 - a)) / out; };
            under = engine::Color(mix(paint.r, under.r), mix(paint.g, under.g), mix(paint.b, under.b), out);
        }
}

void Canvas::Extrude(int left, int top, int right, int bottom, int by) {
    // An empty rectangle has no edge pixels to copy.
    if (left >= right || top >= bottom) return;
    auto at = [this](int x, int y) -> engine::Color& {
        return m_pixels[static_cast<size_t>(y) * m_width + static_cast<size_t>(x)];
    };
    auto inside = [this](int x, int y) { return x >= 0 && x < m_width && y >= 0 && y < m_height; };
    // The sides first, then the top and bottom rows across them (corners too).
    for (int y = top; y < bottom; ++y)
        for (int d = 1; d <= by; ++d) {
            // Both ends are tested because `at` checks no bounds and the rectangle may reach past
            // the canvas. Whatever was in the margin is overwritten, so neighbouring sprites need
            // that much room.
            if (inside(left - d, y) && inside(left, y)) at(left - d, y) = at(left, y);
            if (inside(right - 1 + d, y) && inside(right - 1, y)) at(right - 1 + d, y) = at(right - 1, y);
        }
    // Runs over the side margins too, so the corners take the colours just copied there; this pass
    // has to come second.
    for (int x = left - by; x < right + by; ++x)
        for (int d = 1; d <= by; ++d) {
            if (inside(x, top - d) && inside(x, top)) at(x, top - d) = at(x, top);
            if (inside(x, bottom - 1 + d) && inside(x, bottom - 1)) at(x, bottom - 1 + d) = at(x, bottom - 1);
        }
}

std::vector<uint8_t> Canvas::EncodePng() const {
    // Textures keep their rows from the bottom.
    engine::Texture2D texture(m_width, m_height, engine::TextureFormat::RGBA32);
    std::vector<engine::Color> rows(m_pixels.size());
    for (int y = 0; y < m_height; ++y)
        std::copy_n(m_pixels.begin() + static_cast<std::ptrdiff_t>(y) * m_width, m_width,
                    rows.begin() + static_cast<std::ptrdiff_t>(m_height - 1 - y) * m_width);
    texture.SetPixels(rows);
    return texture.EncodeToPNG();
}

}  // namespace tools::ui_atlas
