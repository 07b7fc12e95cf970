/*
 * Tests the level list's data apart from its view: the groups read from the table, the list built
 * from groups and worlds together, the suggestions and the new level notice. A listed level
 * appears only if the pool has a world for it that the current language does not hide, so the
 * tests fill the pool and then have the list rebuilt.
 */
#include <gtest/gtest.h>

#include "CatalogueFixture.h"
#include "config/LanguageManager.h"
#include "persistence/PlayerDataModule.h"
#include "state/LevelCatalogueData.h"

namespace catalogue_test {

class LevelListDataTest : public CatalogueFixture {
protected:
    // The default of Normal hides the world in no language the tests run in.
    static std::shared_ptr<game::WorldNode> World(int level,
                                                  game::LanguageType hidden = game::LanguageType::Normal) {
        auto world = std::make_shared<game::WorldNode>();
        world->m_levelNumber = level;
        world->m_HideLanguage = hidden;
        return world;
    }
};

TEST_F(LevelListDataTest, GroupsComeFromTheTableAndALevelIsFoundInItsFirstGroup) {
    EXPECT_EQ(list->MaxDifficulty(), 6);
    ASSERT_TRUE(list->GetLevelByDifficulty(2));
    EXPECT_EQ(*list->GetLevelByDifficulty(2), (std::vector<int>{6, 7, 2}));
    EXPECT_FALSE(list->GetLevelByDifficulty(7));
    struct Case {
        int level, group, index, count;
    };
    // Positions count from 0: level 7 is second in "6-7-2", so its group is 2, its index 1 and the
    // count 3. Level 2 is also in that group but answers from group 1. Level 99 gives 0
    // throughout, and as index 0 is also a real first place, it is group 0 that marks it as
    // unlisted.
    for (const Case& c : {Case{2, 1, 1, 6}, Case{7, 2, 1, 3}, Case{13, 6, 1, 2}, Case{99, 0, 0, 0}}) {
        EXPECT_EQ(list->GetStarByLevel(c.level), c.group) << c.level;
        EXPECT_EQ(list->GetIndexByLevel(c.level), c.index) << c.level;
        EXPECT_EQ(list->GetAllCountByLevel(c.level), c.count) << c.level;
    }
}

TEST_F(LevelListDataTest, TheListHoldsTheWorldsShownInTheCurrentLanguageHoweverManyThereAre) {
    const auto language = game::Singleton<game::LanguageManager>::GetSingleton().GetCurrentLanguage();
    // Normal is the mark for a world that is not hidden, so with it as the current language world
    // 6 would not be hidden.
    ASSERT_NE(language, game::LanguageType::Normal);
    pool->m_worlds = {World(1), World(2), World(6, language), World(12)};
    EXPECT_TRUE(list->GetAllList().empty()) << "built before the worlds were there";
    Raise(game::LocalMessageType::CC_REFRESH_LOADWORLDSBYLEVELNUMBER, 0);
    // Group 1 gives 1 and 2, group 2 gives 2 again because 6 is hidden and 7 has no world, and
    // group 6 gives 12.
    EXPECT_EQ(list->GetAllList(), (std::vector<int>{1, 2, 2, 12})) << "level 2 is listed in two groups";
    EXPECT_FALSE(list->GetWorldNodeData(6)) << "hidden in this language";
    ASSERT_TRUE(list->GetWorldNodeData(12));
    // Adds 107 worlds to the 4 already there. Most of them are in no group, and yet they must be
    // found by number.
    for (int level = 13; level < 120; ++level) pool->m_worlds.push_back(World(level));
    list->CreateDifficulty();
    EXPECT_TRUE(list->GetWorldNodeData(119)) << "past the 94th entry";
}

TEST_F(LevelListDataTest, TheSuggestionsAreUpToThreeUnfinishedLevelsOfTheFirstGroupNeverLevel41) {
    Progress(1, 100);
    // Group 1 is 1-2-41-3-4-5. Level 1 is finished and 41 is skipped, which leaves 2, 3, 4 and 5,
    // cut to three.
    EXPECT_EQ(game::shared::LevelListDataModule::getNotPassOne(3), (std::vector<int>{2, 3, 4}));
    // At 99 percent a level is still unfinished, so 3 stays, and with 4 and 5 done only two
    // suggestions are left.
    Progress(3, 99);
    Progress(4, 100);
    Progress(5, 100);
    EXPECT_EQ(list->getNotPassOne(), (std::vector<int>{2, 3}));
}

TEST_F(LevelListDataTest, TheNewLevelNoticeShowsOncePerProcessAndAtMostThreeTimes) {
    auto player = std::make_shared<game::PlayerDataModule>();
    game::Singleton<game::DataModuleManager>::GetSingleton().RegisterDataModule(player);
    player->SetIsSameDay(false);
    EXPECT_TRUE(list->IsCanShow());
    // The event counts as the first showing, which is why the loop below starts at 2.
    Raise(game::LocalMessageType::CC_REFRESH_LEVELLISTVIE_SHOWNEWLEVEL, 0);
    EXPECT_FALSE(list->IsCanShow()) << "shown in this process";
    for (int shown = 2; shown <= 3; ++shown) {
        // A new module stands for a new process: it forgets that the notice was shown, while the
        // stored count remains.
        Register();
        EXPECT_TRUE(list->IsCanShow()) << shown;
        list->ShowNewLevel();
    }
    Register();
    EXPECT_FALSE(list->IsCanShow()) << "shown three times";
    // Sets the stored count back, so that the same day is the one reason left to refuse.
    game::EncodeConfig::setConfig("KEY_LEVELLISTLOGINDATA_94", "0");
    player->SetIsSameDay(true);
    EXPECT_FALSE(list->IsCanShow());
}

}  // namespace catalogue_test
