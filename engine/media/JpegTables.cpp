#include "engine/media/JpegTables.h"

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {
constexpr uint8_t kMarker = 0xFF;
constexpr uint8_t kStartOfImage = 0xD8;
constexpr uint8_t kHuffmanTables = 0xC4;
constexpr size_t kMaxCodes = 256;

// A marker without a length: stuffed and fill bytes, restarts, start and
// end of image.
bool StandsAlone(uint8_t code) {
    return code == 0x00 || code == 0x01 || code == kMarker || (code >= 0xD0 && code <= 0xD9);
}
}  // namespace

bool JpegTablesFit(std::span<const uint8_t> bytes) {
    const auto byte = [&](size_t at) -> size_t { return at < bytes.size() ? bytes[at] : 0; };
    // As the decoder reads: fill bytes may come before any marker, the first
    // included.
    size_t at = 0;
    while (at < bytes.size() && bytes[at] == kMarker) ++at;
    if (at == 0 || byte(at) != kStartOfImage) return true;
    ++at;
    // Segments are skipped by their lengths; coded data after a scan's
    // header is walked byte by byte to the next marker, where tables may
    // follow again.
    while (at + 1 < bytes.size()) {
        if (bytes[at] != kMarker || StandsAlone(bytes[at + 1])) {
            ++at;
            continue;
        }
        const long length = static_cast<long>(byte(at + 2) << 8 | byte(at + 3));
        if (bytes[at + 1] != kHuffmanTables) {
            at += 2 + static_cast<size_t>(std::max(length, 2L));
            continue;
        }
        // The decoder reads table after table while the segment's length
        // lasts, each a class and slot byte, sixteen counts and as many
        // values as they add up to, however far past the segment that goes.
        size_t table = at + 4;
        long left = length - 2;
        while (left > 0) {
            size_t codes = 0;
            for (size_t i = 1; i <= 16; ++i) codes += byte(table + i);
            if (codes > kMaxCodes) return false;
            table += 17 + codes;
            left -= static_cast<long>(17 + codes);
        }
        // A segment its tables overrun ends the decoding there.
        if (left < 0) return true;
        at = table;
    }
    return true;
}

}  // namespace engine
