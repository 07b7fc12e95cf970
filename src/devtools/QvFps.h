#pragma once
// The frame-rate meter of the developer overlay (UI_QvFps): the rate of the
// last frame, the rate of the last completed window of oneCountOfTime
// seconds, and the running average, which starts over after 10001 frames.
// It counts from the frame after it is made, once per frame, for good.
// Arithmetic is in single precision; rates are truncated toward zero and
// saturate at the int range (a frame time of 0 gives the largest int).

#include "framework/SingletonMono.h"

namespace game {

class QvFps : public SingletonMono<QvFps> {
public:
    // The average starts over once more frames than this were counted.
    static constexpr int MaxAverageFrames = 10000;

    int countOfTime = 0;
    float timeOfTime = 0;
    float allTime = 0;
    int allCount = 0;
    int avgFps = 0;
    int curFps = 0;
    int timeFps = 0;
    int oneCountOfTime = 5;

    void Update() override;
    // One frame of dt seconds (the engine's frame time in Update).
    void Step(float dt);
};

}  // namespace game
