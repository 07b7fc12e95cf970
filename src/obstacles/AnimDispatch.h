#pragma once
// The dispatch table of the obstacle animation: for every animation kind
// (Tile::AnimType) the one action that the frame pass runs for its entries
// each frame. An action is a routine called with the entry's position (row
// and tile index in the registry) and a setting, which the routine reads as
// its own constants (an index into its table of distances, clip names and
// flags); a kind without a routine does nothing.
//
// The table is built once, on first use, by the families of rows below, each
// writing its own kinds: the kinds without animation, the clip players with
// their settings, the routines of the obstacles. Every kind has exactly one
// place; a kind written twice is kept with its first action and listed in
// Doubled(). A table that leaves a kind unset (a test's; the game's has
// none) lets its tiles stand still, and the first entry says so once.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "tiles/TileTypes.h"

namespace game {

class AnimDispatch {
public:
    using AnimType = TileTypes::AnimType;
    using Routine = void (*)(int32_t animRowNum, int32_t animTileNum, int32_t setting);

    // SuperJumper 0 to Null 885.
    static constexpr int32_t kindCount = static_cast<int32_t>(AnimType::Null) + 1;

    struct Action {
        Routine routine = nullptr;
        int32_t setting = 0;
    };
    enum class Place : uint8_t { Unset, NoAnimation, Routine };

    // The table the frame pass uses: the game's, built on first use.
    static const AnimDispatch& Table();
    // Test support: the pass uses this table instead (none: the game's
    // again). The table must outlive its use.
    static void UseTableForTests(const AnimDispatch* table) { tableForTests = table; }

    // A kind outside the enumeration has no action.
    const Action& ActionOf(AnimType animType) const;
    Place PlaceOf(AnimType animType) const;
    // Kinds that a second row tried to write, in the order met.
    std::span<const AnimType> Doubled() const { return doubled; }

    // The rows' writers.
    void SetNoAnimation(AnimType animType);
    void SetRoutine(AnimType animType, Routine routine, int32_t setting = 0);

    // Logs once per kind that the table in use leaves unset.
    static void SayUnset(AnimType animType);

private:
    bool TryPlace(AnimType animType, Place place);

    std::array<Action, kindCount> actions{};
    std::array<Place, kindCount> places{};
    std::vector<AnimType> doubled;
    static inline const AnimDispatch* tableForTests = nullptr;
};

// ---- the families of rows ----

// SuperJumper and Null (the dispatch skips them), the kinds whose objects
// never move, and Save (its routine, CreateSaver, does nothing).
void AddNoAnimationRows(AnimDispatch& table);
// The kinds a clip player animates, each with its row of the clip settings
// (ClipSettings.h).
void AddClipPlayerRows(AnimDispatch& table);
// The cannon and the fog: a clip player, then stages of their own.
void AddClipSpecialCaseRows(AnimDispatch& table);
// The kinds that run an obstacle routine of their own, or two routines in a
// row (RoutineTable.cpp).
void AddRoutineRows(AnimDispatch& table);

}  // namespace game
