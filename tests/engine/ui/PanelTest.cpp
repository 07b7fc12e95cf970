/*
 * Checks how panels and widgets turn into an ordered list of draw calls, and how design
 * coordinates relate to screen and world. Each test builds a small tree under the fixture's root
 * and reads the results without running a frame, so a change has to show at the next query.
 * CollectDrawList gives the order over several panels, and drawCalls gives one panel's share of
 * it. The numbers rest on the 720 x 1280 screen, where the root scales a design pixel to 2/1280.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Collect.h"
#include "engine/ui/Label.h"

namespace {

using engine::Vector3;
using uitest::UiFixture;

using PanelTest = UiFixture;

TEST_F(PanelTest, DrawListOrdersPanelsByDepthThenWidgetsByDepthThenTreeOrder) {
    auto back = AddPanel("Back", 5);
    auto front = AddPanel("Front", 10);
    auto tie = AddPanel("Tie", 5);  // same depth as Back, made later: drawn after it
    // Sprites are made out of draw order: f0 comes first here yet is drawn last, because panel
    // depth 10 comes after 5. t0 has depth -3 and still follows Back's sprites, since widget depth
    // counts only inside one panel.
    AddSprite("f0", front->transform(), 0, {}, 10, 10, false);
    AddSprite("b2", back->transform(), 2, {}, 10, 10, false);
    AddSprite("b1", back->transform(), 1, {}, 10, 10, false);
    AddSprite("b1late", back->transform(), 1, {}, 10, 10, false);
    AddSprite("t0", tie->transform(), -3, {}, 10, 10, false);
    auto hidden = AddSprite("off", back->transform(), 0, {}, 10, 10, false);
    hidden->gameObject()->SetActive(false);

    std::string order;
    for (const auto& call : ui::CollectDrawList()) order += call.widget->gameObject()->name + " ";
    EXPECT_EQ(order, "b1 b1late b2 t0 f0 ");
    EXPECT_EQ(back->drawCalls().size(), 3u);

    // Render queues count along the whole draw list, across panels.
    const auto queueOf = [](const char* name) {
        return ui::RenderQueueOf(*engine::GameObject::Find(name)->GetComponent<ui::Widget>());
    };
    EXPECT_EQ(queueOf("b1"), ui::StartingRenderQueue);
    // Back's three sprites take offsets 0 to 2, so t0 gets 3 and f0 gets 4.
    EXPECT_EQ(queueOf("t0"), ui::StartingRenderQueue + 3);
    EXPECT_EQ(queueOf("f0"), ui::StartingRenderQueue + 4);
    EXPECT_EQ(ui::RenderQueueOf(*hidden), std::nullopt);
}

TEST_F(PanelTest, DrawListTakesEachWidgetFromItsNearestPanelInThePresentTreeOrder) {
    auto outer = AddPanel("Outer", 0);
    auto box = engine::GameObject::Create("Box", outer->transform());  // no panel of its own
    AddSprite("first", box->transform(), 0, {}, 10, 10, false);
    auto second = AddSprite("second", box->transform(), 0, {}, 10, 10, false);
    auto inner = AddPanel("Inner", 1, box->transform());
    AddSprite("inner", inner->transform(), 0, {}, 10, 10, false);
    auto off = AddPanel("Off", 2, outer->transform());
    off->enabled = false;  // its widgets are not drawn, though a panel above them is
    AddSprite("underOff", off->transform(), 0, {}, 10, 10, false);
    AddSprite("noPanel", root->transform(), 0, {}, 10, 10, false);
    auto gone = AddSprite("gone", outer->transform(), 0, {}, 10, 10, false);
    // No frame runs before the list is read, so a destroyed object has to drop out at once.
    engine::Destroy(gone->gameObject());
    auto elsewhere = engine::GameObject::Create("Elsewhere");  // a second tree of its own
    elsewhere->AddComponent<ui::Panel>()->depth = -1;
    AddSprite("elsewhere", elsewhere->transform(), 0, {}, 10, 10, false);

    auto order = [] {
        std::string names;
        for (const auto& call : ui::CollectDrawList()) names += call.widget->gameObject()->name + " ";
        return names;
    };
    EXPECT_EQ(order(), "elsewhere first second inner ");
    // Both sprites have depth 0, so tree order alone decides between them, and the next collection
    // must see the move.
    second->transform()->SetAsFirstSibling();
    EXPECT_EQ(order(), "elsewhere second first inner ");
    EXPECT_EQ(outer->drawCalls().size(), 2u);
    EXPECT_EQ(inner->drawCalls().size(), 1u);
    EXPECT_TRUE(off->drawCalls().empty());
}

TEST_F(PanelTest, AlphaAndClipReachTheDrawCalls) {
    auto outer = AddPanel("Outer", 0);
    outer->alpha = 0.5f;
    auto inner = AddPanel("Inner", 1, outer->transform());
    inner->alpha = 0.5f;
    inner->clipping = ui::Clipping::SoftClip;
    // The region is a centre and a size, so by itself it spans x from -100 to 100; the clip offset
    // of 50 shifts that to -50 to 150.
    inner->baseClipRegion = {0, 0, 200, 100};
    inner->clipOffset = {50, 0};
    auto sprite = AddSprite("s", inner->transform(), 0, {}, 10, 10, false);
    sprite->SetAlpha(0.8f);

    auto calls = inner->drawCalls();
    ASSERT_EQ(calls.size(), 1u);
    // Alpha multiplies down the chain: 0.5 of Outer, 0.5 of Inner and 0.8 of the sprite give 0.2.
    EXPECT_FLOAT_EQ(calls[0].color.a, 0.2f);
    EXPECT_TRUE(calls[0].clipped);
    // The region in world units: design x from -50 to 150, y from -50 to 50, at 2/1280 per pixel.
    float k = 2.0f / 1280;
    // clipBox holds edges, not a size: x is the left one, z the right and w the top.
    EXPECT_NEAR(calls[0].clipBox.x, -50 * k, 1e-6);
    EXPECT_NEAR(calls[0].clipBox.z, 150 * k, 1e-6);
    EXPECT_NEAR(calls[0].clipBox.w, 50 * k, 1e-6);
    EXPECT_EQ(inner->viewSize(), engine::Vector2(200, 100));
    EXPECT_TRUE(inner->IsVisible(inner->transform()->TransformPoint({140, 0, 0})));
    EXPECT_FALSE(inner->IsVisible(inner->transform()->TransformPoint({-60, 0, 0})));
}

TEST_F(PanelTest, InitialDepthIsTheDepthAtTheFirstCall) {
    auto panel = AddPanel("P", 3);
    // This first call fixes the value, so it has to come before the depth is raised.
    EXPECT_EQ(panel->initialDepth(), 3);
    panel->depth = 10003;
    EXPECT_EQ(panel->initialDepth(), 3);
}

TEST_F(PanelTest, ActiveHeightFollowsTheScreenShape) {
    // A screen wider than the design's shape draws the UI in a column of
    // that shape in its middle: the UI camera's viewport.
    struct Case {
        int w, h, activeHeight;
        float columnX, columnWidth;  // viewport units
    } cases[] = {{720, 1280, 1280, 0, 1},
                 {1080, 1920, 1280, 0, 1},
                 {1080, 2340, 1560, 0, 1},
                 {768, 1024, 1280, 0.125f, 0.75f},
                 {1280, 720, 1280, 0.341797f, 0.316406f}};
    // On tall screens the width fills and the height grows: 720 * 2340 / 1080 = 1560. On wide ones
    // the height stays 1280 and the column narrows: 768 x 1024 has shape 0.75 against the design's
    // 0.5625, so the column is 0.5625 / 0.75 = 0.75 wide and starts at (1 - 0.75) / 2 = 0.125.
    for (const auto& c : cases) {
        engine::Screen::SetResolution(c.w, c.h, false);
        EXPECT_EQ(root->activeHeight(), c.activeHeight) << c.w << "x" << c.h;
        // activeHeight already answers for the new resolution, but the root's scale and the
        // camera's viewport are read after this call.
        root->UpdateScale();
        EXPECT_FLOAT_EQ(root->transform()->localScale().x, 2.0f / float(c.activeHeight));
        const engine::Rect column = root->uiCamera()->rect;
        EXPECT_NEAR(column.x, c.columnX, 1e-5f) << c.w << "x" << c.h;
        EXPECT_NEAR(column.width, c.columnWidth, 1e-5f) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(column.height, 1);
        // The whole design width shows, and no more.
        EXPECT_NEAR(ui::VisibleDesignSize().x, 720, 0.01f) << c.w << "x" << c.h;
    }
}

TEST_F(PanelTest, ConversionsBetweenScreenWorldAndLocal) {
    auto panel = AddPanel("P", 0);
    auto node = AddSprite("n", panel->transform(), 0, {100, -200, 0});
    auto camera = root->uiCamera();
    ASSERT_TRUE(camera);
    // Design (100, -200) counts from the centre pixel (360, 640), which gives (460, 440).
    Vector3 screen = ui::WorldToScreen(*camera, node->transform()->position());
    EXPECT_NEAR(screen.x, 460, 1e-3);
    EXPECT_NEAR(screen.y, 440, 1e-3);
    Vector3 world = ui::ScreenToWorld(*camera, {460, 440});
    EXPECT_NEAR(world.x, node->transform()->position().x, 1e-6);
    Vector3 local = ui::ScreenToLocal(*panel->transform(), {360 + 30, 640 + 40});
    EXPECT_NEAR(local.x, 30, 1e-3);
    EXPECT_NEAR(local.y, 40, 1e-3);
}

TEST_F(PanelTest, WidgetCornersFollowPivotAndAnchorsStretch) {
    auto panel = AddPanel("P", 0);
    auto w = AddSprite("w", panel->transform(), 0, {10, 20, 0}, 100, 50, false);
    w->pivot = ui::Pivot::TopLeft;
    auto c = w->localCorners();
    // With the pivot at the top left the widget extends right and down from its origin, so corner
    // 0 is the bottom left and corner 2 the top right.
    EXPECT_EQ(c[0], Vector3(0, -50, 0));
    EXPECT_EQ(c[2], Vector3(100, 0, 0));

    auto frame = AddSprite("frame", panel->transform(), 0, {0, 0, 0}, 400, 300, false);
    auto fill = AddSprite("fill", panel->transform(), 1, {0, 0, 0}, 10, 10, false);
    // Offsets are signed along the axes, so insets on the right and top are negative. The frame's
    // edges at -200, 200 and 150 put fill's at -190, 190 and 145, hence width 380 and centre x 0.
    fill->SetAnchor(ui::Side::Left, frame->transform(), 10);
    fill->SetAnchor(ui::Side::Right, frame->transform(), -10);
    fill->SetAnchor(ui::Side::Top, frame->transform(), -5);
    EXPECT_EQ(fill->width(), 380);
    EXPECT_NEAR(fill->transform()->localPosition().x, 0, 1e-3);
    EXPECT_NEAR(fill->transform()->localPosition().y, 150 - 5 - 5, 1e-3);  // top edge 5 below the frame's
}

TEST_F(PanelTest, CollectDescendantsListsInactiveNodesInTreeOrder) {
    tree.Add("Screen/A");
    tree.Add("Screen/A/A1", {.active = false});
    tree.Add("Screen/B", {.active = false});
    tree.Add("Screen/B/B1");
    std::string names;
    for (const auto& go : ui::CollectDescendants(tree["Screen"])) names += go->name + " ";
    EXPECT_EQ(names, "Screen A A1 B B1 ");
    EXPECT_EQ(ui::CollectDescendants(tree["Screen/B/B1"]).size(), 1u);
    // A null reference gives an empty list, while a leaf gives just itself.
    EXPECT_TRUE(ui::CollectDescendants({}).empty());
}

}  // namespace
