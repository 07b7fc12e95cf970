/*
 * Sorts a gradient's keys by time when it is built from lists, then evaluates colour and alpha as
 * two separate ramps through one shared blend that relies on that order.
 */
#include "engine/media/Gradient.h"

#include <algorithm>

namespace engine {

Gradient::Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas)
    : colorKeys(std::move(colors)), alphaKeys(std::move(alphas)) {
    std::stable_sort(colorKeys.begin(), colorKeys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
}

namespace {
// Blends the two keys around t, reading each key's value through `value`.
template <class Key, class Value>
auto Blend(const std::vector<Key>& keys, float t, Value value) -> decltype(value(keys.front())) {
    // Reads the first key, so callers must check for an empty list beforehand.
    if (t <= keys.front().time) return value(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        float span = b.time - a.time;
        // Alpha 0 at 0.2 and 1 at 0.6, asked at 0.3, gives s = 0.1 / 0.4 = 0.25.
        float s = span > 0 ? (t - a.time) / span : 1.0f;
        return value(a) + (value(b) - value(a)) * s;
    }
    return value(keys.back());
}
}  // namespace

Color Gradient::Evaluate(float time) const {
    Color out = Color::white();
    if (!colorKeys.empty()) out = Blend(colorKeys, time, [](const GradientColorKey& k) { return k.color; });
    // Replaces whatever alpha the colour keys carried.
    out.a =
        alphaKeys.empty() ? 1.0f : Blend(alphaKeys, time, [](const GradientAlphaKey& k) { return k.alpha; });
    return out;
}

}  // namespace engine
