#pragma once
// The checks the bridge applies to what crosses it: addresses handed to the
// phone's side, file names it copies or loads, and the numbers of its answers.

#include <cstdint>
#include <optional>
#include <string_view>

namespace game::BridgeChecks {

// An http or https address (scheme in any case) of printable characters
// without blanks, at most 2048 of them.
bool IsWebAddress(std::string_view address);
// One file name: not empty, not "." or "..", no folder separator, no control
// character, at most 255 bytes.
bool IsPlainFileName(std::string_view name);
// A relative path of plain names ("Bundles/level3"): never absolute, never
// climbing out with "..".
bool IsRelativePathInside(std::string_view path);
// Decimal digits with an optional leading minus, nothing around them, inside
// the int range; none otherwise.
std::optional<int32_t> ParseDecimal(std::string_view text);
// The same inside the int64 range.
std::optional<int64_t> ParseDecimal64(std::string_view text);

}  // namespace game::BridgeChecks
