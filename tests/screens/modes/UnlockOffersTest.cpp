/*
 * Drives two offer screens, the accumulated-plays unlock and the play-book grant, through their
 * widgets as a player would. A test puts the counts and the ad or pay settings in place, opens the
 * view by name, taps a button and then reads labels, opened views, stored state and report rows.
 * The settings must stand before the tap that uses them, and a purchase is checked after two
 * frames have passed.
 */
#include "screens/modes/AccumulateUnlockViewModule.h"
#include "screens/modes/GetPlayBookViewModule.h"

#include <gtest/gtest.h>

#include "run/GameManager.h"
#include "tests/screens/modes/ModesFixture.h"

namespace modes_test {
namespace {

class UnlockOffersTest : public ModesFixture {
protected:
    // A root that is not found gives widgets over a null object instead of a null dereference
    // here.
    game::ModeWidgets WidgetsOf(const std::string& root) const {
        auto found = views.GetUIRoot()->transform()->Find(root);
        return game::ModeWidgets(found ? found->gameObject() : engine::Ref<engine::GameObject>());
    }
};

TEST_F(UnlockOffersTest, TheAccumulatedPlaysOfferCountsTheDaysRunsUpToSix) {
    game::GameManager::SetEnterLevelNum(5);
    views.OpenView(game::ViewsName::AccumulateUnlockViewModule);
    auto widgets = WidgetsOf(game::ViewsName::AccumulateUnlockViewModule);
    EXPECT_EQ(TextIn(widgets, "label_play_num"), "5/6");
    EXPECT_EQ(TextIn(widgets, "label_explain"), "after 6 runs");
    EXPECT_EQ(TextIn(widgets, "label_price"), "$2003");
    Tap(widgets, "btn_try");
    EXPECT_TRUE(Opened("ExperienceRuleViewModule"));
    EXPECT_TRUE(Opened(game::ViewsName::AccumulateUnlockViewModule));

    // The view stays open while the count goes from 5 to 6, so the tap has to read the count anew
    // rather than keep the 5 it showed on opening.
    game::GameManager::SetEnterLevelNum(6);
    test::EventLog entry({Type::CC_REFRESH_COMEONWORLD});
    Tap(widgets, "btn_try");
    EXPECT_FALSE(Opened(game::ViewsName::AccumulateUnlockViewModule));
    ASSERT_EQ(entry.events.size(), 1u);
    EXPECT_EQ(Rows().back(), "orvanta_games_unlock level=49&action=10");
}

TEST_F(UnlockOffersTest, TheAccumulatedPlaysPurchaseOpensLevel49OrReportsItsFailure) {
    platform::Desktop::SetSetting("pay.mode", "decline");
    views.OpenView(game::ViewsName::AccumulateUnlockViewModule);
    Tap(WidgetsOf(game::ViewsName::AccumulateUnlockViewModule), "btn_buy");
    tree.Frame();
    tree.Frame();
    EXPECT_TRUE(Opened(game::ViewsName::AccumulateUnlockViewModule));
    EXPECT_FALSE(Opened(game::ViewsName::ProcessViewModule));
    EXPECT_EQ(Rows().back(),
              "orvanta_games_neigou scenes=95&action=4&purchaseTime=0&purchasetoken=0&signature=0");

    platform::Desktop::SetSetting("pay.mode", "approve");
    // Created after the decline, so the one event counted belongs to the approved purchase. The
    // screen itself was left open and is bought from again.
    test::EventLog entry({Type::CC_REFRESH_COMEONWORLD});
    Tap(WidgetsOf(game::ViewsName::AccumulateUnlockViewModule), "btn_buy");
    tree.Frame();
    tree.Frame();
    EXPECT_FALSE(Opened(game::ViewsName::AccumulateUnlockViewModule));
    EXPECT_EQ(StoredState(49), 2);
    EXPECT_EQ(entry.events.size(), 1u);
    EXPECT_EQ(Rows().back(), "orvanta_games_unlock level=49&action=9");
}

TEST_F(UnlockOffersTest, ThePlayBookScreenPromisesTheNextGrantAndNeedsAReadyVideo) {
    game::EncodeConfig::SetConfigUnecode(game::EncodeConfig::Key::KEY_IPLEVEL_AD_COUNT, "7");
    game::shared::LevelInformationDataModule::currentLevel = kTieIn;
    views.OpenView(game::ViewsName::GetPlayBookViewModule);
    auto widgets = WidgetsOf(game::ViewsName::GetPlayBookViewModule);
    EXPECT_EQ(TextIn(widgets, "tickets_num"), "x10");

    platform::Desktop::SetSetting("ads.mode", "scripted");
    platform::Desktop::SetAnswer("Ads", "isRewardVideoReady", {.returns = false});
    // Reset after the ad settings change, so the tap does not meet ad state left from the earlier
    // mode.
    game::ADUtils::ResetForTests();
    const size_t before = Rows().size();
    Tap(widgets, "btn_try");
    EXPECT_EQ(ToastText(), "t470");
    EXPECT_EQ(Rows().size(), before) << "no report";

    // A watched video pays through the unlock data and starts the trial.
    platform::Desktop::SetSetting("ads.mode", "grant");
    platform::Desktop::SetAnswer("Ads", "isRewardVideoReady", {.returns = true});
    game::ADUtils::ResetForTests();
    Tap(widgets, "btn_try");
    EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_PLAYBOOK), 10);
    EXPECT_FALSE(Opened(game::ViewsName::GetPlayBookViewModule));
    const auto rows = Rows();
    // Guards the index below: with fewer than two rows the unsigned size() - 2 would wrap around.
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[rows.size() - 2], "orvanta_games_ads scenes=57&action=4&source=0");
    EXPECT_EQ(rows.back(), "orvanta_games_activity1 scenes=24&action=3&source=0");
    // Level and scene pairs; level 57 gives 24, the scene in the activity row above.
    const std::pair<int, int> scenes[] = {{46, 13}, {47, 15}, {49, 25}, {57, 24}, {60, 28}, {12, 20}};
    for (const auto& [level, scene] : scenes)
        EXPECT_EQ(game::GetPlayBookViewModule::TrialScene(level), scene);
}

}  // namespace
}  // namespace modes_test
