// The shipped language tables against the text ids the game's code asks
// for. The lists below are kept by hand beside the callers: an id a screen,
// dialog, toast or the run HUD reads (by TextById, SetUILabelText,
// GetInfoByID and the screens' own Text helpers, ids built from a base
// included), with the number of arguments the caller fills in.

#include <set>
#include <string>
#include <string_view>

#include "BuildPaths.h"
#include "ConfigTableFixture.h"
#include "config/ConfigTables.h"

using namespace game;

namespace {

// Read from Language_languagetable, shown without arguments.
constexpr int kPlainTexts[] = {
    1,   4,   5,     6,     7,     15,    25,  27,  30,  35,  36,  46,  53,  58,  59,  76,  79,  84,  88,
    89,  90,  92,    95,    96,    104,   105, 106, 108, 109, 110, 112, 117, 118, 119, 120, 121, 122, 124,
    125, 126, 128,   129,   130,   131,   132, 133, 145, 149, 157, 162, 163, 164, 166, 171, 186, 187, 188,
    189, 191, 192,   193,   194,   195,   200, 201, 203, 204, 206, 207, 214, 215, 217, 219, 220, 223, 227,
    230, 231, 232,   233,   236,   237,   241, 258, 259, 260, 261, 262, 263, 264, 266, 270, 271, 272, 273,
    274, 275, 276,   277,   282,   283,   284, 285, 286, 288, 289, 293, 294, 296, 297, 298, 299, 300, 301,
    302, 303, 306,   307,   312,   313,   314, 315, 319, 324, 325, 326, 327, 328, 341, 342, 348, 353, 354,
    355, 356, 358,   359,   361,   363,   365, 367, 368, 369, 370, 372, 373, 374, 375, 376, 378, 379, 382,
    385, 389, 391,   396,   410,   413,   415, 416, 417, 431, 432, 433, 436, 437, 438, 442, 443, 445, 446,
    448, 450, 451,   452,   453,   458,   459, 460, 462, 463, 464, 465, 466, 467, 468, 469, 470, 471, 472,
    473, 474, 475,   476,   477,   478,   481, 483, 484, 485, 486, 489, 490, 491, 492, 493, 494, 495, 497,
    498, 499, 500,   501,   502,   503,   504, 506, 507, 508, 509, 510, 511, 512, 513, 520, 521, 522, 525,
    530, 531, 532,   534,   536,   538,   539, 540, 541, 542, 546, 548, 549, 556, 557, 558, 561, 562, 563,
    564, 566, 10001, 10002, 10003, 10094,
};

// Read from Language_languagetable and filled with arguments {0} to {n-1}.
constexpr struct {
    int id;
    int arguments;
} kFormattedTexts[] = {
    {11, 1},  {12, 1},  {19, 1},  {20, 1},  {100, 1}, {114, 1}, {146, 1}, {147, 1}, {161, 2},
    {205, 1}, {279, 1}, {280, 1}, {281, 1}, {310, 1}, {311, 1}, {330, 1}, {340, 1}, {357, 1},
    {360, 1}, {362, 1}, {390, 1}, {411, 3}, {412, 3}, {414, 1}, {418, 1}, {419, 1}, {430, 2},
    {434, 1}, {435, 1}, {439, 2}, {440, 1}, {441, 2}, {454, 2}, {479, 2}, {480, 1}, {505, 1},
    {533, 1}, {537, 1}, {543, 1}, {544, 1}, {545, 1}, {547, 1}, {550, 6}, {565, 1},
};

// Read from the Chinese-column table (GetCnInfoByID), without arguments.
constexpr int kChineseColumnTexts[] = {1, 2, 3, 12, 13};

// The numbers of the "{i}" placeholders of a text.
std::set<int> Placeholders(std::string_view text) {
    std::set<int> found;
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) break;
        const std::string_view inside = text.substr(open + 1, close - open - 1);
        if (!inside.empty() && inside.find_first_not_of("0123456789") == std::string_view::npos)
            found.insert(std::stoi(std::string(inside)));
    }
    return found;
}

std::set<int> FirstPlaceholders(int count) {
    std::set<int> numbers;
    for (int i = 0; i < count; ++i) numbers.insert(i);
    return numbers;
}

class LanguageTablesTest : public test::ConfigTableFixture {
protected:
    void SetUp() override {
        test::ConfigTableFixture::SetUp();
        // The game's own folders: resources/, then the build's generated content.
        engine::Resources::SetRoots({ROLLING_RESOURCES_DIR, CONFIG_GENERATED_RESOURCES});
        ForgetTables();
    }

    // The row's shown (simplified-Chinese) text and its English text are
    // there and carry exactly the placeholders the caller fills.
    template <class Model>
    static void ExpectText(const Model& table, int id, int arguments) {
        const auto* row = table.GetElementById(id);
        ASSERT_NE(row, nullptr) << "no row " << id;
        const std::string shown(row->chinesesimplified), english(row->english);
        EXPECT_FALSE(shown.empty()) << "text " << id;
        EXPECT_FALSE(english.empty()) << "text " << id;
        EXPECT_EQ(Placeholders(shown), FirstPlaceholders(arguments)) << "text " << id << ": " << shown;
        EXPECT_EQ(Placeholders(english), FirstPlaceholders(arguments)) << "text " << id << ": " << english;
    }
};

}  // namespace

TEST_F(LanguageTablesTest, EveryTextTheCodeAsksForHasItsRowWithTheArgumentsItFills) {
    Language_languagetableModel texts;
    for (const int id : kPlainTexts) ExpectText(texts, id, 0);
    for (const auto& text : kFormattedTexts) ExpectText(texts, text.id, text.arguments);
    LanguageCn_languagetableModel chinese;
    for (const int id : kChineseColumnTexts) ExpectText(chinese, id, 0);
}

TEST_F(LanguageTablesTest, EveryWorldCardNamesAText) {
    Language_languagetableModel texts;
    Levels_LevelAttributeModel cards;
    ASSERT_FALSE(cards.GetAllElements().empty());
    for (const auto& card : cards.GetAllElements()) {
        const auto* row = texts.GetElementById(card.LanguageID);
        ASSERT_NE(row, nullptr) << "world " << card.level << " names text " << card.LanguageID;
        EXPECT_FALSE(std::string(row->chinesesimplified).empty()) << "world " << card.level;
    }
}
