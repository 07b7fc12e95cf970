#pragma once
// A float curve over time: keys with in and out tangents, read between keys
// by holding (step), straight lines (linear) or cubic Hermite segments.
// Outside the keys the curve holds the first or last value.

#include <vector>

namespace engine {

enum class CurveInterpolation { Step, Linear, Cubic };

struct Keyframe {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;
};

class AnimationCurve {
public:
    std::vector<Keyframe> keys;  // kept sorted by time
    CurveInterpolation interpolation = CurveInterpolation::Cubic;

    AnimationCurve() = default;
    AnimationCurve(std::vector<Keyframe> keys, CurveInterpolation interpolation = CurveInterpolation::Cubic);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // Inserts the key in time order; returns its index.
    int AddKey(Keyframe key);
    float Evaluate(float time) const;
    int length() const { return static_cast<int>(keys.size()); }
};

}  // namespace engine
