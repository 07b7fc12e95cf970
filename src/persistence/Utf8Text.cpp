#include "persistence/Utf8Text.h"

#include <bit>
#include <cstring>

namespace game::Utf8Text {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the well-formed sequence starting at bytes[i], or 0 when the
// bytes there are no sequence. On 0, `invalidLength` is the maximal subpart
// to replace by one U+FFFD (at least 1).
size_t SequenceLength(std::span<const std::uint8_t> bytes, size_t i, size_t& invalidLength) {
    const std::uint8_t lead = bytes[i];
    invalidLength = 1;
    if (lead < 0x80) return 1;
    size_t length = 0;
    std::uint8_t low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    for (size_t k = 1; k < length; ++k) {
        if (i + k >= bytes.size()) return 0;
        const std::uint8_t b = bytes[i + k];
        const bool ok = k == 1 ? (b >= low && b <= high) : (b >= 0x80 && b <= 0xBF);
        if (!ok) return 0;
        invalidLength = k + 1;
    }
    return length;
}

}  // namespace

bool IsValidUtf8(std::span<const std::uint8_t> bytes) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    const size_t size = bytes.size();
    const std::uint8_t* data = bytes.data();
    size_t i = 0;
    while (i < size) {
        // Eight bytes at a time up to the first that is not ASCII: the bulk
        // of most texts.
        if (size - i >= 8) {
            std::uint64_t word;
            std::memcpy(&word, data + i, 8);
            if (const std::uint64_t high = word & kHighBits; high == 0) {
                i += 8;
                continue;
            } else if constexpr (std::endian::native == std::endian::little) {
                i += static_cast<size_t>(std::countr_zero(high)) / 8;
            }
        }
        const std::uint8_t lead = data[i];
        if (lead < 0x80) {
            ++i;
        } else if (((lead >= 0xE1 && lead <= 0xEC) || lead >= 0xEE) && lead <= 0xEF && size - i >= 3 &&
                   (data[i + 1] & 0xC0) == 0x80 && (data[i + 2] & 0xC0) == 0x80) {
            i += 3;  // the plain three-byte forms (most of CJK): no overlong or surrogate to rule out
        } else {
            size_t invalidLength = 1;
            const size_t length = SequenceLength(bytes, i, invalidLength);
            if (length == 0) return false;
            i += length;
        }
    }
    return true;
}

std::string ToValidUtf8(std::span<const std::uint8_t> bytes) {
    if (IsValidUtf8(bytes)) return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string text;
    text.reserve(bytes.size());
    size_t i = 0;
    while (i < bytes.size()) {
        // Runs of ASCII, the bulk of most texts, are copied whole.
        size_t ascii = i;
        while (ascii < bytes.size() && bytes[ascii] < 0x80) ++ascii;
        if (ascii > i) {
            text.append(reinterpret_cast<const char*>(bytes.data() + i), ascii - i);
            i = ascii;
            continue;
        }
        size_t invalidLength = 1;
        const size_t length = SequenceLength(bytes, i, invalidLength);
        if (length == 0) {
            text += kReplacement;
            i += invalidLength;
        } else {
            text.append(reinterpret_cast<const char*>(bytes.data() + i), length);
            i += length;
        }
    }
    return text;
}

std::string ToValidUtf8(std::string_view bytes) {
    return ToValidUtf8(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace game::Utf8Text
