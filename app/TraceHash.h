#pragma once
// A fingerprint of how a steered run played: FNV-1a (64 bits) over the rows
// the ball enters (the row, the ball's x and z) and the run's outcome. Floats
// go in by their exact bits, so any change that moves the ball, even by its
// last bit, changes the fingerprint. The game's floats are strict (no
// contraction, no fast math), so a debug, an optimised and a sanitizer build
// play the same bits and give the same fingerprint.

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

namespace app {

class TraceHash {
public:
    // The word's four bytes, lowest first.
    void AddWord(uint32_t word) {
        for (int byte = 0; byte < 4; ++byte) {
            m_value ^= (word >> (8 * byte)) & 0xffu;
            m_value *= kPrime;
        }
    }
    void AddInt(int value) { AddWord(static_cast<uint32_t>(value)); }
    void AddFloat(float value) { AddWord(std::bit_cast<uint32_t>(value)); }
    uint64_t value() const { return m_value; }
    // Sixteen lower-case hexadecimal digits.
    std::string Text() const {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(m_value));
        return text;
    }

private:
    static constexpr uint64_t kOffsetBasis = 14695981039346656037ull;
    static constexpr uint64_t kPrime = 1099511628211ull;
    uint64_t m_value = kOffsetBasis;
};

}  // namespace app
