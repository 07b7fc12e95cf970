/*
 * Builds one compile-time string_view constant per analytics table from a single X-macro list, so
 * adding a table takes one new row there. TABREL_TABLE_NAME is undefined again after use, while
 * TABREL_TABLES stays defined for files that include this header, since macros ignore the
 * namespace.
 */
#pragma once
// The names of the analytics tables: ORVANTA_GAMES_<SUFFIX> is
// "orvanta_games_<suffix>".

#include <string_view>

namespace game::TabrelTable {

// Constant suffix, table suffix: the one list of the tables.
#define TABREL_TABLES(X)              \
    X(LEVELNUM2, "levelnum2")         \
    X(NEIGOU, "neigou")               \
    X(SHEILDUSE, "sheilduse")         \
    X(ADS, "ads")                     \
    X(LEVELNUM, "levelnum")           \
    X(WEEKMATCH, "weekmatch")         \
    X(MINILEVELNUM, "minilevelnum")   \
    X(LOADSDCARD, "loadsdcard")       \
    X(COMPLETE, "complete")           \
    X(UNLOCK, "unlock")               \
    X(PRIZELEVEL, "prizelevel")       \
    X(REVIVE, "revive")               \
    X(RESULT, "result")               \
    X(ACTIVITY, "activity")           \
    X(ACTIVITY1, "activity1")         \
    X(ROLE, "role")                   \
    X(CHECKBUY, "checkbuy")           \
    X(LEVELLIST, "levellist")         \
    X(GEMOWN, "gemown")               \
    X(SHEILDOWN, "sheildown")         \
    X(RESOURCEVALUE, "resourcevalue") \
    X(DAYSCORE, "dayscore")           \
    X(SHOPENTER, "shopenter")         \
    X(DATABASE, "database")           \
    X(UPDATE, "update")               \
    X(RESTORE, "restore")             \
    X(CHOOSELEVEL, "chooselevel")     \
    X(BGMUSE, "bgmuse")               \
    X(GEMUSE, "gemuse")               \
    X(MAILBOX, "mailbox")             \
    X(BACKUPDATA, "backupdata")       \
    X(BUNUS, "bunus")                 \
    X(MODELEVELNUM, "modelevelnum")   \
    X(POPS, "pops")                   \
    X(ROLECHIPS, "rolechips")         \
    X(SHAREDATA, "sharedata")         \
    X(UNLOCKBONUS, "unlockbonus")

// ADS with "ads" becomes ORVANTA_GAMES_ADS = "orvanta_games_ads": ## pastes the identifier and the
// compiler joins the two adjacent literals, so the text must be a string literal.
#define TABREL_TABLE_NAME(suffix, text) \
    inline constexpr std::string_view ORVANTA_GAMES_##suffix = "orvanta_games_" text;
// The rows carry no separator because the expansion of each one ends in its own semicolon.
TABREL_TABLES(TABREL_TABLE_NAME)
#undef TABREL_TABLE_NAME

}  // namespace game::TabrelTable
