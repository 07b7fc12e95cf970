// The immediate-mode GUI of the developer overlays: controls by their place
// in the pass, screen pixels from the top-left, clicks reported once.

#include <gtest/gtest.h>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/ui/Root.h"
#include "scene_helpers/ScreenGui.h"

namespace {

using game::ScreenGui;

class ScreenGuiTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::Reset();
        engine::InputFeed::Reset();
        // Half the design height: two design pixels to a screen pixel.
        engine::Screen::SetResolution(360, 640, false);
        root = ui::Root::Create();
    }
    void TearDown() override {
        gui.Destroy();
        engine::InputFeed::Reset();
        engine::Screen::Reset();
    }
    // A tap at a point given from the top-left, as the GUI places controls.
    void TapAt(float x, float y) {
        engine::InputFeed::Tap(0, {x, float(engine::Screen::height()) - y});
        tree.Frames(2);
    }
    std::vector<engine::Ref<ui::Label>> ShownLabels() const {
        std::vector<engine::Ref<ui::Label>> shown;
        for (const auto& label : gui.root()->GetComponentsInChildren<ui::Label>()) shown.push_back(label);
        return shown;
    }

    engine::test::TreeBuilder tree;
    engine::Ref<ui::Root> root;
    ScreenGui gui{"Overlay"};
};

TEST_F(ScreenGuiTest, LabelsArePlacedInScreenPixelsAndHiddenWhenAPassLeavesThemOut) {
    const engine::Color red{1, 0, 0, 1};
    gui.Begin();
    gui.Label({0, 0, 400, 400}, "fps:60", red, 40);
    gui.Label({200, 100, 500, 400}, "second", red, 100);
    gui.End();
    ASSERT_TRUE(gui.root());
    EXPECT_EQ(gui.root()->transform()->parent(), root->transform());
    auto shown = ShownLabels();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->text(), "fps:60");
    EXPECT_EQ(shown[0]->color, red);
    EXPECT_EQ(shown[0]->fontSize(), 80);
    EXPECT_EQ(shown[0]->width(), 800);
    EXPECT_EQ(shown[0]->pivot, ui::Pivot::TopLeft);
    // The screen's top-left corner is the design's (-360, 640).
    EXPECT_EQ(shown[0]->transform()->localPosition(), engine::Vector3(-360, 640, 0));
    EXPECT_EQ(shown[1]->transform()->localPosition(), engine::Vector3(40, 440, 0));

    // The next pass draws one label: the first widget shows its new text.
    gui.Begin();
    gui.Label({0, 0, 400, 400}, "fps:59", red, 40);
    gui.End();
    shown = ShownLabels();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->text(), "fps:59");

    gui.Begin();
    gui.End();
    EXPECT_TRUE(ShownLabels().empty());
}

TEST_F(ScreenGuiTest, AButtonReportsAClickOnceAndTakesNoneWhileItIsNotDrawn) {
    const auto pass = [this] {
        gui.Begin();
        const bool first = gui.Button({200, 0, 100, 100}, "first");
        const bool second = gui.Button({300, 0, 100, 100}, "second");
        gui.End();
        return std::pair{first, second};
    };
    EXPECT_EQ(pass(), std::pair(false, false));
    TapAt(350, 50);
    EXPECT_EQ(pass(), std::pair(false, true));
    EXPECT_EQ(pass(), std::pair(false, false));
    TapAt(250, 99);
    EXPECT_EQ(pass(), std::pair(true, false));

    // Left out of a pass, a button is hidden and a tap on its place does nothing.
    gui.Begin();
    gui.End();
    TapAt(250, 50);
    EXPECT_EQ(pass(), std::pair(false, false));
}

TEST_F(ScreenGuiTest, DrawsNothingWithoutAUiRoot) {
    engine::Destroy(root->gameObject());
    tree.Frame();
    gui.Begin();
    gui.Label({0, 0, 10, 10}, "none", engine::Color::white(), 10);
    EXPECT_FALSE(gui.Button({0, 0, 10, 10}, "none"));
    gui.End();
    EXPECT_FALSE(gui.root());
}

}  // namespace
