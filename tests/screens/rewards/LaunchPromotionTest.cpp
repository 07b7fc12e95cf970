// The launch promotion: the promotion days and the day's order of pages,
// the reset for another new level, the new level's page with its rows, the
// SDK promotion's flag and the partner shop pop-up.

#include <gtest/gtest.h>

#include "engine/io/ApplicationInfo.h"
#include "screen_registry/ViewsName.h"
#include "screens/rewards/KelvattViewModule.h"
#include "screens/rewards/LocalPlovinDataModule.h"
#include "screens/rewards/LocalPlovinViewModule.h"
#include "services/bridge/TesselSDKScript.h"
#include "tests/screens/rewards/RewardsFixture.h"

namespace {

using game::LocalPlovinDataModule;
using Page = LocalPlovinDataModule::OpenScreenIndex;
using Key = game::EncodeConfig::Key;

// Checks which promotion page each launch gets and what the pages record. The data module works
// from stored values: the times of the promotion days, the count of pages shown and the last new
// level. FixNow moves the date, Launch plays one start and the tests then read the stored values
// back.
class LaunchPromotionTest : public test::RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        // Adding the module already stores the current new level, 94, which the first test reads
        // before any launch.
        data = AddModule<LocalPlovinDataModule>();
    }
    // One launch as the start-up list runs it: the answer, counted when a
    // page was shown.
    Page Launch(bool isSameDay) {
        const Page page = data->GetCurrentShowOpenScreen(isSameDay);
        // NONE is not counted, so a launch without a page leaves the position in the day's order
        // where it was.
        if (page != Page::NONE) data->SetShowed();
        return page;
    }

    std::shared_ptr<LocalPlovinDataModule> data;
};

// The first day has three pages and the second two, each followed by NONE. Days are counted by the
// times stored and not by the calendar, so a week's gap still leads to day two, and each promotion
// day adds its time after a comma.
TEST_F(LaunchPromotionTest, TwoPromotionDaysInTheirOrderThenNone) {
    EXPECT_EQ(Stored(Key::KEY_LAST_NEW_LEVEL), "94");
    std::vector<Page> day1, day2, day3;
    day1.push_back(Launch(false));
    for (int i = 0; i < 3; ++i) day1.push_back(Launch(true));
    EXPECT_EQ(day1, (std::vector<Page>{Page::Activity, Page::LocalPlovin, Page::IPCollection, Page::NONE}));
    EXPECT_EQ(Stored(Key::KEY_SHOW_LOCAL_PLOVIN_TIME), "2026-05-10 12:00:00");

    // A week later is still the second day.
    FixNow(2026, 5, 17, 9, 30);
    day2.push_back(Launch(false));
    EXPECT_EQ(Stored(Key::KEY_SHOW_LOCAL_PLOVIN_TIME), "2026-05-10 12:00:00,2026-05-17 09:30:00");
    EXPECT_EQ(Stored(Key::KEY_SHOW_CLIMB_TOWER_DAYS), "2");
    for (int i = 0; i < 2; ++i) day2.push_back(Launch(true));
    EXPECT_EQ(day2, (std::vector<Page>{Page::Activity, Page::LocalPlovin, Page::NONE}));

    // Both promotion days are used up, and the second day's two pages have been counted, so a
    // further launch finds nothing either.
    FixNow(2026, 5, 18, 9, 30);
    day3.push_back(Launch(false));
    day3.push_back(Launch(true));
    EXPECT_EQ(day3, (std::vector<Page>{Page::NONE, Page::NONE}));
}

// On the second day one page was shown, so the count stands at 1. The third day's first launch
// gives NONE and does not count; the same-day launch then takes the second day's next page,
// LocalPlovin. In the test above that count had reached 2, past the end.
TEST_F(LaunchPromotionTest, ASecondLaunchOnTheThirdDayReadsTheSecondDaysTable) {
    Launch(false);
    FixNow(2026, 5, 11, 8, 0);
    EXPECT_EQ(Launch(false), Page::Activity);
    FixNow(2026, 5, 12, 8, 0);
    EXPECT_EQ(Launch(false), Page::NONE);
    EXPECT_EQ(Launch(true), Page::LocalPlovin);
}

TEST_F(LaunchPromotionTest, ANewPlayerGetsNoneAndAnotherNewLevelStartsAfresh) {
    newUser = true;
    EXPECT_EQ(Launch(false), Page::NONE);
    // A new player's launch stores no time, so the promotion days are still ahead and start with
    // the first launch as an old player.
    EXPECT_EQ(Stored(Key::KEY_SHOW_LOCAL_PLOVIN_TIME), "");
    newUser = false;
    Launch(false);
    Launch(true);
    FixNow(2026, 5, 11, 8, 0);
    Launch(false);
    // The stored level 93 differs from the current 94. Adding the module again notices this and
    // puts the count to 0 and the times to empty, which makes the next launch day one.
    game::EncodeConfig::SetConfigUnecode(Key::KEY_LAST_NEW_LEVEL, "93");
    data = AddModule<LocalPlovinDataModule>();
    EXPECT_EQ(Stored(Key::KEY_SHOW_LOCAL_PLOVIN), "0");
    EXPECT_EQ(Stored(Key::KEY_SHOW_LOCAL_PLOVIN_TIME), "");
    EXPECT_EQ(Launch(false), Page::Activity) << "day 1 again";
    game::EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_LOCAL_PLOVIN, "many");
    EXPECT_EQ(Launch(true), Page::Activity) << "a count that is not one reads as 0";
}

// Opening the page raises the count without a call to SetShowed from the test. Each opening
// reports 1, the way through go reports 2 and the close reports 3, with the new level 94 in each
// row.
TEST_F(LaunchPromotionTest, TheNewLevelsPageCountsItselfAndReportsEachWayOut) {
    auto page = AddScreen<game::LocalPlovinViewModule>();
    views.OpenView(game::ViewsName::LocalPlovinViewModule);
    EXPECT_EQ(Stored(Key::KEY_SHOW_LOCAL_PLOVIN), "1");
    ASSERT_TRUE(page->mLabelGo);
    EXPECT_EQ(page->mLabelGo->text(), "t149");
    EXPECT_EQ(page->mLabelNewLevel->text(), "t284");
    page->OnClickClose(page->mClose);
    EXPECT_FALSE(IsOpen(game::ViewsName::LocalPlovinViewModule));
    views.OpenView(game::ViewsName::LocalPlovinViewModule);
    page->OnClickGo(page->mBtnGo);
    EXPECT_FALSE(IsOpen(game::ViewsName::LocalPlovinViewModule));
    EXPECT_EQ(RowsOf("orvanta_games_mailbox"),
              (std::vector<std::string>{"proid=94&aciton=1", "proid=94&aciton=3", "proid=94&aciton=1",
                                        "proid=94&aciton=2"}));
}

// IsShow starts false and turns true when the close is handled, so true means the promotion has
// already been seen and not that it is open.
TEST_F(LaunchPromotionTest, TheSdkPromotionsCloseIsRecorded) {
    auto plovin = AddModule<game::PlovinDataModule>();
    EXPECT_FALSE(plovin->IsShow());
    game::TesselSDKScript::HandleHidePlovinActivity("");
    EXPECT_TRUE(plovin->IsShow());
}

TEST_F(LaunchPromotionTest, ThePartnerShopOpensItsPageOrJustCloses) {
    auto shop = AddScreen<game::KelvattViewModule>();
    // The list of opened addresses grows over time, so the checks compare with its size at the
    // start.
    const size_t before = engine::Application::openedUrls().size();
    views.OpenView(game::ViewsName::KelvattViewModule);
    shop->OnClickClose(shop->mBtnClose);
    EXPECT_FALSE(IsOpen(game::ViewsName::KelvattViewModule));
    EXPECT_EQ(engine::Application::openedUrls().size(), before);
    views.OpenView(game::ViewsName::KelvattViewModule);
    shop->OnClickOpen(shop->mBtnClick);
    EXPECT_FALSE(IsOpen(game::ViewsName::KelvattViewModule));
    ASSERT_EQ(engine::Application::openedUrls().size(), before + 1);
    EXPECT_TRUE(engine::Application::openedUrls().back().starts_with("https://"));
    EXPECT_TRUE(Rows().empty()) << "it reports nothing";
}

}  // namespace
