#pragma once
// Pattern forms of numbers ("0", "0.", "0.0", "0.00", ...), culture-invariant.
// A float is first taken to 7 significant digits and then rounded to the
// pattern's decimals with halves away from zero, so 1.005f with "0.00" is
// "1.01" and 0.125f is "0.13". A result of zero never carries a sign. The
// default forms (no pattern) are engine::text's.

#include <string>
#include <string_view>

namespace game::NumberText {

std::string FormatDecimals(float value, int decimals);
// One or more "0" (the least count of whole digits), optionally "." and
// zeros (the decimals): "0", "0.", "0.00", "00.0". An empty pattern gives the
// default float text. Any other pattern logs and gives the default text.
std::string FormatPattern(float value, std::string_view pattern);

}  // namespace game::NumberText
