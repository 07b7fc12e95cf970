/*
 * Taps the menu's tab bar and top bar as a player would, then checks which tab is lit, which page
 * is open, which events went out and which analytics rows and stored values were left behind. The
 * tests share one menu opened by the fixture's SetUp and reach its logo view through the raw
 * pointer logo. Tests of what a logo view does while it is being built make further ones on the
 * same pool roots, after clearing the stored values. Expected texts such as "t319" come from the
 * fixture's text table, and rows are read back from the desktop bridge's call log.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "dialogs/DialogYesViewModule.h"
#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "framework/DateTime.h"
#include "persistence/EncodeConfig.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"
#include "screens/menu/LogoView.h"
#include "screens/menu/TabBarLayout.h"
#include "state/PlayerProfiler.h"
#include "state/PropsShieldShared.h"
#include "tests/run/TestViews.h"
#include "tests/support/Hooks.h"

namespace {

using M = game::LocalMessageType;
using TabNames = game::LogoView::TabNames;
using game::EncodeConfig;

// Adds to the menu fixture the pages that tabs open and the notice dialog, then opens the menu.
// Tests therefore start with Home as the current tab and an empty bridge log.
class TabBarTest : public test::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // A tab opens its page by name, so the four page names must be registered before a test
        // taps one. NamedView fills those names, which keeps the tests on the bar and not on the
        // pages.
        for (const std::string& name :
             {game::ViewsName::LevelListViewModule, game::ViewsName::ShoppingViewModule,
              game::ViewsName::SettingsViewModule, game::ViewsName::LevelSetViewModule})
            views.RegisterViewModule(std::make_shared<run_test::NamedView>(name));
        // The dialog's root is put into the pool before its module is registered, so that it is
        // there when a leaderboard tap opens the dialog.
        pool->m_dialogYes = engine::Instantiate(
            engine::Resources::Load<engine::Template>("Prefab/UI/DialogYesUI"), uiRoot->transform());
        views.RegisterViewModule(std::make_shared<game::DialogYesViewModule>());
        views.OpenView(game::ViewsName::LoginViewModule);
        // Taken after OpenView, once the menu has its logo view. The menu keeps the ownership, so
        // this pointer is good as long as the menu holds the same view.
        logo = menu->m_logoView.get();
        // Opening the menu may log bridge calls of its own. Clearing them last lets tests compare
        // Rows() with exact lists.
        platform::Desktop::ClearCalls();
    }
    // Looks the object up afresh by name under the tab root, so the result follows the present
    // tree and nothing is cached between calls.
    engine::Ref<engine::GameObject> Tab(const std::string& name) const {
        return game::ViewTools::CollectAllGameObjects(pool->m_tab)[name];
    }
    engine::Ref<engine::GameObject> Body(const std::string& name) const {
        return game::ViewTools::CollectAllGameObjects(pool->m_logoForMove)[name];
    }
    // Calls the click handler directly, with no pointer input or hit test. A tap on a missing name
    // would fail here on the lookup, not in an expectation.
    void Tap(const std::string& button) const { Tab(button)->GetComponent<ui::Button>()->OnClick(); }
    // Reads a stored value back. Callers choose a fallback that differs from the value they
    // expect, so that a value nobody stored can't pass for a stored one.
    static std::string Stored(std::string_view key, const char* fallback) {
        return EncodeConfig::GetConfigUnecode(key, fallback);
    }
    static std::string Stored(EncodeConfig::Key key, const char* fallback) {
        return EncodeConfig::GetConfigUnecode(key, fallback);
    }
    // The icons' alphas in the order of m_tabNodes: Home, LevelList, LevelSet, Shopping, Setting.
    // Comparing the whole list shows both that the right tab is lit and that the other four are
    // dim.
    std::vector<float> Alphas() const {
        std::vector<float> alphas;
        for (const auto& node : logo->m_tabNodes) alphas.push_back(node.m_buttonIcon->alpha());
        return alphas;
    }

    game::LogoView* logo = nullptr;
};

TEST_F(TabBarTest, FiveNodesHighlightTheCurrentTabAndPressesDimThem) {
    // The order matters, since other tests index m_tabNodes and Alphas() by it. The numbers are
    // text ids: 236 must appear on the Home label as "t236". The leaderboard has a button on the
    // bar but no node here.
    const std::vector<std::pair<TabNames, int>> nodes = {{TabNames::Home, 236},
                                                         {TabNames::LevelList, 219},
                                                         {TabNames::LevelSet, 478},
                                                         {TabNames::Shopping, 220},
                                                         {TabNames::Setting, 217}};
    for (size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(logo->m_tabNodes[i].m_name, nodes[i].first);
        EXPECT_EQ(logo->m_tabNodes[i].m_buttonLabel->text(), "t" + std::to_string(nodes[i].second));
    }
    // The alpha of a tab that is not current, about 0.314. The lists are compared with exact float
    // equality, so this has to be the same division as the one that sets the icons.
    const float off = 80 / 255.0f;
    EXPECT_EQ(logo->GetTabNames(), TabNames::Home) << "every opening returns home";
    EXPECT_EQ(Alphas(), (std::vector<float>{1, off, off, off, off}));
    Tap("SettingButton");
    EXPECT_EQ(Alphas(), (std::vector<float>{off, off, off, off, 1}));
    EXPECT_FLOAT_EQ(logo->m_tabNodes[4].m_buttonLabel->alpha(), 1);

    // Home is pressed while Setting is the current tab. Holding it gives the middle value 160 /
    // 255, and letting go must bring back the dim value instead of full alpha, because a press
    // alone selects nothing.
    auto press = ui::Listener::Get(Tab("HomeButton"));
    press->onPress(true);
    EXPECT_FLOAT_EQ(logo->m_tabNodes[0].m_buttonIcon->alpha(), 160 / 255.0f);
    press->onPress(false);
    EXPECT_FLOAT_EQ(logo->m_tabNodes[0].m_buttonIcon->alpha(), off) << "released, not selected";

    // The bar's background is stretched to the screen at the first opening only.
    auto bg = Tab("bg")->GetComponent<ui::Sprite>();
    // The first opening has already set a width other than 720. Writing 720 by hand makes a second
    // stretch visible: if Open() stretched again, the 720 would be lost.
    EXPECT_NE(bg->width(), 720);
    bg->SetWidth(720);
    logo->Open();
    EXPECT_EQ(bg->width(), 720);
}

TEST_F(TabBarTest, InAnyWindowTheTabsKeepTheirPlacesInTheUiColumn) {
    // A landscape window draws the UI in a portrait column of the design's
    // width, so the bar and its tabs stay as the template places them.
    const std::vector<std::string> buttons = {"HomeButton",     "LevelListButton", "LeaderboardButton",
                                              "LevelSetButton", "ShoppingButton",  "SettingButton"};
    // These three read the live objects by button index. A plate is found by its button's name
    // with "Bg" added, for example "HomeButtonBg".
    auto x = [&](size_t i) { return Tab(buttons[i])->transform()->localPosition().x; };
    auto plate = [&](size_t i) { return Tab(buttons[i] + "Bg")->GetComponent<ui::Sprite>()->width(); };
    auto tapWidth = [&](size_t i) { return Tab(buttons[i])->GetComponent<engine::BoxCollider>()->size.x; };
    struct Case {
        int width, height;  // the window
        float pitch;        // from one tab to the next, design pixels
        int plateWidth;     // each tab's plate and tap area
    } cases[] = {{1280, 720, 120, 112}, {540, 960, 120, 112}, {3000, 720, 120, 112}};
    for (const auto& c : cases) {
        // A new window size reaches the UI in steps: the screen changes, the root works out its
        // scale, and one frame runs before anything is measured.
        engine::Screen::SetResolution(c.width, c.height, false);
        uiRoot->UpdateScale();
        Run(1.0 / 60);
        for (size_t i = 0; i < buttons.size(); ++i) {
            // Six tabs are centred on zero, so the middle lies between index 2 and index 3. With a
            // pitch of 120 the first tab is at (0 - 2.5) * 120 = -300 and the last at 300. Plates
            // 112 wide leave a gap of 8 between neighbours.
            const float expected = (static_cast<float>(i) - 2.5f) * c.pitch;
            EXPECT_NEAR(x(i), expected, 0.5f) << buttons[i] << " at " << c.width << "x" << c.height;
            EXPECT_EQ(plate(i), c.plateWidth) << buttons[i];
            EXPECT_FLOAT_EQ(tapWidth(i), static_cast<float>(c.plateWidth)) << buttons[i];
        }
    }
}

TEST_F(TabBarTest, ATabOpensItsWindowInTheStripAndTheCurrentTabDoesNothing) {
    // Subscribed after the menu has opened, so the events of the opening are not in the list.
    test::Recorder events({M::CC_REFRESH_TABCLOSEWINDOWS, M::CC_REFRESH_OPENTABFORVIEWMODULE});
    Tap("ShoppingButton");
    // The order is part of the check: 47 closes the old windows before 46 opens the new one. The
    // payload of the second event names the page to open.
    EXPECT_EQ(events.Ids(), (std::vector<int>{47, 46}));
    EXPECT_EQ(*events.events[1].GetPayload<std::string>(), game::ViewsName::ShoppingViewModule);
    EXPECT_TRUE(views.IsOpened(game::ViewsName::ShoppingViewModule));
    // The page hangs under the menu's moving strip, not directly under the UI root.
    EXPECT_EQ(views.GetViewGameObject(game::ViewsName::ShoppingViewModule)->transform()->parent(),
              menu->m_moveParent->transform());
    // Taken after the first tap, which sends its own row, so the comparison below measures the
    // second tap alone.
    const auto rows = Rows("orvanta_games_shopenter");
    Tap("ShoppingButton");
    EXPECT_EQ(events.events.size(), 2u) << "no events for the current tab";
    EXPECT_EQ(Rows("orvanta_games_shopenter"), rows) << "and no row";

    Tap("HomeButton");
    EXPECT_FALSE(views.IsOpened(game::ViewsName::ShoppingViewModule)) << "home closes the tab windows";
    EXPECT_EQ(logo->GetTabNames(), TabNames::Home);
}

// A tab's page opened without its tab (the shop from an unlock's offer or a
// role) lights its tab while it shows; closing it lights the tab before it
// again, and a tap on another tab leaves the page as from a tab.
TEST_F(TabBarTest, APageOpenedWithoutItsTabLightsItsTabWhileItShows) {
    const float off = 80 / 255.0f;
    // Index 0 is Home and index 3 is Shopping, in the node order that Alphas() uses.
    const std::vector<float> home{1, off, off, off, off}, shop{off, off, off, 1, off};
    const std::string& page = game::ViewsName::ShoppingViewModule;
    // Opened through the view manager, with no tap, so the bar has to notice the page by itself.
    views.OpenView(page);
    EXPECT_EQ(Alphas(), shop);
    EXPECT_EQ(logo->GetTabNames(), TabNames::Shopping);
    views.CloseView(page);
    EXPECT_EQ(Alphas(), home) << "closed by its own button";
    EXPECT_EQ(logo->GetTabNames(), TabNames::Home);

    views.OpenView(page);
    Tap("HomeButton");
    EXPECT_FALSE(views.IsOpened(page)) << "home leaves the page";
    EXPECT_EQ(Alphas(), home);

    // From another tab's page, and left by a third tab.
    Tap("SettingButton");
    // Here the tab to go back to is Setting. The tap on a third tab must win over that: the shop
    // closes and LevelList is lit, not Setting.
    views.OpenView(page);
    EXPECT_EQ(Alphas(), shop);
    Tap("LevelListButton");
    EXPECT_FALSE(views.IsOpened(page));
    EXPECT_EQ(logo->GetTabNames(), TabNames::LevelList);
    EXPECT_EQ(Alphas(), (std::vector<float>{off, 1, off, off, off}));

    // Other screens and a page opened by its tab change nothing.
    views.OpenView(game::ViewsName::DialogYesViewModule);
    EXPECT_EQ(logo->GetTabNames(), TabNames::LevelList);
    // The shop is opened by its tab while the dialog is up. Closing the dialog afterwards must
    // leave the shop lit, so a view that has no tab doesn't bring back an earlier one.
    Tap("ShoppingButton");
    views.CloseView(game::ViewsName::DialogYesViewModule);
    EXPECT_EQ(Alphas(), shop);
}

TEST_F(TabBarTest, EachTabSendsItsRowAndTheLeaderboardOnlyShowsItsNotice) {
    Tap("LevelListButton");
    Tap("LeaderboardButton");
    EXPECT_EQ(logo->GetTabNames(), TabNames::LevelList) << "the leaderboard is never current";
    EXPECT_TRUE(views.IsOpened(game::ViewsName::DialogYesViewModule));
    auto* dialog = views.GetViewModule<game::DialogYesViewModule>(game::ViewsName::DialogYesViewModule);
    EXPECT_EQ(dialog->m_message->text(), "t319");
    EXPECT_EQ(dialog->m_yesLabel->text(), "t30");
    // A second tap counts again, because the rule that the current tab does nothing can't apply to
    // a button that is not made current.
    Tap("LeaderboardButton");
    Tap("LevelSetButton");
    Tap("ShoppingButton");
    Tap("SettingButton");
    // The rows follow the taps: LevelList, the leaderboard twice, LevelSet, then Shopping. The
    // last tap, on Setting, adds no row to this table, so six taps give five rows.
    EXPECT_EQ(Rows("orvanta_games_shopenter"),
              (std::vector<std::string>{"scenes=4&action=2&vipshow=0", "scenes=3&action=2&vipshow=5",
                                        "scenes=3&action=2&vipshow=5", "scenes=101&action=2&vipshow=0",
                                        "scenes=1&action=2&vipshow=2"}));
    EXPECT_EQ(Stored(EncodeConfig::Key::KEY_QUALITY_SELECT_RED_POINT, ""), "1");
    EXPECT_EQ(Stored(EncodeConfig::Key::KEY_SHOW_SHOP_RED_POINT_PER_DAY, "1"), "0");
    EXPECT_FALSE(Tab("ShoppingButtonRedPoint")->activeSelf());

    // A switch by event 45 sends no level-set row; the next tap does.
    Tap("HomeButton");
    test::Recorder::Bus().DispatchEvent(game::EventObject(M::CC_REFRESH_TABNAME, TabNames::LevelSet));
    EXPECT_EQ(logo->GetTabNames(), TabNames::LevelSet);
    // Still the five rows from above: neither the tap on Home nor the switch by event added one.
    EXPECT_EQ(Rows("orvanta_games_shopenter").size(), 5u);
    // Home comes first because LevelSet is already current, and a tap on the current tab would be
    // ignored.
    Tap("HomeButton");
    Tap("LevelSetButton");
    EXPECT_EQ(Rows("orvanta_games_shopenter").back(), "scenes=101&action=2&vipshow=0");
}

TEST_F(TabBarTest, TheLevelListRedPointIsClearedOnTheFirstTapAndAnnouncedOnlyToAReturningPlayer) {
    for (const bool newUser : {false, true}) {
        // Both rounds start without stored values, otherwise the first round's cleared red point
        // would carry over into the second.
        engine::PlayerPrefs::DeleteAll();
        Menu::answers.IsNewUserSource = [newUser] { return newUser; };
        // Built straight on the pool's roots, since the red point is set while a logo view is
        // being built. The new-user answer has to be in place before this line.
        game::LogoView fresh(*menu, pool->m_logoForMove, pool->m_tab);
        EXPECT_EQ(Tab("LevelListButton_redpoint")->activeSelf(), !newUser);
        test::Recorder events({M::CC_LOGINVIEW_REFRESH_SELECTKEY, M::CC_LEVELLIST_FIRSTCLICK});
        fresh.OnClickLevelListButton();
        // Both kinds of player cause event 39. For a returning player, who was shown the red
        // point, event 36 follows it.
        const std::vector<int> expected = newUser ? std::vector<int>{39} : std::vector<int>{39, 36};
        EXPECT_EQ(events.Ids(), expected);
        EXPECT_FALSE(Tab("LevelListButton_redpoint")->activeSelf());
        EXPECT_EQ(Stored(EncodeConfig::Key::KEY_LevelList_RedPoint, "1"), "0");
        EXPECT_EQ(Stored(EncodeConfig::Key::KEY_QUALITY_SELECT_RED_POINT, ""), "");
    }
}

TEST_F(TabBarTest, ShopVisitsCountConsecutiveDaysUpToThree) {
    using game::LogoView;
    const auto day0 = *game::DateTime::FromParts(2026, 5, 1, 9);
    // Moves the clock to day0 plus a number of days, counts one visit and returns the stored
    // count. Fractions work: 0.5 turns 09:00 into 21:00 on the same date.
    auto visitOn = [&](double days) {
        game::SystemClock::SetFixedNowForTests(
            day0 + game::TimeSpan{static_cast<int64_t>(days * game::TimeSpan::TicksPerDay)});
        LogoView::CountShoppingVisit();
        return Stored(LogoView::KEY_COME_INTO_SHOPPING_COUNT, "");
    };
    EXPECT_EQ(visitOn(0), "1");
    EXPECT_EQ(visitOn(0.5), "1") << "the same day stores nothing";
    // Still the ticks of 09:00, so the visit at 21:00 left the stored time alone as well as the
    // count.
    EXPECT_EQ(Stored(LogoView::KEY_COME_INTO_SHOPPING_TIME, ""), std::to_string(day0.ticks));
    EXPECT_EQ(visitOn(1), "2");
    EXPECT_EQ(visitOn(2), "3");
    EXPECT_EQ(visitOn(3), "3") << "capped at three";
    // The last counted visit was on day 3, so day 4 was missed and the run is broken.
    EXPECT_EQ(visitOn(5), "0") << "a gap resets to 0, not 1";
    EncodeConfig::SetConfigUnecode(LogoView::KEY_COME_INTO_SHOPPING_TIME, "yesterday");
    EXPECT_EQ(visitOn(6), "1") << "an unreadable time counts as none";
}

TEST_F(TabBarTest, TheTopBarShowsCountsAndItsAddButtonsOpenTheShop) {
    auto count = [&](const char* name) {
        return game::ViewTools::CollectAllGameObjects(pool->m_logoForMove)[name]->GetComponent<ui::Label>();
    };
    // 999 is the largest number written in full; from 1000 on the text stays "999+".
    EXPECT_EQ(game::LogoTopItem::CountText(999), "999");
    EXPECT_EQ(game::LogoTopItem::CountText(1000), "999+");
    game::shared::PropsShield::answers.ShieldLeftSource = [] { return 1000; };
    // The label shows the new shield count after this event, so the source must be changed first.
    test::Recorder::Bus().DispatchEvent(game::EventObject(M::CC_PROP_REFRESH, 3));
    EXPECT_EQ(count("shieldcount")->text(), "999+");
    EXPECT_EQ(count("ballcount")->fontSize(), 32);
    // The purchase changes the state and the event makes the label show it. The infinity sign also
    // gets a larger font, 66 instead of 32, and its own position.
    game::PlayerProfiler::OnPremiumModePurchase();
    test::Recorder::Bus().DispatchEvent(game::EventObject(M::CC_INFINITE));
    EXPECT_EQ(count("ballcount")->text(), "\u221e");
    EXPECT_EQ(count("ballcount")->fontSize(), 66);
    EXPECT_EQ(count("ballcount")->transform()->localPosition(), (engine::Vector3{0, -26, 0}));
    test::RestoreDefault(game::shared::PropsShield::answers,
                         &game::shared::PropsShield::Answers::ShieldLeftSource);

    // The add button leads to the same tab as the shop button, but its row ends in vipshow=1,
    // where a tap on the shop tab sends vipshow=2.
    Body("addshield")->GetComponent<ui::Button>()->OnClick();
    EXPECT_EQ(logo->GetTabNames(), TabNames::Shopping);
    EXPECT_EQ(Rows("orvanta_games_shopenter").back(), "scenes=1&action=2&vipshow=1");
    // The purchase is kept outside the fixture's own members, so it is undone here before the next
    // test.
    game::PlayerProfiler::ResetForTests();
}

TEST_F(TabBarTest, TheClimbingTowerRedPointTimerHidesItAfterSixDays) {
    using Key = EncodeConfig::Key;
    const auto start = *game::DateTime::FromParts(2026, 5, 1, 9);
    // SetUp has already built a logo view. Clearing the stored values makes the next one start the
    // timer anew, at the fixed time set below.
    engine::PlayerPrefs::DeleteAll();
    game::SystemClock::SetFixedNowForTests(start);
    { game::LogoView page(*menu, pool->m_logoForMove, pool->m_tab); }
    EXPECT_EQ(Stored(Key::KEY_INIT_CLIMB_TOWER_RED_TIME, ""), "2026-05-01 09:00:00");
    // Both ages count from the same stored start. At exactly 6 days the red point is not yet
    // hidden and nothing is stored; at 7 days "1" is stored. Building a page on day 6 must not
    // restart the timer.
    for (const auto& [days, hidden] : std::vector<std::pair<int, const char*>>{{6, ""}, {7, "1"}}) {
        game::SystemClock::SetFixedNowForTests(start + game::TimeSpan::FromHours(24 * days));
        game::LogoView page(*menu, pool->m_logoForMove, pool->m_tab);
        EXPECT_EQ(Stored(Key::KEY_HIDE_CLIMB_TOWER_RED_POINT, ""), hidden) << days;
    }
    // A start time that can't be read is neither replaced by the present time nor taken as run
    // out, so both stored values stay as they are.
    EncodeConfig::SetConfigUnecode(Key::KEY_HIDE_CLIMB_TOWER_RED_POINT, "0");
    EncodeConfig::SetConfigUnecode(Key::KEY_INIT_CLIMB_TOWER_RED_TIME, "not a time");
    game::LogoView page(*menu, pool->m_logoForMove, pool->m_tab);
    EXPECT_EQ(Stored(Key::KEY_INIT_CLIMB_TOWER_RED_TIME, ""), "not a time");
    EXPECT_EQ(Stored(Key::KEY_HIDE_CLIMB_TOWER_RED_POINT, ""), "0");
}

}  // namespace
