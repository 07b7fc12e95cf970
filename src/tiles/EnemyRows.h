#pragma once
// The fixed rows of the danger configuration (Tile::ConfigureEnemy): what a
// danger type writes on its tile when its outcome depends on nothing but the
// type. Rows name only the fields they write; every other field keeps its
// value. The rows whose outcome depends on the theme, a generating flag, the
// tile value, a coin or the direction are code, in TileConfigureEnemy.cpp.
//
// Two tables:
// - named runs: runs of consecutive danger types (in value order) whose
//   animation and addition template take the danger type's own name;
// - other rows: one danger type each, with the animation and template it
//   names (or none, leaving the tile's).

#include <cstdint>
#include <optional>
#include <span>

#include "tiles/Tile.h"
#include "track/PrefabName.h"

namespace game::EnemyRows {

// The tile's flags a row can write, one bit each.
enum Field : uint32_t {
    IsDangerous = 1u << 0,
    HasAddition = 1u << 1,
    IsAdditionSwitchable = 1u << 2,
    HasAdditionShadow = 1u << 3,
    HasAdditionBase = 1u << 4,
    HasAudio = 1u << 5,
    HasAltAudio = 1u << 6,
    hasLimitedAudioPlay = 1u << 7,
    IsSimulationJump = 1u << 8,
    IsJump = 1u << 9,
    IsSuperJump = 1u << 10,
    IsSuccessiveJump = 1u << 11,
    IsSlider = 1u << 12,
    IsRoller = 1u << 13,
    IsTurret = 1u << 14,
    IsGeoHidden = 1u << 15,
    IsAirbourne = 1u << 16,
    IsDangerSpreader = 1u << 17,
    IsDangerHeatSpreader = 1u << 18,
};

// The writes of a row: flags set true, flags set false, and the spread.
struct Writes {
    uint32_t on = 0;
    uint32_t off = 0;
    std::optional<Tile::DangerSpreadType> spreadType;
    std::optional<int> spreadLength;

    constexpr Writes operator|(const Writes& other) const {
        return {on | other.on, off | other.off, other.spreadType ? other.spreadType : spreadType,
                other.spreadLength ? other.spreadLength : spreadLength};
    }
};

constexpr Writes On(uint32_t fields) {
    return {fields, 0, {}, {}};
}
constexpr Writes Off(uint32_t fields) {
    return {0, fields, {}, {}};
}
constexpr Writes Spread(Tile::DangerSpreadType type, int length) {
    return {0, 0, type, length};
}
// The sound of a row: none, the main sound only, or both.
inline constexpr Writes Silent = Off(HasAudio | HasAltAudio);
inline constexpr Writes Audible = On(HasAudio) | Off(HasAltAudio);
inline constexpr Writes TwoSounds = On(HasAudio | HasAltAudio);

struct NamedRun {
    Tile::DangerType first;
    Tile::DangerType last;
    Writes writes;
};

struct OtherRow {
    Tile::DangerType type;
    std::optional<Tile::AnimType> anim;
    std::optional<PrefabName> addition;
    Writes writes;
};

std::span<const NamedRun> NamedRuns();
std::span<const OtherRow> OtherRows();

// The row of a danger type in either table; none for the types the code
// configures and for the rejected ones.
const NamedRun* FindNamedRun(Tile::DangerType type);
const OtherRow* FindOtherRow(Tile::DangerType type);

// The animation and template named as the danger type; none when there is
// no such name.
std::optional<Tile::AnimType> AnimNamedAs(Tile::DangerType type);
std::optional<PrefabName> PrefabNamedAs(Tile::DangerType type);

// Writes the row's fields on the tile.
void Apply(Tile& tile, const Writes& writes);

}  // namespace game::EnemyRows
