#pragma once
// Progress figures are kept to two decimals, halves to even as the rest of
// the repository rounds them.

#include <cmath>

namespace game {

inline float RoundedProgress(float progress) {
    return static_cast<float>(std::nearbyint(static_cast<double>(progress) * 100.0) / 100.0);
}

}  // namespace game
