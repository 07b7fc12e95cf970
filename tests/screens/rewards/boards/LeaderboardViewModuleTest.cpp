// The global board: rank texts, row placing, colours and highlights, flags,
// the refresh throttle and the share of three rows.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/core/Screen.h"
#include "framework/DateTime.h"
#include "screens/rewards/LeaderboardViewModule.h"
#include "screens/rewards/ShareViewModule.h"
#include "tests/screens/rewards/boards/BoardsFixture.h"

namespace {

using game::LeaderboardItem;
using game::LeaderboardViewModule;
using Row = game::shared::LeaderboardItem::LeaderboardItemData;
using boards_test::Key;

// Opens the board before each test with the clock held at noon on 1 May 2024, so that the refresh
// wait can be tested by moving the clock instead of sleeping.
class LeaderboardViewModuleTest : public boards_test::BoardsFixture {
protected:
    void SetUp() override {
        BoardsFixture::SetUp();
        // Set before the board opens, so that a time read during opening comes from the fixed
        // clock too.
        game::SystemClock::SetFixedNowForTests(now);
        views.RegisterViewModule(board);
        views.RegisterViewModule(share);
        views.OpenView(board->GetName());
    }
    void TearDown() override {
        // The fixed time is static and would otherwise carry over into the tests that run later in
        // the same process.
        game::SystemClock::SetFixedNowForTests(std::nullopt);
        BoardsFixture::TearDown();
    }
    // Rows tie at 10 crowns, 10 diamonds and a score of 10, so a test that wants a difference has
    // to set it. The user id and the name carry the rank: rank 4 gives "u4" and "n4".
    static Row MakeRow(int64_t rank, bool mine = false) {
        Row row;
        row.global_num = rank;
        row.userID = "u" + std::to_string(rank);
        row.name = "n" + std::to_string(rank);
        row.pic = "ZZ";
        row.crowns_num = 10;
        row.diamonds_num = 10;
        row.score_num = 10;
        row.m_IsMy = mine;
        return row;
    }
    // Scales channels from 0..255 to 0..1; 246, for example, becomes about 0.965.
    static engine::Color Rgba(int r, int g, int b, int a) {
        return engine::Color(r / 255.f, g / 255.f, b / 255.f, a / 255.f);
    }
    static std::vector<std::string> ShareCalls() {
        std::vector<std::string> calls;
        // rfind with position 0 can match at the very start alone, which makes this a prefix test.
        for (const auto& call : CallsOf("Publisher"))
            if (call.rfind("clickShareBtn(", 0) == 0) calls.push_back(call);
        return calls;
    }

    game::DateTime now = *game::DateTime::FromParts(2024, 5, 1, 12, 0);
    std::shared_ptr<LeaderboardViewModule> board = std::make_shared<LeaderboardViewModule>();
    std::shared_ptr<game::ShareViewModule> share = std::make_shared<game::ShareViewModule>();
};

// The unit is chosen before rounding, so 999999 stays in thousands and reads 1000.0K, while
// 1000000 moves to millions. Halves round up: 10250 is 10.25 thousand and gives 10.3K, 1125000 is
// 1.125 million and gives 1.13M. Formatting that rounds exact halves to even would give 10.2K and
// 1.12M.
TEST_F(LeaderboardViewModuleTest, RankTexts) {
    struct Case {
        int64_t rank;
        const char* text;
    } cases[] = {{9999, "9999"},      {10000, "10.0K"},   {12345, "12.3K"},  {10250, "10.3K"},
                 {999999, "1000.0K"}, {1000000, "1.00M"}, {1125000, "1.13M"}};
    for (const Case& c : cases) EXPECT_EQ(LeaderboardItem::RankText(c.rank), c.text) << c.rank;
}

TEST_F(LeaderboardViewModuleTest, RowsStandInStepsAndTheOwnRowIsMarked) {
    // Before rows arrive the two headings are already set and the share object is hidden.
    EXPECT_EQ(board->Label_global->text(), "t192");
    EXPECT_EQ(board->m_MyLeaderboard->text(), "t191");
    EXPECT_FALSE(board->m_Share->activeSelf());
    board->addItem({MakeRow(1), MakeRow(2), MakeRow(4, true), MakeRow(5)});
    ASSERT_EQ(board->m_AllItem.size(), 4u);
    // The usual step down is 140. The own row, ranked 4, shows its dots and stands 180 below the
    // row before it (200 to 20); the next row is 140 lower again.
    const float ys[] = {340, 200, 20, -120};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(LocalPosition(board->m_AllItem[i]).y, ys[i]) << i;
    const auto& own = board->m_MyItem;
    ASSERT_TRUE(own);
    // The index counts from zero in the list as given, so the third row is 2 although its rank is
    // 4.
    EXPECT_EQ(board->m_MyItemIndex, 2);
    EXPECT_EQ(own->m_bg->color, Rgba(246, 167, 55, 255));
    EXPECT_EQ(own->m_Rank_bg->color, Rgba(236, 71, 71, 255));
    EXPECT_TRUE(own->m_Dot_Dot->gameObject()->activeSelf()) << "ranked 4";
    EXPECT_EQ(board->m_AllItem[1]->m_bg->color, Rgba(152, 187, 221, 200));
    // Rank 1 shows a corner mark in place of its number.
    EXPECT_FALSE(board->m_AllItem[0]->m_GlobalNum->gameObject()->activeSelf());
    EXPECT_TRUE(board->m_AllItem[0]->m_FirstCorner->gameObject()->activeSelf());

    // Ranks 1 to 3 show no dots, so 4, used above, is the first rank that does. Each addItem call
    // replaces the earlier rows, which is why m_AllItem[1] is the new second row every time.
    for (int64_t rank : {1, 2, 3}) {
        board->addItem({MakeRow(rank, true), MakeRow(rank + 1)});
        EXPECT_FALSE(board->m_MyItem->m_Dot_Dot->gameObject()->activeSelf()) << rank;
        EXPECT_EQ(LocalPosition(board->m_AllItem[1]).y, 200) << "140 below the own row";
    }
    // The own row is second in the list but ranked 1. It shows no dots and so takes the plain step
    // of 140, from 340 to 200, and it carries both the first-place corner and the own row's
    // background.
    board->addItem({MakeRow(2), MakeRow(1, true)});
    EXPECT_EQ(LocalPosition(board->m_AllItem[1]).y, 200) << "an own first row steps 140";
    EXPECT_TRUE(board->m_MyItem->m_FirstCorner->gameObject()->activeSelf());
    EXPECT_EQ(board->m_MyItem->m_bg->color, Rgba(246, 167, 55, 255));
}

// The player holds 10 of everything. The row above with 11 crowns is highlighted for crowns and
// stays plain for its 10 diamonds. The row below has 50 crowns, yet it is not compared and keeps
// white. The first row is highlighted although its 10 crowns only tie.
TEST_F(LeaderboardViewModuleTest, OnlyRowsAtOrAboveThePlayerAreComparedWithIt) {
    const auto highlight = Rgba(255, 222, 3, 255), plain = Rgba(69, 96, 142, 255);
    Row above = MakeRow(2);
    above.crowns_num = 11;  // beats the player's 10
    Row mine = MakeRow(3, true);
    Row below = MakeRow(4);
    below.crowns_num = 50;
    board->addItem({MakeRow(1), above, mine, below});
    const auto& items = board->m_AllItem;
    EXPECT_EQ(items[0]->m_Crowns->color, highlight) << "first place always";
    EXPECT_EQ(items[1]->m_Crowns->color, highlight);
    EXPECT_EQ(items[1]->m_Diamonds->color, plain) << "a tie does not beat the player";
    EXPECT_EQ(items[3]->m_Crowns->color, engine::Color::white()) << "below the player: the template's colour";
}

TEST_F(LeaderboardViewModuleTest, TheOwnRowShowsTheStoredCodeWhileItsFlagFollowsTheRow) {
    // The one picture placed in this folder is ZZ.png, the code in the row; the stored code is FR.
    // The flag check below therefore concerns the row's code, not the stored one.
    const auto flags = std::filesystem::path(game::LeaderboardDataManager::Leaderboard_GuoQi_Path());
    // copy_file does not create missing folders, so the target folder has to exist first.
    std::filesystem::create_directories(flags);
    std::filesystem::copy_file(
        std::filesystem::path(ROLLING_GENERATED_RESOURCES_DIR) / "Leaderboard/default.png", flags / "ZZ.png");
    Store(Key::KEY_LEADERBOARD_NAME, "Me");
    Store(Key::KEY_LEADERBOARD_COUNTRY_CODE, "FR");
    board->addItem({MakeRow(5, true), MakeRow(6)});
    EXPECT_EQ(board->m_MyItem->m_UserName->text(), "Me");
    EXPECT_EQ(board->m_MyItem->m_CountryCode->text(), "FR");
    EXPECT_TRUE(board->m_MyItem->m_CountryPic->gameObject()->activeSelf()) << "the row's ZZ flag";
    // The stored name replaces the text in the own row alone; the other row keeps the name it came
    // with.
    EXPECT_EQ(board->m_AllItem[1]->m_UserName->text(), "n6");
}

// Taps come at 12:00:00, 12:00:05 and 12:00:11. The second is refused with t200. The third is
// accepted 11 seconds after the first but only 6 after the refused one, so a refused tap does not
// restart the wait.
TEST_F(LeaderboardViewModuleTest, RefreshAtMostEveryTenSecondsAndOnlyOnline) {
    // Closes the progress view in case it is open already, so that finding it open afterwards is
    // the work of the tap.
    views.CloseView(game::ViewsName::ProcessViewModule);
    board->OnClickRefresh();
    EXPECT_TRUE(views.IsOpened(game::ViewsName::ProcessViewModule));
    views.CloseView(game::ViewsName::ProcessViewModule);
    game::SystemClock::SetFixedNowForTests(*game::DateTime::FromParts(2024, 5, 1, 12, 0, 5));
    board->OnClickRefresh();
    EXPECT_FALSE(views.IsOpened(game::ViewsName::ProcessViewModule));
    EXPECT_EQ(dialogYes->m_message->text(), "t200");
    game::SystemClock::SetFixedNowForTests(*game::DateTime::FromParts(2024, 5, 1, 12, 0, 11));
    board->OnClickRefresh();
    EXPECT_TRUE(views.IsOpened(game::ViewsName::ProcessViewModule));

    engine::Application::SetInternetReachability(engine::Reachability::NotReachable);
    // An hour later the ten-second wait is long over, so the message can only be due to the
    // missing network.
    game::SystemClock::SetFixedNowForTests(*game::DateTime::FromParts(2024, 5, 1, 13, 0));
    board->OnClickRefresh();
    EXPECT_EQ(dialogYes->m_message->text(), "t46");
}

// Of the five rows the first, the own and the fifth are sent. The JSON leaves the number of rank 1
// empty and shortens the others as RankText does, so 12345 and 12347 both read 12.3K.
TEST_F(LeaderboardViewModuleTest, TheShareSendsThePictureAndThreeRows) {
    engine::Screen::SetResolution(90, 160, false);  // quick to encode
    board->addItem({MakeRow(1), MakeRow(2), MakeRow(12345, true), MakeRow(12346), MakeRow(12347)});
    board->OnClickShare();
    // The picture is not ready when OnClickShare returns; the frames let the capture run before
    // the file is looked for.
    tree.Frames(2);
    EXPECT_TRUE(board->m_Share->activeSelf());
    const std::string path = game::ShareViewModule::SharePath("Leaderboard_Screenshot.png");
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    const std::string json =
        R"({"myId":"u12345","data":[)"
        R"({"user_id":"u1","global_num":"","score":"10","diamonds":"10","crown":"10","pic":"ZZ","name":"n1"},)"
        R"({"user_id":"u12345","global_num":"12.3K","score":"10","diamonds":"10","crown":"10","pic":"ZZ","name":"n12345"},)"
        R"({"user_id":"u12347","global_num":"12.3K","score":"10","diamonds":"10","crown":"10","pic":"ZZ","name":"n12347"}]})";
    EXPECT_EQ(board->ShareJson(), json);
    ASSERT_EQ(ShareCalls().size(), 1u);
    // Ends at the opening quote of the last argument. The JSON that follows is checked through
    // ShareJson above, so only the start of the call is compared.
    const std::string prefix = "clickShareBtn(1, 3, \"t192\", \"rank 12.3K\", \"" + path + "\", \"";
    EXPECT_EQ(ShareCalls()[0].substr(0, prefix.size()), prefix);
    EXPECT_EQ(Rows().back(), "orvanta_games_sharedata scenes=3&type1=0&area1=1&action=2");
    EXPECT_FALSE(views.IsOpened(share->GetName()));

    // Fewer than three rows: the ones there are.
    board->addItem({MakeRow(1, true), MakeRow(2)});
    EXPECT_EQ(nlohmann::json::parse(board->ShareJson())["data"].size(), 2u);
    // No own row: nothing is shared.
    board->addItem({MakeRow(1), MakeRow(2)});
    // The count stays at 1, the call from the first share, so this tap added none.
    board->OnClickShare();
    tree.Frames(2);
    EXPECT_EQ(ShareCalls().size(), 1u);
}

}  // namespace
