#pragma once
// Frame time. raw is the wall interval since the last frame (the fixed step in
// headless runs); delta = min(raw, maxDelta) * scale: the cap comes first,
// then the scale. Everything is read-only for game code but the scale and the
// cap; the frame loop advances it once per frame.

namespace engine {

namespace Time {
float delta();
float unscaledDelta();
float smoothDelta();  // mean of the last five deltas, this one included
float time();
float unscaledTime();
double realtime();
int frame();  // 1 in the first frame, 0 before it

float scale();
void setScale(float scale);
float maxDelta();
void setMaxDelta(float maxDelta);
float fixedStep();
void setFixedStep(float step);

// Default raw interval of a frame: 1/60 s.
inline constexpr float kDefaultStep = 1.0f / 60.0f;
}  // namespace Time

namespace TimeControl {
// Starts a frame whose raw interval is `raw` seconds.
void BeginFrame(double raw);
// Back to the state before the first frame (scale 1, cap 1/3 s).
void Reset();
}  // namespace TimeControl

}  // namespace engine
