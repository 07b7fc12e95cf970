/*
 * Checks the game's wrapper over the engine's key-value store in its two states. Switched on, it
 * passes reads and writes through and gives the caller's default for absent keys. Switched off, it
 * answers fixed values and drops each change. Results are compared with the engine store itself,
 * which does not depend on the switch.
 */
#include "persistence/PlayerPrefences.h"

#include "StoreFixture.h"

using game::PlayerPrefences;
namespace store = engine::PlayerPrefs;

using PlayerPrefencesTest = test::StoreFixture;

TEST_F(PlayerPrefencesTest, AbsentKeysGiveTheDefaultsAndWritesReachTheEngineStore) {
    EXPECT_EQ(PlayerPrefences::GetInt("none"), 0);
    EXPECT_EQ(PlayerPrefences::GetInt("none", 7), 7);
    EXPECT_EQ(PlayerPrefences::GetFloat("none"), 0.0f);
    EXPECT_EQ(PlayerPrefences::GetFloat("none", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefences::GetString("none"), "");
    EXPECT_EQ(PlayerPrefences::GetString("none", "d"), "d");
    EXPECT_FALSE(PlayerPrefences::HasKey("none"));

    PlayerPrefences::SetInt("i", 3);
    PlayerPrefences::SetFloat("f", 0.1f);
    PlayerPrefences::SetString("s", "关卡");
    PlayerPrefences::Save();
    EXPECT_EQ(store::GetInt("i"), 3);
    EXPECT_EQ(store::GetFloat("f"), 0.1f);
    EXPECT_EQ(store::GetString("s"), "关卡");
    EXPECT_TRUE(PlayerPrefences::HasKey("s"));

    PlayerPrefences::DeleteKey("i");
    EXPECT_FALSE(store::HasKey("i"));
    PlayerPrefences::DeleteAll();
    EXPECT_FALSE(store::HasKey("s"));
}

TEST_F(PlayerPrefencesTest, SwitchedOffItAnswersFixedValuesAndLeavesTheStoreAlone) {
    store::SetInt("i", 3);
    store::SetString("s", "kept");
    // The switch is static and so outlives the test; the fixture turns it on again in TearDown and
    // in SetUp.
    PlayerPrefences::m_Is_Enable = false;

    // The answer is -1 whether the key exists or not, and the caller's default of 7 below is
    // ignored too, so -1 cannot be told from a stored -1.
    EXPECT_EQ(PlayerPrefences::GetInt("i"), -1);
    EXPECT_EQ(PlayerPrefences::GetInt("none", 7), -1);
    EXPECT_EQ(PlayerPrefences::GetFloat("none", 2.5f), -1.0f);
    EXPECT_EQ(PlayerPrefences::GetString("s"), "");
    EXPECT_EQ(PlayerPrefences::GetString("none", "d"), "");
    EXPECT_FALSE(PlayerPrefences::HasKey("s"));

    PlayerPrefences::SetInt("i", 4);
    PlayerPrefences::SetString("new", "x");
    PlayerPrefences::DeleteKey("s");
    PlayerPrefences::DeleteAll();
    // Read through the engine, because the wrapper would still answer -1 here.
    EXPECT_EQ(store::GetInt("i"), 3);
    EXPECT_EQ(store::GetString("s"), "kept");
    EXPECT_FALSE(store::HasKey("new"));
}
