#pragma once
// The tile values of the layout files: every cell of a layout holds one.
// Every value from 0 (Empty) to 1113 (Mechanism_1112_Level93) is a member
// except 48, 207 to 210, 334, 538, 707, 749, 761, 767 and 901. The values are
// the layout files' own numbers, so every member keeps its value.
//
// The members, irregular spellings included, and the row that the segment
// builder makes of each value are written once, in TileVal.csv; the build
// expands the names here and the rows in the builder's table.

#include <array>
#include <string_view>

#include "numeric/EnumTraits.h"

namespace game {

enum class TileVal : int {
#define TILE_VALUE(name, value) name = value,
#include "level/TileVal.inc"
#undef TILE_VALUE
};

constexpr int kMaxTileVal = 1113;

namespace detail {
inline constexpr std::array<bool, kMaxTileVal + 1> kIsTileVal = [] {
    std::array<bool, kMaxTileVal + 1> members{};
#define TILE_VALUE(name, value) members[value] = true;
#include "level/TileVal.inc"
#undef TILE_VALUE
    return members;
}();
}  // namespace detail

// Whether an int is a member's value.
constexpr bool IsTileVal(int value) {
    return value >= 0 && value <= kMaxTileVal && detail::kIsTileVal[static_cast<size_t>(value)];
}

}  // namespace game

template <>
struct game::EnumTraits<game::TileVal> {
    static constexpr std::string_view Name = "TileVal";
    static constexpr game::EnumMember<game::TileVal> Members[] = {
#define TILE_VALUE(name, value) {game::TileVal::name, #name},
#include "level/TileVal.inc"
#undef TILE_VALUE
    };
};

static_assert(std::size(game::EnumTraits<game::TileVal>::Members) == 1102);
