#pragma once
// Fits interface widgets to the visible screen whatever its aspect ratio:
// stretches a widget to the screen, or places a sprite, texture, scroll area
// or clipping panel between offsets from the four screen sides. Every anchor
// is a point of the screen border turned into world space by the interface
// camera, then measured in the local space of what is being fitted.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"

namespace game {

class WikloMatchTool {
public:
    // Points of the screen border; halves are integer halves of the pixel sizes.
    enum class Side {
        BottomLeft = 0,
        Left = 1,
        TopLeft = 2,
        Top = 3,
        TopRight = 4,
        Right = 5,
        BottomRight = 6,
        Bottom = 7,
        Center = 8
    };
    enum class Arrangement {
        Horizontal = 0,
        Vertical = 1,
        Both = 2,
        EqualRatioHorizontal = 3,
        EqualRatioVertical = 4
    };

    // The world position of the side's screen point (zero for a value that is
    // no side, or without an interface camera).
    static engine::Vector3 GetAnchorPosition(Side side);
    static engine::Vector3 GetLocalDistance(engine::Ref<engine::Transform> target, Side side);

    // A line `offset` pixels inside the screen side, in world space; positive
    // offsets move toward the middle.
    static engine::Vector3 GetAnchorPositionForLeft(int offset);
    static engine::Vector3 GetAnchorPositionForRight(int offset);
    static engine::Vector3 GetAnchorPositionForTop(int offset);
    static engine::Vector3 GetAnchorPositionForBottom(int offset);
    // Left, right, top, bottom and their centre.
    static std::vector<engine::Vector3> GetPositionsByOffset(int leftOffset, int rightOffset, int topOffset,
                                                             int bottomOffset);
    static engine::Vector3 GetCenterByDatas(engine::Vector3 left, engine::Vector3 right, engine::Vector3 top,
                                            engine::Vector3 bottom);

    // Stretches to the screen's spans plus the offset (the equal-ratio forms
    // keep the widget's aspect); a widget of width or height 0 is left as it is.
    static void SetArrangement(engine::Ref<ui::Sprite> sprite, Arrangement arrangement, int offset);
    static void SetArrangement(engine::Ref<ui::TextureWidget> texture, Arrangement arrangement, int offset);
    // Centres between the four offset lines and takes their spans as its size.
    static void SetArrangement(engine::Ref<ui::Sprite> sprite, int leftOffset, int rightOffset, int topOffset,
                               int bottomOffset);
    static void SetArrangement(engine::Ref<ui::TextureWidget> texture, int leftOffset, int rightOffset,
                               int topOffset, int bottomOffset);
    // Centres between the lines and clips its panel to their spans.
    static void SetArrangement(engine::Ref<ui::ScrollView> scrollView, int leftOffset, int rightOffset,
                               int topOffset, int bottomOffset);
    // The same for a soft-clipping panel; any other panel is left alone.
    static void SetArrangement(engine::Ref<ui::Panel> panel, int leftOffset, int rightOffset, int topOffset,
                               int bottomOffset);
};

// Numbers the drawing depths of the widgets below its object.
class WikloWidgetHelper : public engine::Behaviour {
public:
    int widgetStart = 0;

    // Every active widget here and below, depth first (this object first),
    // gets widgetStart + its position.
    void AutoSetWidget();
};

}  // namespace game
