#pragma once
// Which components a per-axis helper names, and the one place that writes
// given values into the named components of a vector, in x, y, z order.

#include "engine/core/Vector.h"

namespace game::TransformUtils::detail {

enum AxisMask { AxisX = 1, AxisY = 2, AxisZ = 4 };

// `first` goes to the first named axis, `second` to the second.
template <int Mask>
engine::Vector3 Replace(engine::Vector3 v, float first, float second = 0) {
    float* slot[3] = {nullptr, nullptr, nullptr};
    int n = 0;
    if (Mask & AxisX) slot[n++] = &v.x;
    if (Mask & AxisY) slot[n++] = &v.y;
    if (Mask & AxisZ) slot[n++] = &v.z;
    *slot[0] = first;
    if (n > 1) *slot[1] = second;
    return v;
}

// The named components times their factors.
template <int Mask>
engine::Vector3 Multiply(engine::Vector3 v, float first, float second = 0) {
    engine::Vector3 factors = Replace<Mask>(engine::Vector3::one(), first, second);
    return {factors.x * v.x, factors.y * v.y, factors.z * v.z};
}

}  // namespace game::TransformUtils::detail
