/*
 * Builds whole segments from layouts written as text and checks the tiles that come out.
 * StartWorld writes the layouts to the temporary resources folder and has LevelLoader read and
 * parse them; CreateSegment then takes the loader's choice, fills a grid with roots from the pool,
 * hangs the tiles under worldParent and reports to SegmentTracker. Loader, tracker, board, pools
 * and random sources are static, so a test that compares builds must seed and reset what they
 * depend on before each one. Segment 0 starts a new run, and later numbers go on with it.
 */
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "BuildSettings.h"
#include "level/LevelDesigner.h"
#include "level/LevelLoader.h"
#include "level/SegmentTracker.h"
#include "level_builder/Install.h"
#include "numeric/Randomizer.h"
#include "persistence/SystemSafety.h"
#include "tests/level_builder/BuilderFixture.h"
#include "tests/numeric/ScriptedRandom.h"
#include "tests/support/Hooks.h"
#include "track/SmartBoard.h"

namespace {

using builder_test::BuilderFixture;
using engine::Ref;
using game::LevelConstructor;
using game::LevelLoader;
using game::MaterialName;
using game::PrefabID;
using game::PrefabName;
using game::PrefabType;
using game::SegmentTracker;
using game::SmartBoard;
using game::Tile;
using game::MathUtils::IntTrio;

constexpr int kWorld = 12;

// A layout of one bucket per list of rows (top of the file first, five
// values to a row).
std::string Layout(const std::vector<std::vector<std::string>>& buckets) {
    std::string text = "[header]\nwidth=5\nheight=4\n\n[tilesets]\n\n";
    for (size_t b = 0; b < buckets.size(); ++b) {
        if (b) text += "\n";
        text += "[layer]\ntype=" + std::to_string(b) + "\ndata=\n";
        for (const std::string& row : buckets[b]) text += row + ",\n";
    }
    return text;
}

class CreateSegmentTest : public BuilderFixture {
protected:
    test::HookReset hookReset;
    // The fixture's SetUp runs first because it chooses world 1 and a pool of 8 roots, both
    // replaced here; 160 roots are enough for 32 full rows of five.
    void SetUp() override {
        BuilderFixture::SetUp();
        game::shared::GameManager::SetWorldNum(kWorld);
        game::shared::GameManager::WorldSmallNum = -1;
        LevelLoader::Clear();
        game::LevelDesigner::InitWorldRhythms();
        game::LevelDesigner::Reset();
        game::Randomizer::SeedRandom(35);
        PoolRoots(160);
        // The ball far behind the start: resetting the board shows no row,
        // so it holds only the segments a test adds.
        game::shared::Ball::TilePosition.y = -game::BufferManager::RowsToBufferAhead - 1;
    }
    // The board lets go of its tiles before the world object is destroyed, and the object is
    // destroyed before the fixture's TearDown clears the worldParent handle that leads to it.
    void TearDown() override {
        SmartBoard::TileBoard = SmartBoard();
        if (LevelConstructor::worldParent) engine::Destroy(LevelConstructor::worldParent->gameObject());
        LevelConstructor::currentSegment = game::SegmentGrid();
        LevelLoader::Clear();
        game::LevelDesigner::DropTables();
        SegmentTracker::Reset();
        BuilderFixture::TearDown();
    }

    // The world's layouts read and parsed as at a level start.
    void StartWorld(const std::vector<std::string>& levelRows,
                    const std::vector<std::string>& endRows = {"1,1,1,1,1"}) {
        // The level file is written encrypted with the build's key, while the End file below is
        // plain text; both go through the same loader calls.
        Put("Buckets/Level" + std::to_string(kWorld) + ".txt",
            game::SystemSafety::StringEncryptByDES(Layout({levelRows}), game::BuildSettings::DES_KEY,
                                                   game::BuildSettings::DES_IV));
        Put("Buckets/End" + std::to_string(kWorld) + ".txt", Layout({endRows}));
        // Read first, then parse, then Reset, so that the loader starts over with the new layouts.
        // ASSERT macros return from the function they stand in, which is why this helper is void.
        ASSERT_TRUE(LevelLoader::ReadLevelBuckets(false, 0));
        ASSERT_TRUE(LevelLoader::LoadLevelBuckets(false, 0));
        LevelLoader::Reset();
    }

    // A reference into the live tables, so a test can change the theme in place; it has to do so
    // before CreateSegment reads it, and TearDown drops the tables with the change.
    static game::LevelDesigner::Theme& GeneratingTheme() {
        auto& theme = game::LevelDesigner::CurrentWorldTheme();
        return theme.themes[static_cast<size_t>(theme.themeIndexGenerating)];
    }
    static Ref<Tile> At(const game::SegmentData& data, int row, int column) {
        return data.Segment.At(row, column).As<Tile>();
    }
    // A picture of the segment's ground shapes: the template's name, "." for
    // an empty cell, row 0 last.
    static std::vector<std::string> Shapes(const game::SegmentData& data) {
        // The far row comes first, so a picture reads like the layout text. A TileL with rotation
        // 3 is written TileL3, and an empty cell has no number.
        std::vector<std::string> rows;
        for (int row = data.TilesHigh - 1; row >= 0; --row) {
            std::string line;
            for (int column = 0; column < data.TilesWide; ++column) {
                const auto tile = At(data, row, column);
                if (column) line += ' ';
                line += tile ? game::EnumUtils::ToString(tile->PrefabID.prefabName, false) +
                                   std::to_string(static_cast<int>(tile->geoRotations()))
                             : ".";
            }
            rows.push_back(line);
        }
        return rows;
    }
};

TEST_F(CreateSegmentTest, TheLayoutsLastRowIsRowZeroAndTheTilesArePlacedAndReported) {
    StartWorld({"1,0,0,0,0", "0,1,0,0,0", "0,0,1,0,0", "0,0,0,1,1090"});
    const auto data = LevelConstructor::CreateSegment(0, 0);
    EXPECT_EQ(data.Number, 0);
    EXPECT_EQ(data.TilesHigh, 4);
    EXPECT_EQ(data.TilesWide, 5);
    EXPECT_EQ(data.EndPosition, 4.0f);
    // Row 0 is the near end: the layout's last line. 1090 makes no tile.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(static_cast<bool>(At(data, row, column)), column == 3 - row) << row << ", " << column;
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, UnknownLine(1090)), 1);

    const auto second = LevelConstructor::CreateSegment(1, 4);
    EXPECT_EQ(second.EndPosition, 8.0f);
    const auto tile = At(second, 1, 2);
    EXPECT_EQ(tile->Index, IntTrio(1, 1, 2));
    // The start 4, the tile's row 1 and half a tile: the centre lies at 5.5.
    EXPECT_EQ(tile->GetPosition().y, 4 + 1 + 0.5f);
    EXPECT_EQ(tile->transform()->parent(), LevelConstructor::worldParent);
    // Neighbours touch this tile only at its corners, which do not count, so it takes the isolated
    // shape.
    EXPECT_EQ(tile->PrefabID, PrefabID(PrefabType::Ground, PrefabName::TileO));
    EXPECT_TRUE(tile->IsIsolated);

    // The tracker holds both segments, from the loader's choice.
    EXPECT_EQ(SegmentTracker::LatestSegmentID.Number, 1);
    EXPECT_EQ(SegmentTracker::LatestSegmentID.Type, game::SegmentType::Level);
    EXPECT_EQ(SegmentTracker::LatestSegmentID.TotalRows, 4);
    EXPECT_EQ(SegmentTracker::LatestSegmentID.Difficulty, LevelLoader::ChosenDifficulty);
    EXPECT_EQ(SegmentTracker::GetSegmentOffset(1), 4.0f);
    // The builder hands its grid over.
    EXPECT_EQ(LevelConstructor::currentSegment.Rows(), 0);
}

TEST_F(CreateSegmentTest, ShapesStopAtTheSegmentsEnds) {
    StartWorld({"0,1,1,1,0", "1,1,1,1,1", "1,1,1,1,1", "0,1,1,1,0"});
    const auto first = LevelConstructor::CreateSegment(0, 0);
    const auto second = LevelConstructor::CreateSegment(1, 4);
    // The number after the name is the rotation. TileL is an outer corner, TileT an edge and
    // TileX0 a tile with all eight neighbours; TileX10 to TileX13 each lack one diagonal
    // neighbour, as at row 2, column 1, where the cell at row 3, column 0 is empty.
    const std::vector<std::string> expected = {
        ". TileL3 TileT0 TileL0 .",
        "TileL3 TileX13 TileX0 TileX10 TileL0",
        "TileL2 TileX12 TileX0 TileX11 TileL1",
        ". TileL2 TileT2 TileL1 .",
    };
    // Both segments are shaped alike: neither looks at the other's rows.
    EXPECT_EQ(Shapes(first), expected);
    EXPECT_EQ(Shapes(second), expected);
}

TEST_F(CreateSegmentTest, PostPassesRunOverTheBuiltSegment) {
    // A mover (61) in a block, risers (21) in a square, a jump (2) beside.
    GeneratingTheme().GeneratePyramids = true;
    // The first string is row 2: the mover stands at row 1, column 3, and the risers fill rows 1
    // and 2 of columns 0 and 1.
    StartWorld({"21,21,0,1,1", "21,21,0,61,1", "0,0,0,1,2"});
    const auto data = LevelConstructor::CreateSegment(0, 0);
    for (const auto& [row, column] :
         std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {1, 4}, {2, 3}, {2, 4}}) {
        const auto tile = At(data, row, column);
        EXPECT_TRUE(tile->IsMover) << row << ", " << column;
        EXPECT_EQ(tile->MaterialName, MaterialName::Mover);
    }
    // The jump lies next to mover tiles as well, yet it is left out of the block.
    EXPECT_FALSE(At(data, 0, 4)->IsMover);
    // With GeneratePyramids on, the riser square becomes a pyramid: its near left tile carries
    // PyramidMid and the tile diagonally opposite turns dangerous.
    EXPECT_EQ(At(data, 1, 0)->AdditionPrefabID.prefabName, PrefabName::PyramidMid);
    EXPECT_EQ(At(data, 2, 1)->dangerType, Tile::DangerType::Danger);
}

TEST_F(CreateSegmentTest, ARunsFirstSegmentStartsANewWorldObject) {
    StartWorld({"1,1,1,1,1"});
    const Ref<engine::Transform> fixtureWorld = LevelConstructor::worldParent;
    // Number 0 marks a new run: the current world object is renamed and a fresh one takes its
    // name. The old handle is kept above to follow what happens to the object.
    LevelConstructor::CreateSegment(0, 0);
    EXPECT_EQ(fixtureWorld->gameObject()->name, "_WorldOLD");
    const Ref<engine::Transform> firstRun = LevelConstructor::worldParent;
    EXPECT_EQ(firstRun->gameObject()->name, "_World");
    // The old object held no tile: it goes at the next build.
    LevelConstructor::CreateSegment(1, 1);
    EXPECT_FALSE(fixtureWorld);
    EXPECT_EQ(SegmentTracker::LatestSegmentID.Number, 1);

    // The next run: the tracker starts again, the last run's object keeps its
    // tiles (under its new name) until the pools take them back.
    LevelConstructor::CreateSegment(0, 0);
    EXPECT_EQ(firstRun->gameObject()->name, "_WorldOLD");
    EXPECT_NE(LevelConstructor::worldParent, firstRun);
    EXPECT_EQ(SegmentTracker::GetSegmentOffset(0), 0.0f);
    EXPECT_EQ(SegmentTracker::LatestSegmentID.Number, 0);
    ASSERT_TRUE(firstRun);
    EXPECT_GT(firstRun->childCount(), 0);

    // Taking the tiles back empties the old object, and the next build then destroys it; a Ref to
    // a destroyed object tests false.
    game::BufferManager::Reclaim(true);
    LevelConstructor::CreateSegment(1, 1);
    EXPECT_FALSE(firstRun);
}

TEST_F(CreateSegmentTest, AWorldBuildsTheSameTrackOnEveryRun) {
    GeneratingTheme().GenerateAltGround = true;
    // Six rows that are built as two layouts of three. The upper three hold 4 + 2 + 5 ground tiles
    // that get turned, with 182 counted as ground, and the lower three 4 + 4 + 5, with the jump
    // (2) left out.
    StartWorld({"1,1,3,1,1", "1,0,3,0,1", "1,1,1,1,182", "2,1,1,1,1", "1,1,0,1,1", "1,1,1,1,1"});
    // Seeds the run's source and resets the loader, since the track depends on both. The pool is
    // renewed for each segment, and the shapes are read before the next renewal.
    const auto build = [this](int seed) {
        game::Randomizer::SeedRandom(seed);
        LevelLoader::Reset();
        std::vector<std::string> track;
        for (int segment = 0; segment < 6; ++segment) {
            PoolRoots(40);
            const auto data = LevelConstructor::CreateSegment(segment, static_cast<float>(segment * 3));
            for (const std::string& row : Shapes(data)) track.push_back(row);
        }
        return track;
    };
    const auto first = build(35);
    EXPECT_EQ(build(35), first);
    EXPECT_NE(build(36), first);
    // The fragile pair keeps its shape; every other ground is turned at
    // random.
    int turned = 0;
    for (const std::string& row : first) {
        std::istringstream cells(row);
        for (std::string cell; cells >> cell;) {
            if (cell.rfind("TileOD", 0) == 0)
                ++turned;
            else
                EXPECT_TRUE(cell == "." || cell == "Normal0" || cell == "TileD0" || cell == "TileD2") << cell;
        }
    }
    // Three segments of each layout, of 11 and 13 turned tiles.
    EXPECT_EQ(turned, 3 * 11 + 3 * 13);

    // Those turns are the build's only draws from the run's source.
    numeric_test::ScriptedSource source;
    // The number of draws does not depend on the values drawn, so a scripted source counts the
    // same 72. It has to be taken out again before it goes out of scope, because the randomizer is
    // given only its address.
    game::Randomizer::SetSource(&source);
    build(35);
    game::Randomizer::SetSource(nullptr);
    EXPECT_EQ(source.draws, turned);
}

TEST_F(CreateSegmentTest, RandomVariantsAndCrownSlotsRepeatOnceTheirSourcesAreSeeded) {
    // Crown slots (261) while the world places crowns at random, and random
    // variants (998) of an obstacle.
    world = kRandomCrownWorld;
    // The crown rule comes from the fixture's world 2, while the layout belongs to world 12. Of
    // its 15 cells, seven are 998, five are 261 and three are plain ground.
    StartWorld({"261,998,1,998,261", "998,261,998,261,998", "1,998,261,998,1"});
    const auto build = [this](int seed) {
        game::Randomizer::SeedRandom(seed);
        // What a run start does: full bags and a reshuffled crown pool. The
        // pool is shuffled from its last order, so each build starts it from
        // its first.
        game::RandomTile::SeedSource(seed);
        game::RandomTile::ResetCrownRandom();
        game::shared::GameManager::m_CrownRandom.Reset();
        ShuffleCrowns(seed);
        LevelLoader::Reset();
        std::string drawn;
        for (int segment = 0; segment < 4; ++segment) {
            PoolRoots(20);
            const auto data = LevelConstructor::CreateSegment(segment, static_cast<float>(segment * 3));
            for (int row = 0; row < data.TilesHigh; ++row)
                for (int column = 0; column < data.TilesWide; ++column) {
                    const auto tile = At(data, row, column);
                    if (!tile) continue;
                    drawn += tile->TypeVal == 998 ? game::EnumUtils::ToString(tile->dangerType, false)
                                                  : std::to_string(tile->CrownIndex);
                    drawn += ' ';
                }
        }
        return drawn;
    };
    const std::string first = build(5);
    EXPECT_EQ(build(5), first);
    EXPECT_NE(build(6), first);
}

TEST_F(CreateSegmentTest, TheBoardBuildsThroughTheInstalledBuilder) {
    StartWorld({"1,1,1,1,1", "1,1,1,1,1"});
    SmartBoard& board = SmartBoard::TileBoard;
    board.Reset();
    board.AddSegment();
    EXPECT_FALSE(board.Item(0, 0)) << "no builder installed: a segment of no rows";
    EXPECT_TRUE(log.Contains("SMBD: ERROR: No segment builder to build segment 0"));

    game::InstallLevelBuilder();
    board.Reset();
    board.AddSegment();
    board.AddSegment();
    EXPECT_EQ(board.Length, 4);
    // Board row 3 is row 1 of segment 1, since each segment has two rows; column 4 makes it the
    // far right corner, hence TileL.
    const auto tile = board.Item(3, 4).As<Tile>();
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->Index, IntTrio(1, 1, 4));
    EXPECT_EQ(tile->PrefabID.prefabName, PrefabName::TileL);
}

TEST_F(CreateSegmentTest, ReplacementTilesCopyTheBoardTile) {
    StartWorld({"7,7,1,1,1", "1,1,1,1,1"});
    game::InstallLevelBuilder();
    SmartBoard& board = SmartBoard::TileBoard;
    board.Reset();
    board.AddSegment();
    const auto old = board.Item(IntTrio(0, 1, 0)).As<Tile>();
    // Both flags are set by hand on the board tile, so that a copied flag can be told from a
    // default one. The rotation must differ from 0 for the same reason, as the copy is expected to
    // have 0.
    old->IsHidden = true;
    old->IsSecondFloor = true;
    ASSERT_EQ(old->MaterialName, MaterialName::Fragile);
    ASSERT_NE(old->geoRotations(), 0);

    // The first trio names the board tile to copy, the second becomes the copy's Index. Type,
    // shape, material and both flags come over; the rotation does not.
    const auto fake = LevelConstructor::CreateFakeTile(IntTrio(0, 1, 0), IntTrio(0, 0, 3));
    ASSERT_TRUE(fake);
    EXPECT_NE(fake, old);
    EXPECT_EQ(fake->TypeVal, old->TypeVal);
    EXPECT_EQ(fake->Index, IntTrio(0, 0, 3));
    EXPECT_EQ(fake->PrefabID, old->PrefabID);
    EXPECT_EQ(fake->MaterialName, MaterialName::Fragile);
    EXPECT_EQ(fake->geoRotations(), 0);
    EXPECT_TRUE(fake->IsHidden);
    EXPECT_TRUE(fake->IsSecondFloor);
    // The caller places it: the board is untouched.
    EXPECT_NE(board.Item(IntTrio(0, 0, 3)), fake);

    // Gives plain ground even though the original is fragile: value 1, TileX and the General
    // material, without the second-floor flag.
    const auto ground = LevelConstructor::CreateFakeGroundTile(IntTrio(0, 1, 0), IntTrio(0, 0, 4));
    EXPECT_EQ(ground->TypeVal, 1);
    EXPECT_EQ(ground->PrefabID, PrefabID(PrefabType::Ground, PrefabName::TileX));
    EXPECT_EQ(ground->MaterialName, MaterialName::General);
    EXPECT_FALSE(ground->IsSecondFloor);
    // The obstacles below the builder reach the same through its shared half.
    const auto shared =
        game::shared::LevelConstructor::CreateFakeGroundTile(IntTrio(0, 1, 0), IntTrio(0, 0, 4));
    ASSERT_TRUE(shared.As<Tile>());
    EXPECT_EQ(shared.As<Tile>()->PrefabID, PrefabID(PrefabType::Ground, PrefabName::TileX));

    // Row 5 is past the segment's two rows and segment 7 is not on the board: both calls give an
    // empty Ref and log one error each.
    EXPECT_FALSE(LevelConstructor::CreateFakeTile(IntTrio(0, 5, 0), IntTrio(0, 0, 3)));
    EXPECT_FALSE(LevelConstructor::CreateFakeGroundTile(IntTrio(7, 0, 0), IntTrio(0, 0, 3)));
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "LVCN: ERROR: CreateFakeTile found no tile at "), 1);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "LVCN: ERROR: CreateFakeGroundTile found no tile at "),
              1);
}

}  // namespace
