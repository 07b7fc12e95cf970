// The level information screen: its opening and layout by fragments, the
// level record, the free claims over the days, the fragment count-up, the
// purchase rows and which purchases enter the level, spending fragments, the
// rewarded video of scene 23, play now and go.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/media/Texture.h"
#include "framework/CoroutineManager.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerPrefences.h"
#include "screens/menu/LoginViewModule.h"
#include "state/MoveInfo.h"
#include "state/SelectViewShared.h"
#include "state/WorldNode.h"
#include "tests/screens/catalogue/information/InformationFixture.h"

namespace information_test {
namespace {

using Key = game::EncodeConfig::Key;

// The tests call the screen's click handlers directly and then check four kinds of result:
// widgets, stored values, report rows and the events sent to the rest of the game.
class LevelInformationFlowTest : public InformationFixture {};

TEST_F(LevelInformationFlowTest, OpeningShowsTheTrialLevelAndPlacesThePanelByTheScreenHeight) {
    // An odd active height: the panel's offset is halved in whole pixels.
    engine::Screen::SetResolution(720, 1561, false);
    // Set up before Open, so that the event raised by the opening itself is caught.
    test::EventLog opened({Type::CC_HIDE_GIF});
    Open(47);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(opened.events.size(), 1u);
    EXPECT_FALSE(Shown("btn_try"));
    EXPECT_EQ(Object("Panel")->transform()->localPosition(), engine::Vector3(0, (1280 - 1561) / 2, 0));
    EXPECT_EQ(TextOf("label_title"), "title 47");
    EXPECT_EQ(Object("label_title")->GetComponent<ui::Label>()->color, engine::Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(TextOf("label_sub_title"), "sub 47");
    EXPECT_TRUE(Object("quennard")->GetComponent<ui::TextureWidget>()->mainTexture);
    // The trial row of level 47 names product 2001, whose price repeats its id.
    EXPECT_EQ(TextOf("label_unlock_text"), "$2001") << "the price of the level's own product";
    EXPECT_EQ(TextOf("label_goods_1_text"), "$0.99");
    EXPECT_EQ(TextOf("label_goods_2_text"), "$1.99");
    EXPECT_EQ(TextOf("label_unlock"), "t105");
    EXPECT_EQ(TextOf("label_go"), "t355");
    EXPECT_EQ(TextOf("label_play_text"), "t149");

    screen->OnClickClose();
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(screen->mGO);
    // The routine that waits for the next free claim must end with the screen, or it would go on
    // working on widgets that are gone.
    EXPECT_FALSE(game::CoroutineManager::ContainsCoroutine(
        game::CoroutineManagerType::WAIT_FOR_REFRESH_GET_FREE_LEVEL_FRAG));
}

TEST_F(LevelInformationFlowTest, ALevelWithoutATrialRowClosesTheScreen) {
    test::OpenLog log;
    // The fixture has trial rows for 47, 48 and 12 only. The opening is undone and the reason
    // logged once.
    Open(5);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(log.Errors("level 5 has no trial row"), 1);
}

// Level 47 needs 30 fragments. With 29 the screen offers ways to get more; from exactly 30 it
// offers to spend them, on a background 195 pixels lower in height.
TEST_F(LevelInformationFlowTest, TheFragmentsHeldChooseTheOffersOrTheSpending) {
    struct Case {
        int held;
        bool offers;
    };
    for (const Case& c : {Case{29, true}, Case{30, false}, Case{31, false}}) {
        PropUtil::SetLevel_Fragment(c.held);
        Open(47);
        EXPECT_EQ(Shown("item"), c.offers) << c.held;
        EXPECT_EQ(Shown("item_unlock"), !c.offers) << c.held;
        EXPECT_EQ(Object("bg")->GetComponent<ui::Sprite>()->height(), c.offers ? 990 : 795) << c.held;
        screen->OnClickClose();
    }

    // Event 19 lays the screen out again while it is open, and only then.
    PropUtil::SetLevel_Fragment(10);
    // Opened with 10, so adding 20 lands exactly on the 30 needed and the layout has to change
    // without a new opening.
    Open(47);
    PropUtil::addProp(kFragItem, 20);
    EXPECT_TRUE(Shown("item_unlock"));
    screen->OnClickClose();
    // The count changes again after closing; the event must not bring the screen's root back.
    PropUtil::addProp(kFragItem, -20);
    EXPECT_FALSE(screen->mGO);
}

TEST_F(LevelInformationFlowTest, TheRecordShowsTheBestGemsPercentageAndCrownsOfTheLevel) {
    // Index 46 is level 47. The values are 64 percent, 7 gems and 2 crowns, so the third crown
    // stays dark.
    game::ProgressManager::SetProgressFor(46, 64, 7, 2, true);
    Open(47);
    EXPECT_EQ(TextOf("diamond_num"), "7/9");
    EXPECT_EQ(TextOf("progress"), "64%");
    EXPECT_TRUE(Shown("yellow_1"));
    EXPECT_TRUE(Shown("yellow_2"));
    EXPECT_FALSE(Shown("yellow_3"));
}

// The amount offered is four plus the claims already made: x4 at none, x5 after one, x7 after
// three and x10 before the seventh.
TEST_F(LevelInformationFlowTest, OneFreeClaimADayUpToSeven) {
    Open(47);
    EXPECT_TRUE(GetEnabled());
    EXPECT_EQ(TextOf("label_item_2_num"), "x4");
    EXPECT_EQ(TextOf("label_get"), "t262");
    EXPECT_EQ(TextOf("label_item_2_explain"), "claims 0");

    test::EventLog events({Type::CC_PROP_REFRESH});
    // Taken before the claim, so the check measures the grant and not the starting stock.
    const int held = PropUtil::Level_Fragment();
    screen->OnClickGet();
    EXPECT_EQ(PropUtil::Level_Fragment(), held + 4);
    EXPECT_EQ(events.events, (std::vector<std::pair<int, int>>{Raised(Type::CC_PROP_REFRESH, kFragItem)}));
    EXPECT_EQ(Stored(Key::KEY_GET_FREE_LEVEL_FRAG_NUM), "1");
    EXPECT_EQ(Stored(Key::KEY_LAST_GET_FREE_LEVEL_FRAG_TIME), "2024-05-01 12:00:00");
    EXPECT_FALSE(GetEnabled());
    EXPECT_EQ(TextOf("label_item_2_num"), "x5") << "the next claim's amount";
    EXPECT_EQ(TextOf("label_get"), "t89");
    EXPECT_EQ(TextOf("label_item_2_explain"), "claims 1");
    // Longer than the five seconds between two looks of the routine, so at least one look happens
    // and must leave the button closed.
    Run(6);
    EXPECT_FALSE(GetEnabled()) << "not again today";

    // Past midnight the routine opens the claim within five seconds.
    game::SystemClock::SetFixedNowForTests(*game::DateTime::FromParts(2024, 5, 2, 0, 0, 1));
    Run(5);
    EXPECT_TRUE(GetEnabled());
    EXPECT_EQ(TextOf("label_get"), "t262");
    screen->OnClickClose();

    // A device date set back before the last claim keeps it closed.
    StoreClaims(3, "2024-05-03 09:00:00");
    Open(47);
    EXPECT_FALSE(GetEnabled());
    EXPECT_EQ(TextOf("label_item_2_num"), "x7");
    EXPECT_EQ(TextOf("label_get"), "t89");
    screen->OnClickClose();

    // The seventh claim is the last.
    StoreClaims(6, "2024-04-01 09:00:00");
    // Six claims with the last one a month ago: the wait is long over, so the count alone decides
    // what follows.
    Open(47);
    ASSERT_TRUE(GetEnabled());
    EXPECT_EQ(TextOf("label_item_2_num"), "x10");
    screen->OnClickGet();
    EXPECT_FALSE(Shown("label_item_2_num"));
    screen->OnClickClose();
    Open(47);
    EXPECT_FALSE(GetEnabled());
    EXPECT_FALSE(Shown("label_item_2_num"));
    // The last claim was made today, yet the text is t262 and not the waiting text t89: once all
    // seven are used up, the limit decides before the date does.
    EXPECT_EQ(TextOf("label_get"), "t262");
    EXPECT_EQ(TextOf("label_item_2_explain"), "claims 7");
}

// A negative number and a word both count as zero claims, so the button is open and offers the
// first amount, x4.
TEST_F(LevelInformationFlowTest, AStoredClaimCountThatIsNoCountReadsAsNone) {
    for (const char* stored : {"-3", "many"}) {
        game::EncodeConfig::SetConfigUnecode(Key::KEY_GET_FREE_LEVEL_FRAG_NUM, stored);
        Open(47);
        EXPECT_TRUE(GetEnabled()) << stored;
        EXPECT_EQ(TextOf("label_item_2_num"), "x4") << stored;
        // Closed so that the next stored value is read by a new opening.
        screen->OnClickClose();
    }
}

TEST_F(LevelInformationFlowTest, TheCountRunsFromBeforeTheGrantToTheTotalInTwoSeconds) {
    // The grant is already part of this total. With 10 added, the count therefore begins at 25 -
    // 10 = 15.
    PropUtil::SetLevel_Fragment(25);
    Open(47);
    // The received-fragments screen sets these after opening this one.
    Trials::openByReceivedUI = true;
    Trials::addNum = 10;
    auto label = screen->mMono->labelNum;
    ASSERT_TRUE(label);
    // A frame of no length lets the screen take over the two values and clear the flag without
    // moving the count.
    tree.Frame(0);
    EXPECT_EQ(label->text(), "15/30");
    EXPECT_FALSE(Trials::openByReceivedUI);
    Run(1.05);
    EXPECT_EQ(screen->mMono->ShownNum(), 20) << "15 + 10 x 1.05 / 2, truncated";
    // 2.1 seconds have passed in all, so the count has reached its end and must stand at the
    // total, not beyond it.
    Run(1.05);
    EXPECT_EQ(label->text(), "25/30");

    // A fragment pack does not enter the level; the count runs on to the
    // new total.
    test::EventLog entries({Type::CC_REFRESH_COMEONWORLD});
    screen->OnClickGoodsOne();
    EXPECT_TRUE(views.IsOpened("ProcessingViewModule"));
    // The answer has to carry the nonce of the payment just started, by which it is matched to its
    // request.
    PayAnswer(LastNonce(), "rb.frag35", "success");
    EXPECT_FALSE(views.IsOpened("ProcessingViewModule"));
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(entries.events.empty());
    // 25 held and 35 bought. This is more than the 30 needed, so the spending layout appears
    // although the screen was not reopened.
    EXPECT_EQ(PropUtil::Level_Fragment(), 60);
    EXPECT_TRUE(Shown("item_unlock"));
    Run(1.05);
    // The second count starts from the total shown before, 25: 25 + 18.375 is 43.375, shown as 43.
    EXPECT_EQ(screen->mMono->ShownNum(), 43) << "25 + 35 x 1.05 / 2, truncated";
    Run(1.05);
    EXPECT_EQ(label->text(), "60/30");
}

// The level decides which product the unlock button buys and which scene number is reported; the
// two fragment packs have fixed ones.
TEST_F(LevelInformationFlowTest, EachPurchaseReportsItsStartAndFailureRows) {
    struct Case {
        int level;
        void (Screen::*click)();
        const char* store;
        int startScene;
        int failureScene;
    };
    // Level 46 reports a different scene for its failure (87) than for its start (108). Level 12
    // has no case of its own and shares product and scene with 48.
    const Case cases[] = {
        {46, &Screen::OnClickPurchaseUnlock, "rb.level2008", 108, 87},
        {47, &Screen::OnClickPurchaseUnlock, "rb.level2001", 90, 90},
        {49, &Screen::OnClickPurchaseUnlock, "rb.level2003", 95, 95},
        {57, &Screen::OnClickPurchaseUnlock, "rb.level2005", 98, 98},
        {48, &Screen::OnClickPurchaseUnlock, "rb.level2002", 92, 92},
        {12, &Screen::OnClickPurchaseUnlock, "rb.level2002", 92, 92},
        {47, &Screen::OnClickGoodsOne, "rb.frag35", 88, 88},
        {47, &Screen::OnClickGoodsTwo, "rb.frag75", 89, 89},
    };
    auto row = [](int scene, int action) {
        return "orvanta_games_neigou scenes=" + std::to_string(scene) + "&action=" + std::to_string(action) +
               "&purchaseTime=0&purchasetoken=0&signature=0";
    };
    for (const Case& c : cases) {
        // Clears the recorded calls and rows, so that each case sees exactly its own two rows.
        platform::Desktop::Reset();
        // Set directly, without opening the screen: 46, 49 and 57 have no trial row here and the
        // opening would close at once.
        Trials::currentLevel = c.level;
        (screen.get()->*c.click)();
        const std::string what = std::to_string(c.level) + " " + c.store;
        EXPECT_TRUE(views.IsOpened("ProcessingViewModule")) << what;
        EXPECT_EQ(CallsOf("Pay").back(), "pay(\"" + std::string(c.store) + "\", 40, \"" + LastNonce() + "\")")
            << what;
        PayAnswer(LastNonce(), c.store, "cancelled");
        EXPECT_FALSE(views.IsOpened("ProcessingViewModule")) << what;
        // Action 2 is the start and action 4 the failure; a cancelled payment is reported as a
        // failure.
        EXPECT_EQ(Rows(), (std::vector<std::string>{row(c.startScene, 2), row(c.failureScene, 4)})) << what;
    }
}

// PaySuccess decides by the product id alone, which is the one field filled in here. The
// processing screen is opened first because it has to close in every case, whether the level is
// entered or not.
TEST_F(LevelInformationFlowTest, OnlyTheUnlockProductsEnterTheLevel) {
    for (int id : {2008, 15, 2001, 2002, 2003, 2005, 1023, 1024, 2004, 14}) {
        Open(47);
        views.OpenView("ProcessingViewModule");
        // Created anew in each round and after the openings, so it holds just the events of this
        // one payment.
        test::EventLog entries(
            {Type::CC_SET_SPEED_MODE, Type::CC_REFRESH_GAMETYPE, Type::CC_REFRESH_COMEONWORLD});
        game::Prop_product product;
        product.id = id;
        screen->PaySuccess(product);
        const bool enters = id != 1023 && id != 1024 && id != 2004 && id != 14;
        EXPECT_FALSE(views.IsOpened("ProcessingViewModule")) << id;
        EXPECT_EQ(IsOpen(), !enters) << id;
        const auto expected = enters ? MenuEntry() : std::vector<std::pair<int, int>>();
        EXPECT_EQ(entries.events, expected) << id;
        if (IsOpen()) screen->OnClickClose();
    }
}

// During a run the unlock takes another way in. Both events are watched and the list must hold the
// special one alone, which proves that the menu's way of entering was not used as well.
TEST_F(LevelInformationFlowTest, AnUnlockDuringARunLeavesEveryScreenAndRestartsOnTheLevel) {
    states.Activate(game::StatesNames::Game);
    Open(47);
    views.OpenView("ProcessingViewModule");
    test::EventLog events({Type::CC_ENTER_SPECITAL_LEVEL, Type::CC_REFRESH_COMEONWORLD});
    game::Prop_product product;
    product.id = 2001;
    screen->PaySuccess(product);
    EXPECT_EQ(events.events, (std::vector<std::pair<int, int>>{Raised(Type::CC_ENTER_SPECITAL_LEVEL)}));
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(views.IsOpened("ProcessingViewModule"));
}

TEST_F(LevelInformationFlowTest, SpendingFragmentsUnlocksTheLevelAndEntersItAfterTheReveal) {
    // Four more than the 30 needed, so the remainder shows that the price was taken and not the
    // whole stock.
    PropUtil::SetLevel_Fragment(34);
    Open(47);
    ASSERT_TRUE(Shown("btn_item_unlock"));
    const int keys = PropUtil::getPropCount(2001);
    screen->OnClickItemUnlock();
    EXPECT_EQ(PropUtil::Level_Fragment(), 4);
    EXPECT_EQ(PropUtil::getPropCount(2001), keys + 1);
    // The unlock is recorded as 2 under the name from the unlock row, in addition to the item 2001
    // counted above.
    EXPECT_EQ(game::PlayerPrefences::GetInt("lock_level_47", 0), 2);
    EXPECT_TRUE(views.IsOpened("RedeemPresentViewModule"));
    EXPECT_EQ(Rows().back(), "orvanta_games_activity1 scenes=16&action=3&source=0");
    EXPECT_TRUE(IsOpen()) << "until the reveal ends";

    ASSERT_TRUE(reveal->mLabelTitle);
    EXPECT_EQ(reveal->mLabelTitle->text(), "got level 47") << "the reveal's level form";

    // The reveal ends after its star and fade; its callback enters the level.
    test::EventLog entries(
        {Type::CC_SET_SPEED_MODE, Type::CC_REFRESH_GAMETYPE, Type::CC_REFRESH_COMEONWORLD});
    // At 1.5 seconds the reveal is still running and nothing may be entered yet; by 2.0 it has
    // ended and its callback has raised the three entry events.
    Run(1.5);
    EXPECT_TRUE(entries.events.empty());
    Run(0.5);
    EXPECT_EQ(entries.events, MenuEntry());
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(views.IsOpened("RedeemPresentViewModule"));
}

// The four levels listed first have scenes of their own, while 48 and 12 both give 21. The 16 of
// level 47 is the scene in the row of the spending test.
TEST_F(LevelInformationFlowTest, TheSpendingSceneFollowsTheLevel) {
    const std::vector<std::pair<int, int>> scenes = {{46, 14}, {47, 16}, {49, 25},
                                                     {57, 24}, {48, 21}, {12, 21}};
    for (const auto& [level, scene] : scenes) {
        EXPECT_EQ(Screen::SpendSceneOf(level), scene) << level;
    }
}

TEST_F(LevelInformationFlowTest, TheVideoOfScene23EntersTheLevelWithTwoTickets) {
    Open(12);
    // The answer of a video for another scene reaches this screen too; it must neither close it
    // nor give tickets.
    screen->Ads_Call_Success(22);
    EXPECT_TRUE(IsOpen()) << "another scene";
    EXPECT_EQ(Trials::ticketsNum, 0);

    // Opened beforehand so that the test can see the reward closing this dialog along with the
    // screen.
    views.OpenView("DialogAllScreenTipsViewModule");
    test::EventLog entries(
        {Type::CC_SET_SPEED_MODE, Type::CC_REFRESH_GAMETYPE, Type::CC_REFRESH_COMEONWORLD});
    screen->Ads_Call_Success(23);
    EXPECT_EQ(entries.events, MenuEntry());
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(views.IsOpened("DialogAllScreenTipsViewModule"));
    EXPECT_EQ(Trials::ticketsNum, 2);
    // The reported scene is 57, not the 23 of the video.
    EXPECT_EQ(Rows().back(), "orvanta_games_ads scenes=57&action=2&source=0");
}

// Played with the game state current: unlike an unlock bought during a run, this raises the
// ordinary entry event, and it does not close the screen.
TEST_F(LevelInformationFlowTest, PlayNowEntersTheLevelAndLeavesTheScreenOpen) {
    Open(48);
    test::EventLog entries({Type::CC_REFRESH_COMEONWORLD});
    states.Activate(game::StatesNames::Game);
    screen->OnClickPlayNow();
    EXPECT_EQ(entries.events.size(), 1u);
    EXPECT_TRUE(IsOpen());
}

TEST_F(LevelInformationFlowTest, GoMovesTheStripToTheLastPlainLevelOrTheFirstCard) {
    auto menu = std::make_shared<game::LoginViewModule>();
    views.RegisterViewModule(menu);
    // The card key and the level number differ: level 5 has card 2 and level 47 has card 3. The
    // expected moves name the key, so a mix-up would show.
    for (auto [key, level] : {std::pair{1, 1}, std::pair{2, 5}, std::pair{3, 47}}) {
        auto node = std::make_shared<game::WorldNode>();
        node->m_levelNumber = level;
        menu->m_worldNodes[key] = node;
    }
    struct Moves : game::EventObserver {
        std::vector<game::MoveInfo> seen;
        void HandleEvent(const game::EventObject& event) override {
            if (auto info = event.GetPayload<game::MoveInfo>()) seen.push_back(*info);
        }
    } moves;
    // The observer is a local object, so it has to be taken off the bus at the end of this test.
    test::EventLog::Bus().SubscribeEvent(Type::CC_REFRESH_LOGINKEY, &moves);
    struct Case {
        int last;
        bool newUser;
        game::MoveInfo move;
    };
    // Only a returning player whose last level is a plain one with a card goes to that card. Level
    // 47 does have card 3, but as a trial level it still leads to card 1, as do no last level (-1)
    // and a level without a card (60).
    const Case cases[] = {
        {5, false, game::MoveInfo(2, false, 0.3f, false)},
        {5, true, game::MoveInfo(1, true, 0.3f, false)},
        {47, false, game::MoveInfo(1, true, 0.3f, false)},  // a trial level
        {-1, false, game::MoveInfo(1, true, 0.3f, false)},
        {60, false, game::MoveInfo(1, true, 0.3f, false)},  // no card: at least key 1
    };
    for (const Case& c : cases) {
        game::shared::SelectView::SetLast_Come_In_Level(c.last);
        game::LoginViewModule::answers.IsNewUserSource = [&c] { return c.newUser; };
        // Emptied for each case, so the comparison also proves that one press makes one move.
        moves.seen.clear();
        test::EventLog clicks({Type::CC_LOGO_ONCLICK});
        Open(47);
        screen->OnClickGo();
        EXPECT_EQ(moves.seen, std::vector<game::MoveInfo>{c.move}) << c.last;
        EXPECT_EQ(clicks.events.size(), 1u) << c.last;
        EXPECT_FALSE(IsOpen()) << c.last;
    }

    // During a run it only closes.
    states.Activate(game::StatesNames::Game);
    moves.seen.clear();
    Open(47);
    // The last case would have moved the strip in the menu; with the game state current no move
    // may be sent.
    screen->OnClickGo();
    EXPECT_TRUE(moves.seen.empty());
    EXPECT_FALSE(IsOpen());
    test::EventLog::Bus().UnSubscribeEvent(Type::CC_REFRESH_LOGINKEY, &moves);
}

}  // namespace
}  // namespace information_test
