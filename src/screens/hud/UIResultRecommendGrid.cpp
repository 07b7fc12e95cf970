/*
 * Places the children of the recommendation list and then moves them all by one offset so that the
 * chosen pivot lands on the origin. Layout walks the children, asks PlaceOf for each position and
 * remembers the largest indexes reached; PivotShift turns those indexes into the offset. Both
 * methods contain the same formula for the slots below the advert, so a change to one has to be
 * made in the other.
 */
#include "screens/hud/UIResultRecommendGrid.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Mathf.h"
#include "engine/ui/Spring.h"

// The grid's own fields are members of its base, so they go through accessors.
#define RECOMMEND_GRID_FIELD(Type, name)                                          \
    type.template Field<Type>(                                                    \
        #name, [](const game::UIResultRecommendGrid& grid) { return grid.name; }, \
        [](game::UIResultRecommendGrid& grid, Type value) { grid.name = value; })

ENGINE_COMPONENT(game::UIResultRecommendGrid, "UIResultRecommendGrid") {
    RECOMMEND_GRID_FIELD(ui::Arrangement, arrangement);
    RECOMMEND_GRID_FIELD(float, cellWidth);
    RECOMMEND_GRID_FIELD(float, cellHeight);
    RECOMMEND_GRID_FIELD(int, maxPerLine);
    RECOMMEND_GRID_FIELD(ui::Sorting, sorting);
    RECOMMEND_GRID_FIELD(ui::Pivot, pivot);
    RECOMMEND_GRID_FIELD(bool, hideInactive);
    RECOMMEND_GRID_FIELD(bool, animateSmoothly);
    RECOMMEND_GRID_FIELD(bool, repositionNow);
    RECOMMEND_GRID_FIELD(bool, keepWithinPanel);
    type.Field("mHasNativeAd", &game::UIResultRecommendGrid::mHasNativeAd);
    type.Field("mNativeHeight", &game::UIResultRecommendGrid::mNativeHeight);
    type.Field("mInterval", &game::UIResultRecommendGrid::mInterval);
}
#undef RECOMMEND_GRID_FIELD

namespace game {

namespace {

float Blend(float from, float to, float t) {
    return from + (to - from) * t;
}

}  // namespace

engine::Vector3 UIResultRecommendGrid::PlaceOf(const engine::Transform& child, int x, int y) const {
    engine::Vector3 p = child.localPosition();
    switch (arrangement) {
        case ui::Arrangement::Horizontal:
            return {cellWidth * static_cast<float>(x), -cellHeight * static_cast<float>(y), p.z};
        // Snapping starts from the child's current position and ignores x and y. An axis whose
        // cell size is zero or negative keeps its value, which also avoids a division by zero.
        case ui::Arrangement::CellSnap:
            // Halves go to the even multiple.
            if (cellWidth > 0) p.x = engine::Mathf::Round(p.x / cellWidth) * cellWidth;
            if (cellHeight > 0) p.y = engine::Mathf::Round(p.y / cellHeight) * cellHeight;
            return p;
        case ui::Arrangement::Vertical:
            break;
    }
    // Here x counts down the column and y picks the column, the reverse of the horizontal case.
    const float column = cellWidth * static_cast<float>(y);
    if (!mHasNativeAd) return {column, -cellHeight * static_cast<float>(x), p.z};
    if (x == 0) return {column, -0.25f * mNativeHeight, p.z};
    // With cellHeight 100, mNativeHeight 350 and mInterval 10, x = 1 gives −230 − 0 − 87.5 =
    // −317.5 and x = 2 gives −417.5.
    return {column,
            -0.5f * (cellHeight + mNativeHeight + mInterval) - static_cast<float>(x - 1) * cellHeight -
                0.25f * mNativeHeight,
            p.z};
}

engine::Vector2 UIResultRecommendGrid::PivotShift(int maxX, int maxY) const {
    const engine::Vector2 po = ui::PivotOffset(pivot);
    const float lastX = static_cast<float>(maxX), lastY = static_cast<float>(maxY);
    if (arrangement == ui::Arrangement::Horizontal)
        return {Blend(0, lastX * cellWidth, po.x), Blend(-lastY * cellHeight, 0, po.y)};
    const float fx = Blend(0, lastY * cellWidth, po.x);
    if (!mHasNativeAd) return {fx, Blend(-lastX * cellHeight, 0, po.y)};
    // The first argument is PlaceOf's height for x = maxX. With the same sizes and maxX 2 it is
    // −100 − 230 − 87.5 = −417.5, so po.y = 0.5 gives a shift of −208.75.
    if (maxX > 0)
        return {fx, Blend((1 - lastX) * cellHeight - 0.5f * (cellHeight + mNativeHeight + mInterval) -
                              0.25f * mNativeHeight,
                          0, po.y)};
    return {fx, Blend(0, 0.25f * mNativeHeight, po.y)};
}

void UIResultRecommendGrid::Layout(std::vector<engine::Ref<engine::Transform>>& children) {
    repositionNow = false;
    int x = 0, y = 0, maxX = 0, maxY = 0;
    for (const auto& child : children) {
        MoveChild(*child, PlaceOf(*child, x, y));
        // The maximum is kept because x restarts on each line: five children with maxPerLine 3 end
        // at x = 2 after the last step, yet a full line also reached 2, and maxY is 1.
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
        if (++x >= maxPerLine && maxPerLine > 0) {
            x = 0;
            ++y;
        }
    }
    // Places are already measured from the top left corner, so this pivot needs no shift.
    if (pivot == ui::Pivot::TopLeft) return;
    const engine::Vector2 shift = PivotShift(maxX, maxY);
    const engine::Vector3 by(shift.x, shift.y, 0);
    auto& own = *transform();
    for (int i = 0; i < own.childCount(); ++i) {
        auto child = own.GetChild(i);
        // An enabled spring is still pulling its child towards target, so the target is shifted; a
        // shift of the position would be lost as the spring moves on.
        auto spring = child->gameObject()->GetComponent<ui::Spring>();
        if (spring && spring->enabled)
            spring->target = spring->target - by;
        else
            child->SetLocalPosition(child->localPosition() - by);
    }
}

}  // namespace game
