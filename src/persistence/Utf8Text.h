#pragma once
// Bytes from outside (deciphered texts, config table strings) read as UTF-8
// text: every ill-formed sequence becomes one U+FFFD per maximal invalid
// subpart, as decoders conventionally do, so the result is always valid UTF-8.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace game::Utf8Text {

// True when the bytes are UTF-8 already (what ToValidUtf8 would keep as is).
bool IsValidUtf8(std::span<const std::uint8_t> bytes);
// True when every one of `texts`, each a part of `buffer`, is UTF-8: many
// short texts of one buffer checked at once. The check may read on past the
// end of a text up to the end of `buffer` (it reads in blocks).
bool AreValidUtf8Within(std::span<const std::uint8_t> buffer, std::span<const std::string_view> texts);
std::string ToValidUtf8(std::span<const std::uint8_t> bytes);
std::string ToValidUtf8(std::string_view bytes);

}  // namespace game::Utf8Text
