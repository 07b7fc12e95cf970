/*
 * Plants remote values in the desktop platform, reads them back through CloudUtils and compares
 * both the returned text and the calls the platform recorded. A read travels from a getter, or
 * from GameCloudValue for keys given by name, to Publisher.getStringValue or getIntValue; the
 * answer is then checked against what the key may hold, and the default replaces it when it is
 * refused. The planted values, the recorded calls and NativeUtils::m_IsEnable are shared static
 * state. Recorded calls pile up, so ClearCalls has to run before a read whose calls are compared
 * exactly.
 */
#include "services/bridge/CloudUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "BridgeFixture.h"
#include "engine/core/Log.h"

using namespace game;
using engine::LogSeverity;

namespace {

// Calls() comes from the base fixture and lists the recorded platform calls as text, class and
// arguments included, in the order they were made.
class CloudUtilsTest : public test::BridgeFixture {
protected:
    // A value is found only under the slot, section and key the getter asks with, so the ball
    // counts have to pass "section_probability" themselves. The type has to suit the call as well:
    // these tests plant std::string for getStringValue and int64_t for getIntValue.
    static void Remote(std::string_view key, platform::Value value,
                       std::string_view section = "game_cloud_setting", int slot = 3) {
        platform::Desktop::SetRemoteValue(slot, section, key, std::move(value));
    }
};

// One row ties a getter to the key it must ask for and the default it must pass.
struct Getter {
    const char* key;
    std::function<std::string()> read;
    // Used twice per row: as the result expected while no remote value is planted, and as the last
    // argument of the recorded call.
    const char* fallback;
};

// Keys are compared character by character with the recorded call, so unusual spellings such as
// "key_start_welfare_pagh_num_day" are part of the contract. Correcting one here, or in the getter
// alone, breaks the match. A getter's name need not mirror its key either:
// Get_Cloud_Small_Level_Big_Resurrection asks "key_small_level_resurrection".
const Getter kGetters[] = {
    {"key_close_input_pause_clear", CloudUtils::Get_Cloud_CLOSE_INPUT_PAUSE_CLEAR, "1"},
    {"key_smashed_reduce_score_model", CloudUtils::Get_Cloud_Smashed_Reduce_Score_Model, "1"},
    {"key_inclice_mode_is_open", CloudUtils::Get_Cloud_Inclice_Mode_Is_Open, "1"},
    {"key_small_level_resurrection", CloudUtils::Get_Cloud_Small_Level_Big_Resurrection, "1"},
    {"key_result_welfare_switch", CloudUtils::Get_Cloud_Result_Welfare_Switch, "1"},
    {"key_close_rusume_progress", CloudUtils::Get_Cloud_Close_Rusume_Progress, "1"},
    {"key_small_level", CloudUtils::Get_Cloud_Small_Level, "1"},
    {"key_download_level", CloudUtils::Get_Cloud_Start_Download_Level, "0"},
    {"key_close_level_16_lock", CloudUtils::Get_Cloud_CLOSE_LEVEL_16_LOCK, "1"},
    {"key_four_tower_ballnum", CloudUtils::Get_Cloud_Four_Tower_Ballnum, "5"},
    {"key_small_tower_ballnum", CloudUtils::Get_Cloud_Small_Tower_Ballnum, "5"},
    {"key_smashed", CloudUtils::Get_Cloud_Smashed, "0"},
    {"key_start_welfare_pagh_num_day", CloudUtils::Get_Cloud_Start_Welfare_Page_Num_Day, "3"},
    {"key_start_welfare_page_num_launch", CloudUtils::Get_Cloud_Start_Welfare_Page_Num_Launch, "1"},
    {"key_start_welfare_dun_num_day", CloudUtils::Get_Cloud_Start_Welfare_Dun_Num_Day, "1"},
    {"key_start_welfare_dun_num_launch", CloudUtils::Get_Cloud_Start_Welfare_Dun_Num_Launch, "1"},
    {"key_unlock_clock_show", CloudUtils::Get_Cloud_Unlock_Clock_Show, "0"},
};

}  // namespace

// The table covers the getters that share slot 3 and "game_cloud_setting". The reads after the
// loop are written out because they differ in slot, section, return type or call, or make no call
// at all.
TEST_F(CloudUtilsTest, EveryGetterAsksItsKeyWithItsDefault) {
    engine::test::LogCapture log;
    for (const Getter& getter : kGetters) {
        SCOPED_TRACE(getter.key);
        // Without this the list would still hold the previous getter's call. Comparing with a
        // one-element vector then also proves that a getter asks exactly once.
        platform::Desktop::ClearCalls();
        EXPECT_EQ(getter.read(), getter.fallback);
        EXPECT_EQ(Calls(),
                  std::vector<std::string>{"Publisher.getStringValue(3, \"game_cloud_setting\", \"" +
                                           std::string(getter.key) + "\", \"" + getter.fallback + "\")"});
    }
    platform::Desktop::ClearCalls();
    // This getter has no line in the expected calls below: it answers "1" without asking the
    // platform. Six reads therefore leave five calls.
    EXPECT_EQ(CloudUtils::Get_Cloud_Smashed_Model(), "1");
    EXPECT_TRUE(CloudUtils::isInfiniteBallSale());
    EXPECT_EQ(CloudUtils::getInitBallNum(), 15);
    EXPECT_EQ(CloudUtils::getRechargeBallNum(), 10);
    EXPECT_EQ(CloudUtils::Get_Cloud_Hiden_LevelIds(), "");
    EXPECT_EQ(CloudUtils::Get_Cloud_For_YouTube_Recommend(), "");
    // Vectors compare element by element, so these lines must keep the order of the reads above.
    // The last one asks slot 5 with an empty key, the section alone naming the value.
    const std::vector<std::string> expected = {
        R"(Publisher.getStringValue(3, "game_cloud_setting", "key_infinite_ball_sale", "1"))",
        R"(Publisher.getIntValue(3, "section_probability", "key_init_ball_num", 15))",
        R"(Publisher.getIntValue(3, "section_probability", "key_recharge_ball_num", 10))",
        R"(Publisher.getStringValue(3, "game_cloud_level", "key_hiden_level_ids", ""))",
        R"(Publisher.getStringValue(5, "section_music_youtube_recommend", "", ""))",
    };
    EXPECT_EQ(Calls(), expected);
    // The defaults come back through the same reads as remote values, so this also shows that none
    // of them, the empty texts included, is reported as unusable.
    EXPECT_EQ(log.Count(LogSeverity::Error), 0);
    EXPECT_EQ(log.Count(LogSeverity::Warning), 0);
}

// Each key keeps every value its readers can act on (a switch compared with
// "0" or "1" takes any text; a number any whole number its reader parses) and
// refuses, with a warning, only what none can use.
TEST_F(CloudUtilsTest, EachKeyTakesWhatItsReadersCanUse) {
    // A row whose expected text equals the remote text is a value that is kept; a row where they
    // differ is a refusal that falls back to the default.
    struct Case {
        std::string key;
        std::string remote;
        std::string expected;
        std::function<std::string()> read;
    };
    // Builds a reader for keys asked by name. Key and fallback are captured by copy because the
    // returned lambda runs long after these parameters are gone.
    auto generic = [](std::string key, std::string fallback) {
        return [key, fallback] { return CloudUtils::GameCloudValue(key, fallback); };
    };
    // Kept values come back unchanged, so " 8" keeps its space. The text 99999999999 is above the
    // 32-bit maximum of 2147483647 and is refused for a ball number, yet kept for the 64-bit time.
    // The NUL row passes the length 3 explicitly, since a plain literal would end at the NUL and
    // plant just "a". The last row is one character over kMaxTextLength.
    const Case cases[] = {
        // Text switches: any value but "0" closes the competition, any but
        // "0" shows the unlock clock, only "1" shows the small levels.
        {"key_smashed", "2", "2", CloudUtils::Get_Cloud_Smashed},
        {"key_smashed", "0", "0", CloudUtils::Get_Cloud_Smashed},
        {"key_unlock_clock_show", "2", "2", CloudUtils::Get_Cloud_Unlock_Clock_Show},
        {"key_small_level", "yes", "yes", CloudUtils::Get_Cloud_Small_Level},
        {"key_close_level_16_lock", "2", "2", CloudUtils::Get_Cloud_CLOSE_LEVEL_16_LOCK},
        {"key_cloud_image_abtest", "2", "2", generic("key_cloud_image_abtest", "1")},
        {"key_situ_open", "on", "on", generic("key_situ_open", "0")},
        {"key_native_tails", "2,4,6", "2,4,6", generic("key_native_tails", "4")},
        {"key_download_level", "on", "on", CloudUtils::Get_Cloud_Start_Download_Level},
        // Numbers whose reader has its own rule for a text that is none.
        {"key_archiving_result_count", "many", "many", generic("key_archiving_result_count", "2")},
        {"key_start_welfare_pagh_num_day", "x", "x", CloudUtils::Get_Cloud_Start_Welfare_Page_Num_Day},
        // Whole numbers of any sign, as their readers parse them.
        {"key_noviceprop_show", "-5", "-5", generic("key_noviceprop_show", "5")},
        {"key_noviceprop_show", "five", "5", generic("key_noviceprop_show", "5")},
        {"key_four_tower_ballnum", "-3", "-3", CloudUtils::Get_Cloud_Four_Tower_Ballnum},
        {"key_four_tower_ballnum", " 8", " 8", CloudUtils::Get_Cloud_Four_Tower_Ballnum},
        {"key_four_tower_ballnum", "99999999999", "5", CloudUtils::Get_Cloud_Four_Tower_Ballnum},
        {"key_propselectview_show", "0", "0", generic("key_propselectview_show", "1")},
        {"key_fuhuoactivity_show", "2", "2", generic("key_fuhuoactivity_show", "0")},
        {"key_fuhuoactivity_show", "off", "0", generic("key_fuhuoactivity_show", "0")},
        // Seconds are 64-bit.
        {"key_fuhuoactivity_time", "99999999999", "99999999999", generic("key_fuhuoactivity_time", "300")},
        {"key_fuhuoactivity_time", "soon", "300", generic("key_fuhuoactivity_time", "300")},
        // No text holds a NUL or runs past the limit.
        {"key_download_level", std::string("a\0b", 3), "0", CloudUtils::Get_Cloud_Start_Download_Level},
        {"key_download_level", std::string(CloudUtils::kMaxTextLength + 1, 'x'), "0",
         CloudUtils::Get_Cloud_Start_Download_Level},
    };
    engine::test::LogCapture log;
    int refused = 0;
    for (const Case& c : cases) {
        // Rows of the same key replace each other's value, so each read has to follow its own
        // Remote call directly.
        Remote(c.key, c.remote);
        // The remote text is cut to 20 characters to keep a failure message readable for the
        // overlong row.
        EXPECT_EQ(c.read(), c.expected) << c.key << " = " << c.remote.substr(0, 20);
        // Six rows differ: "five", the oversized ball number, "off", "soon", the NUL text and the
        // overlong text.
        if (c.expected != c.remote) ++refused;
    }
    // Expects one warning per refusal and none for a kept value. It is counted before the reads
    // below, whose refusals would otherwise add to the total.
    EXPECT_EQ(log.Count(LogSeverity::Warning, "which it cannot be"), refused);

    // The sale switch is this game's own bool: "0" or "1".
    Remote("key_infinite_ball_sale", std::string("0"));
    EXPECT_FALSE(CloudUtils::isInfiniteBallSale());
    // "2" is neither of the two accepted texts, so the result is that of the default "1", which is
    // true.
    Remote("key_infinite_ball_sale", std::string("2"));
    EXPECT_TRUE(CloudUtils::isInfiniteBallSale());
    // Numbers through the int call: a start without lives is refused.
    for (auto [remote, expected] : {std::pair{20, 20}, std::pair{0, 15}, std::pair{-4, 15}}) {
        // The answer is planted as an integer. 20 is returned as it is, while 0 and -4 both give
        // the default 15.
        Remote("key_init_ball_num", int64_t{remote}, "section_probability");
        EXPECT_EQ(CloudUtils::getInitBallNum(), expected) << remote;
    }
}

// For a key in the table its own rule applies. For an unknown key the fallback's form decides: "0"
// asks for a whole number, so "abc" gives "0" and "-7" is kept, while an empty fallback lets "abc"
// through as text.
TEST_F(CloudUtilsTest, GenericReadsUseTheTableElseTheDefaultsKind) {
    Remote("key_fuhuoactivity_time", std::string("120"));
    EXPECT_EQ(CloudUtils::GameCloudValue("key_fuhuoactivity_time", "300"), "120");
    Remote("key_fuhuoactivity_show", std::string("1"));
    EXPECT_EQ(CloudUtils::GameCloudValue("key_fuhuoactivity_show", "0"), "1");
    Remote("key_archiving_count", std::string("-1"));
    EXPECT_EQ(CloudUtils::GameCloudValue("key_archiving_count", "3"), "-1");
    // A key the table does not know: a decimal default asks a whole number.
    Remote("key_some_count", std::string("abc"));
    EXPECT_EQ(CloudUtils::GameCloudValue("key_some_count", "0"), "0");
    Remote("key_some_count", std::string("-7"));
    EXPECT_EQ(CloudUtils::GameCloudValue("key_some_count", "0"), "-7");
    Remote("key_some_text", std::string("abc"));
    EXPECT_EQ(CloudUtils::GameCloudValue("key_some_text", ""), "abc");
}

// Planting values that differ from the defaults, "0" against "1" and 30 against 15, makes a
// default in the result proof that the remote value was not used.
TEST_F(CloudUtilsTest, ADisabledBridgeGivesEveryDefault) {
    Remote("key_small_level", std::string("0"));
    Remote("key_init_ball_num", int64_t{30}, "section_probability");
    NativeUtils::m_IsEnable = false;
    EXPECT_EQ(CloudUtils::Get_Cloud_Small_Level(), "1");
    EXPECT_EQ(CloudUtils::GameCloudValue("key_propselectview_show", "1"), "1");
    EXPECT_EQ(CloudUtils::getInitBallNum(), 15) << "not the int call's 0";
    EXPECT_EQ(CloudUtils::getRechargeBallNum(), 10);
    // The reads stop before the platform; the answers are not fetched and then thrown away.
    EXPECT_TRUE(Calls().empty());
}
