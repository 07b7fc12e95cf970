// The start welfare: when the offer is due (counts, caps, the shield advert
// flag, the test's order), and the screen's ways to the shields, the
// mystic gift's reveal and the run's shield at closing.

#include <gtest/gtest.h>

#include "engine/io/PlayerPrefs.h"
#include "screen_registry/ViewsName.h"
#include "screens/hud/ResultNormalViewModule.h"
#include "screens/rewards/StartWelfareDataModule.h"
#include "screens/rewards/StartWelfareViewModule.h"
#include "tests/screens/rewards/RewardsFixture.h"
#include "tests/support/EventLog.h"

namespace {

using game::StartWelfareDataModule;
using game::StartWelfareViewModule;
using Key = game::EncodeConfig::Key;
using Type = game::LocalMessageType;

class StartWelfareTest : public test::RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        data = AddModule<StartWelfareDataModule>();
        Raise(Type::CC_GAME_START_INIT);
    }
    // Goes through the shared bus, so a module hears it only once it is registered; SetUp
    // therefore adds the module before raising the start event.
    static void Raise(Type type) { test::EventLog::Bus().DispatchEvent(game::EventObject(type)); }
    void Starts(int count) {
        for (int i = 0; i < count; ++i) Raise(Type::CC_ON_GAMEPLAY_START);
    }
    // The screen opened as the pre-run step opens it.
    std::shared_ptr<StartWelfareViewModule> OpenOffer() {
        // Registered once and then reused, so a test may open the offer several times.
        if (!screen) screen = AddScreen<StartWelfareViewModule>();
        // A static that keeps its value between openings, so it is set before each one.
        game::shared::StartWelfareDataModule::mOpenType = 0;
        views.OpenView(game::ViewsName::StartWelfareViewModule);
        return screen;
    }
    bool Open() const { return IsOpen(game::ViewsName::StartWelfareViewModule); }

    std::shared_ptr<StartWelfareDataModule> data;
    std::shared_ptr<StartWelfareViewModule> screen;
};

// The launch event leaves the count at 1, so three starts make 4 and the next one reaches 5, where
// the offer is due. CanShowView also asks for the network and a video; CanAddShowNum looks at the
// count and the caps.
TEST_F(StartWelfareTest, DueAtTheFifthStartOnlineWithAVideoOncePerLaunch) {
    Video();
    Starts(3);
    EXPECT_FALSE(data->CanShowView()) << "start 4";
    Starts(1);
    EXPECT_TRUE(data->CanShowView());
    Offline();
    EXPECT_FALSE(data->CanShowView());
    EXPECT_TRUE(data->CanAddShowNum()) << "due by count and caps, only offline";
    // Back online, so that the last refusal in this test cannot come from the network.
    engine::Application::SetInternetReachability(engine::Reachability::ReachableViaLocalAreaNetwork);
    OpenOffer();
    // The showing moves the due count on by 10, from 5 to 15.
    EXPECT_EQ(data->mShowNum, 15);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("KEY_START_WELFARE_PAGE_COUNT", -1), 1);
    // Brings the count to 15, where the offer would be due again, so the launch cap is what holds
    // it back.
    Starts(10);
    EXPECT_FALSE(data->CanShowView()) << "one showing per launch";
}

TEST_F(StartWelfareTest, ANewPlayerWaitsForTheNinthStart) {
    newUser = true;
    // The due count is chosen when this event arrives, so it is raised again after newUser has
    // changed.
    Raise(Type::CC_GAME_START_INIT);
    EXPECT_EQ(data->mShowNum, 9);
}

TEST_F(StartWelfareTest, AStartPastTheOfferStillBringsIt) {
    Video();
    // The count is now 7. A test for exactly 5 would have missed the offer for good.
    Starts(6);
    EXPECT_TRUE(data->CanShowView()) << "the count went past 5 without a pre-run test";
}

// Asking about the caps stores today's date, and the test uses that trace to see how far
// CanShowView went. Offline it leaves the date unset; calling CanAddShowNum directly then writes
// it.
TEST_F(StartWelfareTest, TheTestStopsBeforeTheCapsWhenOffline) {
    Starts(4);
    Offline();
    EXPECT_FALSE(data->CanShowView());
    EXPECT_EQ(Stored(Key::KEY_START_WELFARE_PAGE_DATE), "<none>") << "the caps were not reached";
    EXPECT_TRUE(data->CanAddShowNum());
    EXPECT_EQ(Stored(Key::KEY_START_WELFARE_PAGE_DATE), "2026-05-10");
}

TEST_F(StartWelfareTest, TheDayCapsCountPerDayAndStartAgainOnANewDay) {
    game::EncodeConfig::SetConfigUnecode(Key::KEY_START_WELFARE_PAGE_DATE, "2026-05-10");
    engine::PlayerPrefs::SetInt("KEY_START_WELFARE_PAGE_COUNT", 3);
    Starts(4);
    EXPECT_FALSE(data->CanAddShowNum()) << "three showings today";
    FixNow(2026, 5, 11, 0, 5);
    // The new day is noticed by this call itself, without a new launch: it sets the page count
    // back to 0.
    EXPECT_TRUE(data->CanAddShowNum());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("KEY_START_WELFARE_PAGE_COUNT", -1), 0);
    // The page count is at 0 again, so the refusal that follows comes from the separate daily cap
    // on videos, which one video fills.
    game::EncodeConfig::SetConfigUnecode(Key::KEY_START_WELFARE_DUN_DATE, "2026-05-11");
    engine::PlayerPrefs::SetInt("KEY_START_WELFARE_DUN_COUNT", 1);
    EXPECT_FALSE(data->CanAddShowNum()) << "today's video used";
}

TEST_F(StartWelfareTest, AShieldAdvertElsewhereKeepsItAwayTodayAndTheNextLaunch) {
    Starts(4);
    Raise(Type::CC_SHOW_NORMAL_DUN_AD);
    EXPECT_FALSE(data->CanAddShowNum());
    FixNow(2026, 5, 12, 9, 0);
    // A new module and the start event together stand for a launch. The four starts after them
    // make the offer due by count, so a refusal has to come from the advert flag.
    data = AddModule<StartWelfareDataModule>();
    Raise(Type::CC_GAME_START_INIT);
    Starts(4);
    EXPECT_EQ(game::EncodeConfig::getConfig("KEY_SHOW_DUN_AD", ""), "0") << "the new day starts clear";
    // The stored flag is already "0", yet the launch that found it set still holds the offer back.
    // The launch after that finds it clear.
    EXPECT_FALSE(data->CanAddShowNum()) << "but this launch stays away";
    FixNow(2026, 5, 13, 9, 0);
    data = AddModule<StartWelfareDataModule>();
    Raise(Type::CC_GAME_START_INIT);
    Starts(4);
    EXPECT_TRUE(data->CanAddShowNum());
}

TEST_F(StartWelfareTest, TheRemoteCapsReplaceTheBuiltInOnes) {
    // Both keys must be spelled exactly as the module asks for them, "pagh" included, or the value
    // would not arrive.
    Remote("key_start_welfare_pagh_num_day", "7");
    Remote("key_start_welfare_page_num_launch", "lots");
    // The caps are read while the module is set up, so it is made after the remote values. "lots"
    // is no number and leaves the built-in 1.
    auto remote = AddModule<StartWelfareDataModule>();
    EXPECT_EQ(remote->mShowPageNumMaxPerDay, 7);
    EXPECT_EQ(remote->mShowPageNumMaxPerLaunch, 1);
}

// Each way out gives at least one shield, and a watched video gives three. However many there are,
// closing raises the event for the run's shield once, and the event itself takes nothing from the
// count.
TEST_F(StartWelfareTest, EachWayGivesItsShieldsAndClosingArmsOneForTheRun) {
    struct Case {
        const char* what;
        bool video;
        const char* answer;  // the video's outcome, nullptr: continue or close
        bool viaClose;
        int shields;
    } cases[] = {
        {"continue", false, nullptr, false, 1},
        {"close cross", true, nullptr, true, 1},
        {"video watched", true, "16|success", false, 3},
        {"video failed", true, "16|failure", false, 1},
    };
    for (const Case& c : cases) {
        // Video(false) makes a video ready but does not pay it within the request, so that Answer
        // can decide the outcome.
        c.video ? Video(false) : NoVideo();
        test::EventLog events({Type::CC_USE_SHIELD_ON_GAME_START});
        const int before = Shields();
        // Opens the screen without asking CanShowView, so the cap of one showing per launch does
        // not stop the later cases.
        auto offer = OpenOffer();
        if (c.answer) {
            offer->OnClickVideo(offer->mBtnShowAd);
            Answer(c.answer);
            // After a video the screen needs time to close; the other two ways are expected to
            // have closed it at once.
            Run(4.0);
        } else if (c.viaClose) {
            offer->OnClickClose(offer->mClose);
        } else {
            offer->OnClickContinue(offer->mBtnShowAd);
        }
        EXPECT_FALSE(Open()) << c.what;
        EXPECT_EQ(Shields(), before + c.shields) << c.what;
        EXPECT_EQ(
            events.events,
            (std::vector<std::pair<int, int>>{test::EventLog::Entry(Type::CC_USE_SHIELD_ON_GAME_START)}))
            << c.what;
    }
    // The rows of all four cases in order: two for continue, two for the cross, three for the
    // watched video and three for the failed one. The last row of the failed video carries another
    // scene number.
    EXPECT_EQ(RowsOf("orvanta_games_ads"),
              (std::vector<std::string>{"scenes=54&action=1&source=0", "scenes=54&action=6&source=0",
                                        "scenes=54&action=1&source=0", "scenes=54&action=5&source=0",
                                        "scenes=54&action=1&source=0", "scenes=54&action=4&source=0",
                                        "scenes=54&action=2&source=0", "scenes=54&action=1&source=0",
                                        "scenes=54&action=4&source=0", "scenes=16&action=3&source=0"}));
}

TEST_F(StartWelfareTest, OnAPrivilegedLevelNoShieldIsArmed) {
    // Answers yes for whatever level is asked. Closing would otherwise raise the event, as the
    // test before shows.
    game::shared::LevelPrivilegeDataModule::answers.HasPrivilegeSource = [](int) { return true; };
    test::EventLog events({Type::CC_USE_SHIELD_ON_GAME_START});
    auto offer = OpenOffer();
    offer->OnClickContinue(offer->mBtnShowAd);
    EXPECT_TRUE(events.events.empty());
}

TEST_F(StartWelfareTest, TheMysticGiftIsRevealedAndComesWithAShield) {
    using Gift = game::ResultNormalViewModule::eMysticGift;
    // Registered up front because here the gift event opens the screen, not OpenOffer.
    screen = AddScreen<StartWelfareViewModule>();
    struct Case {
        Gift gift;
        int item, count;
        const char* label;
    } cases[] = {{Gift::ball, 1, 3, "x3"}, {Gift::shield, 3, 1, "x1"}, {Gift::revive, 5, 1, "x1"}};
    for (const Case& c : cases) {
        const int showNum = data->mShowNum;
        const int itemBefore = game::PropUtil::getPropCount(c.item);
        const int shieldsBefore = Shields();
        // Sent three times on one day in one launch, and the screen opens each time, so the
        // offer's caps do not apply to gifts.
        test::EventLog::Bus().DispatchEvent(game::EventObject(Type::CC_RESULT_MYSTIC_GIFT, c.gift));
        ASSERT_TRUE(Open());
        EXPECT_EQ(screen->mLabelAddNum->text(), c.label);
        EXPECT_EQ(data->mShowNum, showNum + 10) << "a showing all the same";
        screen->OnClickGet(screen->mBtnShowAd);
        Run(3.5);
        EXPECT_FALSE(Open());
        const int shieldGift = c.item == 3 ? c.count : 0;
        // Closing adds one shield to whatever the gift was. Balls rise by 3 and revives by 1, but
        // the shield gift and the closing shield are the same item, so that count rises by 1 + 1 =
        // 2.
        EXPECT_EQ(game::PropUtil::getPropCount(c.item) - itemBefore, c.count + (c.item == 3 ? 1 : 0));
        EXPECT_EQ(Shields() - shieldsBefore, shieldGift + 1) << "the shield of closing";
    }
    EXPECT_EQ(Stored(Key::KEY_SHOW_MYSTIC_GIFT), "2026-05-10");
    EXPECT_EQ(RowsOf("orvanta_games_result").size(), 3u);
}

}  // namespace
