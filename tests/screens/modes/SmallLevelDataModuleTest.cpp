/*
 * Checks that constructing a SmallLevelDataModule sets the static cap from a remote value, and
 * that later constructions keep the first reading.
 */
#include "screens/modes/SmallLevelDataModule.h"

#include <gtest/gtest.h>

#include "platform/Desktop.h"

using namespace game;

TEST(SmallLevelDataModuleTest, TheColourBallCapIsTheRemoteSwitchReadOncePerProcess) {
    platform::Desktop::Reset();
    SmallLevelDataModule::ResetForTests();
    // Zero matches neither the default nor a remote value used here, so the 5 must come from the
    // constructor.
    SmallLevelDataModule::mMaxCaiBall = 0;
    SmallLevelDataModule first;
    EXPECT_EQ(SmallLevelDataModule::mMaxCaiBall, 5) << "the default without a remote value";

    SmallLevelDataModule::ResetForTests();
    platform::Desktop::SetRemoteValue(3, "game_cloud_setting", "key_small_tower_ballnum", std::string("8"));
    SmallLevelDataModule second;
    EXPECT_EQ(SmallLevelDataModule::mMaxCaiBall, 8);
    platform::Desktop::SetRemoteValue(3, "game_cloud_setting", "key_small_tower_ballnum", std::string("3"));
    SmallLevelDataModule third;
    EXPECT_EQ(SmallLevelDataModule::mMaxCaiBall, 8) << "read once per process";

    platform::Desktop::Reset();
    SmallLevelDataModule::ResetForTests();
    // The cap is static and would reach later tests.
    SmallLevelDataModule::mMaxCaiBall = 5;
}
