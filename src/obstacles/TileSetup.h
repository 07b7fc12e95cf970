#pragma once
// The set-up of a displayed tile for the obstacle animation (the body of
// Tile::CreateAnimator, which the tile's display runs last): by the tile's
// animation kind it finds the animated parts of the tile's addition, under
// the addition or in the addition's pool entry (BufferManager::additionDic),
// stores them in the tile's fields, gives them their starting pose, writes
// the obstacle's danger footprint on the neighbouring cells, and registers
// the tile with TileAnimator. The routines of the animation read only what
// the set-up stored; they never search the scene.
//
// Every kind has one recipe in the set-up table (TileSetupTable.cpp); every
// recipe ends in the common tail, which registers the tile and marks it
// animated. Tile objects are pooled and keep the fields of their last use
// until a recipe writes them again, so the tail resets the main part's pose
// whenever one is set.

#include <span>
#include <vector>

#include "obstacles/Footprint.h"
#include "tiles/TileTypes.h"

namespace game {

class Tile;

namespace TileSetup {

using AnimType = TileTypes::AnimType;

// One way of setting a tile up. keepsPose: the tail leaves the main part as
// the recipe posed it (only the pyramid's).
struct Recipe {
    const char* name;
    void (*run)(Tile& tile);
    bool keepsPose = false;
};

// A kind's recipe and footprint. The footprint is written after the recipe,
// whether or not the addition has a pool entry, unless needsPoolEntry.
struct Setup {
    const Recipe* recipe = nullptr;
    Footprint footprint;
    bool needsPoolEntry = false;
};

// The ground footprint that the pooled-clip recipe writes by the tile's kind
// (the set pieces' reaches); none for a kind without one.
const Footprint* GroundFootprintByTile(AnimType animType);

// The set-up of every animation kind, built on first use from the rows of
// TileSetupTable.cpp. Null has none: the display never sets it up.
class Table {
public:
    static constexpr int32_t kindCount = static_cast<int32_t>(AnimType::Null) + 1;

    static const Table& Get();

    // None for a kind without a row (Null, or a value outside the kinds).
    const Setup* SetupOf(AnimType animType) const;
    // Kinds that a second row tried to write, in the order met.
    std::span<const AnimType> Doubled() const { return m_doubled; }

    // The rows' writer; a footprint that does not read is logged and left
    // empty.
    void Row(const Recipe& recipe, std::string_view footprint, std::initializer_list<AnimType> kinds,
             bool needsPoolEntry = false);

private:
    std::vector<Setup> m_setups = std::vector<Setup>(kindCount);
    std::vector<bool> m_written = std::vector<bool>(kindCount);
    std::vector<AnimType> m_doubled;
};

// Tile::CreateAnimator: the recipe of the tile's kind (the error recipe for
// a kind above 883, which only Pickup_KEY_1111_Level93_COLLIDER_TEST is
// among those that reach it), then its footprint, then the common tail.
void CreateAnimator(Tile& tile);

}  // namespace TileSetup

}  // namespace game
