#pragma once
// A small painter for the UI atlas: a canvas of straight-alpha RGBA pixels
// (rows from the top) on which shapes are laid one over another, each edge
// smoothed by sampling every pixel on a 4 x 4 grid. Shapes are given in the
// canvas's pixels, y down.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Vector.h"

namespace tools::ui_atlas {

struct Point {
    float x = 0, y = 0;
};

// Whether a point lies inside a shape.
using Shape = std::function<bool(Point)>;

Shape RoundRect(float left, float top, float right, float bottom, float radius);
Shape Circle(Point centre, float radius);
Shape Ring(Point centre, float inner, float outer);
// Even-odd filling, so the corners may be given in either turn.
Shape Polygon(std::vector<Point> corners);
// A bar of the given thickness from one point to another.
Shape Bar(Point from, Point to, float thickness);
Shape Union(std::vector<Shape> parts);
Shape Without(Shape shape, Shape hole);
Shape Intersect(Shape a, Shape b);

class Canvas {
public:
    Canvas(int width, int height);
    int width() const { return m_width; }
    int height() const { return m_height; }
    // Lays the shape over what is there, in the colour, within the pixels of
    // the rectangle [left, right) x [top, bottom).
    void Fill(const Shape& shape, engine::Color32 colour, int left, int top, int right, int bottom);
    // Copies the pixels along the rectangle [left, right) x [top, bottom)'s
    // edges outwards by `by` pixels: a sprite drawn from the rectangle and
    // filtered at its edges then keeps its colours there (stretched over the
    // window, a backdrop of a few pixels faded out over the last tens of
    // the window's pixels, and showed what lay under them).
    void Extrude(int left, int top, int right, int bottom, int by);
    // The PNG of the canvas.
    std::vector<uint8_t> EncodePng() const;

private:
    int m_width, m_height;
    std::vector<engine::Color> m_pixels;  // rows from the top
};

}  // namespace tools::ui_atlas
