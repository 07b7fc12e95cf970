/*
 * Adds each frame to two separate sums, one for the current window and one for the long average,
 * and refreshes the three rates from them.
 */
#include "devtools/QvFps.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace game {

void QvFps::Update() {
    Step(engine::Time::delta());
}

void QvFps::Step(float dt) {
    timeOfTime += dt;
    allTime += dt;
    ++countOfTime;
    ++allCount;
    curFps = engine::SaturateToInt(1.0f / dt);
    if (timeOfTime >= static_cast<float>(oneCountOfTime)) {
        // 150 frames over 5.2 seconds give 28.8, stored as 28.
        timeFps = engine::SaturateToInt(static_cast<float>(countOfTime) / timeOfTime);
        countOfTime = 0;
        timeOfTime = 0;
    }
    avgFps = engine::SaturateToInt(static_cast<float>(allCount) / allTime);
    // The average was stored just above, so it survives the reset until the next frame.
    if (allCount > MaxAverageFrames) {
        allTime = 0;
        allCount = 0;
    }
}

}  // namespace game
