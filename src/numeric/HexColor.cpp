/*
 * Turns a hex text into a colour, reading two digits per channel and scaling each byte to 0..1, so
 * "80" gives 128 / 255.
 */
#include "numeric/HexColor.h"

namespace game {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<engine::Color> ColorOfHexText(std::string_view hex) {
    if (hex.size() < 8) return std::nullopt;
    float channels[4];
    for (int i = 0; i < 4; ++i) {
        const int hi = HexDigit(hex[i * 2]), lo = HexDigit(hex[i * 2 + 1]);
        // HexDigit's -1 has to be caught before it enters the sum.
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return engine::Color(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace game
