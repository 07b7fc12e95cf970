/*
 * Checks the layout helper that fits widgets and panels to the screen and numbers widget depths.
 * Each test first builds a UiScreen, which sets the resolution before creating the UI root, then
 * adds components under that root and reads back their size, position or clip region. The anchor
 * test uses an odd screen height to show rounding; the others use 720 x 1280, so expected numbers
 * can be worked out directly in pixels.
 */
#include <gtest/gtest.h>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Screen.h"
#include "engine/media/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Root.h"
#include "framework/WikloMatchTool.h"

using namespace game;
using engine::Vector3;
using Side = WikloMatchTool::Side;
using Arrangement = WikloMatchTool::Arrangement;

namespace {

// A UI root on a screen of the given size; on 720 x 1280 one screen pixel is
// one design pixel.
struct UiScreen {
    engine::test::TreeBuilder tree;
    engine::Ref<ui::Root> root;
    // The resolution must be set before UpdateScale, which fits the root to the screen. The reset
    // first clears whatever an earlier test left behind.
    UiScreen(int width, int height) {
        engine::Screen::Reset();
        engine::Screen::SetResolution(width, height, false);
        root = ui::Root::Create();
        root->UpdateScale();
    }
    // The screen settings are static and outlive the test, so they are put back here even when an
    // ASSERT ends it early.
    ~UiScreen() { engine::Screen::Reset(); }

    template <class T>
    engine::Ref<T> Add(const std::string& name, int w = 100, int h = 100) {
        auto go = engine::GameObject::Create(name, root->transform());
        auto component = go->AddComponent<T>();
        // Only components derived from ui::Widget take a size; for others w and h are ignored.
        if constexpr (std::is_base_of_v<ui::Widget, T>) component->SetDimensions(w, h);
        return component;
    }
};

}  // namespace

TEST(WikloMatchToolTest, AnchorsAreScreenPointsWithIntegerHalves) {
    UiScreen screen(1080, 1921);
    auto camera = screen.root->uiCamera();
    const Vector3 left = camera->WorldToScreenPoint(WikloMatchTool::GetAnchorPosition(Side::Left));
    EXPECT_NEAR(left.x, 0, 1e-3);
    // Half of 1921 is 960.5, but the anchor uses integer division and lands on 960.
    EXPECT_NEAR(left.y, 960, 1e-3);
    const Vector3 top = camera->WorldToScreenPoint(WikloMatchTool::GetAnchorPosition(Side::Top));
    EXPECT_NEAR(top.x, 540, 1e-3);
    EXPECT_NEAR(top.y, 1921, 1e-3);
    // A side outside the enum gives the zero vector, and so does a missing target on the next
    // line.
    EXPECT_EQ(WikloMatchTool::GetAnchorPosition(static_cast<Side>(9)), Vector3());
    EXPECT_EQ(WikloMatchTool::GetLocalDistance({}, Side::Left), Vector3());
}

TEST(WikloMatchToolTest, StretchesToTheScreenPlusTheOffset) {
    UiScreen screen(720, 1280);
    auto bar = screen.Add<ui::Sprite>("TabBar", 100, 40);
    WikloMatchTool::SetArrangement(bar, Arrangement::Horizontal, 30);
    // The offset is added to the screen width, 720 + 30 = 750, and the height is left alone.
    EXPECT_EQ(bar->width(), 750);
    EXPECT_EQ(bar->height(), 40);

    auto both = screen.Add<ui::TextureWidget>("Back");
    WikloMatchTool::SetArrangement(both, Arrangement::Both, 0);
    EXPECT_EQ(both->width(), 720);
    EXPECT_EQ(both->height(), 1280);

    auto ratio = screen.Add<ui::TextureWidget>("Gift", 100, 50);
    WikloMatchTool::SetArrangement(ratio, Arrangement::EqualRatioVertical, -1200);  // new height 80
    EXPECT_EQ(ratio->height(), 80);
    // The height becomes 1280 - 1200 = 80, and the width follows the old 100:50 ratio, giving 160.
    EXPECT_EQ(ratio->width(), 160);
    auto wide = screen.Add<ui::Sprite>("Wide", 100, 50);
    WikloMatchTool::SetArrangement(wide, Arrangement::EqualRatioHorizontal, -620);  // new width 100
    EXPECT_EQ(wide->width(), 100);
    // The width becomes 720 - 620 = 100, which it already was, so the ratio leaves the height at
    // 50.
    EXPECT_EQ(wide->height(), 50);
    WikloMatchTool::SetArrangement(engine::Ref<ui::Sprite>(), Arrangement::Both, 0);  // missing: nothing
}

TEST(WikloMatchToolTest, PlacesBetweenOffsetsAndClipsPanels) {
    UiScreen screen(720, 1280);
    const auto positions = WikloMatchTool::GetPositionsByOffset(0, 0, 300, 130);
    ASSERT_EQ(positions.size(), 5u);
    EXPECT_EQ(positions[4],
              WikloMatchTool::GetCenterByDatas(positions[0], positions[1], positions[2], positions[3]));

    auto sprite = screen.Add<ui::Sprite>("Area");
    WikloMatchTool::SetArrangement(sprite, 10, 20, 300, 130);
    // The offsets are insets from left, right, top and bottom: the width is 720 - 10 - 20 = 690
    // and the height 1280 - 300 - 130 = 850.
    EXPECT_EQ(sprite->width(), 690);
    EXPECT_EQ(sprite->height(), 850);
    const Vector3 local = sprite->transform()->localPosition();
    // The centre moves by half the difference of opposite insets: (10 - 20) / 2 = -5 across and
    // (130 - 300) / 2 = -85 up.
    EXPECT_NEAR(local.x, -5, 1e-3);  // offsets move toward the middle
    EXPECT_NEAR(local.y, -85, 1e-3);

    auto list = screen.Add<ui::ScrollView>("List");
    auto listPanel = list->GetComponent<ui::Panel>();
    // A second panel is added only if the scroll view brought none of its own.
    if (!listPanel) listPanel = list->gameObject()->AddComponent<ui::Panel>();
    // The offset starts away from zero so that the expectation below proves the arrangement resets
    // it.
    listPanel->clipOffset = {5, 5};
    WikloMatchTool::SetArrangement(list, 0, 0, 0, 130);
    EXPECT_NEAR(listPanel->baseClipRegion.z, 720, 1e-3);
    EXPECT_NEAR(listPanel->baseClipRegion.w, 1150, 1e-3);
    EXPECT_EQ(listPanel->clipOffset, engine::Vector2(0, 0));

    auto plain = screen.Add<ui::Panel>("Plain");
    const engine::Vector4 before = plain->baseClipRegion;
    plain->transform()->SetLocalPosition({7, 7, 0});
    WikloMatchTool::SetArrangement(plain, 0, 0, 0, 130);
    // A panel that does not clip is skipped whole: neither its region nor its position changes.
    // Once soft clipping is on, the same call sets the height to 1280 - 130 = 1150.
    EXPECT_EQ(plain->baseClipRegion.z, before.z);
    EXPECT_EQ(plain->transform()->localPosition(), Vector3(7, 7, 0));
    plain->clipping = ui::Clipping::SoftClip;
    WikloMatchTool::SetArrangement(plain, 0, 0, 0, 130);
    EXPECT_NEAR(plain->baseClipRegion.w, 1150, 1e-3);
}

TEST(WikloMatchToolTest, WidgetHelperNumbersActiveWidgetsDepthFirst) {
    UiScreen screen(720, 1280);
    auto top = screen.Add<ui::Sprite>("Top");
    auto helper = top->gameObject()->AddComponent<WikloWidgetHelper>();
    helper->widgetStart = 10;
    auto a = engine::GameObject::Create("A", top->transform())->AddComponent<ui::Sprite>();
    auto a1 = engine::GameObject::Create("A1", a->transform())->AddComponent<ui::Label>();
    auto hidden = engine::GameObject::Create("Hidden", top->transform());
    auto hiddenSprite = hidden->AddComponent<ui::Sprite>();
    hidden->SetActive(false);
    auto b = engine::GameObject::Create("B", top->transform())->AddComponent<ui::TextureWidget>();
    helper->AutoSetWidget();
    EXPECT_EQ(top->depth, 10);
    EXPECT_EQ(a->depth, 11);
    EXPECT_EQ(a1->depth, 12);
    // B gets 13 straight after A1's 12, so the inactive child between them uses up no number and
    // keeps its own depth.
    EXPECT_EQ(b->depth, 13);
    EXPECT_EQ(hiddenSprite->depth, 0);
}
