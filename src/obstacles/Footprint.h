#pragma once
// The danger footprint of an obstacle: the board cells around its tile that
// the tile's set-up marks deadly, marks deadly on the raised second floor, or
// empties so that the ball falls there.
//
// A footprint is written in the notation of the set-up tables: groups split
// by ";", each a list of cells [drow,dcolumn] relative to the tile (drow > 0
// lies further along the track, away from the approaching ball) with what
// the group writes:
//
//   "[0,-1] [0,+1] Danger"            both side cells get the danger type
//   "second [0,-1] RollOnDeath"       the cell gets a second-floor danger
//   "fall [0,-1] [+1,0]"              the cells are taken off the board
//   "[0,-2] [0,+2] Danger; [0,0] Null"
//
// Cells are written in the order given, so a later write to a cell wins.
// The tile's own marks skip a cell off the tile's segment or without a tile,
// and the danger marks a hidden tile too.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tiles/TileTypes.h"

namespace game {

class Tile;

class Footprint {
public:
    enum class Operation : uint8_t { Danger, SecondDanger, Fall };

    struct Mark {
        int dRow = 0;
        int dColumn = 0;
        Operation operation = Operation::Danger;
        // A TileTypes::DangerType or a TileTypes::SecondDangerType, as the
        // operation says; unused for a fall.
        int32_t type = 0;
        bool operator==(const Mark&) const = default;
    };

    Footprint() = default;
    explicit Footprint(std::vector<Mark> marks) : m_marks(std::move(marks)) {}

    // Reads the notation above; none, with the reason in `error`, for a text
    // that breaks it (an unknown type name, a malformed cell, a group
    // without cells or without its type).
    static std::optional<Footprint> Parse(std::string_view text, std::string& error);

    // Writes every mark on the cells around the tile, in order.
    void WriteOn(Tile& tile) const;

    const std::vector<Mark>& marks() const { return m_marks; }
    bool empty() const { return m_marks.empty(); }

private:
    std::vector<Mark> m_marks;
};

}  // namespace game
