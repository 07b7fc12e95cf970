/*
 * Checks the menu's horizontal strip, with the home page at key 0 and one card per shown level
 * from key 1 on, 1000 units apart. A test builds the menu with Create(), drives it through MoveTo
 * or the drag handlers, then reads the current key, the strip's position, the card objects and
 * what the fixture has recorded, such as menu tracks, report rows and theme blends. The cards
 * share at most three objects, so several checks ask which levels hold one after a move. Smooth
 * moves finish only when Run lets enough time pass.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "outcome/ProgressManager.h"

namespace {

// Adds nothing to the fixture. The tests call Create() themselves, so worlds can be changed before
// the strip is built.
class StripTest : public test::MenuFixture {};

TEST_F(StripTest, TheStripPutsTheHomePageAtZeroAndThreeCardObjectsAtTheFirstCards) {
    Create();
    EXPECT_EQ(menu->CardCount(), kLevels);
    EXPECT_EQ(menu->m_moveNodes.at(0).m_obj, pool->m_logoForMove);
    // A node's place follows from its key alone: key 5 stands at 5 * 1000, whether or not a card
    // object is there.
    EXPECT_EQ(menu->m_moveNodes.at(5).m_position, engine::Vector3(5000, 0, 0));
    EXPECT_EQ(menu->m_worldNodeScripts.size(), 3u);
    EXPECT_EQ(WindowLevels(), (std::vector<int>{1, 2, 3}));
    for (int level : {1, 2, 3}) {
        Card* card = CardOf(level);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->gameObject()->name, "worldNode" + std::to_string(level));
        EXPECT_EQ(card->transform()->parent(), menu->m_worldsGrid->transform());
        EXPECT_EQ(card->transform()->localPosition(), engine::Vector3(1000.0f * level, 0, 0));
        EXPECT_EQ(card->m_levelPageLabel->text(), std::to_string(level) + "/8");
    }
}

TEST_F(StripTest, TheCardWindowFollowsTheKeyAndKeepsObjectsOnWantedLevels) {
    Create();
    struct Step {
        int key;
        std::vector<int> window;
    };
    // The window is the key with one neighbour on each side, pushed inward at the ends: key 5
    // gives 4, 5, 6, while key 8 gives 6, 7, 8 and keys 1 and 0 both give 1, 2, 3.
    const Step steps[] = {{5, {4, 5, 6}}, {6, {5, 6, 7}}, {8, {6, 7, 8}},
                          {2, {1, 2, 3}}, {1, {1, 2, 3}}, {0, {1, 2, 3}}};
    for (const Step& step : steps) {
        // Looked up before the move, and null when the new middle level has no object yet. From
        // window 1, 2, 3 to key 5 there is nothing to keep, but from 4, 5, 6 to key 6 level 6 must
        // keep its object.
        Card* kept = CardOf(step.window[1]);
        menu->MoveTo(step.key, false, 0.3f, false);
        EXPECT_EQ(WindowLevels(), step.window) << "key " << step.key;
        EXPECT_EQ(menu->m_worldNodeScripts.size(), 3u);
        if (kept) {
            EXPECT_EQ(CardOf(step.window[1]), kept) << "an object on a wanted level stays";
        }
    }
}

TEST_F(StripTest, WithFewerThanThreeShownLevelsEveryCardHasAnObject) {
    for (const std::vector<int>& levels : {std::vector<int>{4}, std::vector<int>{4, 5}, std::vector<int>{}}) {
        SetWorlds(levels);
        // Keys count places in the list, not level numbers: with the list 4, 5 the card of level 4
        // is at key 1.
        menu->LoadLevelNumbers(game::LoginDataModule::GetLevelNumbersByCondition(false));
        // Only the first pass creates the menu. The later passes reload the same one, so the strip
        // must also grow from one card to two and then shrink to none.
        if (!menu->m_gameObject) Create();
        EXPECT_EQ(WindowLevels(), levels);
        EXPECT_EQ(menu->m_worldNodeScripts.size(), levels.size());
        // Runs over the home page and every card; with an empty list that is key 0 alone.
        for (int key = 0; key <= static_cast<int>(levels.size()); ++key)
            menu->MoveTo(key, false, 0.3f, false);
        EXPECT_EQ(WindowLevels(), levels);
    }
}

TEST_F(StripTest, AMoveToAKeyWithoutANodeDoesNothing) {
    Create();
    menu->MoveTo(3, false, 0.3f, false);
    // The move to card 3 has recorded its own track, which would hide whether the moves below add
    // one.
    music->menuTracks.clear();
    // The valid keys are 0 to 8, so -1 and 9 lie just outside and 40 far outside.
    for (int key : {-1, 9, 40}) menu->MoveTo(key, false, 0.3f, false);
    EXPECT_EQ(menu->m_currentKey, 3);
    EXPECT_TRUE(music->menuTracks.empty());
    menu->MoveTo(8, false, 0.3f, false);
    // A step to the right from the last card asks for a key past the end, so it must change
    // nothing.
    menu->MoveToRight(0.3f);
    EXPECT_EQ(menu->m_currentKey, 8);
}

TEST_F(StripTest, ASmoothMoveSetsTheKeyAtOnceAndOnlyTheLastMoveFinishes) {
    Create();
    menu->MoveTo(1, true, 0.3f, false);
    EXPECT_EQ(menu->m_currentKey, 1);
    // Starts while the first slide is still under way, because no time has run in between.
    menu->MoveTo(2, true, 0.3f, false);
    EXPECT_EQ(menu->m_currentKey, 2);
    // Longer than both 0.3 second slides, so a finish of the first move would have shown up by
    // now.
    Run(0.6);
    EXPECT_EQ(music->menuTracks, (std::vector<int>{2})) << "the first move's finish was replaced";
    // The strip moves opposite to the key: card 2 stands at 2000, so the strip must be at -2000 to
    // show it.
    EXPECT_EQ(MovePosition(), engine::Vector3(-2000, 0, 0));
    EXPECT_EQ(Rows("orvanta_games_shopenter"), (std::vector<std::string>{}))
        << "the finish reports the move from the card it was replaced on";
}

TEST_F(StripTest, TheShopEntryRowIsSentOnlyForMovesThatStartOnTheHomePage) {
    Create();
    menu->MoveTo(1, false, 0.3f, false);
    menu->MoveTo(2, false, 0.3f, false);
    menu->MoveTo(0, false, 0.3f, false);
    // A move from the home page to itself still counts as one that starts there. Of the four
    // moves, the first (0 to 1) and this one (0 to 0) send a row; 1 to 2 and 2 to 0 send none.
    menu->MoveTo(0, false, 0.3f, false);
    EXPECT_EQ(Rows("orvanta_games_shopenter"),
              (std::vector<std::string>{"scenes=1&action=1&vipshow=2", "scenes=1&action=1&vipshow=2"}));
    // The home page records track 94, and does so again when the move does not leave it.
    EXPECT_EQ(music->menuTracks, (std::vector<int>{1, 2, 94, 94}));
}

TEST_F(StripTest, TheBackKeyFromACardSwapsItsObjectIntoSlotOneAndSlidesHome) {
    Create();
    menu->MoveTo(7, false, 0.3f, false);
    Card* seven = CardOf(7);
    ASSERT_NE(seven, nullptr);
    // Card 7 is seven pages from home. With its object put at card 1's place and the strip at
    // -1000, the slide covers one page instead of seven.
    menu->MoveTo(0, true, 0.5f, true);
    EXPECT_EQ(MovePosition(), engine::Vector3(-1000, 0, 0)) << "the strip stands at card 1's place";
    EXPECT_EQ(seven->transform()->localPosition(), engine::Vector3(1000, 0, 0));
    // During the slide the fixed controls hang under the moving part, so they leave the screen
    // together with the card.
    EXPECT_EQ(pool->m_selectLevelForDontMove->transform()->parent(), pool->m_selectLevelForMove->transform());
    Run(0.7);
    EXPECT_EQ(MovePosition(), engine::Vector3(0, 0, 0));
    // The finish must put the window back to the first cards, since it held 6, 7, 8 when the move
    // began.
    EXPECT_EQ(WindowLevels(), (std::vector<int>{1, 2, 3}));
}

TEST_F(StripTest, AJumpFromTheHomePageHidesItAndASmoothMoveKeepsItDuringTheSlide) {
    Create();
    menu->MoveTo(5, false, 0.3f, false);
    EXPECT_FALSE(pool->m_logoForMove->activeSelf());
    menu->MoveTo(0, false, 0.3f, false);
    EXPECT_TRUE(pool->m_logoForMove->activeSelf());
    menu->MoveTo(1, true, 0.3f, false);
    EXPECT_TRUE(pool->m_logoForMove->activeSelf());
    EXPECT_EQ(pool->m_selectLevelForDontMove->transform()->parent(), pool->m_selectLevelForMove->transform())
        << "the fixed controls slide in with card 1";
    Run(0.5);
    // After the slide the controls return under the menu's own object at zero, or the next move of
    // the strip would carry them along.
    EXPECT_EQ(pool->m_selectLevelForDontMove->transform()->parent(), menu->m_gameObject->transform());
    EXPECT_EQ(pool->m_selectLevelForDontMove->transform()->localPosition(), engine::Vector3(0, 0, 0));
}

TEST_F(StripTest, TheThemeBlendFollowsTheTable) {
    Create();
    game::LoginDataModule::SetIsPerfectForLevelNumber(5, false);
    // blends lists the theme pairs a move reports, in order, and ends is how many blend ends it
    // counts. From 0 to 5 the table expects the pair 1, 13 and one end; from 5 to 6 it expects
    // neither; between 0 and 1 there are pairs but no end.
    struct Case {
        int from, to;
        std::vector<std::pair<int, int>> blends;
        int ends;
    };
    // Levels 1 to 3 are built in (flagged); 4 to 8 are not.
    const Case cases[] = {
        {0, 0, {{0, 0}, {1, 0}}, 1}, {0, 1, {{1, 1}}, 0},  {1, 0, {{0, 0}, {1, 0}}, 0}, {0, 2, {{1, 2}}, 1},
        {0, 5, {{1, 13}}, 1},        {5, 0, {{13, 0}}, 1}, {2, 3, {{2, 3}}, 1},         {3, 5, {{3, 13}}, 1},
        {5, 5, {{0, 13}}, 1},        {5, 6, {}, 0},
    };
    for (const Case& c : cases) {
        menu->MoveTo(c.from, false, 0.3f, false);
        // The move to the starting key reports blends too, so both records are emptied before the
        // move under test.
        blends.clear();
        endLerps = 0;
        menu->MoveTo(c.to, false, 0.3f, false);
        EXPECT_EQ(blends, c.blends) << c.from << " to " << c.to;
        EXPECT_EQ(endLerps, c.ends) << c.from << " to " << c.to;
    }
}

TEST_F(StripTest, TheLevelButtonsDragMovesOneCardPerTouchAndOffTheLastCardOpensTheLevelList) {
    Create();
    auto& select = *menu->m_selectView;
    menu->MoveTo(1, false, 0.3f, false);
    select.OnDragLevel({-3, 0});
    EXPECT_EQ(menu->m_currentKey, 2) << "a finger moving left shows the next card";
    // Still the same touch, because no press or release came after the first drag. Even a
    // full-length report is ignored then.
    select.OnDragLevel({-3, 0});
    select.OnDragLevel({0.2f, 0});
    EXPECT_EQ(menu->m_currentKey, 2) << "only the first report of a touch counts";
    // The release ends the touch, which lets the next drag move a card again.
    select.OnPressLevel(false);
    select.OnDragLevel({3, 0});
    EXPECT_EQ(menu->m_currentKey, 1);
    menu->MoveTo(8, false, 0.3f, false);
    select.OnPressLevel(true);
    // Created after the move to card 8, so that only the drag's own events are recorded.
    test::Recorder events(
        {game::LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTKEY, game::LocalMessageType::CC_REFRESH_TABNAME});
    select.OnDragLevel({-3, 0});
    // The level-list tab selects key 0 (the inner 39) while 45 is handled.
    EXPECT_EQ(events.Ids(), (std::vector<int>{39, 39, 45}));
    EXPECT_EQ(menu->m_currentKey, 0) << "the level list opens as a tab of the home page";
    EXPECT_EQ(*events.events[0].GetPayload<int>(), 8);
    // Entered from a list, the card does not move by dragging.
    menu->m_selectType = Menu::SelectType::ListIn;
    menu->MoveTo(3, false, 0.3f, false);
    // Starts a fresh touch. Without it the drag could be ignored because the earlier touch had
    // used up its move, and the list mode would go untested.
    select.OnPressLevel(true);
    select.OnDragLevel({3, 0});
    EXPECT_EQ(menu->m_currentKey, 3);
}

TEST_F(StripTest, ACardShowsItsWorldsNumbersAndBadges) {
    pool->m_worlds.push_back(World(9, game::LevelType::LEVEL_HIDE_LIST));
    pool->m_worlds.push_back(World(10, game::LevelType::LEVEL_REWARD));
    Create();
    menu->MoveTo(2, false, 0.3f, false);
    Card* two = CardOf(2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->m_score->text(), "0%");
    EXPECT_EQ(two->m_diamond->text(), "0");
    EXPECT_EQ(two->m_diamondMax->text(), "/3");
    EXPECT_TRUE(two->ClownContainer->gameObject()->activeSelf()) << "level 2 has three crowns";
    EXPECT_FALSE(CardOf(1)->ClownContainer->gameObject()->activeSelf());
    EXPECT_EQ(two->m_Label_flag->text(), "t145");
    EXPECT_EQ(two->m_levelName->text(), "t511");
    EXPECT_EQ(two->musicPlayIndex, 1) << "a built-in level has no preview of its own";
    EXPECT_FALSE(two->m_Reward_Icon->activeSelf());

    // A world passed whole is no longer new; one on its way still is.
    game::ProgressManager::SetProgressFor(1, 100, true);
    // Progress is stored under the level number minus one: index 1 is level 2 and index 0 is level
    // 1.
    game::ProgressManager::SetProgressFor(0, 99, true);
    menu->RefreshWorldsData(false);
    // Read through the pointer taken before the refresh, so the refresh has to update the existing
    // card object.
    EXPECT_EQ(two->m_score->text(), "100%");
    EXPECT_EQ(two->m_Label_flag->text(), "");
    EXPECT_EQ(CardOf(1)->m_Label_flag->text(), "t145");
}

}  // namespace
