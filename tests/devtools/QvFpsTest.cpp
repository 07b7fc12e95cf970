/*
 * Checks the rates that QvFps keeps and the overlay that shows them. Step takes one frame's length
 * in seconds and updates the rate of that frame, the rate of the five-second window and the
 * running average. The rate tests feed Step by hand, while the overlay tests let the tree run
 * frames. The numbers live in one shared instance, which the fixture resets.
 */
#include "devtools/QvFps.h"

#include <gtest/gtest.h>

#include <limits>

#include "DebugToolsFixture.h"
#include "devtools/UI_QvFps.h"
#include "engine/assets/Template.h"
#include "engine/io/ApplicationInfo.h"

namespace {

using game::QvFps;

using QvFpsTest = test::DebugToolsFixture;

TEST_F(QvFpsTest, TheWindowRateComesEveryFiveSeconds) {
    // 1/32 s is exact in single precision: 160 frames make the window.
    auto fps = QvFps::Instance();
    // 159 / 32 = 4.97 s, just short of a window; the next frame makes exactly 5 s.
    for (int frame = 0; frame < 159; ++frame) fps->Step(1.0f / 32);
    EXPECT_EQ(fps->timeFps, 0);
    EXPECT_EQ(fps->curFps, 32);
    EXPECT_EQ(fps->countOfTime, 159);
    fps->Step(1.0f / 32);
    EXPECT_EQ(fps->timeFps, 32);
    EXPECT_EQ(fps->countOfTime, 0);
    EXPECT_EQ(fps->timeOfTime, 0.0f);
    // The next window counts at another rate; the last one's stays shown.
    for (int frame = 0; frame < 10; ++frame) fps->Step(0.25f);
    EXPECT_EQ(fps->timeFps, 32);
    EXPECT_EQ(fps->curFps, 4);
    // 170 / 7.5 = 22.67, cut to 22.
    EXPECT_EQ(fps->avgFps, 22);  // 170 frames in 7.5 s
    for (int frame = 0; frame < 10; ++frame) fps->Step(0.25f);
    // These ten frames complete the window: 20 frames in 5 s.
    EXPECT_EQ(fps->timeFps, 4);
}

TEST_F(QvFpsTest, TheAverageStartsOverAfter10001Frames) {
    auto fps = QvFps::Instance();
    for (int frame = 0; frame < 10000; ++frame) fps->Step(1.0f / 60);
    EXPECT_EQ(fps->allCount, 10000);
    fps->Step(1.0f / 60);
    EXPECT_EQ(fps->allCount, 0);
    EXPECT_EQ(fps->allTime, 0.0f);
    // 1 / 0.1 = 10. Had the earlier frames been kept, the average would still be near 60.
    fps->Step(0.1f);
    EXPECT_EQ(fps->avgFps, 10);
}

TEST_F(QvFpsTest, AFrameTimeOfZeroGivesTheLargestRate) {
    auto fps = QvFps::Instance();
    // Dividing by zero gives infinity, which no int can hold, so the rate has to stop at the
    // largest one.
    fps->Step(0);
    EXPECT_EQ(fps->curFps, std::numeric_limits<int>::max());
}

TEST_F(QvFpsTest, TheOverlayShowsTheRatesAndTheTargetRate) {
    engine::Application::SetTargetFrameRate(60);
    auto root = engine::Instantiate(engine::Resources::Load<engine::Template>("Prefab/UI/QvFps"),
                                    uiRoot->transform());
    auto overlay = root->GetComponent<game::UI_QvFps>();
    tree.Frames(3);
    EXPECT_TRUE(overlay->mainNode->activeSelf());
    auto fps = QvFps::Instance();
    EXPECT_EQ(overlay->txt_curFps->text(), std::to_string(fps->curFps));
    // Three frames do not fill a five-second window.
    EXPECT_EQ(overlay->txt_timeFps->text(), "0");
    EXPECT_EQ(overlay->txt_avgFps->text(), std::to_string(fps->avgFps) + "\r\ntar 60");
    engine::Application::SetTargetFrameRate(-1);
}

TEST_F(QvFpsTest, WithoutTheDeveloperNodeTheOverlayHidesAndStops) {
    game::QvAndroid::isShowQvNodeSta = 0;
    auto root = engine::Instantiate(engine::Resources::Load<engine::Template>("Prefab/UI/QvFps"),
                                    uiRoot->transform());
    auto overlay = root->GetComponent<game::UI_QvFps>();
    tree.Frames(3);
    EXPECT_FALSE(overlay->mainNode->activeSelf());
    EXPECT_FALSE(overlay->enabled);
    // There is no target rate behind the number, so the overlay has not written its text.
    EXPECT_EQ(overlay->txt_avgFps->text(), "0");
}

}  // namespace
