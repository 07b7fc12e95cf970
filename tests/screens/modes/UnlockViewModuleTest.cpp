/*
 * Exercises the unlock dialog for one level at a time: the buttons its lock state shows and the
 * ways to get past it, by video, waiting clock, keys, diamonds, store purchase or ticket play. A
 * test first sets props, ad or pay mode, time and network, then opens the view and taps widgets by
 * name. Results are read from the opened views, the stored lock state, the CC_REFRESH_COMEONWORLD
 * event that marks entering the level, and the report rows. Reward fields and the last video tap
 * outlive a view, so tests that loop over cases reset the fields and move the time on.
 */
#include "screens/modes/UnlockViewModule.h"

#include <gtest/gtest.h>

#include "engine/ui/Sprite.h"
#include "tests/screens/modes/ModesFixture.h"

namespace modes_test {
namespace {

using game::UnlockViewModule;

class UnlockViewModuleTest : public ModesFixture {
protected:
    // Tests start without a ready video; one that needs it calls Video() before opening the view.
    void SetUp() override {
        ModesFixture::SetUp();
        NoVideo();
    }
    static void Offline() {
        engine::Application::SetInternetReachability(engine::Reachability::NotReachable);
    }
    // Set this before opening the view. Offline, "1" shows the waiting clock and "0" hides it; the
    // bonus lives of a video also depend on it.
    static void ClockSwitch(const std::string& value) {
        platform::Desktop::SetRemoteValue(3, "game_cloud_setting", "key_unlock_clock_show", value);
    }
    // Returns what follows the level in its unlock rows, in report order, so back() is the newest.
    // The "&" closes the number: the prefix for level 1 does not match a row of level 11. The
    // space after "unlock" keeps the unlockbonus rows out. For level 11, "orvanta_games_unlock
    // level=11&action=1" gives "action=1".
    std::vector<std::string> UnlockRowsOf(int level) const {
        std::vector<std::string> found;
        const std::string prefix = "orvanta_games_unlock level=" + std::to_string(level) + "&";
        for (const auto& row : Rows())
            if (row.rfind(prefix, 0) == 0) found.push_back(row.substr(prefix.size()));
        return found;
    }
};

TEST_F(UnlockViewModuleTest, TheLayoutFollowsTheLockState) {
    struct Case {
        int level;
        std::vector<const char*> shown, hidden;
        const char* x60;
    } cases[] = {
        {kKeyLevel,
         {"btn_unlock", "video", "Label_unlock_content"},
         {"btn_unlock_tokens", "btn_buy", "Ip_Content"},
         "X60"},
        {50, {"btn_buy", "video", "Label_unlock_content"}, {"btn_unlock_tokens", "btn_unlock"}, "X60"},
        {kTokensLevel,
         {"btn_unlock_tokens", "Label_unlock_content", "video"},
         {"btn_buy", "btn_unlock"},
         "X60"},
        {kTypeBase + 8,
         {"btn_unlock_tokens"},
         {"btn_buy", "btn_unlock", "video", "Label_unlock_content_tokens"},
         "X120"},
        {kTieIn,
         {"Ip_Content", "btn_Unlock_ip", "btn_video_try"},
         {"video", "btn_buy", "btn_unlock", "unlock_clock"},
         "X60"},
    };
    // Set once for the whole table: the other cases show that their layout follows the level being
    // opened even while currentLevel names the tie-in.
    game::shared::LevelInformationDataModule::currentLevel = kTieIn;
    for (const auto& c : cases) {
        OpenUnlock(c.level);
        const auto widgets = UnlockWidgets();
        for (const char* name : c.shown) EXPECT_TRUE(Shown(widgets, name)) << c.level << " " << name;
        for (const char* name : c.hidden) EXPECT_FALSE(Shown(widgets, name)) << c.level << " " << name;
        EXPECT_EQ(TextIn(widgets, "Label_x60"), c.x60);
        views.CloseView(game::ViewsName::UnlockViewModule);
    }

    // Positions, tints and prices of the two video layouts.
    OpenUnlock(60);
    // Fetched once and still used after the close and reopen below. The view keeps its objects, so
    // the same handle reads X0 for level 60 and then X3 for the key level.
    auto widgets = UnlockWidgets();
    EXPECT_EQ(widgets.Object("video")->transform()->localPosition(), engine::Vector3(0, -180, 0));
    EXPECT_EQ(widgets.Get<ui::Widget>("btn_video")->color, engine::Color(1, 1, 1, 0.78f));
    EXPECT_EQ(TextIn(widgets, "label_price"), "$2006");
    EXPECT_EQ(TextIn(widgets, "Label_x3"), "X0");
    views.CloseView(game::ViewsName::UnlockViewModule);
    OpenUnlock(kKeyLevel);
    EXPECT_EQ(widgets.Object("btn_unlock")->transform()->localPosition(), engine::Vector3(0, -440, 0));
    EXPECT_EQ(widgets.Get<ui::Widget>("btn_video")->color, engine::Color(0.88f, 0.71f, 0.39f, 1));
    // The key price: a tap on btn_unlock takes the same three keys.
    EXPECT_EQ(TextIn(widgets, "Label_x3"), "X3");
    EXPECT_EQ(TextIn(widgets, "Label_Forever"), "cn13");
    EXPECT_EQ(TextIn(widgets, "label_price_ip"), "$2005");
    EXPECT_EQ(UnlockRowsOf(kKeyLevel).back(), "action=1");
}

TEST_F(UnlockViewModuleTest, ThePrepareLabelAndTheWaitingClockByNetworkVideoAndSwitch) {
    // Online without a video: the prepare sprite counts, no clock.
    OpenUnlock(kKeyLevel);
    auto widgets = UnlockWidgets();
    EXPECT_FALSE(Shown(widgets, "btn_video"));
    EXPECT_TRUE(Shown(widgets, "btn_video_prepare"));
    EXPECT_EQ(TextIn(widgets, "Label_prepare"), "prepare 10");
    EXPECT_FALSE(Shown(widgets, "unlock_clock"));
    views.CloseView(game::ViewsName::UnlockViewModule);

    // Offline with the clock switched off ("0", the default): text 90.
    Offline();
    OpenUnlock(kKeyLevel);
    EXPECT_EQ(TextIn(widgets, "Label_prepare"), "t90");
    EXPECT_FALSE(Shown(widgets, "unlock_clock"));
    EXPECT_FALSE(unlockView->ClockShown());
    views.CloseView(game::ViewsName::UnlockViewModule);

    // Switched on: 120 steps, then the level opens on the 121st refresh.
    ClockSwitch("1");
    // The temporary unlock stores a time stamp, so the lock state read at the end depends on the
    // time of day; it is pinned before the view opens.
    FixNow();
    // Drops the rows of the two openings above, so the exact row lists below hold this opening
    // alone.
    platform::Desktop::ClearCalls();
    test::EventLog entry({Type::CC_REFRESH_COMEONWORLD});
    OpenUnlock(kKeyLevel, 2);
    EXPECT_TRUE(Shown(widgets, "unlock_clock"));
    EXPECT_EQ(TextIn(widgets, "label_counting_b"), "t105 : 120t36");
    // The row of the started clock, action=5, comes before the row of the opened view, action=1.
    EXPECT_EQ(UnlockRowsOf(kKeyLevel), (std::vector<std::string>{"action=5", "action=1"}));
    EXPECT_FLOAT_EQ(widgets.Get<ui::Sprite>("charging")->fillAmount, 1.0f);
    // 30 of the 120 seconds pass, which leaves 90 and a fill of 90 / 120 = 0.75. A quarter second
    // is exact in binary, so the steps add up without drift.
    Run(30.0, 0.25);
    EXPECT_EQ(unlockView->ClockSeconds(), 90);
    EXPECT_NEAR(widgets.Get<ui::Sprite>("charging")->fillAmount, 0.75f, 1e-5);
    EXPECT_NEAR(widgets.Object("needle")->transform()->localEulerAngles().z, 180.0f, 1e-3);
    EXPECT_TRUE(entry.events.empty());
    // 90 seconds bring the count to zero; the extra half second leaves room for the refresh after
    // it, which opens the level.
    Run(90.5, 0.25);
    EXPECT_FALSE(Opened(game::ViewsName::UnlockViewModule));
    EXPECT_EQ(entry.events.size(), 1u);
    EXPECT_EQ(StoredState(kKeyLevel), 3);
    // Stored state 3 reads back as the temporary unlock, while keys and purchases store 2.
    EXPECT_EQ(game::UnlockDataModule::GetLockState(kKeyLevel), Lock::VIDEO_TEMPORARY_UNLOCK);
    EXPECT_EQ(UnlockRowsOf(kKeyLevel), (std::vector<std::string>{"action=5", "action=1", "action=4"}));
}

TEST_F(UnlockViewModuleTest, AWatchedOrFailedVideoOpensTheLevelForTenMinutesWithBonusLives) {
    struct Case {
        const char* what;
        int lives;
        bool premium;
        std::string clockSwitch;
        // Both ends are included. With no lives the bonus is exactly 10; with two lives it may be
        // 3, 4 or 5, so the player ends with 5 to 7.
        int bonusFrom, bonusTo;  // 0, 0: no bonus
    } cases[] = {
        {"no lives", 0, false, "1", 10, 10}, {"two lives", 2, false, "1", 3, 5},
        {"five lives", 5, false, "1", 0, 0}, {"premium", 0, true, "1", 0, 0},
        {"switch off", 0, false, "0", 0, 0},
    };
    // Grows to 6, 12, 18, 24 and 30 over the five cases, since the time of the last video tap
    // carries over from one view to the next.
    int64_t seconds = 0;
    for (const auto& c : cases) {
        // Past the video tap's debounce each time.
        const auto now = FixNow(seconds += 6);
        ClockSwitch(c.clockSwitch);
        game::PlayerProfiler::ResetForTests();
        PropUtil::Set_Ball(c.lives);
        if (c.premium) PropUtil::addProp(PropUtil::ID_INFINITE, 1);
        // These fields are static and keep the last bonus. Without the reset, the "five lives"
        // case would still see the level and count left by "two lives".
        game::shared::UnlockViewModule::mRewardBallLevel = -1;
        game::shared::UnlockViewModule::mRewardBallCount = 0;
        Video();
        OpenUnlock(kKeyLevel);
        // The granted video answers within the tap, so the checks follow without a frame in
        // between.
        Tap(UnlockWidgets(), "btn_video");
        EXPECT_FALSE(Opened(game::ViewsName::UnlockViewModule)) << c.what;
        EXPECT_EQ(StoredState(kKeyLevel), 3) << c.what;
        // The stamp is the time of the unlock in ticks, stored under the level's number; the
        // pinned clock makes it exact.
        EXPECT_EQ(game::EncodeConfig::GetConfigUnecode("KEY_UNLOCK_TIME_Level_11", ""),
                  std::to_string(now.ticks));
        // The answer must also clear the pending request, not just close the view.
        EXPECT_FALSE(unlockView->VideoRequested());
        const int bonus = game::shared::UnlockViewModule::mRewardBallCount;
        if (c.bonusTo == 0) {
            EXPECT_EQ(game::shared::UnlockViewModule::mRewardBallLevel, -1) << c.what;
            EXPECT_EQ(bonus, 0) << c.what;
        } else {
            EXPECT_EQ(game::shared::UnlockViewModule::mRewardBallLevel, kKeyLevel) << c.what;
            EXPECT_GE(bonus, c.bonusFrom) << c.what;
            EXPECT_LE(bonus, c.bonusTo) << c.what;
            EXPECT_EQ(PropUtil::Get_Ball(), c.lives == 0 ? 10 : c.lives + bonus) << c.what;
            // The bonus row is looked for anywhere in the list, as other rows may follow it.
            const auto rows = Rows();
            EXPECT_NE(std::find(rows.begin(), rows.end(),
                                "orvanta_games_unlockbonus level=11&leftballs=" + std::to_string(c.lives) +
                                    "&bonusballs=" + std::to_string(bonus)),
                      rows.end())
                << c.what;
        }
        // Takes the infinite prop back, so the next case does not run as premium.
        if (c.premium) PropUtil::addProp(PropUtil::ID_INFINITE, -1);
        // The video left state 3. The level is locked again here, or the next case would begin
        // with an open one.
        StoreState(kKeyLevel, Lock::LOCK);
    }
    EXPECT_EQ(UnlockRowsOf(kKeyLevel).back(), "action=11");

    // A failure opens the level alike.
    NoVideo();
    // Well past the 30 seconds of the last case, so this tap is not dropped as a repeat.
    FixNow(100);
    OpenUnlock(kKeyLevel);
    Tap(UnlockWidgets(), "btn_video");
    EXPECT_TRUE(Opened(game::ViewsName::UnlockViewModule)) << "nothing answered yet";
    // Here the request stays open until this line delivers its failure; up to then the view has to
    // wait.
    Answer("5|failure");
    EXPECT_FALSE(Opened(game::ViewsName::UnlockViewModule));
    EXPECT_EQ(StoredState(kKeyLevel), 3);
}

TEST_F(UnlockViewModuleTest, AVideoTapWithinFiveSecondsOfTheLastIsIgnored) {
    NoVideo();
    FixNow();
    OpenUnlock(kKeyLevel);
    const auto widgets = UnlockWidgets();
    // An accepted tap leaves one ad row, so counting them anew on each call shows whether a tap
    // got through, with no answer needed.
    auto requests = [] {
        const auto rows = Rows();
        return std::count(rows.begin(), rows.end(), "orvanta_games_ads scenes=11&action=4&source=0");
    };
    Tap(widgets, "btn_video");
    EXPECT_EQ(requests(), 1);
    // 4.9 seconds after the first tap, just inside the window. The time is built from its parts to
    // reach a fraction of a second.
    game::SystemClock::SetFixedNowForTests(
        *game::DateTime::FromParts(2026, 6, 1, 12, 0, 4, 900, game::DateTimeKind::Utc),
        game::TimeSpan::FromHours(1));
    Tap(widgets, "btn_video");
    EXPECT_EQ(requests(), 1);
    // Exactly five seconds is enough. The wait runs from the accepted tap, not from the ignored
    // one 0.1 seconds ago, and the first request, still unanswered, does not block the second.
    FixNow(5);
    Tap(widgets, "btn_video");
    EXPECT_EQ(requests(), 2);
}

TEST_F(UnlockViewModuleTest, KeysOpenTheLevelForGoodOrLeadToTheShop) {
    // One key short of the price: the tap must lead to the dialog and leave both keys in place.
    PropUtil::Set_YaoShi(2);
    OpenUnlock(kKeyLevel);
    Tap(UnlockWidgets(), "btn_unlock");
    EXPECT_TRUE(Opened(game::ViewsName::DialogViewModule)) << "too few keys";
    EXPECT_EQ(PropUtil::Get_YaoShi(), 2);
    views.CloseAllView();

    PropUtil::Set_YaoShi(3);
    test::EventLog entry({Type::CC_REFRESH_COMEONWORLD});
    OpenUnlock(kKeyLevel);
    Tap(UnlockWidgets(), "btn_unlock");
    EXPECT_EQ(PropUtil::Get_YaoShi(), 0);
    EXPECT_EQ(StoredState(kKeyLevel), 2);
    EXPECT_FALSE(Opened(game::ViewsName::UnlockViewModule));
    EXPECT_EQ(entry.events.size(), 1u) << "entered through the lock state, now UNLOCK";
    EXPECT_EQ(UnlockRowsOf(kKeyLevel).back(), "action=3");
}

TEST_F(UnlockViewModuleTest, DiamondsBuyTheLevelsGoodsAndPlayIt) {
    // A level without diamond goods gives an empty result, which tests false. Level 11 does have
    // an entry, although its layout hides the diamond button.
    EXPECT_FALSE(UnlockViewModule::DiamondGoodsOf(54));
    EXPECT_EQ(UnlockViewModule::DiamondGoodsOf(75), 20);
    EXPECT_EQ(UnlockViewModule::DiamondGoodsOf(11), 5);

    OpenUnlock(kFourOnce);
    // Set after the view is open, so the tap has to read the balance itself. The price is 30, as
    // the drop from 50 to 20 below shows, and 10 falls short.
    PropUtil::Set_Diamond(10);
    Tap(UnlockWidgets(), "btn_unlock_tokens");
    EXPECT_TRUE(Opened("BuyDiamondViewModule")) << "too few diamonds";
    views.CloseAllView();

    test::EventLog events(
        {Type::CC_REFRESH_PROP_BY_DIAMOND, Type::CC_SET_SPEED_MODE, Type::CC_REFRESH_COMEONWORLD});
    PropUtil::Set_Diamond(50);
    OpenUnlock(kFourOnce);
    Tap(UnlockWidgets(), "btn_unlock_tokens");
    EXPECT_EQ(PropUtil::Get_Diamond(), 20);
    EXPECT_FALSE(Opened(game::ViewsName::UnlockViewModule));
    ASSERT_TRUE(Opened(game::ViewsName::BuyDiamondSuccessViewModule));
    success->OnClickClose();
    // The size is asserted first because the lines below index into the list. The first event
    // carries the balance after paying, 20; the start comes third and the speed mode last.
    ASSERT_EQ(events.events.size(), 4u);
    EXPECT_EQ(events.events[0], test::EventLog::Entry(Type::CC_REFRESH_PROP_BY_DIAMOND, 20));
    EXPECT_EQ(events.events[2].first, static_cast<int>(Type::CC_REFRESH_COMEONWORLD));
    EXPECT_EQ(events.events[3].first, static_cast<int>(Type::CC_SET_SPEED_MODE))
        << "the mode comes after the start";

    // A level outside the goods table does nothing.
    OpenUnlock(kKeyLevel + 1);
    // Clears the four events of the purchase above, so an empty list means that this tap sent
    // nothing.
    events.events.clear();
    Tap(UnlockWidgets(), "btn_unlock_tokens");
    EXPECT_TRUE(events.events.empty());
    EXPECT_TRUE(Opened(game::ViewsName::UnlockViewModule));
}

TEST_F(UnlockViewModuleTest, TheStorePurchaseBuysTheLevelsProductAndReportsAFailure) {
    platform::Desktop::SetSetting("pay.mode", "decline");
    OpenUnlock(50);
    Tap(UnlockWidgets(), "btn_buy");
    // The overlay opens within the tap and stays until the store has answered, two frames later.
    EXPECT_TRUE(Opened(game::ViewsName::ProcessViewModule));
    tree.Frame();
    tree.Frame();
    EXPECT_FALSE(Opened(game::ViewsName::ProcessViewModule));
    EXPECT_TRUE(Opened(game::ViewsName::UnlockViewModule));
    const auto rows = Rows();
    // The attempt, action=2, is reported apart from its outcome, so it is searched for while the
    // failure must be the last row.
    EXPECT_NE(std::find(rows.begin(), rows.end(),
                        "orvanta_games_neigou scenes=97&action=2&purchaseTime=0&purchasetoken=0&signature=0"),
              rows.end());
    EXPECT_EQ(rows.back(),
              "orvanta_games_neigou scenes=97&action=4&purchaseTime=0&purchasetoken=0&signature=0");

    platform::Desktop::SetSetting("pay.mode", "approve");
    test::EventLog entry({Type::CC_REFRESH_COMEONWORLD});
    // The declined purchase left the view open, and it must be able to buy again without being
    // reopened.
    Tap(UnlockWidgets(), "btn_buy");
    tree.Frame();
    tree.Frame();
    EXPECT_FALSE(Opened(game::ViewsName::UnlockViewModule));
    EXPECT_EQ(StoredState(50), 2) << "product 2004's item opens level 50";
    EXPECT_EQ(entry.events.size(), 1u);
}

TEST_F(UnlockViewModuleTest, TheTieInPurchaseChecksItsProductBeforeTheOverlay) {
    // The opened level stays kTieIn while currentLevel changes, so the product is looked up by
    // currentLevel. None of the three yields one.
    for (int level : {kTieInNoProduct, kTieInLostProduct, 33}) {
        game::shared::LevelInformationDataModule::currentLevel = level;
        // A fresh capture for each level, so the count of 1 is not mixed with the errors of the
        // level before.
        engine::test::LogCapture log;
        OpenUnlock(kTieIn);
        Tap(UnlockWidgets(), "btn_Unlock_ip");
        EXPECT_EQ(log.Count(engine::LogSeverity::Error, "nothing is bought"), 1) << level;
        EXPECT_FALSE(Opened(game::ViewsName::ProcessViewModule)) << level;
        views.CloseAllView();
    }

    platform::Desktop::SetSetting("pay.mode", "approve");
    game::shared::LevelInformationDataModule::currentLevel = kTieIn;
    test::EventLog entry({Type::CC_REFRESH_COMEONWORLD});
    OpenUnlock(kTieIn);
    Tap(UnlockWidgets(), "btn_Unlock_ip");
    EXPECT_TRUE(Opened(game::ViewsName::ProcessViewModule));
    tree.Frame();
    tree.Frame();
    EXPECT_FALSE(Opened(game::ViewsName::ProcessViewModule));
    EXPECT_FALSE(Opened(game::ViewsName::UnlockViewModule));
    EXPECT_EQ(StoredState(kTieIn), 2);
    EXPECT_EQ(entry.events.size(), 1u);
    // Scene 105 here, where the purchase of level 50 reports 97.
    const auto rows = Rows();
    EXPECT_NE(
        std::find(rows.begin(), rows.end(),
                  "orvanta_games_neigou scenes=105&action=2&purchaseTime=0&purchasetoken=0&signature=0"),
        rows.end())
        << "the product's scene";
}

TEST_F(UnlockViewModuleTest, TheTicketPlaySpendsNothingUpFrontOrOffersThePlayBook) {
    game::shared::LevelInformationDataModule::currentLevel = kTieIn;
    OpenUnlock(kTieIn);
    Tap(UnlockWidgets(), "btn_video_try");
    EXPECT_TRUE(Opened(game::ViewsName::GetPlayBookViewModule));
    views.CloseAllView();

    // The count was zero, as the offer above shows, so this makes exactly one play book.
    PropUtil::addProp(PropUtil::ID_PLAYBOOK, 1);
    test::EventLog entry({Type::CC_REFRESH_COMEONWORLD});
    OpenUnlock(kTieIn);
    Tap(UnlockWidgets(), "btn_video_try");
    EXPECT_FALSE(Opened(game::ViewsName::UnlockViewModule));
    EXPECT_EQ(entry.events.size(), 1u);
    // The tap needs a play book but does not take it: the level is entered and the count is still
    // 1.
    EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_PLAYBOOK), 1);
}

}  // namespace
}  // namespace modes_test
