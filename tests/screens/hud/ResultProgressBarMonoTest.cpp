// The result screens' progress-bar filler.

#include "screens/hud/ResultProgressBarMono.h"

#include <gtest/gtest.h>

#include "engine/assets/TreeBuilder.h"
#include "outcome/ProgressManager.h"
#include "run/GameManager.h"
#include "tests/state/StateFixture.h"
#include "tests/support/Hooks.h"

using game::ProgressManager;
using game::ResultProgressBarMono;

namespace {

// Each test starts from an empty filled bar and a marker whose only tween is switched off, then
// adds the filler through AddFiller and moves time by hand with tree.Frame.
class ResultProgressBarMonoTest : public test::StateFixture {
protected:
    test::HookReset hookReset;
    static constexpr int kWorld = 3;

    void SetUp() override {
        StateFixture::SetUp();
        ProgressManager::ResetForTests();
        // The run is in world 3, and the tests store its normal and week progress under kWorld - 1
        // = 2, an index from zero. The mini-level record is stored under the world number itself,
        // with only the mini-level index counted from zero.
        game::GameManager::SetWorldNum(kWorld);
        root = tree.Add("ResultUI");
        bar = tree.Add<ui::Sprite>("ResultUI/bar");
        bar->type = ui::SpriteType::Filled;
        bar->fillAmount = 0;
        marker = tree.Add<ui::TweenGroupPlayer>("ResultUI/new");
        scale = tree.Add<ui::TweenScale>("ResultUI/new/icon");
        // MarkerPlaying reads this flag, so it has to be off before a test starts.
        scale->enabled = false;
        scale->from = engine::Vector3(0, 0, 0);
        scale->to = engine::Vector3(1, 1, 1);
        scale->duration = 10;
        marker->includeChildren = true;
        marker->onFinished.Add([this] { ++markerFinished; });
    }
    void TearDown() override {
        // Mode, mini-level and world are static and outlive the fixture, so they go back to their
        // defaults here.
        game::GameManager::m_GameMode = game::GameMode::Normal;
        game::GameManager::WorldSmallNum = -1;
        game::GameManager::SetWorldNum(1);
        ProgressManager::ResetForTests();
        StateFixture::TearDown();
    }

    // The fields are filled in after the component is added, which works because the filler does
    // not start until the next frame. Call this before that frame runs.
    engine::Ref<ResultProgressBarMono> AddFiller(bool showNew) {
        auto filler = root->AddComponent<ResultProgressBarMono>();
        filler->mSpriteProgressBar = bar;
        filler->mPTNewScore = marker;
        filler->mShowNew = showNew;
        return filler;
    }
    bool MarkerPlaying() const { return scale->enabled; }

    engine::test::TreeBuilder tree;
    engine::Ref<engine::GameObject> root;
    engine::Ref<ui::Sprite> bar;
    engine::Ref<ui::TweenGroupPlayer> marker;
    engine::Ref<ui::TweenScale> scale;
    int markerFinished = 0;
};

TEST_F(ResultProgressBarMonoTest, TheProgressComesFromTheRunsKindOfRecord) {
    ProgressManager::SetProgressFor(kWorld - 1, 40, false);
    ProgressManager::SetWeekProgressFor(kWorld - 1, 70, false);
    ProgressManager::SetSamllProgressFor(kWorld, 1, 25, false);  // the second mini-level
    struct Case {
        game::GameMode mode;
        int small;
        int expected;
    };
    // The mode alone picks the record: Smashed with mini-level 2 still gives the week's 70, and
    // only SmallLv turns the same 2 into index 1 and its 25.
    for (const Case c : {Case{game::GameMode::Normal, -1, 40}, Case{game::GameMode::Smashed, -1, 70},
                         Case{game::GameMode::Smashed, 2, 70}, Case{game::GameMode::SmallLv, 2, 25}}) {
        game::GameManager::m_GameMode = c.mode;
        game::GameManager::WorldSmallNum = c.small;
        const auto filler = AddFiller(false);
        tree.Frame();
        ASSERT_TRUE(filler) << static_cast<int>(c.mode) << " " << c.small;
        EXPECT_EQ(filler->mProgress, c.expected) << static_cast<int>(c.mode) << " " << c.small;
        engine::Destroy(filler);
        tree.Frame();
    }
}

TEST_F(ResultProgressBarMonoTest, TheBarFillsLinearlyOverOneSecondAndTheFillerGoes) {
    ProgressManager::SetProgressFor(kWorld - 1, 100, false);
    const auto filler = AddFiller(false);
    tree.Frame(0.25);  // the filler starts the frame after it was added
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.25f);
    tree.Frame(0.25);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.5f);
    // Four steps of 0.25 add up to exactly 1.0 in floating point, so the check at the very end of
    // the second does not depend on rounding.
    tree.Frame(0.25);
    tree.Frame(0.25);
    EXPECT_FLOAT_EQ(bar->fillAmount, 1.0f);
    EXPECT_TRUE(filler) << "one second exactly is not yet past the end";
    tree.Frame(0.25);
    EXPECT_FLOAT_EQ(bar->fillAmount, 1.0f);
    EXPECT_FALSE(filler);
    EXPECT_FALSE(MarkerPlaying()) << "no new best, no marker";
}

TEST_F(ResultProgressBarMonoTest, NoProgressLeavesTheBarEmptyAndRemovesTheFillerAtOnce) {
    const auto filler = AddFiller(true);
    tree.Frame();
    EXPECT_FALSE(filler);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.0f);
    // Long enough for a normal fill to have ended, so a marker that was merely delayed would show
    // up here, even though the filler was added with mShowNew set.
    tree.Frames(80);
    EXPECT_FALSE(MarkerPlaying());
}

TEST_F(ResultProgressBarMonoTest, ANewBestRestartsTheMarkerOnceWhenTheFillEnds) {
    ProgressManager::SetProgressFor(kWorld - 1, 60, false);
    scale->SetFactor(0.5f);  // left halfway by an earlier result
    const auto filler = AddFiller(true);
    tree.Frames(60);
    EXPECT_FALSE(MarkerPlaying());
    tree.Frame(0.1);
    EXPECT_TRUE(MarkerPlaying());
    EXPECT_FALSE(filler);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.6f);
    // At most 0.1 s of the ten-second tween has passed, a factor of about 0.01. Carrying on from
    // the earlier 0.5 would fail this.
    EXPECT_LT(scale->factor(), 0.1f) << "played from its beginning";
    // Slightly more than the tween's ten seconds, so it finishes, and a second start would not go
    // unnoticed in the count.
    tree.Frames(10 * 60 + 5);
    EXPECT_EQ(markerFinished, 1);
}

TEST_F(ResultProgressBarMonoTest, ASecondFillerWhileOneRunsEndsAtTheSameProgress) {
    ProgressManager::SetProgressFor(kWorld - 1, 80, false);
    const auto first = AddFiller(false);
    tree.Frames(30);
    const auto second = AddFiller(false);
    // The first filler has now had 70 frames and is past its second, while the second has had only
    // 40 and still writes to the same bar.
    tree.Frames(40);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    tree.Frames(40);
    EXPECT_FALSE(second);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.8f);
}

}  // namespace
