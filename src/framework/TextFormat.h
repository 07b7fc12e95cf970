#pragma once
// Texts by id carry numbered placeholders ("还剩{0}个球"): this fills them.
// And whole numbers with a least count of digits, as counters and clocks
// show them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game::TextFormat {

// Every "{i}" of the format replaced by args[i]; a placeholder without an
// argument, and any other brace, stays as it is.
std::string Format(std::string_view format, const std::vector<std::string>& args);

// The decimal digits of value, with leading zeros up to minDigits digits
// (the sign is not counted): 5 with 2 is "05", 125 is "125", -5 is "-05".
std::string FormatDigits(int64_t value, int minDigits);

}  // namespace game::TextFormat
