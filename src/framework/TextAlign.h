#pragma once
// Alignment of a text in a field of fixed width, as composite formats write
// "{0,3}" (right) and "{0,-20}" (left): blanks fill the field, and a text
// longer than the field is kept whole. Widths count bytes, which is the
// character count of the ASCII texts aligned here (names and numbers).

#include <string>
#include <string_view>

namespace game::TextAlign {

inline std::string Right(std::string_view text, int width) {
    std::string out;
    if (width > static_cast<int>(text.size())) out.assign(static_cast<size_t>(width) - text.size(), ' ');
    out += text;
    return out;
}

inline std::string Left(std::string_view text, int width) {
    std::string out(text);
    if (width > static_cast<int>(text.size())) out.append(static_cast<size_t>(width) - text.size(), ' ');
    return out;
}

}  // namespace game::TextAlign
