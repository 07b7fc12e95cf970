// The tie-in activity's login streak, stages and once-flag, its home-page
// panel, and the artist bundle sale.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Tweens.h"
#include "screens/modes/IPActivityView.h"
#include "screens/modes/ModeWidgets.h"
#include "screens/modes/UnlockDataModule.h"
#include "state/IPActivityDataModuleShared.h"
#include "tests/screens/modes/dormant/DormantFixture.h"

namespace dormant_test {
namespace {

namespace Prefs = engine::PlayerPrefs;
using Data = game::IPActivityDataModule;
using Stage = game::shared::IPActivityState;

class TieInActivityTest : public DormantFixture {};

TEST_F(TieInActivityTest, LoginStreakCountsConsecutiveDaysUpToThreeAndRestartsAfterAGap) {
    struct Case {
        const char* stored;  // nullptr: nothing stored yet
        int task1;           // stored count, -1 for none
        int day, hour;       // the start, in March 2020
        int expected;
        // The stored day expected once the module is built. It stays as it was when the start
        // doesn't count as a new day.
        const char* storedAfter;
    };
    // The stored day is read as its midnight. From 29 February 2020, noon on 1 March is 36 hours
    // on and continues the streak, while midnight on 2 March is exactly 48 hours on and restarts
    // it at 1. The leap year is what makes 29 February the day before 1 March.
    const Case cases[] = {
        {nullptr, -1, 1, 10, 1, "2020_3_1"},     // first start ever: the default day is long past
        {"2020_2_29", 1, 1, 10, 2, "2020_3_1"},  // the next day
        {"2020_2_29", 2, 1, 10, 3, "2020_3_1"},
        {"2020_2_29", 3, 1, 10, 3, "2020_3_1"},  // the streak holds at 3
        {"2020_2_29", 2, 1, 12, 3, "2020_3_1"},  // 36 hours after the stored midnight
        {"2020_2_29", 2, 2, 0, 1, "2020_3_2"},   // 48 hours: a day was missed
        {"2020_3_1", 2, 1, 23, 2, "2020_3_1"},   // the same day: counted already
        {"2020_3_5", 2, 1, 10, 2, "2020_3_5"},   // a clock set back changes nothing
        {"not a day", 2, 1, 10, 1, "2020_3_1"},  // unreadable: read as the default day
    };
    for (const Case& c : cases) {
        // Clears what the previous case stored; without it the cases with nothing stored would
        // find an old day and count.
        Prefs::DeleteAll();
        if (c.stored) Prefs::SetString(Data::everyDayKey, c.stored);
        if (c.task1 >= 0) Prefs::SetInt(Data::task1key, c.task1);
        Now(2020, 3, c.day, c.hour);
        // Building the module is what counts the day, so the preferences and the clock have to be
        // set before this line.
        Data module;
        EXPECT_EQ(Data::GetTask1(), c.expected) << (c.stored ? c.stored : "none") << " day " << c.day;
        EXPECT_EQ(Prefs::GetString(Data::everyDayKey), c.storedAfter) << (c.stored ? c.stored : "none");
        // Packs the three maxima into one number: 3 * 100 + 30 + 4 * 1000 = 4330.
        EXPECT_EQ(module.task1maxCount * 100 + module.task2maxCount + module.task3maxCount * 1000, 4330);
    }
}

TEST_F(TieInActivityTest, StageFollowsTheDateWithInclusiveEnds) {
    struct Case {
        int month, day, hour, minute, second;
        Stage stage;
    };
    // The times sit on either side of each end. Midnight on 26 July still belongs to the first
    // stage and one second later to the next; midnight on 6 September is the last moment of the
    // last stage.
    const Case cases[] = {
        {7, 25, 23, 59, 0, Stage::WystraRemix}, {7, 26, 0, 0, 0, Stage::WystraRemix},
        {7, 26, 0, 0, 1, Stage::Brenmoor},      {9, 6, 0, 0, 0, Stage::BrenmoorRemix},
        {9, 6, 0, 0, 1, Stage::None},
    };
    for (const Case& c : cases) {
        Now(2019, c.month, c.day, c.hour, c.minute, c.second);
        const auto data = Data::GetActiveState();
        EXPECT_EQ(data.state, c.stage) << c.month << "-" << c.day << " " << c.second;
        // With the levels locked, only the time outside the stages reports as unlocked, so None is
        // the one case that expects true.
        EXPECT_EQ(data.isUnLock, c.stage == Stage::None) << c.month << "-" << c.day;  // 46-49 are locked
    }
    // Unlocking level 48 alone is enough for the stage current on 1 August; 46, 47 and 49 stay
    // locked. The change is undone by the fixture's TearDown.
    game::UnlockDataModule::SetLockState(48, game::UnlockDataModule::eLockState::UNLOCK);
    Now(2019, 8, 1);
    EXPECT_TRUE(Data::GetActiveState().isUnLock);
}

TEST_F(TieInActivityTest, FirstLevelSmallAnswersTrueOnlyOnceEver) {
    // The call that answers true also stores the flag, so a caller has to keep the answer: asking
    // a second time for the same decision gives false.
    EXPECT_TRUE(Data::FirstLevelSmall());
    EXPECT_FALSE(Data::FirstLevelSmall());
    EXPECT_EQ(Prefs::GetInt(Data::firstLevelSamll), 1);
}

// The home page's three objects: the button, the panel with its widgets, the
// mask.
struct Home {
    engine::Ref<engine::GameObject> button = engine::GameObject::Create("ipActivetyBtn");
    engine::Ref<engine::GameObject> panel = engine::GameObject::Create("IPActive");
    engine::Ref<engine::GameObject> mask = engine::GameObject::Create("ipmask");
    Home() {
        // The names are the ones the panel's widgets are looked up by. All get a label except the
        // three marks ending in "ok" and the close button, which are only objects here.
        for (const char* name : {"task1", "task2", "task3", "task1ok", "task2ok", "task3ok", "downlabel",
                                 "trylabel", "titlemessage", "Money", "CloseBtn"}) {
            auto child = engine::GameObject::Create(name);
            child->transform()->SetParent(panel->transform());
            if (std::string_view(name).find("ok") == std::string_view::npos &&
                std::string_view(name) != "CloseBtn")
                child->AddComponent<ui::Label>();
        }
    }
    std::string Text(std::string_view name) const {
        auto label = game::ModeWidgets(panel).Label(name);
        return label ? label->text() : "<none>";
    }
};

TEST_F(TieInActivityTest, PanelStaysHiddenWithTheSwitchOff) {
    // The switch is read while the view is being built, so it has to be off before that. TearDown
    // turns it on again for the next test.
    Data::isOpen = false;
    Home home;
    game::shared::IPActivityView shared(home.button, home.panel, home.mask);
    EXPECT_FALSE(home.button->activeSelf());
    EXPECT_FALSE(home.panel->activeSelf());
    EXPECT_FALSE(home.mask->activeSelf());
}

TEST_F(TieInActivityTest, PanelInTheRemixStageShowsTasksPriceAndDaysAndCountsOneCloseAtATime) {
    // Half a day before the stage ends at midnight, which the title below shows as 1 day left.
    Now(2019, 7, 25, 12);
    // One video short of the 30 that task 2 needs.
    Prefs::SetInt(Data::task2key, 29);
    Home home;
    // Building the view sets s_home and fills in the panel, so the date and the stored counts must
    // be in place first. It also counts today's login, which is why task 1 reads 1/3 with nothing
    // stored for it.
    game::shared::IPActivityView shared(home.button, home.panel, home.mask);
    ASSERT_TRUE(game::IPActivityView::s_home);
    auto& panel = *game::IPActivityView::s_home;
    EXPECT_TRUE(home.button->activeSelf());
    EXPECT_TRUE(home.panel->activeSelf());
    EXPECT_EQ(home.Text("task1"), "1/3");
    EXPECT_EQ(home.Text("task2"), "29/30");
    // The price is that of product 2001, the one for level 47, which is the level this stage
    // offers.
    EXPECT_EQ(home.Text("Money"), "$1.99");
    // Simplified Chinese, the one language here, takes no-break spaces.
    EXPECT_EQ(home.Text("titlemessage"), "1\u00A0days\u00A0left,t506");

    // The 30th video finishes task 2; the 31st counts no more.
    for (int i = 0; i < 2; ++i)
        test::EventLog::Bus().DispatchEvent(
            game::EventObject(game::LocalMessageType::CC_AD_VIDEO_SUCCESS, game::ADUtils::SENCE_GAME));
    EXPECT_EQ(Data::GetTask2(), 30);

    panel.CloseViewBtn();
    panel.CloseViewBtn();  // the closing animation still runs
    EXPECT_EQ(Data::GetCloseViewCount(), 1);
    // The test reports the end of each tweener by hand. Closing runs two of them, and the panel
    // has to stay active until both have ended.
    panel.OnTweenFinished();
    EXPECT_TRUE(home.panel->activeSelf());
    panel.OnTweenFinished();  // the second tweener hides it
    EXPECT_FALSE(home.panel->activeSelf());
    EXPECT_FALSE(home.mask->activeSelf());

    game::IPActivityView::ShowIPView();  // after one close it shows again
    EXPECT_TRUE(home.panel->activeSelf());
    // This close counts, unlike the repeated one above, because the earlier animation has ended.
    // It brings the count to 2.
    panel.CloseViewBtn();
    panel.OnTweenFinished();
    panel.OnTweenFinished();
    game::IPActivityView::ShowIPView();  // after two it no longer does
    EXPECT_FALSE(home.panel->activeSelf());
    // Dropped while the objects in home still exist. The reference panel must not be used after
    // this.
    game::IPActivityView::s_home.reset();
}

TEST_F(TieInActivityTest, FinishingTheTasksUnlocksTheStagesLevelAndReportsOnceEver) {
    Now(2019, 7, 20, 12);
    Prefs::SetInt(Data::task1key, 3);
    Prefs::SetInt(Data::task2key, 30);
    // One short of the maximum of 4, so with the other two tasks full a single finished small
    // level completes everything.
    Prefs::SetInt(Data::task3key, 3);
    // Today is stored as counted already. Without it the default day would be read, the streak
    // would restart at 1 and task 1 would no longer be finished.
    Prefs::SetString(Data::everyDayKey, "2019_7_20");
    Home home;
    game::shared::IPActivityView shared(home.button, home.panel, home.mask);
    EXPECT_NE(game::UnlockDataModule::GetLockState(47), game::UnlockDataModule::eLockState::UNLOCK);
    EXPECT_EQ(home.Text("trylabel"), "t354");

    // The event alone drives the whole chain: it raises task 3 to 4, refreshes the panel, changes
    // the button's text and unlocks level 47.
    test::EventLog::Bus().DispatchEvent(game::EventObject(game::LocalMessageType::CC_FINISH_SMALL_LV));
    EXPECT_EQ(Data::GetTask3(), 4);
    EXPECT_EQ(home.Text("trylabel"), "t355");
    EXPECT_EQ(game::UnlockDataModule::GetLockState(47), game::UnlockDataModule::eLockState::UNLOCK);
    // A further refresh with the tasks already finished. The counts of 1 below show that it
    // doesn't report again.
    game::IPActivityView::s_home->RefreshUI();
    const auto rows = Rows();
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "orvanta_games_activity1 scenes=31&action=1&source=0"), 1);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "orvanta_games_activity1 scenes=34&action=3&source=0"), 1);

    // Once the stage's own level is bought there is nothing left to offer, so the button goes.
    test::EventLog::Bus().DispatchEvent(game::EventObject(game::LocalMessageType::CC_BUY_LV, 47));
    EXPECT_FALSE(home.button->activeSelf());
}

// Items 7, 2001 and 2002 stand for levels 46, 47 and 48. Two of them are not enough, whichever of
// the two classes is asked.
TEST_F(TieInActivityTest, OwnThreeLevelsNeedsAllThreeItems) {
    PropUtil::addProp(7, 1);
    PropUtil::addProp(2001, 1);
    EXPECT_FALSE(game::QuennardSaleDataModule::OwnThreeLevels());
    EXPECT_FALSE(game::shared::QuennardSaleDataModule::OwnThreeLevels());
    PropUtil::addProp(2002, 1);
    EXPECT_TRUE(game::shared::QuennardSaleDataModule::OwnThreeLevels());
}

TEST_F(TieInActivityTest, BundleSaleClosesAtOnceWithoutAStageAndSellsProductTwoThousandNine) {
    // The default clock is in no stage, so the view closes itself while it is being opened.
    views.OpenView("QuennardSaleViewModule");
    EXPECT_FALSE(Opened("QuennardSaleViewModule"));

    Now(2019, 7, 1);
    views.OpenView("QuennardSaleViewModule");
    ASSERT_TRUE(Opened("QuennardSaleViewModule"));
    EXPECT_EQ(game::ModeWidgets(uiRoot->gameObject()).Label("btn_label")->text(), "$3.99");
    sale->OnClickPay();
    EXPECT_EQ(Rows().back(),
              "orvanta_games_neigou scenes=109&action=2&purchaseTime=0&purchasetoken=0&signature=0");
    // A failed payment leaves the sale open, so it can be tried again. Its row carries scenes=93,
    // not the 109 of the request.
    Pay("rb.bundle", false);
    EXPECT_TRUE(Opened("QuennardSaleViewModule"));
    EXPECT_EQ(Rows().back(),
              "orvanta_games_neigou scenes=93&action=4&purchaseTime=0&purchasetoken=0&signature=0");

    // Paid from a run: back to the menu, which moves on to level 48.
    states->Activate(game::StatesNames::Game);
    // Listening starts after the failed attempt, so the single event expected below belongs to the
    // successful purchase.
    test::EventLog events({game::LocalMessageType::CC_GAME_ESC});
    sale->OnClickPay();
    Pay("rb.bundle", true);
    EXPECT_FALSE(Opened("QuennardSaleViewModule"));
    EXPECT_EQ(events.events.size(), 1u);
    EXPECT_EQ(game::shared::LoginViewModule::m_NextToLevel, 48);
    // This static isn't put back by the fixture, so the test does it; a level left here would
    // carry over into later tests.
    game::shared::LoginViewModule::m_NextToLevel = -1;
}

}  // namespace
}  // namespace dormant_test
