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
    double time = 0, unscaledTime = 0, realtime = 0;
    int frame = 0;
    float scale = 1, maxDelta = kDefaultMaxDelta, fixedStep = kDefaultFixedStep;
    std::array<float, kSmoothWindow> recent{};
    int recentCount = 0, recentNext = 0;
};

TimeState& State() {
    static TimeState state;
    return state;
}
}  // namespace

namespace Time {
float delta() {
    return State().delta;
}
float unscaledDelta() {
    return State().unscaledDelta;
}
float smoothDelta() {
    const auto& s = State();
    if (s.recentCount == 0) return 0;
    float sum = 0;
    for (int i = 0; i < s.recentCount; ++i) sum += s.recent[i];
    return sum / static_cast<float>(s.recentCount);
}
float time() {
    return static_cast<float>(State().time);
}
float unscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
double realtime() {
    return State().realtime;
}
int frame() {
    return State().frame;
}
float scale() {
    return State().scale;
}
void setScale(float scale) {
    State().scale = std::max(0.0f, scale);
}
float maxDelta() {
    return State().maxDelta;
}
void setMaxDelta(float maxDelta) {
    State().maxDelta = maxDelta;
}
float fixedStep() {
    return State().fixedStep;
}
void setFixedStep(float step) {
    State().fixedStep = step;
}
}  // namespace Time

namespace TimeControl {
void BeginFrame(double raw) {
    auto& s = State();
    raw = std::max(0.0, raw);
    s.unscaledDelta = std::min(static_cast<float>(raw), s.maxDelta);
    s.delta = s.unscaledDelta * s.scale;
    s.time += s.delta;
    s.unscaledTime += s.unscaledDelta;
    s.realtime += raw;
    ++s.frame;
    s.recent[s.recentNext] = s.delta;
    s.recentNext = (s.recentNext + 1) % kSmoothWindow;
    s.recentCount = std::min(s.recentCount + 1, kSmoothWindow);
}

void Reset() {
    State() = TimeState{};
}
}  // namespace TimeControl

}  // namespace engine
