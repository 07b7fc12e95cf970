// The set-up table and the footprint notation it is written in.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "obstacles/TileSetup.h"
#include "obstacles/TileSetupBlocks.h"
#include "tests/support/LogGate.h"

namespace {

using game::Footprint;
using game::TileSetup::Table;
using AnimType = game::TileTypes::AnimType;
using Op = Footprint::Operation;
using Danger = game::TileTypes::DangerType;
using SecondDanger = game::TileTypes::SecondDangerType;

// Marks hold their operand as a plain int32_t, whichever enum it came from, so the expected values
// below have to be cast before they compare.
constexpr int32_t D(Danger type) {
    return static_cast<int32_t>(type);
}

TEST(TileSetupTableTest, EveryKindButNullHasOneRowAndEveryFootprintReads) {
    test::OpenLog log;
    const Table& table = Table::Get();
    // Checked before the walk over the kinds, because SetupOf gives one setup per kind and could
    // not show that a kind was filed twice.
    EXPECT_TRUE(table.Doubled().empty());
    std::map<std::string, int> kindsByRecipe;
    for (int32_t kind = 0; kind < Table::kindCount; ++kind) {
        const auto* setup = table.SetupOf(static_cast<AnimType>(kind));
        // Null is the one kind in range without a setup. It leaves the loop here, as the code
        // below reads through the pointer.
        if (static_cast<AnimType>(kind) == AnimType::Null) {
            EXPECT_EQ(setup, nullptr);
            continue;
        }
        // An ASSERT, since the next line dereferences the setup; the streamed number tells which
        // kind lacks one.
        ASSERT_NE(setup, nullptr) << kind;
        ++kindsByRecipe[setup->recipe->name];
    }
    // kindCount is one past the last kind, so the lookup has to answer nullptr there and not read
    // beyond its table.
    EXPECT_EQ(table.SetupOf(static_cast<AnimType>(Table::kindCount)), nullptr);
    // Counts of the design's table, which catch a kind filed under the wrong
    // recipe.
    EXPECT_EQ(kindsByRecipe["pooled clip"] + kindsByRecipe["pooled clip, footprint by tile"], 712);
    // These 37 are part of the 712 above, which leaves 675 for the plain recipe. Looking up a name
    // no kind used yields 0, so a renamed recipe fails here too.
    EXPECT_EQ(kindsByRecipe["pooled clip, footprint by tile"], 37);
    EXPECT_EQ(kindsByRecipe["error"], 33);
    EXPECT_EQ(kindsByRecipe["registration only"], 6);
    EXPECT_EQ(kindsByRecipe["posed addition"], 17);
    EXPECT_EQ(kindsByRecipe["block row"], 13);
    EXPECT_EQ(kindsByRecipe["snaker"], 8);
    // Nothing logged: every footprint of the table read.
    EXPECT_EQ(log.Errors(), 0) << log.LastText();
}

TEST(TileSetupTableTest, FootprintsKeepTheirKindAndOrder) {
    const Table& table = Table::Get();
    const auto* door = table.SetupOf(AnimType::Enemy_847_Level71_damen_up);
    ASSERT_NE(door, nullptr);
    const int32_t light = D(Danger::EnemyLv32LightLeft);
    // The vectors compare element by element, so the order counts as well as the content: the two
    // outer Danger marks come first, then the two inner light marks.
    EXPECT_EQ(door->footprint.marks(), (std::vector<Footprint::Mark>{{0, -2, Op::Danger, D(Danger::Danger)},
                                                                     {0, 2, Op::Danger, D(Danger::Danger)},
                                                                     {0, -1, Op::Danger, light},
                                                                     {0, 1, Op::Danger, light}}));
    const auto* snaker = table.SetupOf(AnimType::EnemySnakerWallRight);
    ASSERT_NE(snaker, nullptr);
    EXPECT_TRUE(snaker->needsPoolEntry);
    // The door differs from the snaker here: its set-up goes on, footprint included, when the
    // addition has no pool entry.
    EXPECT_FALSE(table.SetupOf(AnimType::EnemyLv26Door)->needsPoolEntry);
    EXPECT_EQ(table.SetupOf(AnimType::Enemy_794_Level67_dikuai_4)->footprint.marks().size(), 11u);
}

TEST(TileSetupTableTest, FootprintNotation) {
    struct Case {
        const char* text;
        std::vector<Footprint::Mark> marks;
    };
    // Cells listed before one type share it, so the TallTree text yields two marks. A semicolon
    // starts a new group with its own type. "fall" takes no type and stores 0, "second" looks its
    // word up in SecondDangerType, and an empty text is valid and marks nothing.
    const Case good[] = {
        {"", {}},
        {"[0,0] Null", {{0, 0, Op::Danger, D(Danger::Null)}}},
        {"[-4,+1] [+3,-2] TallTree",
         {{-4, 1, Op::Danger, D(Danger::TallTree)}, {3, -2, Op::Danger, D(Danger::TallTree)}}},
        {"fall [0,-1] [+4,+2]", {{0, -1, Op::Fall, 0}, {4, 2, Op::Fall, 0}}},
        {"second [0,1] RollOnDeath",
         {{0, 1, Op::SecondDanger, static_cast<int32_t>(SecondDanger::RollOnDeath)}}},
        {"[0,+1] Danger; [0,-1] Enemy_972_Level81",
         {{0, 1, Op::Danger, D(Danger::Danger)}, {0, -1, Op::Danger, D(Danger::Enemy_972_Level81)}}},
    };
    for (const Case& c : good) {
        std::string error;
        const auto footprint = Footprint::Parse(c.text, error);
        // Stops the test on a failed parse, because the footprint is dereferenced on the next
        // line.
        ASSERT_TRUE(footprint) << c.text << ": " << error;
        EXPECT_EQ(footprint->marks(), c.marks) << c.text;
    }
    // Among these, RollOnDeath without "second" and Danger after it show that the two enums do not
    // stand in for each other, and "danger" shows that names are case-sensitive. The last text has
    // an empty group and then a cell without a type.
    const char* bad[] = {"Danger",
                         "[0,1]",
                         "[0,1] NoSuchType",
                         "[0;1] Danger",
                         "[0,x] Danger",
                         "fall",
                         "second [0,1] Danger",
                         "[0,1] RollOnDeath",
                         "[0,1] danger",
                         "[0,1] Danger; ; [1,0]"};
    for (const char* text : bad) {
        // Declared inside the loop, so a message left by one text cannot satisfy the check for the
        // next.
        std::string error;
        EXPECT_FALSE(Footprint::Parse(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(TileSetupTableTest, AFootprintThatDoesNotReadIsLoggedAndMarksNothing) {
    test::OpenLog log;
    // Where Parse hands the error back to its caller, FootprintOf logs it and returns an empty
    // footprint, so one misspelt row costs its own marks and nothing else.
    EXPECT_TRUE(game::TileSetup::FootprintOf("[0,1] Dangr", "a test row").empty());
    EXPECT_EQ(log.Errors("TILE: ERROR: The footprint \"[0,1] Dangr\" of a test row does not read"), 1);
}

}  // namespace
