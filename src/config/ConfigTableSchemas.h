/*
 * Describes row layouts as macros that take another macro as their argument, so each use decides
 * what a table or field turns into: a struct member, a read call, a column name. CONFIG_TABLES
 * goes over the tables, and joining its row type to the CONFIG_FIELDS_ prefix gives the name of
 * the matching field list, so a new table needs both a TABLE line and a list with exactly that
 * suffix. The entries have no separators between them, so the macro passed in must supply its own
 * semicolon or comma. Strings vary in length, so a row has no fixed size and a field is found by
 * reading those before it in order.
 */
#pragma once
// The one source of the config tables' row layouts: for each row type its
// fields in file order, each with its kind (int32_t read as int, float as
// float, std::string as a length-prefixed UTF-8 string, held as TableText).
// The row types (ConfigTables.h), the table compiler and the tests are all
// expanded from these lists, so a layout is written down once. The key of
// every table is its first field, `id`. Field names are the tables' own,
// misspellings included: the column order is the file format. A name that
// is a C++ keyword carries a trailing underscore (`typeid_`); its column is
// still named without it.

#include <cstdint>
#include <string>

// clang-format off
// CONFIG_TABLES(TABLE): TABLE(row type, file name under "Base/ExcelData/").
// Language_cntable reads the file of LanguageCn_languagetable.
#define CONFIG_TABLES(TABLE)                                    \
    TABLE(Activity_reward, "Activity_reward")                   \
    TABLE(Balls_ballMessage, "Balls_ballMessage")               \
    TABLE(Balls_ballsTable, "Balls_ballsTable")                 \
    TABLE(CountryList_country, "CountryList_country")           \
    TABLE(Error_errorTable, "Error_errorTable")                 \
    TABLE(Language_cntable, "LanguageCn_languagetable")         \
    TABLE(Language_languagetable, "Language_languagetable")     \
    TABLE(Language_logogramtable, "Language_logogramtable")     \
    TABLE(LanguageCn_languagetable, "LanguageCn_languagetable") \
    TABLE(Levels_LevelAttribute, "Levels_LevelAttribute")       \
    TABLE(Levels_LevelExperience, "Levels_LevelExperience")     \
    TABLE(Levels_LevelList, "Levels_LevelList")                 \
    TABLE(Levels_levelTable, "Levels_levelTable")               \
    TABLE(Levels_LevelUnlimited, "Levels_LevelUnlimited")       \
    TABLE(Prop_cnproduct, "Prop_cnproduct")                     \
    TABLE(Prop_gift, "Prop_gift")                               \
    TABLE(Prop_product, "Prop_product")                         \
    TABLE(Prop_prop, "Prop_prop")                               \
    TABLE(Prop_tokensproduct, "Prop_tokensproduct")             \
    TABLE(Prop_unlock, "Prop_unlock")

// CONFIG_FIELDS_<row type>(FIELD): FIELD(kind, name) in file order.

#define CONFIG_FIELDS_Levels_LevelAttribute(FIELD)                                             \
    FIELD(int32_t, id)                                                                         \
    FIELD(int32_t, level) FIELD(std::string, levelName) FIELD(std::string, Disabled)           \
        FIELD(std::string, levelNameEffect) FIELD(std::string, EffectDisabled)                 \
            FIELD(std::string, wroldFront) FIELD(int32_t, FontSize) FIELD(int32_t, LanguageID) \
                FIELD(int32_t, levelType) FIELD(int32_t, LevelDifficulty) FIELD(int32_t, HideLanguage)

// The two is... fields are int32_t because the lists use three kinds, int32_t, float and
// std::string; a bool here would be a fourth kind that every expansion has to handle.
#define CONFIG_FIELDS_Levels_levelTable(FIELD)                                                        \
    FIELD(int32_t, id)                                                                                \
    FIELD(std::string, notes) FIELD(int32_t, isbuild) FIELD(int32_t, isopen) FIELD(int32_t, diamonds) \
        FIELD(int32_t, crowns) FIELD(int32_t, crowns_type) FIELD(int32_t, single_leaderboard)

// levelNumber is text in this table but an int32_t in Levels_LevelUnlimited, so the two can't be
// compared without a conversion.
#define CONFIG_FIELDS_Levels_LevelList(FIELD) \
    FIELD(int32_t, id) FIELD(std::string, notes) FIELD(std::string, levelNumber)

// experience_progress must stay a float: int32_t has the same four bytes, so a wrong kind would
// leave the later fields in place and merely change the value, with 1.0 read as 1065353216.
#define CONFIG_FIELDS_Levels_LevelExperience(FIELD)                                            \
    FIELD(int32_t, id)                                                                         \
    FIELD(std::string, notes) FIELD(int32_t, level) FIELD(float, experience_progress)          \
        FIELD(int32_t, frag_num) FIELD(std::string, level_icon_path) FIELD(std::string, title) \
            FIELD(std::string, sub_title) FIELD(std::string, title_color)                      \
                FIELD(std::string, sub_title_color) FIELD(int32_t, sortID)                     \
                    FIELD(std::string, redeem_level_icon_path) FIELD(int32_t, product_id)      \
                        FIELD(int32_t, prop_id)

// Both fields after notes are int32_t, so swapping them would still read without a mismatch, but
// each would hold the other's number.
#define CONFIG_FIELDS_Levels_LevelUnlimited(FIELD) \
    FIELD(int32_t, id) FIELD(std::string, notes) FIELD(int32_t, diamond_price) FIELD(int32_t, levelNumber)

// The field called key is an ordinary text column; rows are keyed by id, as in the other tables.
// Prop_unlock has a key field too, but there it is an int32_t.
#define CONFIG_FIELDS_Prop_prop(FIELD)                                                             \
    FIELD(int32_t, id)                                                                             \
    FIELD(std::string, note) FIELD(std::string, name) FIELD(int32_t, type) FIELD(std::string, key) \
        FIELD(std::string, back_up_key) FIELD(int32_t, default_num)

// Both prices are text, so arithmetic on them needs parsing first. The column sence is spelled
// scene in Prop_cnproduct, so code written for both row types can't use one member name.
#define CONFIG_FIELDS_Prop_product(FIELD)                                                                 \
    FIELD(int32_t, id)                                                                                    \
    FIELD(std::string, note) FIELD(std::string, name) FIELD(int32_t, prop_id) FIELD(int32_t, count)       \
        FIELD(int32_t, gift_id) FIELD(std::string, product_id_android) FIELD(std::string, product_id_ios) \
            FIELD(int32_t, sence) FIELD(std::string, default_price) FIELD(std::string, china_price)

// Five groups of prop, count and type are laid out flat, as a row has no arrays. Group n starts at
// column 4 + 3 * (n - 1), counting id as 1: prop_1 is column 4, prop_5 is column 16, and extend
// follows the last group as column 19. A sixth group placed before extend would move extend to
// column 22.
#define CONFIG_FIELDS_Prop_gift(FIELD)                                                                   \
    FIELD(int32_t, id)                                                                                   \
    FIELD(std::string, note) FIELD(std::string, name) FIELD(int32_t, prop_1) FIELD(int32_t, count_1)     \
        FIELD(int32_t, type_1) FIELD(int32_t, prop_2) FIELD(int32_t, count_2) FIELD(int32_t, type_2)     \
            FIELD(int32_t, prop_3) FIELD(int32_t, count_3) FIELD(int32_t, type_3) FIELD(int32_t, prop_4) \
                FIELD(int32_t, count_4) FIELD(int32_t, type_4) FIELD(int32_t, prop_5)                    \
                    FIELD(int32_t, count_5) FIELD(int32_t, type_5) FIELD(int32_t, extend)

// Unlike the other product tables this one has no prop_id, so a row gives a count but not the prop
// it counts.
#define CONFIG_FIELDS_Prop_tokensproduct(FIELD) \
    FIELD(int32_t, id) FIELD(std::string, note) FIELD(int32_t, count)

// level is text while unlock_level is an int32_t; they are separate columns and neither replaces
// the other.
#define CONFIG_FIELDS_Prop_unlock(FIELD)                                                            \
    FIELD(int32_t, id)                                                                              \
    FIELD(std::string, note) FIELD(std::string, name) FIELD(std::string, level) FIELD(int32_t, key) \
        FIELD(int32_t, last_time) FIELD(int32_t, unlock_type) FIELD(int32_t, unlock_process)        \
            FIELD(int32_t, unlock_level) FIELD(int32_t, unlock_prop)

// Not a shortened Prop_product: name, the iOS id and china_price are absent, and scene comes after
// default_price instead of before it. The two tables therefore can't share one list the way the
// language tables do.
#define CONFIG_FIELDS_Prop_cnproduct(FIELD)                                                        \
    FIELD(int32_t, id)                                                                             \
    FIELD(std::string, note) FIELD(int32_t, prop_id) FIELD(int32_t, count) FIELD(int32_t, gift_id) \
        FIELD(std::string, product_id_android) FIELD(std::string, default_price) FIELD(int32_t, scene)

// probability is text although rotationspeed and duration beside it are floats, so it must be
// parsed before it is used as a number. level_num is likewise text, while testnum is an int32_t.
#define CONFIG_FIELDS_Balls_ballsTable(FIELD)                                                                \
    FIELD(int32_t, id)                                                                                       \
    FIELD(std::string, note) FIELD(std::string, path) FIELD(int32_t, languageid) FIELD(float, rotationspeed) \
        FIELD(std::string, probability) FIELD(float, duration) FIELD(std::string, testkey)                   \
            FIELD(int32_t, test_type) FIELD(int32_t, testnum) FIELD(int32_t, prop_id) FIELD(int32_t, sortid) \
                FIELD(std::string, level_num)

// languageid and sublanguageid are numbers, so a row holds no message text apart from its note.
#define CONFIG_FIELDS_Balls_ballMessage(FIELD)                                            \
    FIELD(int32_t, id)                                                                    \
    FIELD(std::string, note) FIELD(int32_t, balltype) FIELD(int32_t, languageid)          \
        FIELD(int32_t, sublanguageid) FIELD(std::string, iconname) FIELD(int32_t, sortid) \
            FIELD(int32_t, unlocknum)

// After id come thirteen strings: notes, then twelve languages. With one kind throughout,
// exchanging two columns still reads without error but shows one language's text under another's
// name. The two lists below expand to this one, so any change here alters three row types, and the
// files behind them must be rebuilt together.
#define CONFIG_FIELDS_Language_languagetable(FIELD)                                               \
    FIELD(int32_t, id)                                                                            \
    FIELD(std::string, notes) FIELD(std::string, english) FIELD(std::string, spanish)             \
        FIELD(std::string, chinesesimplified) FIELD(std::string, chinesetraditional)              \
            FIELD(std::string, japanese) FIELD(std::string, french) FIELD(std::string, german)    \
                FIELD(std::string, italian) FIELD(std::string, dutch) FIELD(std::string, russian) \
                    FIELD(std::string, arabic) FIELD(std::string, korean)

// Forwards FIELD unchanged, so the row type stays distinct while its columns follow the shared
// list.
#define CONFIG_FIELDS_LanguageCn_languagetable(FIELD) CONFIG_FIELDS_Language_languagetable(FIELD)
// Must stay equal to the LanguageCn_languagetable list, because both tables read the same file; a
// column added to just one of them would misread it.
#define CONFIG_FIELDS_Language_cntable(FIELD) CONFIG_FIELDS_Language_languagetable(FIELD)

// typeid_ is the one name in these lists with the added underscore. Turning the name into text
// with the # operator gives "typeid_", so an expansion that writes column names has to strip the
// last character.
#define CONFIG_FIELDS_Language_logogramtable(FIELD)                                \
    FIELD(int32_t, id)                                                             \
    FIELD(std::string, notes) FIELD(int32_t, typeid_) FIELD(std::string, logogram) \
        FIELD(std::string, languageName) FIELD(std::string, logopath)

// Everything after note is an int32_t, so the order of the names is all that tells one amount from
// another.
#define CONFIG_FIELDS_Activity_reward(FIELD)                                                            \
    FIELD(int32_t, id)                                                                                  \
    FIELD(std::string, note) FIELD(int32_t, level) FIELD(int32_t, role_frag) FIELD(int32_t, level_frag) \
        FIELD(int32_t, health) FIELD(int32_t, shield) FIELD(int32_t, heart) FIELD(int32_t, new_role)

// The three ...Id fields are numbers, so the wording for a row has to be looked up elsewhere.
#define CONFIG_FIELDS_Error_errorTable(FIELD)                                                         \
    FIELD(int32_t, id)                                                                                \
    FIELD(std::string, notes) FIELD(int32_t, titleId) FIELD(int32_t, contentId) FIELD(int32_t, yesId) \
        FIELD(int32_t, count)

// Rows are keyed by the number id, not by code, so finding a country by its code means searching
// the rows or building a separate index.
#define CONFIG_FIELDS_CountryList_country(FIELD) \
    FIELD(int32_t, id) FIELD(std::string, note) FIELD(std::string, code)
// clang-format on
