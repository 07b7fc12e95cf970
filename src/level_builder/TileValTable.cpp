/*
 * Turns the included rows into an array indexed by tile value while compiling, so that a lookup is
 * one range check and one index. Each row goes through Put, which writes its part of the entry,
 * and Find hands out references into the finished array.
 */
#include "level_builder/TileValTable.h"

#include <array>
#include <cstddef>

namespace game {

namespace {

using Form = TileValEntry::Form;
using PostStep = TileValRow::PostStep;

// The forms the table's lines are written in.
enum class Line { Plain, NoTile, NoRow, Star, NoStar, Random };

constexpr void Put(TileValEntry& entry, Line line, const TileValRow& row) {
    switch (line) {
        case Line::Plain:
            entry = {Form::Plain, row, {}};
            break;
        case Line::NoTile:
            entry = {Form::NoTile, {}, {}};
            break;
        case Line::NoRow:
            entry = {Form::NoRow, {}, {}};
            break;
        case Line::Star:
            entry.form = Form::CrownSlot;
            entry.row = row;
            break;
        case Line::NoStar:
            // Leaves the form alone, since the Star line of the same value sets it. Each of the
            // two lines writes only its own fields, so they may come in either order.
            entry.noStar = row;
            break;
        case Line::Random:
            entry = {Form::RandomVariant, row, {}};
            break;
    }
}

// A value without a line keeps the default form, NoRow. A line whose value lies beyond the array
// cannot be evaluated as a constant and stops the build.
constexpr std::array<TileValEntry, kMaxTileVal + 1> kTable = [] {
    std::array<TileValEntry, kMaxTileVal + 1> table{};
#define TILE_VALUE_ROW(value, line, kind, ground, pickup, danger, anim, direction, edge, animValue,     \
                       postStep)                                                                        \
    Put(table[value], Line::line,                                                                       \
        TileValRow{TileTypes::Type::kind, TileTypes::GroundType::ground, TileTypes::PickupType::pickup, \
                   TileTypes::DangerType::danger, TileTypes::AnimType::anim, Direction::direction,      \
                   TileTypes::Edge::edge, animValue, PostStep::postStep});
#include "level_builder/TileValRows.inc"
#undef TILE_VALUE_ROW
    return table;
}();

}  // namespace

const TileValEntry& TileValTable::Find(int value) {
    // Static, because the caller receives a reference that must outlive the call.
    static constexpr TileValEntry kNoRow{};
    if (value < 0 || value > kMaxTileVal) return kNoRow;
    return kTable[static_cast<size_t>(value)];
}

}  // namespace game
