#pragma once
// What the segment builder makes of each tile value: the kind and the seven
// further attributes it hands to LevelConstructor::MakeAsset, and the one
// step it then runs on the made tile. The rows are written once, in
// level/TileVal.csv, and expanded here by the build; the table is indexed by
// the value, with no search and nothing allocated.

#include <optional>

#include "level/TileVal.h"
#include "numeric/Directions.h"
#include "tiles/TileTypes.h"

namespace game {

// The attributes of one made tile; a column a row does not name has its
// default (Standard ground, Null for the rest, no anim value).
struct TileValRow {
    // Extra action on the made tile.
    enum class PostStep : int { None, SecondFloor, Hidden, OutsideWall };

    TileTypes::Type kind = TileTypes::Type::Ground;
    TileTypes::GroundType ground = TileTypes::GroundType::Standard;
    TileTypes::PickupType pickup = TileTypes::PickupType::Null;
    TileTypes::DangerType danger = TileTypes::DangerType::Null;
    TileTypes::AnimType anim = TileTypes::AnimType::Null;
    Direction direction = Direction::Null;
    TileTypes::Edge edge = TileTypes::Edge::Null;
    std::optional<float> animValue;
    PostStep postStep = PostStep::None;
};

// A value's entry in the table.
struct TileValEntry {
    enum class Form : int {
        // Not a member, a control value the layout reader replaces, or a
        // member made by no row: the decoder logs it.
        NoRow,
        // The empty cell (0): no tile and no message.
        NoTile,
        // One row, made as it stands.
        Plain,
        // A crown slot: `row` with the star, `noStar` without; the crown
        // pool decides which.
        CrownSlot,
        // An obstacle in one of five variants: `row` names the first, the
        // random-tile bag picks one.
        RandomVariant,
    };

    Form form = Form::NoRow;
    TileValRow row;
    TileValRow noStar;
};

namespace TileValTable {
// The number of variants of a random-variant value; their dangers follow the
// first one's without a gap.
inline constexpr int kRandomVariants = 5;

// The entry of a value; a value outside 0 to kMaxTileVal has the entry of a
// value without a row.
const TileValEntry& Find(int value);
}  // namespace TileValTable

}  // namespace game
