#pragma once
// Remote switches: values of the publisher's remote configuration, each
// with a default in code. Every read asks the phone's side ("getStringValue"
// or "getIntValue" with the data slot, section, key and default; the
// desktop answers from its optional local remote-values file). An answer is
// refused only when none of the key's readers could act on it: a text past
// kMaxTextLength bytes or holding a NUL, for a number key a text that is no
// whole number (or one outside the key's range), for the game's own
// yes-or-no keys anything but "0" and "1". A refusal is logged and gives the
// default, as does every read while the bridge is disabled. Everything else
// comes back as it was sent: a switch its readers compare with "0" or "1"
// takes any text (the reader's rule says what "2" means).
//
// Every key the game reads, with its section, kind and default, is one row
// of the table in CloudUtils.cpp. Keys and defaults that the design leaves
// open are choices recorded there: the weekly-mode tilt, the lives per
// recharge, the cloud-progress screen and the unlimited-lives sale.

#include <string>
#include <string_view>

namespace game::CloudUtils {

inline constexpr size_t kMaxTextLength = 64 * 1024;
// The remote configuration's data slot of the game's own switches.
inline constexpr int kGameSettingSlot = 3;
inline constexpr std::string_view kGameCloudSetting = "game_cloud_setting";

// The remote text of a key of "game_cloud_setting", or `defaultValue`. A key
// of the table is checked by its kind; any other key by the default's (a
// whole-number default asks a whole number).
std::string GameCloudValue(std::string_view key, std::string_view defaultValue);

std::string Get_Cloud_CLOSE_INPUT_PAUSE_CLEAR();
// The weekly mode's kind: always "1" (lives; "0" would mean tickets).
std::string Get_Cloud_Smashed_Model();
std::string Get_Cloud_Smashed_Reduce_Score_Model();
// "1": the weekly mode's camera tilts from side to side.
std::string Get_Cloud_Inclice_Mode_Is_Open();
// Lives per completed recharge.
int getRechargeBallNum();
std::string Get_Cloud_Small_Level_Big_Resurrection();
std::string Get_Cloud_Result_Welfare_Switch();
// "1": the settings' cloud-progress row opens its screen.
std::string Get_Cloud_Close_Rusume_Progress();
bool isInfiniteBallSale();
// The lives a new player starts with.
int getInitBallNum();
std::string Get_Cloud_Hiden_LevelIds();
// The music-video recommendation JSON (the SDK's data slot 5).
std::string Get_Cloud_For_YouTube_Recommend();
std::string Get_Cloud_Small_Level();
// "0": the silent level downloads are off; any other text: on.
std::string Get_Cloud_Start_Download_Level();
std::string Get_Cloud_CLOSE_LEVEL_16_LOCK();
std::string Get_Cloud_Four_Tower_Ballnum();
std::string Get_Cloud_Small_Tower_Ballnum();
// "0": the weekly competition is open.
std::string Get_Cloud_Smashed();
std::string Get_Cloud_Start_Welfare_Page_Num_Day();
std::string Get_Cloud_Start_Welfare_Page_Num_Launch();
std::string Get_Cloud_Start_Welfare_Dun_Num_Day();
std::string Get_Cloud_Start_Welfare_Dun_Num_Launch();
std::string Get_Cloud_Unlock_Clock_Show();

}  // namespace game::CloudUtils
