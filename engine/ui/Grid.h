#pragma once
// Layouts of a transform's children. A Grid puts them in cells of
// cellWidth x cellHeight, maxPerLine to a line (0: one line), rightwards then
// down (Horizontal) or downwards then right (Vertical), the block placed by
// its pivot; a Table puts them in `columns` columns (0: one row), each column
// as wide as its widest child and each row as tall as its tallest, with
// `padding` around every cell. Both skip inactive children when
// hideInactive, order them by `sorting` (or an overridden Layout), lay out in
// Start, and again in the Update after repositionNow is set. With
// animateSmoothly children move by Spring (real time), else at once.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/ui/Callbacks.h"
#include "engine/ui/Widget.h"

namespace ui {

// CellSnap keeps each child where it is, snapped to the nearest cell.
enum class Arrangement { Horizontal, Vertical, CellSnap };
enum class Sorting { None, Alphabetic, Horizontal, Vertical };

class Grid : public engine::Behaviour {
public:
    Arrangement arrangement = Arrangement::Horizontal;
    float cellWidth = 200, cellHeight = 200;
    int maxPerLine = 0;
    Sorting sorting = Sorting::None;
    Pivot pivot = Pivot::TopLeft;
    bool hideInactive = false;
    bool animateSmoothly = false;
    bool repositionNow = false;
    // After each layout, moves the scroll view above back within its panel.
    bool keepWithinPanel = false;
    Callbacks onReposition;

    // The children in layout order.
    std::vector<engine::Ref<engine::Transform>> GetChildList();
    void Reposition();

    void Start() override;
    void Update() override;

protected:
    // Places the children (already sorted); the default is the cell layout.
    virtual void Layout(std::vector<engine::Ref<engine::Transform>>& children);
    void MoveChild(engine::Transform& child, engine::Vector3 position);
};

enum class TableDirection { Down, Up };

class Table : public engine::Behaviour {
public:
    int columns = 0;
    TableDirection direction = TableDirection::Down;
    Sorting sorting = Sorting::None;
    bool hideInactive = true;
    bool repositionNow = false;
    engine::Vector2 padding;
    Callbacks onReposition;

    std::vector<engine::Ref<engine::Transform>> GetChildList();
    void Reposition();

    void Start() override;
    void Update() override;
};

// Children of the transform (active ones only when hideInactive), sorted.
std::vector<engine::Ref<engine::Transform>> SortedChildren(const engine::Transform& parent, bool hideInactive,
                                                           Sorting sorting);

}  // namespace ui
