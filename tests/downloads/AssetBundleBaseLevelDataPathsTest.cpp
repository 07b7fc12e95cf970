/*
 * Checks the table that m_levelDataPaths returns, which maps a level number to the asset paths
 * that level needs. The test first writes a prefab-to-path table and two pool descriptions, then
 * asks for the table once and compares single levels. The world paths expected below are derived
 * from those written files, so they must exist before the call.
 */
#include "repository/AssetBundleBase.h"

#include <gtest/gtest.h>

#include "RepositoryFixture.h"
#include "track/PrefabName.h"

using game::AssetBundleBase;

namespace {

using LevelDataPathsTest = test::RepositoryFixture;

std::string Id(game::PrefabName name) {
    return std::to_string(static_cast<int>(name));
}

TEST_F(LevelDataPathsTest, LevelsNeedTheirMusicAndTheirWorldsHotUpdateTemplates) {
    // One row ends in \r\n and the other in \n; the paths expected below carry no stray \r, so
    // both endings must be read.
    Put("PrefabInfo/prefabNameToPathNew.txt",
        Id(game::PrefabName::EnemyPoker1) + ",Level23/Enemies/173_Level23Poker1\r\n" +
            Id(game::PrefabName::EnemyPoker2Left) + ",Level23/Enemies/174_Level23Poker2\n");
    // Level 2's pool names one hot-update template twice and a built-in one;
    // level 3's pool names the other; level 4 has no pool description.
    Put("BufferInfo/geoBuffer2.txt", Id(game::PrefabName::EnemyPoker1) + ",13,1\n" +
                                         Id(game::PrefabName::Root) + ",1,1\n\n" +
                                         Id(game::PrefabName::EnemyPoker1) + ",13,1\n");
    Put("BufferInfo/geoBuffer3.txt", "not a line\n" + Id(game::PrefabName::EnemyPoker2Left) + ",13,2\n");
    engine::test::LogCapture log;  // the engine reports the missing pool description

    const AssetBundleBase::LevelPaths paths = AssetBundleBase::m_levelDataPaths();
    ASSERT_EQ(paths.size(), 94u);
    EXPECT_TRUE(paths.at(1).empty());
    // Repeats are kept: the two EnemyPoker1 rows give two equal paths, while Root, which has no
    // row in the prefab table, and the blank line add nothing.
    EXPECT_EQ(paths.at(2),
              (std::vector<std::string>{"Pack/Music/Music2", "Pack/World/Level23/Enemies/173_Level23Poker1",
                                        "Pack/World/Level23/Enemies/173_Level23Poker1"}));
    // The malformed first line of the pool is skipped without losing the row after it.
    EXPECT_EQ(paths.at(3), (std::vector<std::string>{"Pack/Music/Music3",
                                                     "Pack/World/Level23/Enemies/174_Level23Poker2"}));
    EXPECT_EQ(paths.at(4), std::vector<std::string>{"Pack/Music/Music4"});
    EXPECT_EQ(paths.at(13), std::vector<std::string>{"Pack/Texture/RewardLevelGuide/RewardGuide13"});
    EXPECT_EQ(paths.at(16), (std::vector<std::string>{"Pack/Music/Music16",
                                                      "Pack/Texture/RewardLevelGuide/RewardGuide16"}));
    EXPECT_TRUE(paths.at(20).empty());
    EXPECT_EQ(paths.at(94), std::vector<std::string>{"Pack/Music/Music94"});
    // at() requires an entry, so a level that needs nothing is present with an empty list instead
    // of being left out.
    for (int level : {1, 20, 32, 33, 35, 36, 43, 46, 47, 48, 61, 70})
        EXPECT_TRUE(paths.at(level).empty()) << level;
}

}  // namespace
