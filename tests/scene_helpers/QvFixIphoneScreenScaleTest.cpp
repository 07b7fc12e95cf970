/*
 * Checks how a camera distance and a sideways view follow the shape of the screen and the chosen
 * view mode. The fixture builds one QvFixIphoneScreenScale in a test scene, and the tests feed it
 * resolutions through the global Screen and view modes through the QvTest singleton. The results
 * come back as return values, as log entries or as the local position of the run camera. Because
 * screen, log switch, manager and view mode are shared static state, TearDown puts them back
 * before the next test.
 */
#include <gtest/gtest.h>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/media/Camera.h"
#include "framework/QvLog.h"
#include "framework/QvTest.h"
#include "run/GameManager.h"
#include "scene_helpers/QvFixIphoneScreenScale.h"

using game::QvFixIphoneScreenScale;
using State = game::shared::CameraControl::CameraState;
using engine::Vector3;

namespace {
class QvFixIphoneScreenScaleTest : public ::testing::Test {
protected:
    engine::test::TreeBuilder tree;
    engine::Ref<QvFixIphoneScreenScale> fix;

    void SetUp() override {
        // The reset comes before the component is made, so the component starts from a fresh
        // QvTest.
        game::QvTest::ResetForTests();
        fix = tree.Add<QvFixIphoneScreenScale>("Fix");
    }
    void TearDown() override {
        engine::Screen::Reset();
        game::QvLog::LOG_FIX_CAMERA = false;
        game::GameManager::thisScript = {};
        game::QvTest::ResetForTests();
    }
    // The resolution has to be set before the question, since the distance is worked out from the
    // screen of that moment.
    float DistanceOn(int width, int height) {
        engine::Screen::SetResolution(width, height, true);
        return fix->getCameraPosZEnd();
    }
    static void SetViewMode(int mode) { game::QvTest::Instance()->visualType = mode; }
};
}  // namespace

// The cases share one component and depend on their order. At 1080x2160 the ratio is 0.5, so the
// distance is 4 * (0.5625 / 0.5) + 0.4 = 4.9. At 1080x2520 the sum is 5.65 and is held at 5.5.
// Going back to 1080x1920, or on to a wide screen, keeps the last narrow result of 5.4.
TEST_F(QvFixIphoneScreenScaleTest, DistanceGrowsOnNarrowScreensAndSticks) {
    struct Case {
        int width, height;
        float distance;
    } cases[] = {
        {1080, 1920, 4},      {1080, 1921, 4.4022f}, {1080, 2160, 4.9f},
        {1080, 2340, 5.275f}, {1080, 2400, 5.4f},    {1080, 2520, 5.5f},
        {1080, 2400, 5.4f},   {1080, 1920, 5.4f},    {1920, 1080, 5.4f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(DistanceOn(c.width, c.height), c.distance, 1e-3f) << c.width << "x" << c.height;
        EXPECT_EQ(fix->width, c.width);
        EXPECT_EQ(fix->height, c.height);
    }
}

TEST_F(QvFixIphoneScreenScaleTest, LogTellsEachStepWhenSwitchedOn) {
    engine::test::LogCapture log;
    DistanceOn(1080, 2160);
    EXPECT_TRUE(log.entries().empty());

    game::QvLog::LOG_FIX_CAMERA = true;
    DistanceOn(1080, 2520);
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(
        log.entries()[0].text,
        "默认宽高比0.5625--->当前宽高比0.4285714---><color=#FF0000>比默认宽高比小</color>--->"
        "比当前宽高比大1.3125倍--->额外增加的值--->放大后z值为5.65---><color=#FF0000>修正为5</color>--->");
    log.Clear();
    DistanceOn(1080, 1920);
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].text, "默认宽高比0.5625--->当前宽高比0.5625--->");
}

// In the horizontal states tried, mode 1 adds 1.1 to z and mode 2 adds 0.8, while modes 0 and 5
// add nothing. getFixPos leaves z alone in the Normal and Incline_End cases, but
// moveCameraLogicOfFix takes no state and pushes there too.
TEST_F(QvFixIphoneScreenScaleTest, SideViewPushDependsOnViewModeAndState) {
    const Vector3 side(1, 2, 3);
    struct Case {
        int viewMode;
        State state;
        float fixPosZ, ofFixZ;
    } cases[] = {
        {0, State::Horizontally_Start, 3, 3},     {1, State::Horizontally_Start, 4.1f, 4.1f},
        {2, State::Horizontally_End, 3.8f, 3.8f}, {2, State::Normal, 3, 3.8f},
        {1, State::Incline_End, 3, 4.1f},         {5, State::Horizontally_End, 3, 3},
    };
    for (const auto& c : cases) {
        SetViewMode(c.viewMode);
        EXPECT_FLOAT_EQ(QvFixIphoneScreenScale::getFixPos(c.state, side).z, c.fixPosZ) << c.viewMode;
        EXPECT_FLOAT_EQ(QvFixIphoneScreenScale::moveCameraLogicOfFix(side).z, c.ofFixZ) << c.viewMode;
        EXPECT_FLOAT_EQ(QvFixIphoneScreenScale::getFixPos(c.state, side).x, 1);
    }
}

TEST_F(QvFixIphoneScreenScaleTest, MoveCameraLogicBlendsTheRunCamera) {
    auto manager = tree.Add<game::GameManager>("Run");
    manager->m_mainCamera = tree.Add<engine::Camera>("Run/Camera");
    game::GameManager::thisScript = manager;
    const auto camera = manager->m_mainCamera->transform();
    SetViewMode(2);
    // Mode 2 first pushes the target to (0, 2, 1), and half of the way from zero gives (0, 1,
    // 0.5).
    QvFixIphoneScreenScale::moveCameraLogic(State::Horizontally_Start, {}, Vector3(0, 2, 0.2f), 0.5f);
    EXPECT_TRUE(camera->localPosition() == Vector3(0, 1, 0.5f));
    // The end state runs the blend backwards: weight 0.25 leaves three quarters of the pushed
    // target, (0, 1.5, 0.75).
    QvFixIphoneScreenScale::moveCameraLogic(State::Horizontally_End, {}, Vector3(0, 2, 0.2f), 0.25f);
    EXPECT_TRUE(camera->localPosition() == Vector3(0, 1.5f, 0.75f));
    // The full weight would carry the camera to the target, so an unchanged position proves that
    // this state is ignored.
    QvFixIphoneScreenScale::moveCameraLogic(State::Normal, {}, Vector3(9, 9, 9), 1);
    EXPECT_TRUE(camera->localPosition() == Vector3(0, 1.5f, 0.75f));
    SetViewMode(3);
    QvFixIphoneScreenScale::moveCameraLogic(State::Horizontally_Start, {}, Vector3(9, 9, 9), 1);
    EXPECT_TRUE(camera->localPosition() == Vector3(0, 1.5f, 0.75f));
    SetViewMode(0);
    QvFixIphoneScreenScale::moveCameraLogic(State::Horizontally_Start, {}, Vector3(4, 0, 0), 1);
    EXPECT_TRUE(camera->localPosition() == Vector3(4, 0, 0));
}

TEST_F(QvFixIphoneScreenScaleTest, AspectRatioKeepsTheRatiosOfItsStart) {
    engine::Screen::SetResolution(1080, 2160, true);
    game::AspectRatio ratio(0.5625f);
    EXPECT_FLOAT_EQ(ratio.current(), 0.5f);
    EXPECT_FLOAT_EQ(ratio.divider(), 1.125f);
    EXPECT_NEAR(ratio.multiplier(), 0.8889f, 1e-4f);
    // The ratio object reads the screen when it is built. Neither a new resolution nor a new
    // desired ratio recomputes it, so 0.5625 / 0.5 = 1.125 stays.
    engine::Screen::SetResolution(1080, 1920, true);
    ratio.SetDesired(1);
    EXPECT_FLOAT_EQ(ratio.current(), 0.5f);
    EXPECT_FLOAT_EQ(ratio.divider(), 1.125f);
}
