#pragma once
// Culture-invariant upper case of UTF-8 text: ASCII, Latin-1, Latin
// Extended-A, Greek and Cyrillic letters; every other character (CJK, marks,
// symbols, malformed bytes) passes unchanged.

#include <string>
#include <string_view>

namespace game::Utf8Case {

std::string ToUpperInvariant(std::string_view text);

}  // namespace game::Utf8Case
