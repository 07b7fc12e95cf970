#pragma once
// What a checkpoint keeps of a run, for a revive from it: where the ball was,
// the music's time, the progress, the world's length and both theme cursors.
// The checkpoints themselves are the run outcome's.

#include "engine/core/Vector.h"

namespace game {

struct ArchivingData {
    engine::Vector3 m_position;
    int m_rowNumber = 0;
    float m_time = 0;      // music seconds
    float m_progress = 0;  // 0 to 1
    float m_startingDistance = 0;
    float m_speed = 0;
    int m_themeIndexCurrent = 0;
    int m_themeIndexGenerating = 0;
};

}  // namespace game
