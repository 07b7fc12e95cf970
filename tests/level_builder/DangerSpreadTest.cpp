/*
 * Runs LevelConstructor::TrySpreadDangers over small hand-drawn segments and compares the marks it
 * leaves with a second picture. Start makes the grid from the picture, sets up the tiles behind
 * its letters and raises the segment's flag; after the pass, Marks turns the dangers back into
 * letters. The last string of a picture is row 0, and columns count from the left. The same steps
 * serve the checks of back indices, hit margins, beam lengths and error lines.
 */
#include <string>
#include <vector>

#include "tests/level_builder/GridFixture.h"

namespace {

using builder_test::GridFixture;
using game::Direction;
using game::LevelConstructor;
using game::Tile;
using Danger = Tile::DangerType;
using Spread = Tile::DangerSpreadType;

// Pictures of a segment's marks: '.' an empty cell, '-' a tile that is not
// dangerous, else the letter of its danger. In the pictures a test starts
// from, 'S' is a spreader, 'X' a tile made dangerous before, 'U' a turret
// and 'A' a tile whose addition is shifted.
char Letter(Danger danger) {
    switch (danger) {
        case Danger::Danger:
            return 'D';
        case Danger::Heat:
            return 'H';
        case Danger::Riser:
            return 'R';
        case Danger::FloaterAir:
            return 'F';
        case Danger::TallTree:
            return 'T';
        case Danger::Null:
            return 'N';
        case Danger::Crusher:
            return 'S';
        case Danger::Turret:
            return 'U';
        case Danger::EnemyTower:
            return 'X';
        // Shows up in a failed comparison instead of passing for one of the known letters.
        default:
            return '?';
    }
}

constexpr int kSpreaderTileVal = 500;

class DangerSpreadTest : public GridFixture {
protected:
    // The defaults give a spread of one tile without direction. With heat set, the cases below
    // expect H where the plain spread would leave D.
    struct Spreader {
        Spread type;
        int length = 1;
        Direction direction = Direction::Null;
        bool heat = false;
    };

    // The picture's tiles made and shaped; every 'S' spreads as told.
    void Start(const std::vector<std::string>& picture, const Spreader& spreader) {
        // A new grid for each call, so no mark from the case before survives; the letters are
        // applied once the tiles exist.
        Grid(picture);
        ForEachTile(picture, [&spreader](Tile& tile, char c) {
            switch (c) {
                case 'S':
                    tile.IsDangerous = true;
                    tile.dangerType = Danger::Crusher;
                    tile.IsDangerSpreader = true;
                    tile.dangerSpreadType = spreader.type;
                    tile.dangerSpreadLength = spreader.length;
                    tile.direction = spreader.direction;
                    tile.IsDangerHeatSpreader = spreader.heat;
                    tile.TypeVal = kSpreaderTileVal;
                    break;
                case 'X':
                    tile.IsDangerous = true;
                    tile.dangerType = Danger::EnemyTower;
                    break;
                case 'U':
                    // IsDangerous stays off, so a turret stops a beam but shows as '-' in the
                    // result.
                    tile.dangerType = Danger::Turret;
                    break;
                case 'A':
                    tile.AdditionOffset = 1;
                    break;
                default:
                    break;
            }
        });
        // TrySpreadDangers looks at nothing without this flag, so a test of the flag itself has to
        // clear it after Start.
        LevelConstructor::segmentHasDangerSpreaders = true;
    }

    static std::vector<std::string> Marks() {
        return Picture([](const Tile& tile) { return tile.IsDangerous ? Letter(tile.dangerType) : '-'; });
    }
};

TEST_F(DangerSpreadTest, EachSpreadTypeMarksItsShape) {
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        Spreader spreader;
        std::vector<std::string> expected;
    };
    // Several shapes change the spreader's own mark too: Triangle turns S into F with an R on
    // either side, and Roller to the right with S in column 2 marks columns 1, 2 and 4. Area
    // writes over an earlier danger (X becomes D), while OneSide leaves it. The rightward beam
    // writes over an X and the leftward one keeps it, and both go on beyond. Cube6 reaches two
    // rows back and marks neither of them when only one exists.
    const Case cases[] = {
        {"cross",
         {"#####", "#####", "##S##", "#####", "#####"},
         {Spread::Cross, 1, Direction::Null, true},
         {"-----", "--H--", "-HSH-", "--H--", "-----"}},
        {"area at the left edge, over dangers",
         {"###", "X##", "S##", "###", "###"},
         {Spread::Area, 1},
         {"---", "DD-", "SD-", "DD-", "---"}},
        {"area of two",
         {"#####", "#####", "##S##", "#####", "#####"},
         {Spread::Area, 2},
         {"DDDDD", "DDDDD", "DDSDD", "DDDDD", "DDDDD"}},
        {"corners",
         {"#####", "#####", "##S##", "#####", "#####"},
         {Spread::Corners, 1, Direction::Null, true},
         {"-----", "-H-H-", "--S--", "-H-H-", "-----"}},
        {"one side right, past an empty cell",
         {"#S.##", "#####"},
         {Spread::OneSide, 3, Direction::Right},
         {"-S.DD", "-----"}},
        {"one side left, free tiles only", {"X#S##"}, {Spread::OneSide, 5, Direction::Left}, {"XDS--"}},
        {"one side up: not a side", {"#S###"}, {Spread::OneSide, 2, Direction::Top}, {"-S---"}},
        {"beam right to a turret", {"#S#U#"}, {Spread::Connected, 1, Direction::Right, true}, {"-SH--"}},
        {"beam right over dangers to the edge",
         {"S.X#A"},
         {Spread::Connected, 1, Direction::Right},
         {"S.DD-"}},
        {"beam left passes dangers", {"#X#S#"}, {Spread::Connected, 1, Direction::Left, true}, {"HXHS-"}},
        {"offset pair leaning left", {"##SS."}, {Spread::Offset, 1, Direction::Left}, {"-DSN."}},
        {"offset pair leaning right", {".SS##"}, {Spread::Offset, 1, Direction::Right, true}, {".NSH-"}},
        {"offset facing up", {"##S##"}, {Spread::Offset, 1, Direction::Top}, {"--S--"}},
        {"top left right", {"#XS##"}, {Spread::TopLeftRight}, {"-XFT-"}},
        {"bottom left right", {"##S##"}, {Spread::BottomLeftRight}, {"-DDD-"}},
        {"triangle", {"##S##"}, {Spread::Triangle}, {"-RFR-"}},
        {"cube of six", {"##S##", "#####", "#####"}, {Spread::Cube6}, {"-RFR-", "--F--", "--R--"}},
        {"cube of six near the start", {"##S##", "#####"}, {Spread::Cube6}, {"-RFR-", "-----"}},
        {"cube of nine", {"#S###"}, {Spread::Cube9}, {"FTFT-"}},
        {"cube of nine at the edge", {"S####"}, {Spread::Cube9}, {"TFT--"}},
        {"cube of four", {"#####", "##S##", "#####"}, {Spread::Cube4}, {"-R---", "-RT--", "-----"}},
        {"cube of four in the last row", {"##S##", "#####"}, {Spread::Cube4}, {"-RT--", "-----"}},
        {"half round", {"##S##"}, {Spread::Halfround}, {"RTTTR"}},
        {"roller left", {"#S###"}, {Spread::Roller, 1, Direction::Left}, {"-RR--"}},
        {"roller right", {"##S##"}, {Spread::Roller, 1, Direction::Right}, {"-RR-R"}},
        {"no length", {"##S##"}, {Spread::Area, 0}, {"--S--"}},
    };
    for (const Case& c : cases) {
        Start(c.picture, c.spreader);
        LevelConstructor::TrySpreadDangers();
        EXPECT_EQ(Marks(), c.expected) << c.name;
    }
}

TEST_F(DangerSpreadTest, BackIndicesAndMargins) {
    // Back indices hold segment, row and column, so the number set here is the 6 expected in each
    // of them below.
    segmentNumber = 6;
    Start({"#####", "#####", "##S#."}, {Spread::OneSide, 1, Direction::Right});
    LevelConstructor::TrySpreadDangers();
    const auto marked = At(0, 3);
    ASSERT_TRUE(marked->mBackIndex);
    EXPECT_EQ(*marked->mBackIndex, game::MathUtils::IntTrio(6, 0, 2));
    // OneSide sets this margin on the marked tile, in contrast to the Area case below, which
    // leaves it unset.
    EXPECT_EQ(marked->hitMarginY, 0.125f);
    EXPECT_FALSE(marked->hitMarginX);
    EXPECT_FALSE(marked->CanHaveMiniPickup);

    Start({"#####", "##S##", "#####"}, {Spread::Area, 1});
    LevelConstructor::TrySpreadDangers();
    EXPECT_EQ(*At(2, 3)->mBackIndex, game::MathUtils::IntTrio(6, 1, 2));
    EXPECT_FALSE(At(2, 3)->hitMarginY);

    // The pair's safe half points back at itself; the marked cell at the
    // half beside it.
    Start({"##SS."}, {Spread::Offset, 1, Direction::Left});
    LevelConstructor::TrySpreadDangers();
    EXPECT_EQ(*At(0, 3)->mBackIndex, game::MathUtils::IntTrio(6, 0, 3));
    EXPECT_EQ(*At(0, 1)->mBackIndex, game::MathUtils::IntTrio(6, 0, 2));
    EXPECT_FALSE(At(0, 2)->mBackIndex);

    // The tile in column 2 lies between two spreaders and keeps the index of the one in column 1;
    // the other finds it dangerous already and leaves it.
    Start({"#S#S#"}, {Spread::TopLeftRight});
    LevelConstructor::TrySpreadDangers();
    EXPECT_EQ(*At(0, 2)->mBackIndex, game::MathUtils::IntTrio(6, 0, 1));
    EXPECT_FALSE(At(0, 1)->mBackIndex);
}

TEST_F(DangerSpreadTest, BeamLengthCountsToTheStopperOrIsAHundred) {
    struct Case {
        std::string row;
        Direction direction;
        float length;
    };
    // The length is the distance in columns: from S in column 1 to U in column 3 is 2, and empty
    // cells count as well. A tile with a shifted addition stops the beam like a turret. The result
    // is 100 when there is no stopper, and also when the direction is neither left nor right, even
    // with an A in the row.
    const Case cases[] = {
        {"#S#U#", Direction::Right, 2},   {"#S.#A", Direction::Right, 3},   {"U.#S#", Direction::Left, 3},
        {"#S###", Direction::Right, 100}, {"####S", Direction::Right, 100}, {"S####", Direction::Left, 100},
        {"A#S##", Direction::Top, 100},
    };
    for (const Case& c : cases) {
        Start({c.row}, {Spread::Connected, 1, c.direction});
        LevelConstructor::TrySpreadDangers();
        // One letter is one column, so the place of S in the string is the spreader's column.
        const auto spreader = At(0, static_cast<int>(c.row.find('S')));
        EXPECT_EQ(spreader->turret_laser_z_scale, c.length) << c.row;
    }
}

TEST_F(DangerSpreadTest, UnsetSpreadTypesAreLoggedAndSpreadNothing) {
    for (const Spread type : {Spread::BothSides, Spread::Null}) {
        // Cleared for each type, because the single error expected below is counted per pass.
        log.Clear();
        Start({"##S##"}, {type, 2});
        LevelConstructor::TrySpreadDangers();
        EXPECT_EQ(Marks(), std::vector<std::string>{"--S--"});
        EXPECT_EQ(log.Count(engine::LogSeverity::Error, "has not been set up to spread"), 1);
        EXPECT_TRUE(log.Contains(game::EnumUtils::ToString(type, false)));
    }
    log.Clear();
    // OneSide knows left and right only; Bottom gives an error of its own that names the spread
    // and the danger.
    Start({"##S##"}, {Spread::OneSide, 2, Direction::Bottom});
    LevelConstructor::TrySpreadDangers();
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "LVCN: ERROR: OneSide danger Crusher"), 1);

    // Without the segment's flag nothing is looked at.
    Start({"##S##"}, {Spread::Area, 1});
    LevelConstructor::segmentHasDangerSpreaders = false;
    LevelConstructor::TrySpreadDangers();
    EXPECT_EQ(Marks(), std::vector<std::string>{"--S--"});
}

}  // namespace
