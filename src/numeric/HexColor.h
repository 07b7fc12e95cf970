#pragma once
// Colour texts of the game's tables: "rrggbbaa", either letter case, each
// byte / 255. Only the first eight characters count; a text with more keeps
// its first eight (some table cells hold a ninth).

#include <optional>
#include <string_view>

#include "engine/core/Vector.h"

namespace game {

// None for a text shorter than eight characters or with a non-hex digit
// among its first eight.
std::optional<engine::Color> ColorOfHexText(std::string_view hex);

}  // namespace game
