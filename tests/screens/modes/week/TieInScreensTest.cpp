// The tie-in levels' trial result and welfare notice, the tickets-used-up
// notice and the level fragments' receipt.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "tests/screens/modes/week/WeekFixture.h"

namespace week_test {
namespace {

using Form = game::shared::IPResultViewModule::IPResultType;
using OpenState = game::shared::TicketsUseUpViewModule::EOpenState;

// Drives the tie-in levels' screens through their buttons and checks the widgets, the raised
// events and the analytics rows they leave. The screens read their level, form or fragment count
// from static fields, so these are set before a screen opens. Each test starts without a video to
// show, and those that need one call Video first. Purchases are answered by the desktop setting
// for payments and are checked after a few frames, while some results are handed straight to the
// screen's own callback.
class TieInScreensTest : public WeekFixture {
protected:
    void SetUp() override {
        WeekFixture::SetUp();
        NoVideo();
    }
    // The level and the form are static inputs of the screen, so both are set before it opens.
    void OpenResult(Form form, int level) {
        game::shared::LevelInformationDataModule::currentLevel = level;
        game::shared::IPResultViewModule::mType = form;
        Open(game::ViewsName::IPResultViewModule);
    }
    game::ModeWidgets Result() const { return WidgetsOf(game::ViewsName::IPResultViewModule); }
    // Looks through all the rows sent so far, for cases where later rows may follow the wanted
    // one. Where the order matters, the tests compare the last row instead.
    bool HasRow(const std::string& row) const {
        const auto rows = Rows();
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    }
    // Two trial levels in sort order: 47, then the tie-in level.
    static void TrialLevels() {
        using Info = game::shared::LevelInformationDataModule;
        Info::levelSort = {{47, 1}, {kTieIn, 2}};
        // Title and subtitle are kept apart here and joined with a dash on the receipt, as in
        // "next Fifty-Seven".
        Info::levelExperienceDic[47].title = "Forty";
        Info::levelExperienceDic[47].subTitle = "Seven";
        Info::levelExperienceDic[kTieIn].title = "Fifty";
        Info::levelExperienceDic[kTieIn].subTitle = "Seven";
    }
};

TEST_F(TieInScreensTest, TheTwoFormsOfTheTrialResult) {
    game::EncodeConfig::SetConfigUnecode(game::EncodeConfig::Key::KEY_IPLEVEL_AD_COUNT, "3");
    OpenResult(Form::Try, kTieIn);
    auto widgets = Result();
    EXPECT_TRUE(Shown(widgets, "btn_Try"));
    EXPECT_TRUE(Shown(widgets, "TryContent"));
    EXPECT_FALSE(Shown(widgets, "UpperlimitContent"));
    // The unlock button stands to the right while the try button is shown, and in the middle (x =
    // 0) in the other form, where it is alone.
    EXPECT_EQ(PlaceOf(widgets, "btn_Unlock"), engine::Vector3(138, -295, 0));
    EXPECT_EQ(TextIn(widgets, "Label_Titile"), "t475");
    EXPECT_EQ(TextIn(widgets, "tickets_num"), "x7");
    EXPECT_EQ(TextIn(widgets, "label_price"), "$2005");
    // Try: close leaves the run.
    test::EventLog leave({Type::CC_GAME_ESC, Type::CC_REFRESH_COMEONWORLD});
    Tap(widgets, "close");
    EXPECT_FALSE(Opened(game::ViewsName::IPResultViewModule));
    EXPECT_EQ(leave.events, (std::vector<std::pair<int, int>>{Raised(Type::CC_GAME_ESC)}));

    game::EncodeConfig::SetConfigUnecode(game::EncodeConfig::Key::KEY_IPLEVEL_AD_COUNT, "6");
    OpenResult(Form::Upper, kTieIn);
    widgets = Result();
    EXPECT_FALSE(Shown(widgets, "btn_Try"));
    EXPECT_FALSE(Shown(widgets, "TryContent"));
    EXPECT_TRUE(Shown(widgets, "UpperlimitContent"));
    EXPECT_EQ(PlaceOf(widgets, "btn_Unlock"), engine::Vector3(0, -295, 0));
    EXPECT_EQ(TextIn(widgets, "Label_Titile"), "t472");
    EXPECT_EQ(TextIn(widgets, "tickets_num"), "x10");
    // Upper: close plays the trial again, from the menu at once.
    leave.events.clear();
    Tap(widgets, "close");
    EXPECT_FALSE(Opened(game::ViewsName::IPResultViewModule));
    EXPECT_EQ(leave.events, (std::vector<std::pair<int, int>>{Raised(Type::CC_REFRESH_COMEONWORLD)}));
}

TEST_F(TieInScreensTest, TheTrialVideoNeedsAReadyVideoAndReportsTheLevelsScene) {
    // Without a video the tap only shows a toast: no advert row may be sent. The screen stays
    // open, so the same button is tapped again once a video is there.
    OpenResult(Form::Try, kTieIn);
    Tap(Result(), "btn_Try");
    EXPECT_EQ(ToastText(), "t470");
    EXPECT_FALSE(HasRow("orvanta_games_ads scenes=57&action=4&source=0"));

    Video();
    Tap(Result(), "btn_Try");
    EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_PLAYBOOK), 4) << "the unlock data pays the tickets";
    // Scene 24 belongs to level 57, in line with the table below. The advert's own row is sent
    // before this one, so it is looked for among all rows.
    EXPECT_EQ(Rows().back(), "orvanta_games_activity1 scenes=24&action=3&source=0");
    EXPECT_TRUE(HasRow("orvanta_games_ads scenes=57&action=4&source=0"));
    // Pairs of level and expected scene. Levels 48 and 1 both give 20, so a scene number does not
    // always name a single level.
    const std::pair<int, int> scenes[] = {{46, 13}, {47, 15}, {48, 20}, {49, 25},
                                          {57, 24}, {60, 28}, {62, 29}, {1, 20}};
    for (const auto& [level, scene] : scenes)
        EXPECT_EQ(game::IPResultViewModule::TrialScene(level), scene) << level;
}

TEST_F(TieInScreensTest, ThePurchaseChecksItsProductBeforeTheOverlayOpens) {
    for (int level : {kTieInNoProduct, kTieInLostProduct}) {
        // Made anew for each level, so the count of one error belongs to this level's tap and not
        // to the one before.
        engine::test::LogCapture log;
        OpenResult(Form::Try, level);
        Tap(Result(), "btn_Unlock");
        EXPECT_EQ(log.Count(engine::LogSeverity::Error, "IPResultViewModule.OnClickPurchaseUnlock"), 1)
            << level;
        EXPECT_FALSE(Opened(game::ViewsName::ProcessViewModule))
            << "nothing is bought, nothing waits: " << level;
        EXPECT_TRUE(Opened(game::ViewsName::IPResultViewModule)) << level;
        views.CloseAllView();
    }

    // A declined payment closes the waiting overlay but leaves the result screen up, so the player
    // can choose again. The rows show the start (action 2) and, last of all, the failure (action
    // 4).
    platform::Desktop::SetSetting("pay.mode", "decline");
    OpenResult(Form::Try, kTieIn);
    Tap(Result(), "btn_Unlock");
    tree.Frames(2);
    EXPECT_FALSE(Opened(game::ViewsName::ProcessViewModule));
    EXPECT_TRUE(Opened(game::ViewsName::IPResultViewModule));
    EXPECT_TRUE(
        HasRow("orvanta_games_neigou scenes=105&action=2&purchaseTime=0&purchasetoken=0&signature=0"));
    EXPECT_EQ(Rows().back(),
              "orvanta_games_neigou scenes=105&action=4&purchaseTime=0&purchasetoken=0&signature=0");
}

TEST_F(TieInScreensTest, ABoughtLevelStartsFromTheMenuAtOnceAndFromARunAfterEvent74) {
    platform::Desktop::SetSetting("pay.mode", "approve");
    test::EventLog events({Type::CC_ENTER_SPECITAL_LEVEL, Type::CC_REFRESH_COMEONWORLD});
    OpenResult(Form::Upper, kTieIn);
    Tap(Result(), "btn_Unlock");
    tree.Frames(2);
    EXPECT_FALSE(Opened(game::ViewsName::IPResultViewModule));
    // From the menu the level starts at once, so the refresh is the only event and the one for
    // leaving a run for the level is not raised.
    EXPECT_EQ(events.events, (std::vector<std::pair<int, int>>{Raised(Type::CC_REFRESH_COMEONWORLD)}));

    events.events.clear();
    // With the Game state active the same purchase counts as made during a run, and the event for
    // entering the level must come first.
    game::Singleton<game::StateContainer>::GetSingleton().ActiveState(game::StatesNames::Game);
    OpenResult(Form::Upper, kTieIn);
    Open(game::ViewsName::WeekTipViewModule);
    // The success is handed in directly, without a tap or a payment. The product's row must exist,
    // as the result of the lookup is dereferenced.
    ipResult->PaySuccessIP(*game::IAPManager::getProductInfo(2005));
    EXPECT_FALSE(Opened(game::ViewsName::WeekTipViewModule)) << "every screen closes";
    ASSERT_FALSE(events.events.empty());
    EXPECT_EQ(events.events.front(), Raised(Type::CC_ENTER_SPECITAL_LEVEL));

    // A product that is not a level's closes the overlay only.
    events.events.clear();
    OpenResult(Form::Upper, kTieIn);
    Open(game::ViewsName::ProcessViewModule);
    // The shield product unlocks no level, so the result screen stays and no event starts a run.
    ipResult->PaySuccessIP(*game::IAPManager::getProductInfo(kShieldProduct));
    EXPECT_FALSE(Opened(game::ViewsName::ProcessViewModule));
    EXPECT_TRUE(Opened(game::ViewsName::IPResultViewModule));
    EXPECT_TRUE(events.events.empty());
}

TEST_F(TieInScreensTest, TheWelfareNoticeShowsItsTextsAndCloses) {
    Open(game::ViewsName::IPWelfareViewModule);
    auto widgets = WidgetsOf(game::ViewsName::IPWelfareViewModule);
    // Widgets are found by the names of their objects, so the spelling "Label_Titile" has to stay
    // as it is.
    EXPECT_EQ(TextIn(widgets, "Label_Titile"), "t473");
    EXPECT_EQ(TextIn(widgets, "Label_content1"), "t474");
    EXPECT_EQ(TextIn(widgets, "Label_shield_ip"), "t467");
    EXPECT_EQ(TextIn(widgets, "label_try_text"), "t25");
    Tap(widgets, "btn_Try");
    EXPECT_FALSE(Opened(game::ViewsName::IPWelfareViewModule));
}

TEST_F(TieInScreensTest, TheTicketsNoticeClosesByItsStateAndBuysTheLevelsProduct) {
    game::shared::GameManager::SetWorldNum(kTieIn);
    game::shared::LevelInformationDataModule::levelExperienceDic[kTieIn].experienceProgress = 0.25f;
    // One row for each state of the notice; leaves tells whether its close button ends the run.
    // The progress of 0.25 set above is shown as 25%, except in the first state, which has a fixed
    // text.
    struct Case {
        OpenState state;
        std::string content;
        bool leaves;
    };
    for (const Case& c :
         {Case{OpenState::USEUP, "t358", true}, Case{OpenState::USEUPANDPASS, "passed 25%", true},
          Case{OpenState::PASS, "passed 25%", false}}) {
        test::EventLog events({Type::CC_GAME_ESC, Type::CC_HIDE_GIF});
        game::shared::TicketsUseUpViewModule::state = c.state;
        Open(game::ViewsName::TicketsUseUpViewModule);
        auto widgets = WidgetsOf(game::ViewsName::TicketsUseUpViewModule);
        EXPECT_EQ(TextIn(widgets, "label_content"), c.content);
        EXPECT_FALSE(Shown(widgets, "btn_try"));
        EXPECT_EQ(PlaceOf(widgets, "btn_unlock"), engine::Vector3(0, -86, 0));
        Tap(widgets, "close");
        // When the close button ends the run it raises the escape event and the notice itself is
        // still open afterwards. In the PASS state it closes the notice and raises no escape.
        EXPECT_EQ(Opened(game::ViewsName::TicketsUseUpViewModule), c.leaves);
        const auto escape = std::count(events.events.begin(), events.events.end(), Raised(Type::CC_GAME_ESC));
        EXPECT_EQ(escape, c.leaves ? 1 : 0);
        EXPECT_EQ(events.events.front(), Raised(Type::CC_HIDE_GIF));
        // Two of the three cases leave the notice open, so it is closed here before the next state
        // is set and opened.
        views.CloseAllView();
    }
    // A free trial's end when the level has no trial row.
    game::shared::GameManager::SetWorldNum(50);
    // The share comes from the free trials' own table for this level, and 0.5 becomes "passed
    // 50%".
    game::shared::UnlockDataModule::freeExperienceLevel[50] = 0.5f;
    game::shared::TicketsUseUpViewModule::state = OpenState::PASS;
    Open(game::ViewsName::TicketsUseUpViewModule);
    EXPECT_EQ(TextIn(WidgetsOf(game::ViewsName::TicketsUseUpViewModule), "label_content"), "passed 50%");

    // Level 50 buys product 2003, which closes the notice.
    platform::Desktop::SetSetting("pay.mode", "approve");
    Tap(WidgetsOf(game::ViewsName::TicketsUseUpViewModule), "btn_unlock");
    tree.Frames(2);
    EXPECT_FALSE(Opened(game::ViewsName::TicketsUseUpViewModule));
    EXPECT_FALSE(Opened(game::ViewsName::ProcessViewModule));
    EXPECT_TRUE(HasRow("orvanta_games_neigou scenes=95&action=2&purchaseTime=0&purchasetoken=0&signature=0"));

    // Level 46's product has no row here: its start and failure rows.
    game::shared::GameManager::SetWorldNum(46);
    Open(game::ViewsName::TicketsUseUpViewModule);
    Tap(WidgetsOf(game::ViewsName::TicketsUseUpViewModule), "btn_unlock");
    const auto rows = Rows();
    // Stops the test if there are too few rows: the size is unsigned, so taking 2 from a smaller
    // one would wrap round and index far outside the list.
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[rows.size() - 2],
              "orvanta_games_neigou scenes=108&action=2&purchaseTime=0&purchasetoken=0&signature=0");
    // The failure is reported under another scene than the start, 87 after 108, and the notice
    // stays open since nothing was bought.
    EXPECT_EQ(rows.back(),
              "orvanta_games_neigou scenes=87&action=4&purchaseTime=0&purchasetoken=0&signature=0");
    EXPECT_TRUE(Opened(game::ViewsName::TicketsUseUpViewModule));
    EXPECT_EQ(game::TicketsUseUpViewModule::PurchaseOf(57).product, 2005);
}

TEST_F(TieInScreensTest, FragmentWallsCountUntilTheNextLevelStarts) {
    // No screen is open here: the count follows the events alone, one for each wall, and goes back
    // to 0 when a level is entered.
    for (int i = 0; i < 3; ++i) Raise(Type::CC_PASS_LEVEL_FRAG_WALL);
    EXPECT_EQ(game::shared::ReceiveUnlockFragDataModule::fragNum, 3);
    Raise(Type::CC_ENTER_LEVEL);
    EXPECT_EQ(game::shared::ReceiveUnlockFragDataModule::fragNum, 0);
}

TEST_F(TieInScreensTest, ContinueTakesTheFragmentsAndOpensTheNextTrialLevel) {
    TrialLevels();
    // Level 47 comes first in the sort order, so it has to be unlocked for the search to pass on
    // to the tie-in level.
    game::UnlockDataModule::SetLockState(47, game::shared::UnlockDataModule::eLockState::UNLOCK);
    game::shared::ReceiveUnlockFragDataModule::fragNum = 2;
    Open(game::ViewsName::ReceiveUnlockLevelFragViewModule);
    auto widgets = WidgetsOf(game::ViewsName::ReceiveUnlockLevelFragViewModule);
    EXPECT_EQ(game::shared::LevelInformationDataModule::currentLevel, kTieIn) << "47 is open";
    EXPECT_EQ(TextIn(widgets, "title_sub"), "next Fifty-Seven");
    EXPECT_EQ(TextIn(widgets, "label_add_num"), "x2");
    // Action 1 is sent when no video is ready and action 2 when one is, as the next test shows;
    // source is the level that the receipt leads to.
    EXPECT_EQ(Rows().back(), "orvanta_games_activity1 scenes=12&action=1&source=57");
    // No video: its button continues.
    EXPECT_TRUE(Shown(widgets, "btn_label_continue"));
    EXPECT_FALSE(Shown(widgets, "label_continue"));
    Tap(widgets, "btn_show_ad");
    // The two fragments move from the run's count to the player's, and the run's count is cleared
    // so that they cannot be taken twice.
    EXPECT_EQ(PropUtil::Level_Fragment(), 2);
    EXPECT_EQ(game::shared::ReceiveUnlockFragDataModule::fragNum, 0);
    EXPECT_FALSE(Opened(game::ViewsName::ReceiveUnlockLevelFragViewModule));
    EXPECT_TRUE(Opened(game::ViewsName::LevelInformationFlowViewModule));
    // The next screen is told that it was opened from the receipt, and how many fragments were
    // just added.
    EXPECT_TRUE(game::shared::LevelInformationDataModule::openByReceivedUI);
    EXPECT_EQ(game::shared::LevelInformationDataModule::addNum, 2);
}

TEST_F(TieInScreensTest, TheVideoDoublesTheFragmentsAndShowsTheDoubleBeforeMovingOn) {
    TrialLevels();
    Video();
    game::shared::ReceiveUnlockFragDataModule::fragNum = 2;
    Open(game::ViewsName::ReceiveUnlockLevelFragViewModule);
    auto widgets = WidgetsOf(game::ViewsName::ReceiveUnlockLevelFragViewModule);
    // Nothing is unlocked in this test, so the first level in the sort order is the one offered.
    EXPECT_EQ(game::shared::LevelInformationDataModule::currentLevel, 47);
    EXPECT_EQ(Rows().back(), "orvanta_games_activity1 scenes=12&action=2&source=47");
    Tap(widgets, "btn_show_ad");
    EXPECT_EQ(PropUtil::Level_Fragment(), 4);
    EXPECT_EQ(TextIn(widgets, "label_add_num"), "x4");
    // Disabled once the doubling is paid, so a second tap cannot ask for another while the new
    // number is on show.
    EXPECT_FALSE(widgets.Get<ui::Button>("btn_show_ad")->isEnabled());
    EXPECT_EQ(Rows().back(), "orvanta_games_ads scenes=58&action=4&source=0");
    // The receipt is still up after 2 s and gone after 3.5 s, so the pause ends somewhere between.
    // The doubled 4, not the 2 collected, is passed on.
    Run(2.0);
    EXPECT_TRUE(Opened(game::ViewsName::ReceiveUnlockLevelFragViewModule)) << "the double shows a while";
    Run(1.5);
    EXPECT_FALSE(Opened(game::ViewsName::ReceiveUnlockLevelFragViewModule));
    EXPECT_TRUE(Opened(game::ViewsName::LevelInformationFlowViewModule));
    EXPECT_EQ(game::shared::LevelInformationDataModule::addNum, 4);

    // A late answer still pays the doubling; a failure moves on with m.
    receive->Ads_Call_Success(game::ADUtils::SCENE_RECEIVE_LEVEL_FRAG);
    EXPECT_EQ(PropUtil::Level_Fragment(), 6);
    views.CloseAllView();
    game::shared::ReceiveUnlockFragDataModule::fragNum = 3;
    Open(game::ViewsName::ReceiveUnlockLevelFragViewModule);
    // A failed video must not hold the player up: the receipt closes at once and passes on the
    // plain 3, not doubled.
    receive->Ads_Call_Failure(game::ADUtils::SCENE_RECEIVE_LEVEL_FRAG);
    EXPECT_FALSE(Opened(game::ViewsName::ReceiveUnlockLevelFragViewModule));
    EXPECT_EQ(game::shared::LevelInformationDataModule::addNum, 3);
}

}  // namespace
}  // namespace week_test
