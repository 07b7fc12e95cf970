/*
 * Tests the components that place others: screen anchors, grids, tables, springs and scroll views.
 * Most expected positions come from plain arithmetic on cell sizes, padding or the visible part of
 * the design frame, with y growing upwards, so later rows have smaller y. LayoutTest supplies
 * helpers to build a grid and read its children back, and ScrollTest adds a clipped view with a
 * column of items and a scripted drag. Layouts asked for with Reposition act at once, while
 * anchors, springs and momentum need frames to run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScreenAnchor.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Spring.h"

namespace {

using engine::Vector3;
using uitest::UiFixture;

class LayoutTest : public UiFixture {
protected:
    // The children are named c0, c1 and so on and are added in that order, which is the order
    // Positions reads them in.
    engine::Ref<ui::Grid> MakeGrid(int children) {
        auto grid = tree.Add<ui::Grid>("Grid");
        for (int i = 0; i < children; ++i) tree.Add("Grid/c" + std::to_string(i));
        return grid;
    }
    // Gives the local positions in child order, so that one comparison covers a whole layout.
    static std::vector<Vector3> Positions(const engine::Transform& parent) {
        std::vector<Vector3> out;
        for (int i = 0; i < parent.childCount(); ++i) out.push_back(parent.GetChild(i)->localPosition());
        return out;
    }
};

TEST_F(LayoutTest, ScreenAnchorsKeepToTheirSideOfAnyScreenShape) {
    auto panel = AddPanel("Screen", 0);
    // The 432 x 960 screen shows 720 design pixels in its width, so 0.6 screen pixels each, and
    // 960 / 0.6 = 1600 in its height. That is 320 more than the frame's 1280, or 160 at either
    // end: a top anchor goes from 580 to 740, a bottom one to 420. The other screens are no taller
    // than the frame in design pixels, so nothing moves there.
    struct Case {
        int width, height;  // the screen, in pixels
        ui::ScreenSide side;
        Vector3 expected;  // from (100, 580) in the design frame
    } cases[] = {
        {720, 1280, ui::ScreenSide::Top, {100, 580, 0}},         // the design frame itself
        {432, 960, ui::ScreenSide::Top, {100, 740, 0}},          // 720 x 1600 visible
        {432, 960, ui::ScreenSide::BottomLeft, {100, 420, 0}},   // no wider: only down
        {1280, 720, ui::ScreenSide::TopRight, {100, 580, 0}},    // the UI's column: 720 x 1280
        {768, 1024, ui::ScreenSide::BottomLeft, {100, 580, 0}},  // a column on a tablet too
        {1280, 720, ui::ScreenSide::Center, {100, 580, 0}},
    };
    for (const auto& c : cases) {
        engine::Screen::SetResolution(c.width, c.height, false);
        // The root has to know the new screen before the sprite is placed under it.
        root->UpdateScale();
        // Each case gets a sprite of its own, which starts from the design position and carries no
        // offset from the screen before.
        auto sprite = AddSprite("bar", panel->transform(), 0, {100, 580, 0}, 720, 100, false);
        auto anchor = sprite->gameObject()->AddComponent<ui::ScreenAnchor>();
        anchor->side = c.side;
        // Positions pass through the root's scale and back, so they are compared with a small
        // tolerance.
        auto near = [](Vector3 a, Vector3 b) { return (a - b).magnitude() < 0.01f; };
        tree.Frame();
        EXPECT_PRED2(near, sprite->transform()->localPosition(), c.expected) << c.width << "x" << c.height;
        // A tween or the screen's code that puts it back in the design frame
        // is followed, and the move made again; a stretch fills the width.
        sprite->transform()->SetLocalPosition({100, 580, 0});
        anchor->stretch = ui::Stretch::Horizontal;
        anchor->margin = 30;
        tree.Frame();
        EXPECT_PRED2(near, sprite->transform()->localPosition(), c.expected);
        // The width is the visible design width, rounded, plus the margin: 720 + 30 on the narrow
        // screen, 2276 + 30 on the 1280 x 720 one. The stretch thus goes beyond the UI's column,
        // while a horizontal one leaves the height alone.
        EXPECT_EQ(sprite->width(), engine::Mathf::RoundToInt(ui::VisibleDesignSize().x) + 30);
        EXPECT_EQ(sprite->height(), 100);
        engine::Destroy(sprite->gameObject());
        tree.Frame();
    }
}

// The anchor places its object only when something it reads changed: each
// change below must reach the object, and a frame with none writes nothing.
TEST_F(LayoutTest, AnAnchoredObjectFollowsEachChangeOfTheWindowItsParentsAndItsSettings) {
    auto panel = AddPanel("Screen", 0);
    // An object between panel and sprite, so that a parent's scale can be changed without touching
    // the panel.
    auto holder = engine::GameObject::Create("holder", panel->transform());
    auto sprite = AddSprite("bar", holder->transform(), 0, {100, 580, 0}, 720, 100, true);
    auto anchor = sprite->gameObject()->AddComponent<ui::ScreenAnchor>();
    anchor->side = ui::ScreenSide::Top;
    anchor->stretch = ui::Stretch::Horizontal;
    auto y = [&] { return sprite->transform()->localPosition().y; };
    auto near = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) tree.Frame();
    };
    frames(2);
    EXPECT_PRED2(near, y(), 580);
    // The first two frames let the anchor settle. From this reading on, a write to the transform
    // would count as a change, even one that sets the same place again.
    const std::uint64_t steady = engine::Transform::TakeReading();
    frames(3);
    EXPECT_TRUE(sprite->transform()->UnchangedSince(steady));

    engine::Screen::SetResolution(432, 960, false);  // 720 x 1600 visible: 160 higher
    frames(2);
    EXPECT_PRED2(near, y(), 740);
    EXPECT_EQ(sprite->width(), 720);
    holder->transform()->SetLocalScale({2, 2, 2});  // a design pixel is half a pixel of the parent
    frames(1);
    // The design position 580 stays in the parent's units, but the shift of 160 design pixels is
    // only 80 of them: 580 + 80 = 660. The width is halved in the same way, from 720 to 360.
    EXPECT_PRED2(near, y(), 660);
    EXPECT_EQ(sprite->width(), 360);
    holder->transform()->SetLocalScale({1, 1, 1});
    // The local y at this moment is 660, a result of the anchor's own work. It must still start
    // from 580 to reach 580 + 160 = 740 under the new parent.
    sprite->transform()->SetParent(panel->transform(), false);
    frames(1);
    EXPECT_PRED2(near, y(), 740);
    anchor->side = ui::ScreenSide::Bottom;
    anchor->margin = 40;
    frames(1);
    // Now the extra height is taken off, 580 - 160 = 420, and the new margin gives a width of 720
    // + 40.
    EXPECT_PRED2(near, y(), 420);
    EXPECT_EQ(sprite->width(), 760);
    sprite->SetWidth(300);  // the screen's code resizes it: the stretch holds
    frames(1);
    EXPECT_EQ(sprite->width(), 760);
    // The collider has to follow the stretched width, or taps near the ends of the bar would miss
    // it.
    EXPECT_EQ(sprite->gameObject()->GetComponent<engine::BoxCollider>()->size.x, 760);
    engine::Screen::SetResolution(1280, 720, false);  // 2275.6 x 1280 visible, no taller
    frames(2);
    // With no extra height the anchor goes back to the design position, although it had moved
    // several times in between.
    EXPECT_PRED2(near, y(), 580);
    EXPECT_EQ(sprite->width(), engine::Mathf::RoundToInt(ui::VisibleDesignSize().x) + 40);
}

TEST_F(LayoutTest, GridLaysOutCellsByArrangementLineLengthAndPivot) {
    // Cells are 10 x 20. With two per line the third child opens a new row, or a new column when
    // the grid runs vertically; 0 sets no limit. The pivot then shifts the whole block: three
    // cells in a row span 20 between first and last, so Center moves them by -10. BottomRight
    // moves the 2 x 2 block by (-10, 20), which takes (0, 0) to (-10, 20).
    struct Case {
        ui::Arrangement arrangement;
        int maxPerLine;
        ui::Pivot pivot;
        std::vector<Vector3> expected;
    } cases[] = {
        {ui::Arrangement::Horizontal, 2, ui::Pivot::TopLeft, {{0, 0, 0}, {10, 0, 0}, {0, -20, 0}}},
        {ui::Arrangement::Vertical, 2, ui::Pivot::TopLeft, {{0, 0, 0}, {0, -20, 0}, {10, 0, 0}}},
        {ui::Arrangement::Horizontal, 0, ui::Pivot::TopLeft, {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}},
        {ui::Arrangement::Horizontal, 0, ui::Pivot::Center, {{-10, 0, 0}, {0, 0, 0}, {10, 0, 0}}},
        {ui::Arrangement::Horizontal, 2, ui::Pivot::BottomRight, {{-10, 20, 0}, {0, 20, 0}, {-10, 0, 0}}},
    };
    for (const auto& c : cases) {
        auto grid = MakeGrid(3);
        grid->arrangement = c.arrangement;
        grid->maxPerLine = c.maxPerLine;
        grid->pivot = c.pivot;
        grid->cellWidth = 10;
        grid->cellHeight = 20;
        grid->Reposition();
        EXPECT_EQ(Positions(*grid->transform()), c.expected) << int(c.pivot) << " " << c.maxPerLine;
        engine::Destroy(grid->gameObject());
    }
}

TEST_F(LayoutTest, CellSnapRoundsEachChildToTheNearestCellHalvesToEven) {
    auto grid = MakeGrid(3);
    grid->arrangement = ui::Arrangement::CellSnap;
    grid->cellWidth = 10;
    grid->cellHeight = 20;
    // In cells, the x values are 1.4, 1.5 and 2.5, which round to 1, 2 and 2; the y values 1.55,
    // -0.5 and 2.5 round to 2, 0 and 2. Multiplied by 10 and 20 they give the expected positions.
    // The z of 2 is kept.
    Vector3 start[] = {{14, 31, 2}, {15, -10, 0}, {25, 50, 0}};
    for (int i = 0; i < 3; ++i) grid->transform()->GetChild(i)->SetLocalPosition(start[i]);
    grid->Reposition();
    EXPECT_EQ(Positions(*grid->transform()), (std::vector<Vector3>{{10, 40, 2}, {20, 0, 0}, {20, 40, 0}}));
}

TEST_F(LayoutTest, GridSortsSkipsHiddenChildrenAndRepositionsInTheNextUpdate) {
    auto grid = tree.Add<ui::Grid>("Grid");
    tree.Add("Grid/b");
    tree.Add("Grid/hidden", {.active = false});
    tree.Add("Grid/a");
    grid->cellWidth = 10;
    grid->sorting = ui::Sorting::Alphabetic;
    grid->hideInactive = true;
    tree.Frame();  // Start lays out
    EXPECT_EQ(tree["Grid/a"]->transform()->localPosition().x, 0);
    // The child b was added first but sorts after a. The inactive one takes no cell, or it would
    // leave a gap.
    EXPECT_EQ(tree["Grid/b"]->transform()->localPosition().x, 10);
    tree["Grid/hidden"]->SetActive(true);
    // "0" sorts before "a", so once this child is shown it takes the first cell and moves a to 10.
    tree["Grid/hidden"]->name = "0";
    grid->repositionNow = true;
    // Setting the flag moves nothing by itself. The next update lays out and clears it.
    EXPECT_EQ(tree["Grid/a"]->transform()->localPosition().x, 0);
    tree.Frame();
    EXPECT_FALSE(grid->repositionNow);
    EXPECT_EQ(tree["Grid/a"]->transform()->localPosition().x, 10);
}

// A layout that stacks children diagonally: subclasses replace the cells.
struct DiagonalGrid : ui::Grid {
    // Only the placing is replaced: Reposition still collects the children and hands them over, so
    // child 1 ends at (1, 1).
    void Layout(std::vector<engine::Ref<engine::Transform>>& children) override {
        for (size_t i = 0; i < children.size(); ++i) MoveChild(*children[i], {float(i), float(i), 0});
    }
};

TEST_F(LayoutTest, SmoothRepositionSpringsInRealTimeAndLayoutCanBeReplaced) {
    auto grid = MakeGrid(2);
    grid->cellWidth = 100;
    grid->animateSmoothly = true;
    // With smooth moves Reposition only sets the springs going, and the frames below do the
    // moving.
    grid->Reposition();
    auto second = grid->transform()->GetChild(1);
    EXPECT_EQ(second->localPosition().x, 0);  // not there yet
    engine::Time::setScale(0);                // springs ignore the time scale
    tree.Frames(120);
    engine::Time::setScale(1);
    // An exact comparison works because the spring ends on its target and does not just come
    // close. It then switches itself off.
    EXPECT_EQ(second->localPosition().x, 100);
    EXPECT_FALSE(second->gameObject()->GetComponent<ui::Spring>()->enabled);

    auto diagonal = tree.Add<DiagonalGrid>("Diagonal");
    tree.Add("Diagonal/x");
    tree.Add("Diagonal/y");
    diagonal->Reposition();
    EXPECT_EQ(tree["Diagonal/y"]->transform()->localPosition(), Vector3(1, 1, 0));
}

TEST_F(LayoutTest, TableRowsAreAsTallAsTheirTallestChildPlusPadding) {
    auto panel = AddPanel("P", 0);
    auto table = panel->gameObject()->AddComponent<ui::Table>();
    table->columns = 2;
    table->padding = {5, 2};
    int sizes[][2] = {{40, 10}, {20, 30}, {60, 10}};
    for (int i = 0; i < 3; ++i) {
        auto s =
            AddSprite("c" + std::to_string(i), panel->transform(), 0, {}, sizes[i][0], sizes[i][1], false);
        // With this pivot a child's position is its top left corner, so the expected numbers need
        // no half sizes.
        s->pivot = ui::Pivot::TopLeft;
    }
    // The second column starts at 5 + 60 + 5 + 5 = 75: padding, column width, padding, and the
    // cell's own padding. The second row starts at -(2 + 30 + 2 + 2) = -36 in the same way.
    table->Reposition();
    // Column widths 60 and 20, row heights 30 and 10; every cell has 5 x 2 padding around it.
    EXPECT_EQ(Positions(*panel->transform()), (std::vector<Vector3>{{5, -2, 0}, {75, -2, 0}, {5, -36, 0}}));
}

class ScrollTest : public LayoutTest {
protected:
    // A vertical view 200 high showing items of 100 from y 0 downwards.
    void Build(int items, ui::DragEffect effect = ui::DragEffect::MomentumAndSpring) {
        panel = AddPanel("View", 1);
        panel->clipping = ui::Clipping::SoftClip;
        // Centre -100 and height 200 show y 0 down to -200, two items at a time.
        panel->baseClipRegion = {0, -100, 300, 200};
        view = panel->gameObject()->AddComponent<ui::ScrollView>();
        view->dragEffect = effect;
        for (int i = 0; i < items; ++i) {
            auto item = AddSprite("item" + std::to_string(i), panel->transform(), 0, {0, -50.0f - 100 * i, 0},
                                  300, 100);
            // The touch lands on an item and not on the view, so each item needs this component to
            // pass its drags on.
            item->gameObject()->AddComponent<ui::DragScrollView>();
        }
    }
    // Presses at y -50, which is in the first item while the view is unscrolled, and moves by dy
    // in a single step. The distance has to be more than the touch threshold of 40 to count as a
    // drag.
    void Drag(float dy) {
        engine::InputFeed::TouchDown(0, Screen(0, -50));
        tree.Frame();
        engine::InputFeed::TouchMove(0, Screen(0, -50 + dy));
        tree.Frame();
        engine::InputFeed::TouchUp(0, Screen(0, -50 + dy));
        tree.Frame();
    }
    // Scrolling moves the content by some amount and the clip offset by the opposite one, which
    // keeps the visible window in place on the screen. The sum must therefore not change.
    float offsetSum() const { return view->transform()->localPosition().y + panel->clipOffset.y; }

    engine::Ref<ui::Panel> panel;
    engine::Ref<ui::ScrollView> view;
};

TEST_F(ScrollTest, MovesKeepPositionPlusClipOffsetConstant) {
    Build(5);
    float before = offsetSum();
    // The moves go up, down and far, and the sum is checked after each one.
    for (float d : {30.0f, -12.5f, 200.0f}) {
        view->MoveRelative({0, d, 0});
        EXPECT_FLOAT_EQ(offsetSum(), before);
    }
    view->ResetPosition();
    EXPECT_FLOAT_EQ(view->transform()->localPosition().y, 0);
    EXPECT_FLOAT_EQ(panel->clipOffset.y, 0);
}

TEST_F(ScrollTest, AbsoluteMovesAreWorldUnitsAndGridsCanKeepTheViewFilled) {
    Build(5);
    // One design pixel is 2/1280 world units under the root.
    view->MoveAbsolute({0, 100 * 2.0f / 1280, 0});
    EXPECT_NEAR(view->transform()->localPosition().y, 100, 1e-3);
    EXPECT_NEAR(offsetSum(), 0, 1e-3);

    // The grid has no children of its own, so only the keeping within the panel can move anything
    // here. It acts inside Reposition, without a frame.
    auto grid = engine::GameObject::Create("Items", panel->transform())->AddComponent<ui::Grid>();
    grid->keepWithinPanel = true;
    view->MoveRelative({0, -500, 0});  // far past the top
    grid->Reposition();
    EXPECT_FLOAT_EQ(view->transform()->localPosition().y, 0);
}

TEST_F(ScrollTest, DraggingPastTheEndSpringsBackAndReportsTheStopOnce) {
    Build(5);
    int stops = 0;
    view->onStoppedMoving.Add([&] { ++stops; });
    Drag(-200);  // pulls the top of the content down, past the view's top
    // Right after the release the content is still too low: with this effect it springs back over
    // time and does not jump.
    EXPECT_LT(view->transform()->localPosition().y, 0);
    engine::Time::setScale(0);  // the spring runs in real time
    tree.Frames(120);
    engine::Time::setScale(1);
    EXPECT_FLOAT_EQ(view->transform()->localPosition().y, 0);
    EXPECT_FLOAT_EQ(offsetSum(), 0);
    // The drag and the spring after it make one movement, so the stop is reported once.
    EXPECT_EQ(stops, 1);
}

TEST_F(ScrollTest, MomentumCarriesOnWithinTheContentAndStops) {
    Build(10);
    int stops = 0;
    view->onStoppedMoving.Add([&] { ++stops; });
    Drag(100);
    // The position at release is the mark that the content must go beyond by momentum alone, with
    // no touch down.
    float released = view->transform()->localPosition().y;
    EXPECT_GT(released, 0);
    tree.Frames(5);
    EXPECT_GT(view->transform()->localPosition().y, released);
    tree.Frames(300);
    EXPECT_EQ(stops, 1);
    // Whatever it did, the content still covers the view.
    EXPECT_EQ(view->ConstrainOffset(), Vector3());
}

TEST_F(ScrollTest, ContentThatFitsIgnoresDragsWhenAsked) {
    // One item of 100 in a view of 200 leaves nothing to scroll.
    Build(1, ui::DragEffect::None);
    view->disableDragIfFits = true;
    Drag(100);
    EXPECT_FLOAT_EQ(view->transform()->localPosition().y, 0);
    view->disableDragIfFits = false;
    // The view does move this time, but its effect is None, so no spring is left to bring it back
    // in later frames.
    Drag(100);  // without a spring it snaps back at release
    EXPECT_FLOAT_EQ(view->transform()->localPosition().y, 0);
}

TEST_F(ScrollTest, CenterOnChildSpringsTheNearestChildToTheCentre) {
    Build(6);
    auto center = panel->gameObject()->AddComponent<ui::CenterOnChild>();
    int finished = 0;
    center->onFinished.Add([&] { ++finished; });
    // After the drag the centres of items 1, 2 and 3 lie at 30, -70 and -170. Their distances from
    // -100 are 130, 30 and 70, so item2 is nearest.
    Drag(180);  // item2 (centre -250) ends nearest the view's centre (-100)
    tree.Frames(180);
    ASSERT_TRUE(center->centeredObject());
    EXPECT_EQ(center->centeredObject()->name, "item2");
    // The view rests where item2's centre meets its own: -250 + 150 = -100.
    EXPECT_NEAR(view->transform()->localPosition().y, 150, 0.1);
    EXPECT_EQ(finished, 1);
}

}  // namespace
