/*
 * Arranges the children of a transform, either in equal cells (Grid) or in columns and rows sized
 * to their content (Table). Both take their list from SortedChildren, compute places in the
 * parent's local space, and run onReposition once the layout is done. Start lays out once; after
 * that, setting repositionNow asks Update for another pass. Grid can hand the movement to Spring,
 * while Table sets positions directly.
 */
#include "engine/ui/Grid.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Spring.h"

#include "engine/ui/Toolkit.h"

namespace ui {

using engine::Ref;
using engine::Transform;
using engine::Vector3;

ENGINE_COMPONENT(ui::Grid, "ui::Grid") {
    type.Field("arrangement", &Grid::arrangement);
    type.Field("cellWidth", &Grid::cellWidth);
    type.Field("cellHeight", &Grid::cellHeight);
    type.Field("maxPerLine", &Grid::maxPerLine);
    type.Field("sorting", &Grid::sorting);
    type.Field("pivot", &Grid::pivot);
    type.Field("hideInactive", &Grid::hideInactive);
    type.Field("animateSmoothly", &Grid::animateSmoothly);
    type.Field("repositionNow", &Grid::repositionNow);
    type.Field("keepWithinPanel", &Grid::keepWithinPanel);
}
ENGINE_COMPONENT(ui::Table, "ui::Table") {
    type.Field("columns", &Table::columns);
    type.Field("direction", &Table::direction);
    type.Field("sorting", &Table::sorting);
    type.Field("hideInactive", &Table::hideInactive);
    type.Field("repositionNow", &Table::repositionNow);
    type.Field("padding", &Table::padding);
}

namespace {
constexpr float kGridSpringStrength = 15;
}

// Filtering looks at the child's own active flag, not at its parents', so a layout under a hidden
// parent still finds its children. The sorts are stable: children with equal keys keep their
// sibling order.
std::vector<Ref<Transform>> SortedChildren(const Transform& parent, bool hideInactive, Sorting sorting) {
    std::vector<Ref<Transform>> list;
    for (int i = 0; i < parent.childCount(); ++i) {
        auto child = parent.GetChild(i);
        if (hideInactive && !child->gameObject()->activeSelf()) continue;
        list.push_back(child);
    }
    switch (sorting) {
        case Sorting::Alphabetic:
            std::stable_sort(list.begin(), list.end(), [](const Ref<Transform>& a, const Ref<Transform>& b) {
                return a->gameObject()->name < b->gameObject()->name;
            });
            break;
        case Sorting::Horizontal:
            std::stable_sort(list.begin(), list.end(), [](const Ref<Transform>& a, const Ref<Transform>& b) {
                return a->localPosition().x < b->localPosition().x;
            });
            break;
        case Sorting::Vertical:
            std::stable_sort(list.begin(), list.end(), [](const Ref<Transform>& a, const Ref<Transform>& b) {
                // Greater y first, as y points up here and the list should run from top to bottom.
                return a->localPosition().y > b->localPosition().y;
            });
            break;
        case Sorting::None:
            break;
    }
    return list;
}

std::vector<Ref<Transform>> Grid::GetChildList() {
    return SortedChildren(*transform(), hideInactive, sorting);
}

// The order counts: the scroll view is restricted after the children have been given their new
// places, and callbacks run last, after both.
void Grid::Reposition() {
    auto children = GetChildList();
    Layout(children);
    if (keepWithinPanel)
        if (auto view = gameObject()->GetComponentInParent<ScrollView>()) view->RestrictWithinBounds(true);
    onReposition.Execute();
}

void Grid::Start() {
    // The first layout is immediate, smooth or not.
    bool smooth = animateSmoothly;
    // Makes MoveChild set positions directly for this one pass. The flag also reads false inside
    // the onReposition callbacks and gets its earlier value back afterwards.
    animateSmoothly = false;
    Reposition();
    animateSmoothly = smooth;
}

void Grid::Update() {
    if (!repositionNow) return;
    // Cleared before the layout, so a callback that sets it again gets another pass in the next
    // Update instead of having its request wiped.
    repositionNow = false;
    Reposition();
}

void Grid::MoveChild(Transform& child, Vector3 position) {
    if (animateSmoothly) {
        Spring::Begin(child.gameObject(), position, kGridSpringStrength);
        return;
    }
    // A spring left from an earlier smooth move would go on pulling the child towards its old
    // target, so it is switched off before the position is set.
    if (auto spring = child.gameObject()->GetComponent<Spring>()) spring->enabled = false;
    child.SetLocalPosition(position);
}

// Works in two passes, because the pivot shift needs the size of the whole block, known only after
// the last child. x counts places within a line and y counts lines, whichever way the lines run.
void Grid::Layout(std::vector<Ref<Transform>>& children) {
    std::vector<Vector3> positions;
    int x = 0, y = 0;
    float width = 0, height = 0;
    for (const auto& child : children) {
        Vector3 p = child->localPosition();
        // Each axis snaps by itself, and a cell size of 0 or less leaves that axis alone, which
        // also avoids dividing by zero. With cellWidth 200, x 310 is 1.55 cells, rounds to 2 and
        // becomes 400.
        if (arrangement == Arrangement::CellSnap) {
            // Halves go to the even multiple.
            if (cellWidth > 0) p.x = engine::Mathf::Round(p.x / cellWidth) * cellWidth;
            if (cellHeight > 0) p.y = engine::Mathf::Round(p.y / cellHeight) * cellHeight;
        } else if (arrangement == Arrangement::Horizontal) {
            // With 200 x 200 cells and maxPerLine 3, the fourth child has x = 0 and y = 1: it
            // lands at (0, -200) here and at (200, 0) in the vertical case below. Its z is kept.
            p = Vector3(cellWidth * float(x), -cellHeight * float(y), p.z);
        } else {
            p = Vector3(cellWidth * float(y), -cellHeight * float(x), p.z);
        }
        width = std::max(width, p.x);
        height = std::max(height, -p.y);
        positions.push_back(p);
        // With maxPerLine 0 the line never wraps and y stays 0.
        if (++x >= maxPerLine && maxPerLine > 0) {
            x = 0;
            ++y;
        }
    }
    // Snapped children stay around their own places, so the pivot has no effect on them.
    if (arrangement == Arrangement::CellSnap) {
        for (size_t i = 0; i < children.size(); ++i) MoveChild(*children[i], positions[i]);
        return;
    }
    // Cell centres span [0, width] x [-height, 0]; the pivot picks the point
    // of that block that sits at the grid's origin.
    engine::Vector2 po = PivotOffset(pivot);
    // For a block 400 wide and 200 high and an offset of (0.5, 0.5), fx is 200 and fy is -100. The
    // first cell moves to (-200, 100) and the opposite corner to (200, -100), centring the block
    // on the origin.
    float fx = width * po.x, fy = -height * (1 - po.y);
    for (size_t i = 0; i < children.size(); ++i) {
        Vector3 p = positions[i];
        MoveChild(*children[i], Vector3(p.x - fx, p.y - fy, p.z));
    }
}

std::vector<Ref<Transform>> Table::GetChildList() {
    return SortedChildren(*transform(), hideInactive, sorting);
}

void Table::Start() {
    Reposition();
}

void Table::Update() {
    if (!repositionNow) return;
    repositionNow = false;
    Reposition();
}

// The first pass measures every child to find column widths and row heights; the second places
// them. They can't be merged, since a later child may still widen a column that earlier ones
// depend on.
void Table::Reposition() {
    auto children = GetChildList();
    size_t n = children.size();
    std::vector<engine::Bounds> boxes(n);
    std::vector<float> colWidth, rowHeight;
    // Gives column, then row: with 3 columns, child 4 is in column 1, row 1. With 0 columns, each
    // child gets its own column in row 0.
    auto cellOf = [&](size_t i) {
        return columns > 0 ? std::pair<size_t, size_t>(i % size_t(columns), i / size_t(columns))
                           : std::pair<size_t, size_t>(i, 0);
    };
    for (size_t i = 0; i < n; ++i) {
        const Transform& child = *children[i];
        engine::Bounds b = CalculateRelativeWidgetBounds(child, child);
        Vector3 s = child.localScale();
        // The bounds are measured in the child's own space, so its scale is applied here to bring
        // them to the parent's units. A negative scale mirrors the center, but the extents must
        // stay positive to serve as sizes.
        b.center = Vector3::Scale(b.center, s);
        b.extents = Vector3(engine::Mathf::Abs(b.extents.x * s.x), engine::Mathf::Abs(b.extents.y * s.y), 0);
        boxes[i] = b;
        auto [c, r] = cellOf(i);
        if (colWidth.size() <= c) colWidth.resize(c + 1, 0);
        if (rowHeight.size() <= r) rowHeight.resize(r + 1, 0);
        colWidth[c] = std::max(colWidth[c], b.size().x);
        rowHeight[r] = std::max(rowHeight[r], b.size().y);
    }
    for (size_t i = 0; i < n; ++i) {
        auto [c, r] = cellOf(i);
        float xOffset = padding.x, yOffset = padding.y;
        // Every cell has padding on both sides. With padding.x 5 and columns 100 and 60 wide,
        // content starts at 5, 115 and 185.
        for (size_t k = 0; k < c; ++k) xOffset += colWidth[k] + 2 * padding.x;
        for (size_t k = 0; k < r; ++k) yOffset += rowHeight[k] + 2 * padding.y;
        const engine::Bounds& b = boxes[i];
        float z = children[i]->localPosition().z;
        // Lines up the content's edge rather than the child's origin: its top sits at -yOffset
        // going down, its bottom at yOffset going up. Children whose origins lie at different
        // points of their content therefore still align.
        float y = direction == TableDirection::Down ? -yOffset - b.max().y : yOffset - b.min().y;
        // Horizontally the left edges line up: an offset of 115 and a b.min().x of -30 put the
        // origin at 145.
        children[i]->SetLocalPosition({xOffset - b.min().x, y, z});
    }
    onReposition.Execute();
}

namespace {
// The lambda registers the enum names during static initialisation; it returns a value only
// because a constant needs an initialiser.
[[maybe_unused]] const bool kGridEnumNames = [] {
    engine::EnumNames::Register<Arrangement>({{"Horizontal", Arrangement::Horizontal},
                                              {"Vertical", Arrangement::Vertical},
                                              {"CellSnap", Arrangement::CellSnap}});
    engine::EnumNames::Register<Sorting>({{"None", Sorting::None},
                                          {"Alphabetic", Sorting::Alphabetic},
                                          {"Horizontal", Sorting::Horizontal},
                                          {"Vertical", Sorting::Vertical}});
    engine::EnumNames::Register<TableDirection>({{"Down", TableDirection::Down}, {"Up", TableDirection::Up}});
    return true;
}();
}  // namespace

// Referencing this empty function keeps the file's component and enum registrations in a
// static-library link.
void detail::LinkGrid() {}

}  // namespace ui
