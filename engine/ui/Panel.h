#pragma once
// Panels group the widgets below them for drawing and clipping. Panels draw
// by depth (ties: creation order), the widgets of a panel by their depth
// (ties: tree order). A clipping panel hides what lies outside its clip
// region (baseClipRegion shifted by clipOffset, in the panel's space),
// fading over clipSoftness at the edges; taps there are ignored. Nested
// clipping panels clip by the intersection of their regions.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"
#include "engine/media/Texture.h"

namespace ui {

class Widget;
class Panel;

enum class Clipping { None, SoftClip, ConstrainButDontClip };

// The geometry of a draw call. The backend reads a sliced or filled
// sprite's borders and fill from the Sprite, and a text's lines from the
// Label, taking the widget as that class on this word alone: only
// Sprite::FillDrawCall and Label::FillDrawCall set the other kinds.
enum class DrawKind : uint8_t { Quad, SlicedSprite, FilledSprite, Text };

// One widget as the backend draws it. Text comes from the widget itself
// (Label::processedLines, finalFontSize, effectStyle), sprite borders and
// fills from the Sprite; everything else is here.
struct DrawCall {
    engine::Ref<Widget> widget;
    DrawKind kind = DrawKind::Quad;
    engine::Ref<Panel> panel;
    int panelDepth = 0, widgetDepth = 0;
    std::array<engine::Vector3, 4> corners;  // world space: BL, TL, TR, BR
    engine::Color color;                     // panel alpha applied
    engine::Asset<engine::Texture> texture;  // none for text
    engine::Rect uv{0, 0, 1, 1};             // texture coordinates, bottom-up
    bool clipped = false;
    // World-space clip box (xMin, yMin, xMax, yMax) and fade widths.
    engine::Vector4 clipBox;
    engine::Vector2 clipSoftness;
};

class Panel : public engine::Behaviour {
public:
    Panel();
    ~Panel() override;

    int depth = 0;
    int sortingOrder = 0;
    float alpha = 1;
    Clipping clipping = Clipping::None;
    // Centre x, centre y, width, height in the panel's space.
    engine::Vector4 baseClipRegion{0, 0, 300, 200};
    engine::Vector2 clipOffset;
    engine::Vector2 clipSoftness{4, 4};

    // The depth this panel had the first time it was asked for; kept from
    // then on, so that depths reassigned as initial + base never accumulate.
    int initialDepth();
    // Own alpha times the alphas of the panels above.
    float finalAlpha() const;
    // The clip region with the offset applied (centre, size), or the view
    // around the panel when it does not clip.
    engine::Vector4 finalClipRegion() const;
    std::array<engine::Vector3, 4> localCorners() const;
    std::array<engine::Vector3, 4> worldCorners() const;
    engine::Vector2 viewSize() const;
    // Whether the world point lies inside this panel's clip region and those
    // of every clipping panel above it.
    bool IsVisible(engine::Vector3 worldPoint) const;
    // The widgets of this panel in drawing order, rebuilt on each call.
    std::span<const DrawCall> drawCalls();

    int creationOrder() const { return m_creation; }
    engine::Ref<Panel> parentPanel() const;

private:
    std::optional<int> m_initialDepth;
    int m_creation;
    std::vector<DrawCall> m_drawCalls;
};

// Every drawn widget of every active panel, panels by depth (ties: creation
// order), widgets by depth (ties: tree order): what the backend draws.
std::vector<DrawCall> CollectDrawList();

// Every widget is a draw call of its own; the first of the draw list draws at
// this render queue and each later one at the next, so a 3-D object shown
// among the widgets can take a queue just before or after one of them.
inline constexpr int StartingRenderQueue = 3000;
// The render queue of the widget's draw call in the draw list; none while
// the widget is not drawn (inactive, disabled, or under no enabled panel).
std::optional<int> RenderQueueOf(const Widget& widget);

// Panels ordered for drawing: the key hit tests order by.
struct DrawOrder {
    int panelDepth = 0, panelCreation = 0, widgetDepth = 0, treeIndex = 0;
    auto operator<=>(const DrawOrder&) const = default;
};

}  // namespace ui
