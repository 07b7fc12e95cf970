#pragma once
// Tile values of the layout files. The layout reader needs the values that
// steer it and the test of whether an int is a tile value at all: every
// value from 0 to 1113 is one, except 48, 207 to 210, 334, 538, 707, 749,
// 761, 767 and 901. The remaining member names come with the tile-value
// decoding.

namespace game {

enum class TileVal : int {
    Empty = 0,
    Ground = 1,
    Jump = 2,
    GroundFragile0 = 3,
    PickupJump = 86,
    StartEmpty = 181,
    StartGround = 182,
    StartFragile = 183,
    StartJump = 184,
    EndEmpty = 185,
    EndGround = 186,
    EndFragile = 187,
    EndJump = 188,
    StampPlusEndless = 201,
    StampPlus1 = 202,
    StampPlus5 = 206,
    StampEndless = 221,
    Stamp1 = 222,
    Stamp5 = 226,
    StampNotEndless = 227,
    StampNot1 = 228,
    StampNot5 = 232,
    SecondGroundTile = 586,
    StartSecondGroundTile = 589,
};

constexpr int kMaxTileVal = 1113;

constexpr bool IsTileVal(int value) {
    if (value < 0 || value > kMaxTileVal) return false;
    switch (value) {
        case 48:
        case 207:
        case 208:
        case 209:
        case 210:
        case 334:
        case 538:
        case 707:
        case 749:
        case 761:
        case 767:
        case 901:
            return false;
        default:
            return true;
    }
}

}  // namespace game
