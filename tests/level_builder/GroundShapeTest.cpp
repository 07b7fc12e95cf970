/*
 * Checks how the builder picks a ground piece and its turns for one cell from the cells around it.
 * AreConnected judges one pair of tiles for one side, CalculateCurrentSides counts the empty sides
 * and corners around the working cell, and ChooseCurrentPrefabName gives the shape and rotation
 * that follow. The last two take no tile: they work on the builder's static grid, row and column.
 * A test therefore fills Grid first, then changes tiles through At, then sets Focus, and only then
 * calls them. Grid makes new tiles, so flags set before it would be lost.
 */
#include <functional>
#include <string>
#include <vector>

#include "framework/QvLog.h"
#include "tests/level_builder/GridFixture.h"

namespace {

using builder_test::GridFixture;
using game::Direction;
using game::LevelConstructor;
using game::PrefabName;
using game::Tile;
using Ground = Tile::GroundType;

class GroundShapeTest : public GridFixture {};

// Two plain grounds join, so in each other case the flags it sets are what decides the answer.
// Some cases set the flag on the query tile q and others on the neighbour a, because both tiles
// can break the join.
TEST_F(GroundShapeTest, ConnectionRule) {
    struct Case {
        const char* name;
        std::function<void(Tile& q, Tile& a)> shape;
        Direction side;
        bool connected;
    };
    // Sets the flag and the kind together. A tile that a case does not pass here keeps the
    // Standard ground it got from Make.
    const auto fragile = [](Tile& t, Ground ground) {
        t.IsFragile = true;
        t.groundType = ground;
    };
    // Some answers depend on the direction as well as on the flags. Two FragileRow tiles do not
    // join across rows, while a FragileColumn tile joins a Fragile0 tile above it although their
    // kinds differ. The second-floor flag breaks the join when the two tiles differ in it, not
    // when both have it.
    const Case cases[] = {
        {"plain grounds", [](Tile&, Tile&) {}, Direction::Top, true},
        {"isolated", [](Tile& q, Tile&) { q.IsIsolated = true; }, Direction::Top, false},
        {"ground hidden", [](Tile&, Tile& a) { a.IsGeoHidden = true; }, Direction::Top, false},
        {"airborne", [](Tile&, Tile& a) { a.IsAirbourne = true; }, Direction::Top, false},
        {"jump", [](Tile& q, Tile&) { q.IsJump = true; }, Direction::Top, false},
        {"moved", [](Tile&, Tile& a) { a.IsMoved = true; }, Direction::Top, false},
        {"one on the second floor", [](Tile&, Tile& a) { a.IsSecondFloor = true; }, Direction::Top, false},
        {"both on the second floor", [](Tile& q, Tile& a) { q.IsSecondFloor = a.IsSecondFloor = true; },
         Direction::Top, true},
        {"switcher", [](Tile&, Tile& a) { a.dangerType = Tile::DangerType::Switcher; }, Direction::Top,
         false},
        {"fragile beside plain", [&](Tile& q, Tile&) { fragile(q, Ground::Fragile0); }, Direction::Top,
         false},
        {"same fragile",
         [&](Tile& q, Tile& a) { fragile(q, Ground::Fragile1), fragile(a, Ground::Fragile1); },
         Direction::Top, true},
        {"different fragile",
         [&](Tile& q, Tile& a) { fragile(q, Ground::Fragile0), fragile(a, Ground::Fragile1); },
         Direction::Top, false},
        {"checker",
         [&](Tile& q, Tile& a) { fragile(q, Ground::FragileChecker), fragile(a, Ground::FragileChecker); },
         Direction::Top, false},
        {"fragile row across rows",
         [&](Tile& q, Tile& a) { fragile(q, Ground::FragileRow), fragile(a, Ground::FragileRow); },
         Direction::Top, false},
        {"fragile column along a column",
         [&](Tile& q, Tile& a) { fragile(q, Ground::FragileColumn), fragile(a, Ground::Fragile0); },
         Direction::Top, true},
        {"slider above a slider", [](Tile& q, Tile& a) { q.IsSlider = a.IsSlider = true; }, Direction::Top,
         false},
        {"slider on plain", [](Tile& q, Tile&) { q.IsSlider = true; }, Direction::Top, false},
        {"plain on slider", [](Tile&, Tile& a) { a.IsSlider = true; }, Direction::Top, false},
        {"own top edge", [](Tile& q, Tile&) { q.HasEdge = q.HasTopEdge = true; }, Direction::Top, false},
        {"neighbour's bottom edge", [](Tile&, Tile& a) { a.HasEdge = a.HasBottomEdge = true; },
         Direction::Top, false},
        {"an edge on another side", [](Tile& q, Tile&) { q.HasEdge = q.HasLeftEdge = true; }, Direction::Top,
         true},
        {"corners pass edges",
         [](Tile& q, Tile& a) {
             // Toward Top, the query's top edge alone or the neighbour's bottom edge alone breaks
             // the join, as two earlier cases show. Asked as TopRight, the same edges change
             // nothing.
             q.HasEdge = q.HasTopEdge = q.HasRightEdge = a.HasEdge = a.HasBottomEdge = true;
         },
         Direction::TopRight, true},
    };
    for (const Case& c : cases) {
        // The neighbour lies above the query tile.
        auto q = Make(0, 1);
        // The neighbour stays at (1, 1), straight above, even for the TopRight case. There the
        // side passed to AreConnected is what makes it a corner question.
        auto a = Make(1, 1);
        c.shape(*q, *a);
        EXPECT_EQ(LevelConstructor::AreConnected(q.get(), a.get(), c.side), c.connected) << c.name;
    }
    auto tile = Make(0, 0);
    // A null on either end of the pair counts as not connected, so an empty cell needs no check
    // before the call.
    EXPECT_FALSE(LevelConstructor::AreConnected(tile.get(), nullptr, Direction::Top));
    EXPECT_FALSE(LevelConstructor::AreConnected(nullptr, tile.get(), Direction::Top));

    // Side by side in one row.
    auto left = Make(0, 0);
    auto right = Make(0, 1);
    left->IsSlider = right->IsSlider = true;
    // The same pair of flags keeps two sliders apart in the table, where one lies above the other;
    // within a row they join.
    EXPECT_TRUE(LevelConstructor::AreConnected(left.get(), right.get(), Direction::Right));
    // The two tiles are used again, so the slider flags are cleared to leave the fragile kinds as
    // the deciding difference.
    left->IsSlider = right->IsSlider = false;
    left->IsFragile = right->IsFragile = true;
    left->groundType = Ground::FragileRow;
    right->groundType = Ground::Fragile2;
    // Fragile2 is another kind than FragileRow, yet the two join because the row kind runs along
    // the side asked about.
    EXPECT_TRUE(LevelConstructor::AreConnected(left.get(), right.get(), Direction::Right));
    left->groundType = Ground::FragileColumn;
    // Only the left tile's kind has changed: a column kind does not join sideways.
    EXPECT_FALSE(LevelConstructor::AreConnected(left.get(), right.get(), Direction::Right));
}

TEST_F(GroundShapeTest, ShapeAndTurnsFromTheNeighbours) {
    struct Case {
        std::vector<std::string> picture;
        int row, column;
        // The turns start from different sides for different shapes. TileT counts clockwise to its
        // empty side (Top 0, Right 1, Bottom 2, Left 3), TileD to its one connected side in the
        // same order, and TileX1 to its empty corner, starting with TopRight as 0.
        PrefabName shape;
        int rotations;
    };
    // The cell asked about is at (row, column); row 0 is the last line.
    const Case cases[] = {
        {{"...", ".#.", "..."}, 1, 1, PrefabName::TileO, 0},
        {{"###", "###", "###"}, 1, 1, PrefabName::TileX, 0},
        {{"##.", "###", "###"}, 1, 1, PrefabName::TileX1, 0},
        {{"###", "###", "##."}, 1, 1, PrefabName::TileX1, 1},
        {{"###", "###", ".##"}, 1, 1, PrefabName::TileX1, 2},
        {{".##", "###", "###"}, 1, 1, PrefabName::TileX1, 3},
        {{"##.", "###", "##."}, 1, 1, PrefabName::TileX2a, 0},
        {{"###", "###", "..."}, 1, 1, PrefabName::TileT, 2},
        {{"##.", "###", ".##"}, 1, 1, PrefabName::TileX2b, 0},
        {{".##", "###", "##."}, 1, 1, PrefabName::TileX2b, 1},
        // Top empty: the empty corners beside it do not count.
        {{"#.#", "###", "###"}, 1, 1, PrefabName::TileT, 0},
        {{".#.", "###", ".#."}, 1, 1, PrefabName::TileX4, 0},
        {{".#.", "###", ".##"}, 1, 1, PrefabName::TileX3, 1},
        // Left empty: turns 3; an empty far corner makes T1a above, T1b below.
        {{"##", "##", "##"}, 1, 0, PrefabName::TileT, 3},
        {{"#.", "##", "##"}, 1, 0, PrefabName::TileT1a, 3},
        {{"##", "##", "#."}, 1, 0, PrefabName::TileT1b, 3},
        {{"#.", "##", "#."}, 1, 0, PrefabName::TileT2, 3},
        // Right empty: the far corners are to the left; T1b when the empty
        // corner is TopLeft ((3 - 1) mod 4 = 2).
        {{".#", "##", "##"}, 1, 1, PrefabName::TileT1b, 1},
        {{"##", "##", ".#"}, 1, 1, PrefabName::TileT1a, 1},
        // Two adjacent sides empty, by the two connected ones: Top and Right
        // 2, Right and Bottom 3, Bottom and Left 0, Left and Top 1.
        {{"##", "##"}, 0, 0, PrefabName::TileL, 2},
        {{"##", "##"}, 1, 0, PrefabName::TileL, 3},
        {{"##", "##"}, 1, 1, PrefabName::TileL, 0},
        {{"##", "##"}, 0, 1, PrefabName::TileL, 1},
        {{"#.", "##"}, 0, 0, PrefabName::TileL1, 2},
        {{"##", ".#"}, 1, 1, PrefabName::TileL1, 0},
        {{"#", "#", "#"}, 1, 0, PrefabName::TileI, 1},
        {{"###"}, 0, 1, PrefabName::TileI, 0},
        {{"#", "#"}, 0, 0, PrefabName::TileD, 0},
        {{"#", "#"}, 1, 0, PrefabName::TileD, 2},
        {{"##"}, 0, 0, PrefabName::TileD, 1},
        {{"##"}, 0, 1, PrefabName::TileD, 3},
        // A five-wide band: the edge columns are T, the inner ones X.
        {{"#####", "#####", "#####"}, 1, 0, PrefabName::TileT, 3},
        {{"#####", "#####", "#####"}, 1, 4, PrefabName::TileT, 1},
        {{"#####", "#####", "#####"}, 1, 2, PrefabName::TileX, 0},
    };
    for (const Case& c : cases) {
        Grid(c.picture);
        Focus(c.row, c.column);
        // Starts outside the expected range of 0 to 3, so a call that leaves the rotation
        // unwritten fails in every case.
        float rotations = -1;
        const PrefabName shape = LevelConstructor::ChooseCurrentPrefabName(rotations);
        std::string picture;
        // The cases have no names, so the rows joined with slashes, such as "##/.#/", identify the
        // failing one.
        for (const auto& line : c.picture) picture += line + "/";
        EXPECT_EQ(shape, c.shape) << picture << " got " << game::EnumUtils::ToString(shape, false);
        EXPECT_EQ(rotations, static_cast<float>(c.rotations)) << picture;
        // Choosing the shape also writes to the tile: IsIsolated must be set for TileO and stay
        // unset for every other shape.
        EXPECT_EQ(At(c.row, c.column)->IsIsolated, c.shape == PrefabName::TileO) << picture;
    }
}

TEST_F(GroundShapeTest, CornerCorrectionCountsOnlyCornersBetweenConnectedSides) {
    // From (1, 0) only Right is filled. Top and Bottom are empty cells and Left lies outside the
    // grid, which makes 3 empty sides. Every corner then touches an empty side, so none is
    // counted, although the cells at TopRight and BottomRight are empty too.
    Grid({"..#", "##.", "..#"});
    Focus(1, 0);
    int sides = 0, corners = 0;
    LevelConstructor::CalculateCurrentSides(sides, corners);
    EXPECT_EQ(sides, 3);
    EXPECT_EQ(corners, 0);
    // The corners beside empty sides are counted as connected.
    EXPECT_TRUE(LevelConstructor::currentSides[static_cast<size_t>(Direction::TopRight)]);
    EXPECT_TRUE(LevelConstructor::currentSides[static_cast<size_t>(Direction::TopLeft)]);
    EXPECT_FALSE(LevelConstructor::currentSides[static_cast<size_t>(Direction::Top)]);
    EXPECT_TRUE(LevelConstructor::currentSides[static_cast<size_t>(Direction::Right)]);

    // With no empty side the corners count as they are.
    Grid({".#.", "###", ".#."});
    Focus(1, 1);
    LevelConstructor::CalculateCurrentSides(sides, corners);
    EXPECT_EQ(sides, 0);
    // All four sides are connected here, so each of the four empty corners lies between two
    // connected sides and counts.
    EXPECT_EQ(corners, 4);
}

TEST_F(GroundShapeTest, EdgesAndUnconnectedNeighboursShapeAsEmpty) {
    // A top edge makes the ground above count as empty.
    Grid({"###", "###", "###"});
    // HasEdge goes with the flag for the side, as in the edge cases of the connection rule.
    At(1, 1)->HasEdge = At(1, 1)->HasTopEdge = true;
    Focus(1, 1);
    float rotations = 0;
    // The grid is full, yet the result is the one for an empty Top: a TileT with 0 turns.
    EXPECT_EQ(LevelConstructor::ChooseCurrentPrefabName(rotations), PrefabName::TileT);
    EXPECT_EQ(rotations, 0);

    // Tiles on the other floor do not join; the lone tile is isolated.
    Grid({"###", "###", "###"});
    // Only the middle tile changes floor, so all its neighbours differ from it and none of its
    // sides connects.
    At(1, 1)->IsSecondFloor = true;
    Focus(1, 1);
    EXPECT_EQ(LevelConstructor::ChooseCurrentPrefabName(rotations), PrefabName::TileO);
    EXPECT_TRUE(At(1, 1)->IsIsolated);
    // The log switch is still off at this point, so choosing TileO must not have written its line.
    EXPECT_FALSE(log.Contains("TileO , 1;"));

    // The isolated tile's line shows while its log switch is on.
    game::QvLog::LOG_SET_SLIDER = true;
    Grid({"#"});
    Focus(0, 0);
    LevelConstructor::ChooseCurrentPrefabName(rotations);
    // The switch is static and the fixture does not restore it, so it is turned off before the
    // check to keep later tests quiet.
    game::QvLog::LOG_SET_SLIDER = false;
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "设置成PrefabName.TileO , 1;4"), 1);
}

}  // namespace
