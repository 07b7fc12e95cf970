#pragma once
// The names of the analytics tables.

#include <string_view>

namespace game::TabrelTable {

inline constexpr std::string_view ORVANTA_GAMES_DATABASE = "orvanta_games_database";
inline constexpr std::string_view ORVANTA_GAMES_ADS = "orvanta_games_ads";
inline constexpr std::string_view ORVANTA_GAMES_LEVELNUM2 = "orvanta_games_levelnum2";
inline constexpr std::string_view ORVANTA_GAMES_RESULT = "orvanta_games_result";
inline constexpr std::string_view ORVANTA_GAMES_ACTIVITY = "orvanta_games_activity";
inline constexpr std::string_view ORVANTA_GAMES_ACTIVITY1 = "orvanta_games_activity1";
inline constexpr std::string_view ORVANTA_GAMES_PRIZELEVEL = "orvanta_games_prizelevel";
inline constexpr std::string_view ORVANTA_GAMES_ROLE = "orvanta_games_role";
inline constexpr std::string_view ORVANTA_GAMES_CHECKBUY = "orvanta_games_checkbuy";
inline constexpr std::string_view ORVANTA_GAMES_SHEILDUSE = "orvanta_games_sheilduse";
inline constexpr std::string_view ORVANTA_GAMES_LEVELLIST = "orvanta_games_levellist";
inline constexpr std::string_view ORVANTA_GAMES_SHAREDATA = "orvanta_games_sharedata";
inline constexpr std::string_view ORVANTA_GAMES_BACKUPDATA = "orvanta_games_backupdata";

}  // namespace game::TabrelTable
