// The menu's scene keeps to the UI's column in a wide window, its sides
// cleared to the scene's colour, and the main camera fills the window again
// once the menu is gone.

#include <gtest/gtest.h>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Screen.h"
#include "engine/media/Camera.h"
#include "engine/ui/Root.h"
#include "launcher/MenuViewColumn.h"

namespace {

using engine::Camera;
using engine::Rect;

class MenuViewColumnTest : public ::testing::Test {
protected:
    void SetUp() override {
        main = tree.Add<Camera>("Main Camera");
        main->gameObject()->tag = "MainCamera";
        main->depth = 0;
        main->backgroundColor = engine::Color(0.1f, 0.5f, 0.3f, 1);
        root = ui::Root::Create();
        column = tree.Add<game::MenuViewColumn>("MenuController");
    }
    engine::test::TreeBuilder tree;
    engine::Ref<Camera> main;
    engine::Ref<ui::Root> root;
    engine::Ref<game::MenuViewColumn> column;
};

TEST_F(MenuViewColumnTest, AWideWindowDrawsTheSceneInTheColumnWithFilledSides) {
    engine::Screen::SetResolution(1280, 720, false);
    tree.Frame();
    EXPECT_EQ(main->rect, root->column());
    EXPECT_EQ(main->pixelRect(), root->uiCamera()->pixelRect());
    EXPECT_NEAR(main->pixelRect().width, 405, 1);
    auto fill = column->sideFill();
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->rect, Rect(0, 0, 1, 1));
    EXPECT_EQ(fill->cullingMask, 0u);
    EXPECT_EQ(fill->clearFlags, engine::CameraClearFlags::SolidColor);
    EXPECT_LT(fill->depth, main->depth);  // cleared before the scene draws
    // The recolour between worlds reaches the sides.
    main->backgroundColor = engine::Color(0.9f, 0.2f, 0.1f, 1);
    tree.Frame();
    EXPECT_EQ(column->sideFill()->backgroundColor, main->backgroundColor);

    // Back to a phone's shape: the whole window and no fill.
    engine::Screen::SetResolution(540, 960, false);
    tree.Frame();
    EXPECT_EQ(main->rect, Rect(0, 0, 1, 1));
    EXPECT_FALSE(column->sideFill());
    EXPECT_FALSE(fill && fill->alive());
}

TEST_F(MenuViewColumnTest, LeavingTheMenuGivesTheRunTheWholeWindow) {
    engine::Screen::SetResolution(1280, 720, false);
    tree.Frame();
    auto fill = column->sideFill();
    ASSERT_TRUE(fill);
    engine::Destroy(column->gameObject());
    tree.Frame();
    EXPECT_EQ(main->rect, Rect(0, 0, 1, 1));
    EXPECT_FALSE(fill && fill->alive());
    EXPECT_EQ(Camera::allCameras().size(), 2u);  // the main camera and the UI's
}

}  // namespace
