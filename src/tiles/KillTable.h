#pragma once
// The kind table of the kill test (Tile::ShouldKillBall): for every danger
// type from 0 to 852 the row that decides whether the tile's obstacle hits
// the ball. Each row is a kind of test, a value some kinds compare with, and
// the danger types it holds; KillTable.cpp lists them, and its compile-time
// index refuses a type listed twice or left out. The last two danger types
// (DT_Mechanism_1112_Level93_TEST and Null) have no row and never hit.

#include <cstdint>
#include <span>
#include <string_view>

#include "tiles/TileTypes.h"

namespace game::KillTable {

enum class Kind : uint8_t {
    // Plain rows.
    Always,    // a hit
    Grounded,  // a hit when the ball is not jumping
    Airborne,  // a hit when it is
    Never,     // no hit
    // Flag rows: no hit, after marking the tile.
    FallThrough,           // the tile loses its ground
    FloaterAirFallGround,  // on its own tile value as FallThrough, else the tile holds the ball
    // Second-floor rows: on a second-floor tile they lay the second danger
    // and do not hit; elsewhere their own test.
    SecondNotJumpToDeath,  // hit when not jumping
    SecondJumpToDeath,     // hit when jumping
    SecondRollOnDeath,     // hit
    SecondDestroyable,     // hit when not jumping and the ball cannot break obstacles
    SecondRoller,          // hit when not jumping and the roller is within its margin across the track
    // Rows with tests of their own.
    Margin,              // the plain danger with its margins, or a plane, or the pillar laser's tile value
    Pillar,              // grounded unless safe, then the tile value decides
    Crusher,             // grounded, and only the tile's own Crusher
    Floater,             // jumping into the floater's ground
    TallObject,          // grounded, or jumping into its ground
    Destroyable,         // grounded and the ball cannot break obstacles
    ChristmasManRoller,  // grounded and the roller is within its margin across the track
    Bridge,              // the ball at least 0.3 beside the bridge
    BridgeEdge,          // the ball less than 0.2 beside the edge
    ShootWall,           // a wall not yet shot open
    ShootDoor,           // a door not yet shot open, the ball not jumping
    ShootTarget,         // a shot target the ball jumps into
    TooLow,              // the ball's height z above `value` (not high enough)
    NotColour,           // grounded and the ball's colour is not `value`
    NotRole,             // the ball's shape is not `value`
};

struct Row {
    Kind kind;
    // The height of TooLow, the colour of NotColour (Ball::ColorState) and
    // the shape of NotRole (Ball::RoleState).
    float value;
    // The danger type numbers: single values and ranges "a-b", comma-joined.
    std::string_view types;
};

// Danger types 0 to 852 have a row.
inline constexpr int kTypesWithRow = 853;

std::span<const Row> Rows();
// The row of a danger type; none past 852.
const Row* RowOf(TileTypes::DangerType type);

}  // namespace game::KillTable
