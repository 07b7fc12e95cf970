#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/DateTime.h"

namespace game {

// The colour balls' refill clock, shared by the small tower, its wait screen
// and the difficulty-4 tower: KEY_END_COLORBBALL_TIME holds, as plain text,
// the local time (milliseconds from 1970-01-01 08:00) the balls ran out, or
// "0" while no refill is pending.
namespace ColourBallRefill {

std::string StoredStart();

// An hour after the stored start; none when the stored text is no number,
// logged with `who` in front.
std::optional<DateTime> RefillTime(std::string_view who);

}  // namespace ColourBallRefill

}  // namespace game
