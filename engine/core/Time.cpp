/*
 * Keeps the frame clock in one static state. BeginFrame advances it from the raw elapsed seconds,
 * and the getters report what the latest call left there. The scaled and unscaled times add up
 * clamped steps, while realtime adds up the raw ones and so runs ahead after a long frame.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {
constexpr float kDefaultMaxDelta = 1.0f / 3.0f;
constexpr float kDefaultFixedStep = 0.02f;
constexpr int kSmoothWindow = 5;

struct TimeState {
    float delta = 0, unscaledDelta = 0;
    // Summed as doubles so that small steps still count in a large total; time() and
    // unscaledTime() narrow only the result.
    double time = 0, unscaledTime = 0, realtime = 0;
    int frame = 0;
    float scale = 1, maxDelta = kDefaultMaxDelta, fixedStep = kDefaultFixedStep;
    std::array<float, kSmoothWindow> recent{};
    int recentCount = 0, recentNext = 0;
};

TimeState& TimeGlobals() {
    static TimeState state;
    return state;
}
}  // namespace

namespace Time {
float delta() {
    return TimeGlobals().delta;
}
float unscaledDelta() {
    return TimeGlobals().unscaledDelta;
}
float smoothDelta() {
    const auto& s = TimeGlobals();
    // Before the first frame there is nothing to average, and the division would be by zero.
    if (s.recentCount == 0) return 0;
    float sum = 0;
    for (int i = 0; i < s.recentCount; ++i) sum += s.recent[i];
    return sum / static_cast<float>(s.recentCount);
}
float time() {
    return static_cast<float>(TimeGlobals().time);
}
float unscaledTime() {
    return static_cast<float>(TimeGlobals().unscaledTime);
}
double realtime() {
    return TimeGlobals().realtime;
}
int frame() {
    return TimeGlobals().frame;
}
float scale() {
    return TimeGlobals().scale;
}
void setScale(float scale) {
    TimeGlobals().scale = std::max(0.0f, scale);
}
float maxDelta() {
    return TimeGlobals().maxDelta;
}
void setMaxDelta(float maxDelta) {
    TimeGlobals().maxDelta = maxDelta;
}
float fixedStep() {
    return TimeGlobals().fixedStep;
}
void setFixedStep(float step) {
    TimeGlobals().fixedStep = step;
}
}  // namespace Time

namespace TimeControl {
void BeginFrame(double raw) {
    auto& s = TimeGlobals();
    raw = std::max(0.0, raw);
    // With the default limit, a raw 2 seconds at scale 0.5 gives an unscaled step of about 0.333
    // and a delta of about 0.167, while realtime gains the full 2.
    s.unscaledDelta = std::min(static_cast<float>(raw), s.maxDelta);
    s.delta = s.unscaledDelta * s.scale;
    s.time += s.delta;
    s.unscaledTime += s.unscaledDelta;
    s.realtime += raw;
    ++s.frame;
    // A ring of the last five scaled steps. Slots fill from 0, so the first `recentCount` are
    // valid even before the ring is full.
    s.recent[s.recentNext] = s.delta;
    s.recentNext = (s.recentNext + 1) % kSmoothWindow;
    s.recentCount = std::min(s.recentCount + 1, kSmoothWindow);
}

void Reset() {
    TimeGlobals() = TimeState{};
}
}  // namespace TimeControl

}  // namespace engine
