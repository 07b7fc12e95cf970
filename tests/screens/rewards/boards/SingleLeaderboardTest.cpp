// The level board: which levels have one, the view for each period state,
// the rows' placing, texts and highlights, the flags, the countdown and the
// full-marks dialog.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/ui/Button.h"
#include "framework/CoroutineManager.h"
#include "outcome/ProgressManager.h"
#include "screens/menu/LoginViewModule.h"
#include "screens/rewards/SingleLeaderboardViewModule.h"
#include "state/WorldNode.h"
#include "tests/screens/rewards/boards/BoardsFixture.h"

namespace {

using game::SingleLeaderboardViewModule;
using Row = game::shared::SingleLeaderboardItem::SingleLeaderboardItemData;
using Statue = SingleLeaderboardViewModule::Statue;
using boards_test::Key;

// The board takes its level from the menu module's current world node and its period state from
// events on the bus, so the helpers set those two inputs and the tests read the widgets. Rows are
// handed to addItem directly.
class SingleLeaderboardTest : public boards_test::BoardsFixture {
protected:
    void SetUp() override {
        BoardsFixture::SetUp();
        // The end of the period is kept as text in milliseconds. The date "end 6/15" and the time
        // left in the countdown test both derive from it.
        Store(Key::KEY_ENDTIME, std::to_string(Ms(2024, 6, 15)));
        views.RegisterViewModule(menu);
        views.RegisterViewModule(board);
        // A plain Receiver under the reward screen's name is enough to see whether the board's
        // button opened it.
        rewardList = Register(game::ViewsName::RewardViewModule);
    }
    void TearDown() override {
        game::ProgressManager::ResetForTests();
        BoardsFixture::TearDown();
    }
    // The node's key and its level number are separate: key 1 is reused on each call, so a later
    // call replaces the node and the board sees the new level.
    void OpenFor(int level) {
        auto node = std::make_shared<game::WorldNode>();
        node->m_levelNumber = level;
        menu->m_worldNodes[1] = node;
        menu->m_currentKey = 1;
        views.OpenView(board->GetName());
    }
    // The state travels as the event's payload rather than through a direct call, so the board's
    // own event handling is exercised too.
    static void Raise(Statue state) {
        test::EventLog::Bus().DispatchEvent(
            game::EventObject(game::LocalMessageType::CC_REFRESH_LOGO_REWARD, state));
    }
    // Rank 3 gives the user "u3" named "n3". Crowns, diamonds, score and streak keep their
    // defaults, so a test sets just the ones it checks, and no flag file is provided for "ZZ".
    static Row MakeRow(int64_t rank, const std::string& id = "u") {
        Row row;
        row.global_num = rank;
        row.userID = id + std::to_string(rank);
        row.name = "n" + std::to_string(rank);
        row.pic = "ZZ";
        return row;
    }
    // A missing object counts as not shown. activeSelf looks at the object's own switch and
    // ignores its parents.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    // The colours are compared for equality, so the channels are written as fractions of 255.f;
    // rounded decimals might not match.
    static bool Highlighted(const engine::Ref<ui::Label>& label) {
        return label->color == engine::Color(255 / 255.f, 222 / 255.f, 3 / 255.f, 1);
    }

    std::shared_ptr<game::LoginViewModule> menu = std::make_shared<game::LoginViewModule>();
    std::shared_ptr<SingleLeaderboardViewModule> board = std::make_shared<SingleLeaderboardViewModule>();
    std::shared_ptr<Receiver> rewardList;
};

TEST_F(SingleLeaderboardTest, ALevelWithoutABoardClosesAtOnce) {
    OpenFor(7);
    EXPECT_FALSE(views.IsOpened(board->GetName()));
    // Closing at once must also leave no loading overlay over the menu.
    EXPECT_FALSE(views.IsOpened(game::ViewsName::ProcessViewModule));
    OpenFor(40);
    EXPECT_TRUE(views.IsOpened(board->GetName()));
    EXPECT_EQ(board->Label_leaderboard_my->text(), "t10040");
    EXPECT_EQ(board->Label_leaderboard_my_extend->text(), "t230");
}

TEST_F(SingleLeaderboardTest, AnotherLevelShowsOnlyThePlainListWhateverTheState) {
    OpenFor(40);
    // Level 40 has a board but no reward block, so even the two states that bring up the block on
    // level 55 must leave the plain list in place.
    for (Statue state : {Statue::Time_Not_Reward, Statue::Time_Reward, Statue::Out_Time, Statue::Error}) {
        Raise(state);
        EXPECT_TRUE(Shown(board->scrollViewPlain));
        EXPECT_FALSE(Shown(board->scrollViewNew));
        EXPECT_FALSE(Shown(board->reward));
    }
    EXPECT_EQ(board->rewardBtnLabel->text(), "t450");
    // No countdown may keep running for a level that has no reward period to count.
    EXPECT_FALSE(
        game::CoroutineManager::ContainsCoroutine(game::CoroutineManagerType::WAIT_FOR_LEADERBOARD_VIEW));
}

TEST_F(SingleLeaderboardTest, TheRewardLevelsViewFollowsThePeriod) {
    OpenFor(55);
    // The period's clock takes the stored time and steps one second at once.
    Store(Key::KEY_CURRENTTIME, std::to_string(Ms(2024, 6, 15) - (2 * 3600 + 5 * 60 + 1) * 1000LL));
    // The stored time is 2:05:01 before the end, and the immediate first step takes one second
    // off, leaving exactly 2:05:00 for the text "02:05".
    Raise(Statue::Time_Not_Reward);
    EXPECT_TRUE(Shown(board->scrollViewNew) && Shown(board->reward));
    EXPECT_FALSE(Shown(board->scrollViewPlain));
    EXPECT_EQ(board->Label_des->text(), "t438");
    EXPECT_EQ(board->Label_time->text(), "end 6/15");
    EXPECT_EQ(board->label_activity->text(), "02:05");
    // One more step leaves 2:04:59, and since seconds are cut off the text falls to "02:04". The
    // extra 0.05 gives the one-second wait room to finish.
    Run(1.05);
    EXPECT_EQ(board->label_activity->text(), "02:04") << "both clocks step in real time";
    board->rewardBtn->GetComponent<ui::Button>()->onClick.Execute();
    EXPECT_TRUE(views.IsOpened(rewardList->GetName()));
    // The scenes value follows the period, 61 while it runs and 62 in the reward state, and
    // vipshow carries the level whose board is open.
    EXPECT_EQ(Rows().back(), "orvanta_games_shopenter scenes=61&action=2&vipshow=55");

    Raise(Statue::Time_Reward);
    EXPECT_TRUE(Shown(board->scrollViewNew));
    EXPECT_EQ(board->label_activity->text(), "t262");
    // The countdown writes to the same label that now reads "t262", so it has to be stopped or its
    // next step would replace that text.
    EXPECT_FALSE(
        game::CoroutineManager::ContainsCoroutine(game::CoroutineManagerType::WAIT_FOR_LEADERBOARD_VIEW));
    board->rewardBtn->GetComponent<ui::Button>()->onClick.Execute();
    EXPECT_EQ(Rows().back(), "orvanta_games_shopenter scenes=62&action=2&vipshow=55");

    Raise(Statue::Error);
    EXPECT_TRUE(Shown(board->scrollViewPlain));
    EXPECT_FALSE(Shown(board->reward));
    EXPECT_EQ(board->label_activity->text(), "t367");

    // The claim's event ends the period on the open board.
    Raise(Statue::Time_Reward);
    // The reward state was raised again because Error had already brought up the plain list;
    // without that the next check would pass even if the claim did nothing. Unlike Error, which
    // gives the activity label a text, the claim hides the label.
    test::EventLog::Bus().DispatchEvent(game::EventObject(game::LocalMessageType::CC_LEADERBOARD_REWARD_GET));
    EXPECT_TRUE(Shown(board->scrollViewPlain));
    EXPECT_FALSE(board->label_activity->gameObject()->activeSelf());
}

// From 24 hours on the text counts whole days, so 30 hours is still "1 days". Below that it is
// hours and minutes with the seconds cut off: 59:30 gives "00:59". Under a minute the seconds take
// the minutes' place, so 45 seconds reads "00:45" while 60 seconds reads "00:01". A negative rest
// is held at zero.
TEST_F(SingleLeaderboardTest, TheCountdownText) {
    struct Case {
        int64_t seconds;
        const char* text;
    } cases[] = {{30 * 3600, "1 days"},
                 {24 * 3600, "1 days"},
                 {2 * 3600 + 5 * 60, "02:05"},
                 {59 * 60 + 30, "00:59"},
                 {60, "00:01"},
                 {45, "00:45"},
                 {0, "00:00"},
                 {-5, "00:00"}};
    for (const Case& c : cases)
        EXPECT_EQ(SingleLeaderboardViewModule::TimeLeftText(c.seconds * 1000), c.text);
}

TEST_F(SingleLeaderboardTest, RowsStandInStepsWithAGapBeforeALaterSixth) {
    OpenFor(40);
    // Error selects the plain list, which the parent check inside the loop expects.
    Raise(Statue::Error);
    for (int sixth : {6, 120}) {
        SCOPED_TRACE(sixth);
        std::vector<Row> rows;
        // The first five rows rank 1 to 5; the other five continue from the sixth's rank, giving 6
        // to 10 or 120 to 124.
        for (int i = 0; i < 10; ++i) rows.push_back(MakeRow(i < 5 ? i + 1 : sixth + (i - 5)));
        board->addItem(rows);
        // Still ten after the second round: addItem replaces the earlier rows rather than adding
        // to them.
        ASSERT_EQ(board->m_AllItem.size(), 10u);
        EXPECT_EQ(LocalPosition(board->m_AllItem[0]).y, -270);
        EXPECT_EQ(LocalPosition(board->m_AllItem[4]).y, -830);
        // Rows stand 140 apart, so the fifth is at -270 - 4 * 140 = -830 and the sixth at -970.
        // When the sixth's rank does not follow on from five, 40 more makes room for the dots,
        // giving -1010.
        EXPECT_EQ(LocalPosition(board->m_AllItem[5]).y, sixth == 6 ? -970 : -1010);
        EXPECT_EQ(board->m_AllItem[5]->m_Dot_Dot->gameObject()->activeSelf(), sixth != 6);
        EXPECT_FALSE(board->m_AllItem[6]->m_Dot_Dot->gameObject()->activeSelf());
        for (const auto& item : board->m_AllItem)
            EXPECT_TRUE(item->transform()->parent() == board->scrollViewPlain->transform());
    }
    // On the reward level the rows go under the list beneath the reward block.
    OpenFor(55);
    Raise(Statue::Time_Reward);
    board->addItem({MakeRow(1)});
    // The list under the reward block starts 50 lower than the plain one, at -320 instead of -270.
    EXPECT_EQ(LocalPosition(board->m_AllItem[0]).y, -320);
    EXPECT_TRUE(board->m_AllItem[0]->transform()->parent() == board->scrollViewNew->transform());
}

TEST_F(SingleLeaderboardTest, ARowsTextsAndHighlightsAgainstTheShownLevel) {
    OpenFor(40);  // full marks on level 40: 3 crowns, 10 diamonds
    Row first = MakeRow(1);
    // The rank is one past the highest that is written out, so it shows as "50000+", and the
    // streak of 1200 is held at 999.
    Row far = MakeRow(50001);
    far.crowns_num = 3;
    far.diamonds_num = 9;
    far.score_num = 100;
    far.continuity_num = 1200;
    Row plain = MakeRow(7);
    plain.crowns_num = 2;
    plain.diamonds_num = 10;
    plain.score_num = 99;
    // Items keep the order they are passed in and are not sorted by rank, so index 1 is the row
    // ranked 50001 and index 2 the one ranked 7.
    board->addItem({first, far, plain});
    const auto& top = board->m_AllItem[0];
    // The first rank is marked by its corner badge, which stands in for both the number and its
    // background.
    EXPECT_TRUE(top->m_FirstCorner->gameObject()->activeSelf());
    EXPECT_FALSE(top->m_GlobalNum->gameObject()->activeSelf());
    EXPECT_FALSE(top->m_Rank_bg->gameObject()->activeSelf());
    const auto& row = board->m_AllItem[1];
    EXPECT_EQ(row->m_GlobalNum->text(), "50000+");
    EXPECT_EQ(row->m_Continuity->text(), "999");
    EXPECT_EQ(row->m_Score->text(), "100%");
    EXPECT_EQ(row->m_UserName->text(), "n50001");
    EXPECT_TRUE(Highlighted(row->m_Crowns) && Highlighted(row->m_Score) && Highlighted(row->m_Continuity));
    EXPECT_FALSE(Highlighted(row->m_Diamonds)) << "9 of level 40's 10 diamonds";
    const auto& other = board->m_AllItem[2];
    // Each value is judged by itself: 10 diamonds light up although 2 crowns of 3 and a score of
    // 99 fall short, and an unset streak stays plain.
    EXPECT_TRUE(Highlighted(other->m_Diamonds));
    EXPECT_FALSE(Highlighted(other->m_Crowns) || Highlighted(other->m_Score) ||
                 Highlighted(other->m_Continuity));

    // The player's own rank arrives as text but follows the same limit as the rows.
    board->SetMyRanking("50001");
    EXPECT_EQ(board->ranking->text(), "50000+");
    board->SetMyRanking("12");
    EXPECT_EQ(board->ranking->text(), "12");
}

TEST_F(SingleLeaderboardTest, TheOwnPanelAndRowShowTheStoredNameAndCodeWithItsFlag) {
    const auto flags = std::filesystem::path(game::LeaderboardDataManager::Leaderboard_GuoQi_Path());
    std::filesystem::create_directories(flags);
    // A flag is looked up as a file named after the country code, so any readable picture saved as
    // FR.png serves as the flag for "FR".
    std::filesystem::copy_file(
        std::filesystem::path(ROLLING_GENERATED_RESOURCES_DIR) / "Leaderboard/default.png", flags / "FR.png");
    Store(Key::KEY_LEADERBOARD_NAME, "Me");
    Store(Key::KEY_LEADERBOARD_COUNTRY_CODE, "FR");
    // Index 39 is level 40, and the own panel is expected to show these numbers: 100 percent, 7
    // diamonds and 2 crowns.
    game::ProgressManager::SetProgressFor(39, 100, 7, 2, true);
    OpenFor(40);
    EXPECT_EQ(board->name->text(), "Me");
    EXPECT_EQ(board->crown_number->text(), "2");
    EXPECT_EQ(board->diamond_number->text(), "7");
    EXPECT_EQ(board->scroe_number->text(), "100");
    EXPECT_TRUE(board->my_pic->gameObject()->activeSelf());
    EXPECT_TRUE(board->my_pic->mainTexture);
    // Picture and code exclude each other: with a flag file found, the code's label is hidden.
    EXPECT_FALSE(board->Label_country_code->gameObject()->activeSelf());
    EXPECT_FALSE(board->MyItem->activeSelf()) << "hidden until rows arrive";

    Row mine = MakeRow(3, "me");
    // The mark, not the name or the id, makes this the player's row. Its "n3" and "DE" are then
    // overridden by the stored "Me" and "FR".
    mine.m_IsMy = true;
    mine.pic = "DE";  // no flag file: the stored code decides
    Row other = MakeRow(4);
    other.pic = "DE";
    Row plain = MakeRow(5);
    plain.pic = "Default";
    board->addItem({mine, other, plain});
    EXPECT_TRUE(board->MyItem->activeSelf());
    ASSERT_TRUE(board->m_MyItem);
    // The index is the position in the list passed in, so it is 0 although the row ranks third.
    EXPECT_EQ(board->m_MyItemIndex, 0);
    EXPECT_EQ(board->m_MyItem->m_UserName->text(), "Me");
    EXPECT_EQ(board->m_MyItem->m_CountryCode->text(), "FR");
    EXPECT_TRUE(board->m_MyItem->m_CountryPic->gameObject()->activeSelf());
    // "DE" has no flag file here, so another player's row falls back to showing the code as text.
    EXPECT_FALSE(board->m_AllItem[1]->m_CountryPic->gameObject()->activeSelf());
    EXPECT_TRUE(board->m_AllItem[1]->m_CountryCode->gameObject()->activeSelf());
    EXPECT_TRUE(board->m_AllItem[2]->m_CountryPic->gameObject()->activeSelf()) << "the built-in flag";
}

TEST_F(SingleLeaderboardTest, TheFullMarksDialogOnceForAStreak) {
    OpenFor(40);
    Row mine = MakeRow(2, "me");
    mine.m_IsMy = true;
    // 3 crowns, 10 diamonds and 100 percent are full marks on level 40. The streak is left at its
    // default, so it is the one condition still lacking.
    mine.crowns_num = 3;
    mine.diamonds_num = 10;
    mine.score_num = 100;
    board->addItem({mine});
    EXPECT_EQ(Stored(game::EncodeConfig::KeyName(Key::KEY_SINGLE_LEADERBOARD_SHOW_DIALOG)), "")
        << "no streak: no dialog";
    mine.continuity_num = 1;
    board->addItem({mine});
    EXPECT_EQ(dialogYes->m_message->text(), "t231");
    // The stored "1" remembers that the dialog has been shown, which keeps the next identical list
    // from raising it again.
    EXPECT_EQ(Stored(game::EncodeConfig::KeyName(Key::KEY_SINGLE_LEADERBOARD_SHOW_DIALOG)), "1");
    // The message is blanked so that a second dialog would show up as new text; otherwise the old
    // "t231" could not be told from a repeat.
    dialogYes->m_message->SetText("");
    board->addItem({mine});
    EXPECT_EQ(dialogYes->m_message->text(), "");
}

}  // namespace
