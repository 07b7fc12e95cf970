// The result data module: the random prize, the native-advert tails, the
// best before the run, the dates and flags it reads, and the shared
// background.

#include <gtest/gtest.h>

#include "framework/DateTimeTool.h"
#include "platform/Desktop.h"
#include "tests/screens/hud/ResultFixture.h"

using game::ResultDataModule;

namespace {

class ResultDataModuleTest : public test::ResultFixture {};

// The draw is passed in as a number, so the table can check the prizes without any randomness.
TEST(ResultDataModulePrizeTest, TheDrawPicksThePrizeByTheWeights) {
    const ResultDataModule module;
    struct Case {
        int r;
        bool premium;
        const char* prize;
    };
    // The regular cases sit on both sides of each border: 40 is the last draw for "1,10" and 41
    // the first for "3,1". Premium has no "1,10" and begins with "3,1" up to 30. A draw of 101
    // lies beyond the weights and falls back to "3,1".
    for (const Case c :
         {Case{1, false, "1,10"}, Case{40, false, "1,10"}, Case{41, false, "3,1"}, Case{60, false, "3,1"},
          Case{61, false, "3,2"}, Case{70, false, "3,2"}, Case{71, false, "16,1"}, Case{90, false, "16,1"},
          Case{91, false, "16,2"}, Case{99, false, "16,2"}, Case{1, true, "3,1"}, Case{30, true, "3,1"},
          Case{31, true, "3,2"}, Case{51, true, "16,1"}, Case{81, true, "16,2"}, Case{101, false, "3,1"}})
        EXPECT_EQ(module.PropForDraw(c.r, c.premium), c.prize) << c.r << (c.premium ? " premium" : "");
}

TEST_F(ResultDataModuleTest, PremiumNeverDrawsLives) {
    game::PlayerProfiler::OnPremiumModePurchase();
    ASSERT_TRUE(game::PlayerProfiler::HavePurchasedPremium());
    // The draw is random, so it is repeated. With the regular weights about 40 in 100 draws would
    // be lives, and 300 draws would practically never miss them.
    for (int i = 0; i < 300; ++i) EXPECT_NE(data->GetRandomPropID(), "1,10");
}

TEST(ResultDataModuleNativeTest, AnAdvertIsLoadedAStepOrTwoBeforeATail) {
    struct Case {
        int d;
        bool premium;
        bool due;
    };
    // Lives fall towards the tail 4; results opened with premium rise.
    for (const Case c :
         {Case{5, false, true}, Case{6, false, true}, Case{7, false, false}, Case{4, false, false},
          Case{3, false, false}, Case{2, true, true}, Case{3, true, true}, Case{1, true, false},
          Case{4, true, false}, Case{5, true, false}})
        EXPECT_EQ(ResultDataModule::NativeAdDueSoon({4}, c.d, c.premium), c.due)
            << c.d << (c.premium ? " premium" : "");
}

TEST_F(ResultDataModuleTest, TheTailsAreTheRemoteValue) {
    // 4 is the value used while no remote value is set. The second read returns 7, so the tails
    // are looked up on each call and not kept from the first.
    EXPECT_EQ(ResultDataModule::GetNativeTails(), std::vector<int>{4});
    platform::Desktop::SetRemoteValue(3, "game_cloud_setting", "key_native_tails", std::string("7"));
    EXPECT_EQ(ResultDataModule::GetNativeTails(), std::vector<int>{7});
    // No native advert is ever loaded here.
    EXPECT_FALSE(ResultDataModule::CanShowNativeAd());
}

TEST_F(ResultDataModuleTest, TheBestBeforeTheRunIsReadOnEvent65) {
    // The progress is stored before the event, since the event is the moment at which the module
    // reads the best.
    game::ProgressManager::SetProgressFor(game::GameManager::WorldIndex(), 37, 0, 0, true);
    Raise(game::LocalMessageType::CC_LAST_MAX_SCORE);
    EXPECT_EQ(data->LastMaxScore(), 37);
}

TEST_F(ResultDataModuleTest, StoredFlagsAndTheMysticGiftDate) {
    EXPECT_FALSE(ResultDataModule::IsPassedLevel());
    PassedBefore();
    EXPECT_TRUE(ResultDataModule::IsPassedLevel());

    EXPECT_TRUE(ResultDataModule::CanShowMystic());
    // The date must be written in the module's own format, because a differently formatted today
    // would not count as today.
    const auto today = game::DateTimeTool::DateTimeToString(game::DateTimeTool::NowTime(), "yyyy-MM-dd");
    engine::PlayerPrefs::SetString(ResultDataModule::kShowMysticGiftKey, "2001-01-01");
    // A gift shown on an earlier day does not block a new one; a stored date equal to today does.
    EXPECT_TRUE(ResultDataModule::CanShowMystic());
    engine::PlayerPrefs::SetString(ResultDataModule::kShowMysticGiftKey, today);
    EXPECT_FALSE(ResultDataModule::CanShowMystic());

    EXPECT_FALSE(ResultDataModule::HasRatedGame());
    ResultDataModule::FlagHasRatedGame();
    EXPECT_TRUE(ResultDataModule::HasRatedGame());
}

TEST_F(ResultDataModuleTest, TheBackgroundStaysWhileAnyResultScreenIsOpen) {
    OpenResult();
    const auto background = data->bg;
    ASSERT_TRUE(background);
    EXPECT_EQ(background->transform()->parent(), uiRoot->transform());
    views.OpenView(game::ViewsName::ResultCountDownViewModule);
    views.CloseView(game::ViewsName::ResultCountDownViewModule);
    // A direct call must also spare the background, as it checks whether a result screen is open
    // before destroying anything.
    data->DestroyBackgroundWhenNoResult();
    EXPECT_EQ(data->bg, background);  // the main result screen is still open

    views.CloseView(game::ViewsName::ResultNormalViewModule);
    EXPECT_FALSE(data->bg);
    // The handle taken earlier is empty as well, so the object itself is gone.
    EXPECT_FALSE(background);
    EXPECT_FALSE(game::shared::ResultDataModule::IsOpenResult());
}

}  // namespace
