#pragma once
// Text forms of numbers, culture-invariant. Every text form of a number in
// the project comes from here.
//   float:  up to 7 significant digits, no trailing zeros, scientific below
//           1e-4 or from 1e7 ("1E+07", "1E-05"); -0 -> "0"; "NaN",
//           "Infinity", "-Infinity".
//   double: the same with 15 digits.
//   bool:   "True" / "False".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

std::string FormatFloat(float value);
std::string FormatDouble(double value);
std::string FormatBool(bool value);
// Fixed decimals ("F1" style, midpoints of the exact value away from zero):
// FormatFixed(1.0f, 1) == "1.0", FormatFixed(37.25, 1) == "37.3".
std::string FormatFixed(double value, int decimals);

// Blanks around, a sign and an exponent are accepted; anything else fails.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<bool> ParseBool(std::string_view text);  // "true"/"false", any case

std::string_view Trim(std::string_view text);
// The parts between separators, empty ones included ("a,,b" gives three);
// views into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
// The same parts written over `parts`, in its own storage: a reader that
// splits line after line keeps one list.
void SplitInto(std::string_view text, char separator, std::vector<std::string_view>& parts);

}  // namespace engine::text
