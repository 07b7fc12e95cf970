/*
 * Checks how config keys turn into store names and how config texts are stored, plain or
 * enciphered. Both forms use the same entry for a name, so a text written through one pair of
 * calls can be inspected through the other, and the tests use that to see or damage what the
 * enciphered read gets.
 */
#include "persistence/EncodeConfig.h"

#include "StoreFixture.h"
#include "engine/io/PlayerPrefs.h"

using game::EncodeConfig;
using Key = game::EncodeConfig::Key;

using EncodeConfigTest = test::StoreFixture;

TEST_F(EncodeConfigTest, NamesFollowTheTableOrder) {
    struct Anchor {
        int value;
        const char* name;
    } anchors[] = {{0, "KEY_CHECKPOINT_STATE_"},
                   {39, "KEY_SHOW_DUN_AD"},
                   {70, "KEY_SHOWED_USE_SUPER_HEART"},
                   {80, "KEY_LEVEL_INFORMATION_UP"},
                   {90, "KEY_CLIMBING_TOWER_CURRENT_LEVEL_PROGRESS"},
                   {100, "KEY_INFINITE_REVIVE_START_TIME"},
                   {110, "KEY_ENTER_LEVEL_NUM_PER_DAY"},
                   {120, "KEY_SPEED_MODE_LEVEL_STATE_"},
                   {130, "KEY_BALL_TEST_NUMBER"},
                   {140, "KEY_DIAMOND_CONSUME"},
                   {150, "KEY_IP_unLock_Tip"},
                   {160, "key_show_levitate_ad_count"},
                   {163, "KEY_CLIMB_TOWER_FOUR_LEVEL"},
                   {168, "KEY_IS_SHOWED_POWKETWORD"}};
    // The anchors pin single positions of the table: a name inserted or dropped before one of them
    // shifts the later numbers, and entries already stored would be looked up under other names.
    for (auto a : anchors) EXPECT_EQ(EncodeConfig::KeyName(static_cast<Key>(a.value)), a.name);
    // A value without a name falls back to its decimal digits. Tower keys count up from 163, so
    // level 80 gives 163 + 80 = 243, while level 0 lands on the named entry.
    EXPECT_EQ(EncodeConfig::KeyName(static_cast<Key>(243)), "243");
    EXPECT_EQ(EncodeConfig::TowerFourLevelKey(0), "KEY_CLIMB_TOWER_FOUR_LEVEL");
    EXPECT_EQ(EncodeConfig::TowerFourLevelKey(80), "243");
    EXPECT_EQ(EncodeConfig::TowerFourLevelKey(1), "164");
}

TEST_F(EncodeConfigTest, PlainAndEncipheredForms) {
    EncodeConfig::SetConfigUnecode(Key::KEY_LAST_RECORD_TIME, "2026-12-26 10:00:00");
    EXPECT_EQ(EncodeConfig::GetConfigUnecode("KEY_LAST_RECORD_TIME", "x"), "2026-12-26 10:00:00");
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_LAST_RECORD_TIME, "x"), "2026-12-26 10:00:00");

    EncodeConfig::setConfig("KEY_RANK_REWARD5", "1,2,3");
    const std::string stored = EncodeConfig::GetConfigUnecode("KEY_RANK_REWARD5", "");
    EXPECT_NE(stored, "1,2,3");
    EXPECT_EQ(EncodeConfig::getConfig("KEY_RANK_REWARD5", "0"), "1,2,3");

    // Absent: the default, undeciphered. Present but empty: the empty text.
    EXPECT_EQ(EncodeConfig::getConfig("KEY_ABSENT", "0,0,0"), "0,0,0");
    EncodeConfig::SetConfigUnecode("KEY_EMPTY", "");
    EXPECT_EQ(EncodeConfig::GetConfigUnecode("KEY_EMPTY", "d"), "");
}

TEST_F(EncodeConfigTest, DamagedStoredTextsComeBackAsStored) {
    engine::test::LogCapture log;
    // The spaces and the exclamation mark are outside the Base64 alphabet, so this text already
    // fails at decoding, before the cipher.
    EncodeConfig::SetConfigUnecode("KEY_PLAIN", "not base64 !");
    EXPECT_EQ(EncodeConfig::getConfig("KEY_PLAIN", "d"), "not base64 !");
    EncodeConfig::SetConfigUnecode("KEY_SHORT", "YWJj");  // Base64 of 3 bytes: not whole DES blocks
    EXPECT_EQ(EncodeConfig::getConfig("KEY_SHORT", "d"), "YWJj");
    EXPECT_FALSE(log.entries().empty());
}
