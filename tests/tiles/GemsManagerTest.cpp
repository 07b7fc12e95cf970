// The lifetime gem count under "GFX": stored by every gem, read back after a
// restart, and repaired when the store was edited.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/Debuger.h"
#include "persistence/PersistantSecured.h"
#include "tiles/GemsManager.h"

namespace {

using game::GemsManager;

class GemsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::Debuger::EnableLog = true;
        engine::PlayerPrefs::DeleteAll();
        GemsManager::ResetForTests();
    }
    void TearDown() override {
        game::Debuger::EnableLog = false;
        engine::PlayerPrefs::DeleteAll();
        GemsManager::ResetForTests();
    }
    engine::test::LogCapture log;
};

TEST_F(GemsManagerTest, EveryGemIsStoredAndReadBackAfterARestart) {
    EXPECT_EQ(GemsManager::GetGemsCollected(), 0);
    GemsManager::AddGem();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GFX"), 1);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(game::PersistantSecured::SecurityString::KeyFor("GFX")));
    GemsManager::AddGem();
    GemsManager::AddGem();

    GemsManager::ResetForTests();  // a new process reads the store again
    EXPECT_EQ(GemsManager::GetGemsCollected(), 3);
    GemsManager::AddGem();
    EXPECT_EQ(GemsManager::GetGemsCollected(), 4);
    EXPECT_FALSE(log.Contains("PRST"));
}

TEST_F(GemsManagerTest, AnEditedCountIsRepairedOnReadButAddedToAsStored) {
    for (int i = 0; i < 3; ++i) GemsManager::AddGem();
    GemsManager::ResetForTests();
    engine::PlayerPrefs::SetInt("GFX", 50);  // edited by other means
    EXPECT_EQ(GemsManager::GetGemsCollected(), 3);
    EXPECT_TRUE(log.Contains("PRST: ERROR: Found unsecured persisted int value of 50"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GFX"), 3);

    // Adding reads the stored value without the test and renews the record.
    GemsManager::ResetForTests();
    engine::PlayerPrefs::SetInt("GFX", 20);
    GemsManager::AddGem();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GFX"), 21);
    EXPECT_EQ(GemsManager::GetGemsCollected(), 21);
}

}  // namespace
