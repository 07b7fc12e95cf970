// The frames-per-second counter: its windows, the one counter kept, and the
// build switch that adds it.

#include "devtools/FPSManager.h"

#include <gtest/gtest.h>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Root.h"
#include "platform/Desktop.h"

namespace {

using game::FPSManager;

class FPSManagerTest : public ::testing::Test {
protected:
    void TearDown() override {
        // m_test is static. If it still held this test's counter, the next test's counter could be
        // taken for a second one and go.
        FPSManager::m_test = {};
        platform::Desktop::Reset();
    }
    engine::test::TreeBuilder tree;
};

TEST_F(FPSManagerTest, AWindowOfAtLeastASecondGivesTheTruncatedRate) {
    FPSManager counter;
    counter.Step(5'000);
    EXPECT_EQ(counter.mLastFps, 0) << "the first frame opens the window";
    // The last of these frames comes at 5000 + 13 * 73 = 5949, 949 ms into the window, so there is
    // no rate yet.
    for (int i = 1; i <= 73; ++i) counter.Step(5'000 + 13 * i);
    EXPECT_EQ(counter.mLastFps, 0);
    // The opening frame counts too: 1 + 73 + 1 = 75 frames, and 75 / 1.25 = 60.
    counter.Step(6'250);
    EXPECT_EQ(counter.mLastFps, 60) << "75 frames in 1250 ms";
    EXPECT_EQ(counter.mFrameCount, 0);
    // The next window starts at 6250, where the last one closed, and exactly 1000 ms is enough to
    // close it: 2 frames, rate 2.
    counter.Step(6'500);
    counter.Step(7'250);
    EXPECT_EQ(counter.mLastFps, 2);
}

TEST_F(FPSManagerTest, TheBuildSwitchAddsOneCounterAndALaterOneGoes) {
    const auto node = tree.Add("Launcher");
    game::FPSController::ShowFPS(node);
    EXPECT_FALSE(node->GetComponent<FPSManager>()) << "the build does not allow it";
    platform::Desktop::SetAnswer("Publisher", "getBuildConfig", platform::Answer{.returns = true});
    game::FPSController::ShowFPS(node);
    game::FPSController::ShowFPS(node);
    EXPECT_EQ(node->GetComponents<FPSManager>().size(), 1u);
    // An empty node must be accepted without a crash.
    game::FPSController::ShowFPS({});

    const auto other = tree.Add("Other");
    other->AddComponent<FPSManager>();
    tree.Frame();
    EXPECT_FALSE(other) << "the second counter removes its object";
    EXPECT_TRUE(node);
}

TEST_F(FPSManagerTest, ItsGuiPassDrawsTheRateInRedAtTheTopLeft) {
    engine::Screen::Reset();
    const auto root = ui::Root::Create();
    const auto counter = tree.Add<FPSManager>("Launcher");
    // Set by hand, because a single frame does not complete a window.
    counter->mLastFps = 60;
    tree.Frame();
    const auto drawn = engine::GameObject::Find("FPSManager");
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->transform()->parent(), root->transform());
    const auto label = drawn->GetComponentInChildren<ui::Label>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "fps:60");
    EXPECT_EQ(label->color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(label->fontSize(), 40);
    EXPECT_EQ(label->transform()->localPosition(), engine::Vector3(-360, 640, 0));

    // The text hangs under the UI root and not under the counter's object, so it does not go with
    // that object by itself; the counter has to remove it.
    engine::Destroy(counter->gameObject());
    tree.Frame();
    EXPECT_FALSE(engine::GameObject::Find("FPSManager")) << "the text goes with the counter";
}

}  // namespace
