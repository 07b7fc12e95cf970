#pragma once
// The template of every track object: ground tiles, obstacles, pickups,
// arrows, effects, scenery, the ball, the portal, the finish line, sound
// emitters and tile roots. The values are stored in the pool description and
// template path files, so every name keeps its value; the names, irregular
// spellings included, are listed once in PrefabName.txt (value n on line
// n + 2) and the build expands that list here.

#include <cstdint>
#include <string_view>

#include "numeric/EnumTraits.h"

namespace game {

enum class PrefabName : int32_t {
#define LISTED_NAME(name) name,
#include "track/PrefabName.inc"
#undef LISTED_NAME
};

}  // namespace game

template <>
struct game::EnumTraits<game::PrefabName> {
    static constexpr std::string_view Name = "PrefabName";
    static constexpr game::EnumMember<game::PrefabName> Members[] = {
#define LISTED_NAME(name) {game::PrefabName::name, #name},
#include "track/PrefabName.inc"
#undef LISTED_NAME
    };
};
