/*
 * Checks the colour conversion, the connection test and the placing of a transform near a screen
 * corner. The connection test works on application-wide state, which is put back afterwards, while
 * the placement test builds its own small tree with a camera.
 */
#include <gtest/gtest.h>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Screen.h"
#include "engine/io/ApplicationInfo.h"
#include "numeric/Helpers.h"

using namespace game;

TEST(HelpersTest, ColourAndNetwork) {
    engine::Color color = Helpers::ConvertColorRGBtoDecimal(255, 0, 51);
    EXPECT_EQ(color.r, 1.0f);
    EXPECT_EQ(color.b, 0.2f);
    EXPECT_EQ(color.a, 1.0f);
    // Reachability outlives this test, so it is saved here and restored at the end. EXPECT does
    // not stop on failure, so the restoring line is still reached.
    auto saved = engine::Application::internetReachability();
    engine::Application::SetInternetReachability(engine::Reachability::NotReachable);
    EXPECT_FALSE(Helpers::HasInternetConnection());
    engine::Application::SetInternetReachability(engine::Reachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(Helpers::HasInternetConnection());
    engine::Application::SetInternetReachability(saved);
}

TEST(HelpersTest, CornerPlacementPadsInwardAndKeepsZ) {
    engine::test::TreeBuilder tree;
    auto camera = tree.Add<engine::Camera>("Camera");
    auto item = tree.Add("Item", {.position = {0, 0, 7}});
    // The expected corner is computed on the near plane; padding is then subtracted on both axes,
    // while the item keeps its own z of 7.
    engine::Vector3 topRight =
        camera->ScreenToWorldPoint({static_cast<float>(engine::Screen::width()),
                                    static_cast<float>(engine::Screen::height()), camera->nearClipPlane});
    Helpers::SetTransformRelativeToCorner(Helpers::GUICorner::CORNER_TOP_RIGHT, 0.5f, 0.25f,
                                          item->transform(), camera);
    engine::Vector3 placed = item->transform()->position();
    EXPECT_FLOAT_EQ(placed.x, topRight.x - 0.5f);
    EXPECT_FLOAT_EQ(placed.y, topRight.y - 0.25f);
    EXPECT_FLOAT_EQ(placed.z, 7.0f);
    // An unknown corner gives x and y of 0, without padding, and z is kept.
    Helpers::SetTransformRelativeToCorner(static_cast<Helpers::GUICorner>(9), 1, 1, item->transform(),
                                          camera);
    EXPECT_EQ(item->transform()->position(), engine::Vector3(0, 0, 7));
    Helpers::SetTransformRelativeToCorner(Helpers::GUICorner::CORNER_TOP_LEFT, 1, 1, item->transform(), {});
    EXPECT_EQ(item->transform()->position(), engine::Vector3(0, 0, 7));
}
