#include "services/bridge/CloudUtils.h"

#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "services/bridge/BridgeChecks.h"
#include "services/bridge/NativeUtils.h"

namespace game::CloudUtils {

namespace {
// What a key's readers can act on. A remote value outside its kind is
// refused (logged, the default holds); anything else is handed on as it
// came, for the reader's own rule.
enum class Kind {
    // Any text of at most kMaxTextLength bytes without NUL: the switches
    // that their readers compare with a text ("1", "not 0"), lists and JSON,
    // and the numbers whose readers have their own rule for a text that
    // does not parse.
    Text,
    // A whole number of 32 bits (blanks around and a sign allowed, as the
    // readers parse it), within [min, max].
    Whole,
    // A whole number of 64 bits.
    Whole64,
    // This game's own yes-or-no: "0" or "1".
    Switch,
};

constexpr int32_t kAny = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr std::string_view kProbability = "section_probability";
constexpr std::string_view kCloudLevel = "game_cloud_level";
constexpr std::string_view kYouTubeRecommend = "section_music_youtube_recommend";
constexpr int kYouTubeSlot = 5;

struct Row {
    std::string_view key;
    std::string_view fallback;
    Kind kind;
    int32_t min = kAny;
    int32_t max = kMax;
    std::string_view section = kGameCloudSetting;
    int slot = kGameSettingSlot;
    // Asked with "getIntValue" (an int answer) instead of "getStringValue".
    bool intCall = false;
};

// Every remote value the game reads. Marked "choice": the design names the
// switch but not its key or default.
constexpr Row kRows[] = {
    // Read with GameCloudValue, each caller passing the same default.
    {"key_propselectview_show", "1", Kind::Whole},  // parsed: 0 opens the item selection
    {"key_fuhuoactivity_show", "0", Kind::Whole},   // parsed: any but 0 hides the timed revive
    {"key_fuhuoactivity_time", "300", Kind::Whole64},
    {"key_show_native", "0", Kind::Whole},            // parsed: 1 shows the native advert
    {"key_native_tails", "4", Kind::Text},            // a comma list of whole numbers
    {"key_archiving_count", "-1", Kind::Text},        // its reader logs a text that is no number
    {"key_archiving_result_count", "2", Kind::Text},  // the same
    {"key_wystrapacage_show", "1", Kind::Whole},      // parsed: 0 offers the sale
    {"key_cloud_image_abtest", "1", Kind::Text},      // "1" or "2" picks the advert, else none
    {"key_result_shield_ad_time", "5", Kind::Whole},
    {"key_archiving_dialog_count", "5", Kind::Whole},
    {"key_situcount_show", "5", Kind::Whole},
    {"key_situ_open", "0", Kind::Text},                // "1" turns the offer off
    {"key_noviceprop_show", "5", Kind::Whole},         // a negative spacing counts by its size
    {"key_result_welfare_show_num", "2", Kind::Text},  // a text that is no number keeps 2
    // The named getters.
    {"key_close_input_pause_clear", "1", Kind::Text},
    {"key_smashed_reduce_score_model", "1", Kind::Text},
    {"key_inclice_mode_is_open", "1", Kind::Text},  // choice
    // A refill without lives leaves the player with none: at least one.
    {"key_recharge_ball_num", "10", Kind::Whole, 1, 9999, kProbability, 3, true},  // choice
    {"key_small_level_resurrection", "1", Kind::Text},
    {"key_result_welfare_switch", "1", Kind::Text},
    {"key_close_rusume_progress", "1", Kind::Text},  // choice
    {"key_infinite_ball_sale", "1", Kind::Switch},   // choice
    // A player who starts without lives cannot play: at least one.
    {"key_init_ball_num", "15", Kind::Whole, 1, 9999, kProbability, 3, true},
    {"key_hiden_level_ids", "", Kind::Text, kAny, kMax, kCloudLevel},
    {"", "", Kind::Text, kAny, kMax, kYouTubeRecommend, kYouTubeSlot},
    {"key_small_level", "1", Kind::Text},
    {"key_download_level", "0", Kind::Text},
    {"key_close_level_16_lock", "1", Kind::Text},
    {"key_four_tower_ballnum", "5", Kind::Whole},
    {"key_small_tower_ballnum", "5", Kind::Whole},
    {"key_smashed", "0", Kind::Text},  // any but "0" closes the weekly competition
    // Each parsed by the start welfare, which keeps its own value for a
    // text that is no number.
    {"key_start_welfare_pagh_num_day", "3", Kind::Text},
    {"key_start_welfare_page_num_launch", "1", Kind::Text},
    {"key_start_welfare_dun_num_day", "1", Kind::Text},
    {"key_start_welfare_dun_num_launch", "1", Kind::Text},
    {"key_unlock_clock_show", "0", Kind::Text},  // any but "0" shows the clock; "1" adds the lives
};

const Row* FindRow(std::string_view section, std::string_view key) {
    for (const Row& row : kRows)
        if (row.key == key && row.section == section) return &row;
    return nullptr;
}

const Row& RowOf(std::string_view key, std::string_view section = kGameCloudSetting) {
    if (const Row* row = FindRow(section, key)) return *row;
    // Every getter names a row of the table; reaching here is a fault of this file.
    static const Row kMissing{"", "", Kind::Text};
    engine::Log::Error("CloudUtils: no row for " + std::string(section) + "/" + std::string(key));
    return kMissing;
}

bool FitsKind(const Row& row, std::string_view value) {
    if (value.size() > kMaxTextLength || value.find('\0') != std::string_view::npos) return false;
    switch (row.kind) {
        case Kind::Text:
            return true;
        case Kind::Whole: {
            const auto number = engine::text::ParseInt(value);
            return number && *number >= row.min && *number <= row.max;
        }
        case Kind::Whole64:
            return engine::text::ParseInt64(value).has_value();
        case Kind::Switch:
            return value == "0" || value == "1";
    }
    return false;
}

void LogRefused(const Row& row, std::string_view value, std::string_view fallback) {
    engine::Log::Warning("CloudUtils: the remote value of " + std::string(row.section) + "/" +
                         std::string(row.key) + " is \"" + std::string(value.substr(0, 80)) +
                         "\", which it cannot be; \"" + std::string(fallback) + "\" holds");
}

std::string ReadText(const Row& row, std::string_view fallback) {
    if (!NativeUtils::m_IsEnable) return std::string(fallback);
    std::string value = NativeUtils::Call_string(
        "getStringValue",
        {int32_t{row.slot}, std::string(row.section), std::string(row.key), std::string(fallback)});
    if (FitsKind(row, value)) return value;
    LogRefused(row, value, fallback);
    return std::string(fallback);
}

int ReadInt(const Row& row) {
    const int fallback = BridgeChecks::ParseDecimal(row.fallback).value_or(0);
    if (!NativeUtils::m_IsEnable) return fallback;
    const int value = NativeUtils::Call_int("getIntValue", {int32_t{row.slot}, std::string(row.section),
                                                            std::string(row.key), int32_t{fallback}});
    if (value >= row.min && value <= row.max) return value;
    LogRefused(row, std::to_string(value), row.fallback);
    return fallback;
}

std::string Read(std::string_view key) {
    const Row& row = RowOf(key);
    return ReadText(row, row.fallback);
}
}  // namespace

std::string GameCloudValue(std::string_view key, std::string_view defaultValue) {
    if (const Row* row = FindRow(kGameCloudSetting, key)) return ReadText(*row, defaultValue);
    const Row guessed{key, defaultValue, engine::text::ParseInt(defaultValue) ? Kind::Whole : Kind::Text};
    return ReadText(guessed, defaultValue);
}

std::string Get_Cloud_CLOSE_INPUT_PAUSE_CLEAR() {
    return Read("key_close_input_pause_clear");
}
std::string Get_Cloud_Smashed_Model() {
    return "1";
}
std::string Get_Cloud_Smashed_Reduce_Score_Model() {
    return Read("key_smashed_reduce_score_model");
}
std::string Get_Cloud_Inclice_Mode_Is_Open() {
    return Read("key_inclice_mode_is_open");
}
int getRechargeBallNum() {
    return ReadInt(RowOf("key_recharge_ball_num", kProbability));
}
std::string Get_Cloud_Small_Level_Big_Resurrection() {
    return Read("key_small_level_resurrection");
}
std::string Get_Cloud_Result_Welfare_Switch() {
    return Read("key_result_welfare_switch");
}
std::string Get_Cloud_Close_Rusume_Progress() {
    return Read("key_close_rusume_progress");
}
bool isInfiniteBallSale() {
    return Read("key_infinite_ball_sale") == "1";
}
int getInitBallNum() {
    return ReadInt(RowOf("key_init_ball_num", kProbability));
}
std::string Get_Cloud_Hiden_LevelIds() {
    const Row& row = RowOf("key_hiden_level_ids", kCloudLevel);
    return ReadText(row, row.fallback);
}
std::string Get_Cloud_For_YouTube_Recommend() {
    const Row& row = RowOf("", kYouTubeRecommend);
    return ReadText(row, row.fallback);
}
std::string Get_Cloud_Small_Level() {
    return Read("key_small_level");
}
std::string Get_Cloud_Start_Download_Level() {
    return Read("key_download_level");
}
std::string Get_Cloud_CLOSE_LEVEL_16_LOCK() {
    return Read("key_close_level_16_lock");
}
std::string Get_Cloud_Four_Tower_Ballnum() {
    return Read("key_four_tower_ballnum");
}
std::string Get_Cloud_Small_Tower_Ballnum() {
    return Read("key_small_tower_ballnum");
}
std::string Get_Cloud_Smashed() {
    return Read("key_smashed");
}
std::string Get_Cloud_Start_Welfare_Page_Num_Day() {
    return Read("key_start_welfare_pagh_num_day");
}
std::string Get_Cloud_Start_Welfare_Page_Num_Launch() {
    return Read("key_start_welfare_page_num_launch");
}
std::string Get_Cloud_Start_Welfare_Dun_Num_Day() {
    return Read("key_start_welfare_dun_num_day");
}
std::string Get_Cloud_Start_Welfare_Dun_Num_Launch() {
    return Read("key_start_welfare_dun_num_launch");
}
std::string Get_Cloud_Unlock_Clock_Show() {
    return Read("key_unlock_clock_show");
}

}  // namespace game::CloudUtils
