// The day's recommended level: the choice (a present level never played
// first, else the rotation through the started and the fresh lists), the
// pop-up's conditions, the counted runs, the free entry, the colours per
// level and the pop-up itself.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "outcome/ProgressManager.h"
#include "persistence/EncodeConfig.h"
#include "screen_registry/ViewsName.h"
#include "screens/catalogue/RecommendLevelDataModule.h"
#include "screens/catalogue/RecommendLevelViewModule.h"
#include "screens/menu/LoginViewModule.h"
#include "state/GameManagerShared.h"
#include "state/LoginDataModuleShared.h"
#include "state/LoginViewModuleShared.h"
#include "tests/run/TestViews.h"
#include "tests/services/monetisation/MonetisationFixture.h"
#include "tests/support/Hooks.h"

namespace {

using Key = game::EncodeConfig::Key;
using game::RecommendLevelDataModule;

// Each test marks levels with Present and Progress, calls the static functions of
// RecommendLevelDataModule and reads the outcome back as strings from the stored config. The
// canEnter flag, the menu's next level and the world number are statics that outlive a test, so
// TearDown puts them back.
class RecommendLevelTest : public test::MonetisationFixture {
protected:
    test::HookReset hookReset;
    // Row ids and levels: a hidden level first, then started, fresh,
    // finished and skipped levels as each test marks them.
    struct LevelRow {
        // The row id and the level number differ on purpose: the rotation remembers the id (3)
        // while the choice stores the level (21), so mixing them up fails a test.
        int id, level, type;
    };
    // The ids have gaps. The started rows of the rotation test are 3, 7 and 9 and the fresh ones 5
    // and 8, so the next row has to be searched for and can't be the last id plus one.
    static constexpr LevelRow kRows[] = {{2, 26, 2}, {3, 21, 0}, {5, 22, 0},  {7, 23, 0},
                                         {8, 24, 0}, {9, 25, 0}, {11, 27, 0}, {12, 28, 0}};

    void SetUp() override {
        MonetisationFixture::SetUp();
        // Best progress only rises, so a value left by an earlier test could not be lowered again
        // by marking the level; the records have to be wiped.
        game::ProgressManager::ResetForTests();
        std::vector<game::Levels_LevelAttribute> rows;
        for (const LevelRow& r : kRows) {
            game::Levels_LevelAttribute row;
            row.id = r.id;
            row.level = r.level;
            row.levelType = r.type;
            rows.push_back(row);
        }
        PutRows(rows);
        // The base rows are taken and extended, then put back as one list. Each text is "t" and
        // its id, so a label shows which row filled it.
        std::vector<game::Language_languagetable> texts = TextRows();
        for (int id : {145, 146, 147, 149, 326, 327, 10046, 10110}) {
            game::Language_languagetable text;
            text.id = id;
            text.chinesesimplified = "t" + std::to_string(id);
            texts.push_back(text);
        }
        PutRows(texts);
        // The hidden 26 never played, 27 finished, 28 absent but played.
        Present(26, 0);
        // At 100 percent a present level is neither unplayed nor started, so no list offers it.
        Present(27, 100);
        // Without the present mark, progress alone takes 28 off the fresh list and does not put it
        // on the started one: after row 9 the rotation goes on to level 22, not to row 12.
        Progress(28, 30);
        data = std::make_shared<RecommendLevelDataModule>();
        game::Singleton<game::DataModuleManager>::GetSingleton().RegisterDataModule(data);
        RecommendLevelDataModule::canEnter = false;
        // A returning player is the default here; the pop-up test replaces the answer for each of
        // its cases.
        game::LoginViewModule::answers.IsNewUserSource = [] { return false; };
    }
    void TearDown() override {
        RecommendLevelDataModule::canEnter = false;
        // The play button leaves its level here (46 in the last test), so -1 is restored for
        // whichever test comes next.
        game::shared::LoginViewModule::m_NextToLevel = -1;
        game::shared::GameManager::worldNumStored.reset();
        MonetisationFixture::TearDown();
        game::ProgressManager::ResetForTests();
    }

    // Progress is kept under the level number minus one: level 21 is written under 20.
    static void Progress(int level, int percent) {
        game::ProgressManager::SetProgressFor(level - 1, percent, true);
    }
    // Two separate facts are written: that the level is present, and how far it was played. With 0
    // percent this makes a present level that was never played, the kind that wins over the
    // rotation.
    static void Present(int level, int percent) {
        game::shared::LoginDataModule::SetIsPerfectForLevelNumber(level, true);
        Progress(level, percent);
    }
    // Started 21, 23, 25; fresh 22, 24. Best progress only rises, so each
    // test marks its levels once.
    static void StartedAndFresh() {
        for (int level : {21, 23, 25}) Present(level, 40);
    }
    // The fallback "-" tells a value that was never written from a stored "0".
    static std::string Stored(Key key) { return game::EncodeConfig::GetConfigUnecode(key, "-"); }
    static void Store(Key key, const std::string& value) { game::EncodeConfig::SetConfigUnecode(key, value); }

    std::shared_ptr<RecommendLevelDataModule> data;
};

// Priority "1" stands for the started list, "2" for the fresh one and "0" for no choice yet. Each
// case stores its own starting position, so it does not depend on the case before it.
TEST_F(RecommendLevelTest, TheRotationWalksOneListByRowIdAndSwitchesPastItsEnd) {
    StartedAndFresh();
    struct Case {
        const char *priority, *lastId;
        int level;
        const char *priorityAfter, *lastIdAfter;
    };
    // Traced for {"1", "9"}: no started row has an id above 9, so the walk moves to the fresh
    // list, takes its first row, 5, and stores level 22 with priority 2 and last id 5.
    const Case cases[] = {
        {"0", "0", 21, "1", "3"},                            // none yet: the first started level
        {"1", "7", 25, "1", "9"},                            // the next started row after id 7
        {"1", "9", 22, "2", "5"},                            // past the started list: the first fresh level
        {"2", "5", 24, "2", "8"}, {"2", "8", 21, "1", "3"},  // past the fresh list: back to the started one
    };
    for (const Case& c : cases) {
        Store(Key::KEY_PRIORITY_RECOMMENDED_LEVEL, c.priority);
        Store(Key::KEY_PRIORITY_RECOMMENDED_LEVEL_ID, c.lastId);
        // Cleared for each case, so that the check at the end proves this very call set it.
        RecommendLevelDataModule::canEnter = false;
        ASSERT_TRUE(RecommendLevelDataModule::CanRecommendLevel());
        EXPECT_EQ(Stored(Key::KEY_CURRENT_RECOMMEND_LEVEL), std::to_string(c.level))
            << c.priority << "/" << c.lastId;
        EXPECT_EQ(Stored(Key::KEY_PRIORITY_RECOMMENDED_LEVEL), c.priorityAfter);
        EXPECT_EQ(Stored(Key::KEY_PRIORITY_RECOMMENDED_LEVEL_ID), c.lastIdAfter);
        EXPECT_TRUE(RecommendLevelDataModule::canEnter);
    }

    // Without fresh levels the started list wraps and keeps its priority.
    Progress(22, 10);
    // Played but not present, 22 and 24 leave the fresh list without joining the started one,
    // which empties the fresh list.
    Progress(24, 10);
    Store(Key::KEY_PRIORITY_RECOMMENDED_LEVEL, "1");
    Store(Key::KEY_PRIORITY_RECOMMENDED_LEVEL_ID, "9");
    // Row 9 ends the started list and there is no other list to switch to, so the walk begins
    // again at row 3, level 21.
    ASSERT_TRUE(RecommendLevelDataModule::CanRecommendLevel());
    EXPECT_EQ(Stored(Key::KEY_CURRENT_RECOMMEND_LEVEL), "21");
    EXPECT_EQ(Stored(Key::KEY_PRIORITY_RECOMMENDED_LEVEL), "1");
}

TEST_F(RecommendLevelTest, APresentLevelNeverPlayedWinsAndNoLevelMeansNoChoice) {
    // Level 21 is started and 22 and 24 are fresh, so the rotation would have candidates; 23 and
    // 25 at 0 percent have to come before them.
    Present(21, 40);
    Present(23, 0);
    Present(25, 0);
    // From this position the rotation would pick level 24. The position is unchanged afterwards,
    // which shows that a never played level is chosen without advancing it.
    Store(Key::KEY_PRIORITY_RECOMMENDED_LEVEL, "2");
    Store(Key::KEY_PRIORITY_RECOMMENDED_LEVEL_ID, "5");
    // The second pass expects 23 again: as long as the level stays unplayed, the choice does not
    // move on to 25.
    for (int start = 0; start < 2; ++start) {
        ASSERT_TRUE(RecommendLevelDataModule::CanRecommendLevel());
        EXPECT_EQ(Stored(Key::KEY_CURRENT_RECOMMEND_LEVEL), "23")
            << "the first in table order, the hidden 26 skipped";
        EXPECT_EQ(Stored(Key::KEY_PRIORITY_RECOMMENDED_LEVEL), "2");
        EXPECT_EQ(Stored(Key::KEY_PRIORITY_RECOMMENDED_LEVEL_ID), "5");
    }

    // This empties every source: 21, 23 and 25 are finished, 22 and 24 are played but absent, and
    // the present, unplayed 26 is hidden.
    for (int level : {21, 23, 25}) Present(level, 100);
    for (int level : {22, 24}) Progress(level, 5);
    Store(Key::KEY_CURRENT_RECOMMEND_LEVEL, "0");
    RecommendLevelDataModule::canEnter = false;
    // A failed choice must leave everything as it was: the current level, the priority and
    // canEnter are all checked for their earlier values.
    EXPECT_FALSE(RecommendLevelDataModule::CanRecommendLevel());
    EXPECT_EQ(Stored(Key::KEY_CURRENT_RECOMMEND_LEVEL), "0");
    EXPECT_EQ(Stored(Key::KEY_PRIORITY_RECOMMENDED_LEVEL), "2");
    EXPECT_FALSE(RecommendLevelDataModule::canEnter);
}

// CanShow does more than answer: when its conditions hold it also makes the day's choice. The
// stored level is therefore checked in the refused cases too, where it must stay "0".
TEST_F(RecommendLevelTest, ThePopUpNeedsAReturningPlayerTheTowerDaysAndNoShowingTodayBeforeAChoice) {
    StartedAndFresh();
    struct Case {
        bool newUser;
        const char *towerDays, *shown;
        bool shows;
    };
    // Each of the first three cases breaks one condition of the fourth: a new user, one tower day
    // instead of two, or already shown. The fifth shows that two days are a minimum, not an exact
    // count.
    const Case cases[] = {
        {true, "2", "0", false}, {false, "1", "0", false}, {false, "2", "1", false},
        {false, "2", "0", true}, {false, "3", "0", true},
    };
    for (const Case& c : cases) {
        game::LoginViewModule::answers.IsNewUserSource = [&] { return c.newUser; };
        Store(Key::KEY_SHOW_CLIMB_TOWER_DAYS, c.towerDays);
        Store(Key::KEY_SHOWED_RECOMMEND_LEVEL_UI, c.shown);
        // The level and the priority are cleared because a showing case writes them. With priority
        // 0 the choice starts from the first started level, so both showing cases expect 21.
        Store(Key::KEY_CURRENT_RECOMMEND_LEVEL, "0");
        Store(Key::KEY_PRIORITY_RECOMMENDED_LEVEL, "0");
        EXPECT_EQ(RecommendLevelDataModule::CanShow(), c.shows) << c.towerDays << c.shown;
        EXPECT_EQ(Stored(Key::KEY_CURRENT_RECOMMEND_LEVEL), c.shows ? "21" : "0")
            << "chosen only when it may show";
    }
}

// A run counts only when the world being played is the recommended level and the pop-up was
// already shown today; the count then stops at ten.
TEST_F(RecommendLevelTest, RunsCountUpToTenAndTheFreeEntryIsNeverForLevel75) {
    Store(Key::KEY_CURRENT_RECOMMEND_LEVEL, "23");
    game::shared::GameManager::SetWorldNum(23);
    Store(Key::KEY_SHOWED_RECOMMEND_LEVEL_UI, "0");
    RecommendLevelDataModule::TryAddRecommendLevelNum();
    EXPECT_EQ(Stored(Key::KEY_CURRENT_RECOMMEND_LEVEL_NUM), "-") << "not before the pop-up opened today";
    Store(Key::KEY_SHOWED_RECOMMEND_LEVEL_UI, "1");
    // Twelve calls against a limit of ten: the last two must change nothing.
    for (int run = 0; run < 12; ++run) RecommendLevelDataModule::TryAddRecommendLevelNum();
    EXPECT_EQ(Stored(Key::KEY_CURRENT_RECOMMEND_LEVEL_NUM), "10");
    // Put back below the limit, since at 10 an unwanted count for level 24 would go unnoticed.
    Store(Key::KEY_CURRENT_RECOMMEND_LEVEL_NUM, "3");
    game::shared::GameManager::SetWorldNum(24);
    RecommendLevelDataModule::TryAddRecommendLevelNum();
    EXPECT_EQ(Stored(Key::KEY_CURRENT_RECOMMEND_LEVEL_NUM), "3") << "another level's run";

    EXPECT_TRUE(RecommendLevelDataModule::CanShowLevelRecommendItem());
    // Nothing but the gift mark changes between the two checks, so it alone takes the item away.
    Store(Key::KEY_GETED_RECOMMEND_LEVEL_GIFT, "1");
    EXPECT_FALSE(RecommendLevelDataModule::CanShowLevelRecommendItem());

    // SetUp left canEnter false, so the free entry checked next relies on this call to allow it as
    // well as to name the level.
    RecommendLevelDataModule::SetRecommendLevel(23);
    EXPECT_TRUE(RecommendLevelDataModule::IsFreePlayOnce(23));
    EXPECT_FALSE(RecommendLevelDataModule::IsFreePlayOnce(24));
    // Level 23 is still the recommended one; clearing the flag is enough to refuse the free entry.
    RecommendLevelDataModule::canEnter = false;
    EXPECT_FALSE(RecommendLevelDataModule::IsFreePlayOnce(23));
    // Here both the level and the flag fit, so the refusal comes from the number 75 itself.
    RecommendLevelDataModule::SetRecommendLevel(75);
    EXPECT_FALSE(RecommendLevelDataModule::IsFreePlayOnce(75));
}

// A colour is read as pairs of hex digits in the order red, green, blue, alpha, each divided by
// 255: alpha 9F is 159 / 255, about 0.62. None of the levels asked for is among this fixture's
// rows.
TEST_F(RecommendLevelTest, TheColoursOfALevelTakeTheFirstEightDigits) {
    const auto& looks = data->levelAttributeDic;
    EXPECT_FALSE(looks.contains(61));
    EXPECT_FALSE(looks.contains(62));
    ASSERT_TRUE(looks.contains(93));
    EXPECT_FLOAT_EQ(looks.at(89).mSubTitleColor.a, 0x9F / 255.0f);
    EXPECT_FLOAT_EQ(looks.at(93).mSubTitleColor.a, 0x8F / 255.0f);
    EXPECT_FLOAT_EQ(looks.at(93).mSubTitleColor.b, 0x48 / 255.0f);
    EXPECT_FLOAT_EQ(looks.at(46).mFrontBgColor.a, 0x37 / 255.0f);
    EXPECT_FLOAT_EQ(looks.at(2).mOutlineColor.r, 0x71 / 255.0f) << "upper-case digits";
    EXPECT_EQ(looks.at(2).mLanguageId, 10002);
}

TEST_F(RecommendLevelTest, ThePopUpShowsTheLevelAndItsPlayButtonMovesTheMenuToIt) {
    // The menu is registered beside the pop-up because the play button has to open it.
    run_test::TestViews screens({game::ViewsName::LoginViewModule});
    auto popUp = std::make_shared<game::RecommendLevelViewModule>();
    screens.Views().RegisterViewModule(popUp);

    // "0" means no recommended level. The opening still marks the pop-up as shown before it
    // closes, so even this empty opening uses up the day's showing.
    Store(Key::KEY_CURRENT_RECOMMEND_LEVEL, "0");
    screens.Views().OpenView(popUp->GetName());
    EXPECT_FALSE(screens.IsOpened(popUp->GetName())) << "no level: it closes at once";
    EXPECT_EQ(Stored(Key::KEY_SHOWED_RECOMMEND_LEVEL_UI), "1");

    // Level 46 has an entry in levelAttributeDic, so the widgets can be compared with that entry;
    // its front alpha 37 is 55 / 255, about 0.22.
    Store(Key::KEY_CURRENT_RECOMMEND_LEVEL, "46");
    screens.Views().OpenView(popUp->GetName());
    ASSERT_TRUE(screens.IsOpened(popUp->GetName()));
    ASSERT_TRUE(popUp->mSpriteFrontBg && popUp->mLabelSubTitle);
    EXPECT_FLOAT_EQ(popUp->mSpriteFrontBg->color.a, 0x37 / 255.0f);
    EXPECT_EQ(popUp->mLabelSubTitle->color, data->levelAttributeDic.at(46).mSubTitleColor);
    // Opening reports action 10 and the play button action 11, both with the level shown.
    EXPECT_EQ(Rows().back(), "orvanta_games_prizelevel level=46&action=10");

    popUp->OnClickPlay(popUp->mGOBtn);
    EXPECT_FALSE(screens.IsOpened(popUp->GetName()));
    EXPECT_TRUE(screens.IsOpened(game::ViewsName::LoginViewModule));
    // The level reaches the menu through this static, not through an argument of the opening.
    EXPECT_EQ(game::shared::LoginViewModule::m_NextToLevel, 46);
    EXPECT_EQ(Rows().back(), "orvanta_games_prizelevel level=46&action=11");
}

}  // namespace
