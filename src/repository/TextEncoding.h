#pragma once
// The text encodings a file write can be given. Each writes its byte-order
// mark first where it has one: UTF-8 in two forms (with and without the
// mark), UTF-16 and UTF-32 with theirs, ASCII and ISO-8859-1 without. Text
// comes in as UTF-8; an ill-formed sequence is read as U+FFFD, and a
// character that ASCII or ISO-8859-1 cannot hold is written as '?'.

#include <cstdint>
#include <string_view>
#include <vector>

namespace game {

enum class TextEncoding {
    Utf8,
    Utf8WithoutMark,
    Utf16LittleEndian,
    Utf16BigEndian,
    Utf32LittleEndian,
    Ascii,
    Latin1,
};

// The bytes of a file holding the text in the encoding, the mark first.
std::vector<uint8_t> EncodeText(std::string_view text, TextEncoding encoding);

}  // namespace game
