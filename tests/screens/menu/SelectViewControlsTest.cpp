// The world selection's controls: arrows, drag, level-list button, toast
// and leaderboard button.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerPrefences.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"
#include "tests/support/Hooks.h"

namespace {

using M = game::LocalMessageType;
using game::EncodeConfig;

// Most tests open the menu, show a card and call the view's handlers directly. Moves take effect
// over time, so m_currentKey is read only after Run has let 0.5 seconds pass.
class ControlsTest : public test::MenuFixture {
protected:
    test::HookReset hookReset;
    void TearDown() override { MenuFixture::TearDown(); }
    void Open() { views.OpenView(game::ViewsName::LoginViewModule); }
    void Show(int key) { menu->MoveTo(key, false, 0, false); }
    game::SelectView& Select() { return *menu->m_selectView; }
    // A control of the fixed selection layer, by name.
    engine::Ref<engine::GameObject> Control(const std::string& name) const {
        return game::ViewTools::GetObjectOf(
            game::ViewTools::CollectAllGameObjects(pool->m_selectLevelForDontMove), name);
    }
    static std::string Stored(EncodeConfig::Key key, const char* fallback) {
        return EncodeConfig::GetConfigUnecode(key, fallback);
    }
};

TEST_F(ControlsTest, TheRightArrowMovesOnWithOneChooseRowADayAndJumpsToWorldOneFromTheLastCard) {
    Open();
    std::vector<std::string> jumps;
    // Takes the place of the jump to a level. Each text is copied into a string because a
    // string_view does not own its characters.
    game::NativeUtils::answers.jumpToLevelHandler = [&](std::string_view text) { jumps.emplace_back(text); };
    Show(1);
    Select().OnClickRightButton();
    Run(0.5);
    EXPECT_EQ(menu->m_currentKey, 2);
    Select().OnClickRightButton();
    Run(0.5);
    EXPECT_EQ(menu->m_currentKey, 3);
    EXPECT_EQ(Rows("orvanta_games_chooselevel"), (std::vector<std::string>{"choose=1"})) << "one row a day";
    // An old day under this key makes the next move count as the first of another day. The moves 1
    // to 2 and 2 to 3 shared one row; the move after this line adds the second.
    game::PlayerPrefences::SetString(game::SelectView::KEY_ORVANTA_GAMES_CHOOSELEVEL, "2000-01-01");
    Select().OnClickRightButton();
    Run(0.5);
    EXPECT_EQ(Rows("orvanta_games_chooselevel").size(), 2u) << "the first move of another day";

    Show(kLevels);
    // The jump belongs to the last card alone, so the test stops here if the card shown is not the
    // end.
    ASSERT_TRUE(Select().m_isEnd);
    Select().OnClickRightButton();
    Run(0.5);
    // The card stays where it is: at the end the arrow hands "1" to the jump handler instead of
    // raising the key.
    EXPECT_EQ(menu->m_currentKey, kLevels);
    EXPECT_EQ(jumps, (std::vector<std::string>{"1"}));
}

TEST_F(ControlsTest, AFirstDragReportWithinHalfAUnitBlocksTheTouchUntilTheNextPress) {
    Open();
    menu->m_selectType = Menu::SelectType::DefaultIn;
    Show(2);
    Select().OnPressLevel(true);
    // The first report of a press decides. At 0.3, within half a unit, it blocks the touch, so the
    // -5 that follows in the same press leaves key 2 in place.
    Select().OnDragLevel({0.3f, 0});
    Select().OnDragLevel({-5, 0});
    Run(0.5);
    EXPECT_EQ(menu->m_currentKey, 2);
    Select().OnPressLevel(false);
    // A release and a new press lift the block. The same -5 is now the first report and moves from
    // key 2 to 3.
    Select().OnPressLevel(true);
    Select().OnDragLevel({-5, 0});
    Run(0.5);
    EXPECT_EQ(menu->m_currentKey, 3);
}

TEST_F(ControlsTest, TheLevelListButtonAnnouncesItsFirstUseOnlyToAPlayerWhoSawTheRedPoint) {
    Open();
    for (const bool newUser : {false, true}) {
        // Clears what the previous pass stored, above all the "0" its click left for the red
        // point.
        engine::PlayerPrefs::DeleteAll();
        Menu::answers.IsNewUserSource = [newUser] { return newUser; };
        menu->m_logoView->SetTabNames(Menu::TabNames::Home);
        // A second view over the same layers, built after the stored values and the new-user
        // answer are set, because the red point is already decided when the constructor returns.
        game::SelectView select(*menu, pool->m_selectLevelForMove, pool->m_selectLevelForDontMove);
        EXPECT_EQ(Control("levelListBtn_RedPoint")->activeSelf(), !newUser) << "new user " << newUser;
        // Made after the view, so the list starts with the click.
        test::Recorder events(
            {M::CC_LOGINVIEW_REFRESH_SELECTKEY, M::CC_LEVELLIST_FIRSTCLICK, M::CC_REFRESH_TABNAME});
        select.OnClickLevelListBtn();
        // The home page's level-list tab selects key 0 again (the inner 39).
        const std::vector<int> expected =
            newUser ? std::vector<int>{39, 39, 45} : std::vector<int>{39, 36, 39, 45};
        EXPECT_EQ(events.Ids(), expected);
        EXPECT_FALSE(Control("levelListBtn_RedPoint")->activeSelf());
        // The fallback is "1", so reading "0" proves that the click stored it, for a new user as
        // well.
        EXPECT_EQ(Stored(EncodeConfig::Key::KEY_LevelList_RedPoint, "1"), "0");
    }
}

TEST_F(ControlsTest, TheToastShowsFiveSecondsAtMostFiveTimesAndNeverAfterTheListWasUsed) {
    Open();
    auto toast = Control("levelList_Toast");
    ASSERT_TRUE(toast);
    for (int shown = 1; shown <= 5; ++shown) {
        Select().ShowLevelListToast();
        EXPECT_TRUE(toast->activeSelf());
        // Slightly more than the five seconds, so the toast has closed before the next round asks
        // for it.
        Run(5.1);
        EXPECT_FALSE(toast->activeSelf());
        EXPECT_EQ(Stored(EncodeConfig::Key::Key_Show_Level_List_Toast, "0"), std::to_string(shown));
    }
    Select().ShowLevelListToast();
    EXPECT_FALSE(toast->activeSelf()) << "a sixth time";

    // Sets the count back to "0", which leaves the used red point as the one reason for the toast
    // to stay hidden.
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::Key_Show_Level_List_Toast, "0");
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LevelList_RedPoint, "0");
    Select().ShowLevelListToast();
    EXPECT_FALSE(toast->activeSelf()) << "the level list was used";
}

TEST_F(ControlsTest, TheLeaderboardButtonReportsAroundOpeningTheWorldsBoard) {
    Open();
    Show(3);
    const std::string level = std::to_string(menu->GetCurrentLevelNumber());
    // Rows may already exist from opening and moving the menu, so the two new ones are found
    // relative to this count.
    const size_t before = Rows("orvanta_games_shopenter").size();
    Select().OnClickSingleLeaderboardBtn();
    const auto rows = Rows("orvanta_games_shopenter");
    ASSERT_EQ(rows.size(), before + 2);
    // The level changes its place between the rows: first in scenes with vipshow=0, then in
    // vipshow with scenes=60.
    EXPECT_EQ(rows[before], "scenes=" + level + "&action=2&vipshow=0");
    EXPECT_EQ(rows[before + 1], "scenes=60&action=2&vipshow=" + level);
}

}  // namespace
