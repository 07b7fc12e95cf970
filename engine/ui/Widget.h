#pragma once
// The base of everything drawn: a rectangle of width x height virtual pixels
// around its transform, placed by its pivot, with a colour, an alpha and a
// depth. Widgets belong to the nearest Panel above them (or on their own
// object); panels order them by depth, then tree order. z never matters.

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ray.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

namespace ui {

class Panel;
struct DrawCall;

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
// The pivot as a fraction of the rectangle from its bottom-left corner.
engine::Vector2 PivotOffset(Pivot pivot);

enum class Side { Left, Bottom, Right, Top };

class Widget : public engine::Behaviour {
public:
    Widget();
    ~Widget() override;

    engine::Color color = engine::Color::white();
    int depth = 0;
    Pivot pivot = Pivot::Center;
    // Keeps a BoxCollider on this object sized to the rectangle.
    bool autoResizeBoxCollider = false;

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // Sizes below 2 are raised to 2, the smallest drawable size.
    void SetWidth(int width);
    void SetHeight(int height);
    void SetDimensions(int width, int height);

    // Sizes the widget to its content (sprite, texture, printed text) and
    // rounds its local position to whole pixels.
    virtual void MakePixelPerfect();

    // Keeps one edge at the same side of the target (its widget's or panel's
    // edge, else its position) plus `absolute` pixels. Both sides of an axis
    // anchored stretch the widget. A none target removes that side's anchor.
    void SetAnchor(Side side, engine::Ref<engine::Transform> target, int absolute);
    void UpdateAnchors();

    // The colour with the panel's alpha applied.
    engine::Color finalColor() const;
    // Corners in the widget's own space and in world space: BL, TL, TR, BR.
    std::array<engine::Vector3, 4> localCorners() const;
    std::array<engine::Vector3, 4> worldCorners() const;
    // The panel that draws this widget (nearest above, own object first).
    engine::Ref<Panel> panel() const;
    void ResizeCollider();

    void Update() override;

    // Adds what the backend needs beyond the rectangle (texture, uv, and the
    // kind of geometry it draws).
    virtual void FillDrawCall(DrawCall& call) const;

protected:
    // Called when the size changed (labels re-wrap, colliders follow).
    virtual void OnResize() {}

private:
    struct Anchor {
        engine::Ref<engine::Transform> target;
        int absolute = 0;
    };
    std::array<Anchor, 4> m_anchors;
    int m_width = 100, m_height = 100;
};

// The world corners of what the transform shows as a rectangle: its widget's,
// its panel's clip region or view, else a point at its position.
std::array<engine::Vector3, 4> RectCornersOf(const engine::Transform& target);

// The box, in `relativeTo`'s space, around every widget (active objects) in
// the subtree of `content`; zero size at the origin when there are none.
engine::Bounds CalculateRelativeWidgetBounds(const engine::Transform& relativeTo,
                                             const engine::Transform& content);

// Adds (or resizes) a BoxCollider that covers the widget on the object.
void AddWidgetCollider(engine::Ref<engine::GameObject> object);

}  // namespace ui
