/*
 * Turns text into a file's bytes in two steps: the input is first made valid UTF-8, then the case
 * of the chosen encoding writes its mark and the text. The UTF-8 cases copy the valid bytes as
 * they are; the others go through CodePoints, which relies on the first step and checks nothing
 * itself.
 */
#include "repository/TextEncoding.h"

#include <algorithm>
#include <array>
#include <string>

#include "persistence/Utf8Text.h"

namespace game {

namespace {
// The code points of text that is UTF-8 already.
std::vector<char32_t> CodePoints(const std::string& valid) {
    std::vector<char32_t> points;
    for (size_t i = 0; i < valid.size();) {
        const auto lead = static_cast<uint8_t>(valid[i]);
        // The lead byte alone decides the length, and the loop below reads that many bytes without
        // a bounds test. Only valid input keeps the index inside the string.
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1   ? lead
                         : length == 2 ? lead & 0x1F
                         : length == 3 ? lead & 0x0F
                                       : lead & 0x07;
        // Each following byte adds six bits: E2 82 AC starts as 2, becomes 0x82 and ends as
        // 0x20AC.
        for (int k = 1; k < length; ++k) point = (point << 6) | (static_cast<uint8_t>(valid[i + k]) & 0x3F);
        points.push_back(point);
        i += static_cast<size_t>(length);
    }
    return points;
}

void PutUtf16(std::vector<uint8_t>& out, char16_t unit, bool bigEndian) {
    const auto high = static_cast<uint8_t>(unit >> 8), low = static_cast<uint8_t>(unit & 0xFF);
    if (bigEndian) {
        out.push_back(high);
        out.push_back(low);
    } else {
        out.push_back(low);
        out.push_back(high);
    }
}
constexpr std::array<uint8_t, 3> kUtf8Mark = {0xEF, 0xBB, 0xBF};
}  // namespace

std::vector<uint8_t> EncodeText(std::string_view text, TextEncoding encoding) {
    const std::string valid = Utf8Text::ToValidUtf8(text);
    std::vector<uint8_t> out;
    switch (encoding) {
        case TextEncoding::Utf8:
        case TextEncoding::Utf8WithoutMark: {
            const bool marked = encoding == TextEncoding::Utf8;
            // Sized in full beforehand, because the copies write through an iterator and do not
            // grow the vector.
            out.resize((marked ? kUtf8Mark.size() : 0) + valid.size());
            auto end = out.begin();
            if (marked) end = std::copy(kUtf8Mark.begin(), kUtf8Mark.end(), end);
            std::copy(valid.begin(), valid.end(), end);
            return out;
        }
        case TextEncoding::Utf16LittleEndian:
        case TextEncoding::Utf16BigEndian: {
            const bool bigEndian = encoding == TextEncoding::Utf16BigEndian;
            // The mark passes through the same byte ordering as the text: FF FE for little-endian,
            // FE FF for big-endian.
            PutUtf16(out, 0xFEFF, bigEndian);
            for (char32_t point : CodePoints(valid)) {
                if (point < 0x10000) {
                    PutUtf16(out, static_cast<char16_t>(point), bigEndian);
                    continue;
                }
                // Points from 0x10000 up need two units: 0x1F600 leaves 0xF600, whose upper bits
                // 0x3D give D83D and whose lower ten bits 0x200 give DE00.
                point -= 0x10000;
                PutUtf16(out, static_cast<char16_t>(0xD800 + (point >> 10)), bigEndian);
                PutUtf16(out, static_cast<char16_t>(0xDC00 + (point & 0x3FF)), bigEndian);
            }
            return out;
        }
        case TextEncoding::Utf32LittleEndian:
            out = {0xFF, 0xFE, 0x00, 0x00};
            for (char32_t point : CodePoints(valid))
                for (int shift = 0; shift < 32; shift += 8)
                    out.push_back(static_cast<uint8_t>(point >> shift));
            return out;
        case TextEncoding::Ascii:
        case TextEncoding::Latin1: {
            const char32_t last = encoding == TextEncoding::Ascii ? 0x7F : 0xFF;
            // One byte for each code point, not for each UTF-8 byte: U+00E9 is the single byte E9
            // in Latin1 and one '?' in Ascii.
            for (char32_t point : CodePoints(valid))
                out.push_back(point <= last ? static_cast<uint8_t>(point) : static_cast<uint8_t>('?'));
            return out;
        }
    }
    return out;
}

}  // namespace game
