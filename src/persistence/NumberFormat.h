#pragma once
// Numbers written in the numeric format strings the game's code passes:
// standard "D<n>" (integers, zero-padded), "F<n>" and "N<n>" (fixed decimals,
// N with "," thousands groups), and custom patterns of '0', '#', ',' and one
// '.' ("0.0", "#,##0.00", "00"). Digits are rounded with the engine's fixed
// form, so midpoints go away from zero. An empty or unknown format gives the
// value's default text form.

#include <cstdint>
#include <string>
#include <string_view>

namespace game::NumberFormat {

std::string Format(int64_t value, std::string_view format);
std::string Format(double value, std::string_view format);

}  // namespace game::NumberFormat
