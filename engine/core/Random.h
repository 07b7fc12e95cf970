#pragma once
// Random numbers. engine::Random is the one process-wide source that game
// code shares; engine::Rng is a private generator with the same draws for
// particles, the toolkit and anything else that must not disturb the shared
// sequence. Both are MT19937 seeded with uint32_t(seed).
//
// value() is one draw mapped to [0, 1] inclusive: float(u >> 8) / 16777215.
// Range(float a, b) = a + value() * (b - a); Range(int a, b) is in [a, b).
// Every call is exactly one draw: callers that replay a sequence count on it.

#include <cstdint>
#include <random>

namespace engine {

class Rng {
public:
    explicit Rng(int seed = 0) { Seed(seed); }
    void Seed(int seed) { m_engine.seed(static_cast<uint32_t>(seed)); }
    uint32_t NextUInt() { return static_cast<uint32_t>(m_engine()); }
    float value() { return static_cast<float>(NextUInt() >> 8) / 16777215.0f; }
    float Range(float min, float max) { return min + value() * (max - min); }
    // Integer in [min, max); max <= min gives min (the draw is still made).
    int Range(int min, int max) {
        uint32_t u = NextUInt();
        if (max <= min) return min;
        uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
        return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(u % span));
    }

private:
    std::mt19937 m_engine;
};

namespace Random {
void Seed(int seed);
float value();
float Range(float min, float max);
int Range(int min, int max);
// The shared generator itself, for code that draws through it directly.
Rng& Shared();
}  // namespace Random

}  // namespace engine
