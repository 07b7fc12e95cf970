#pragma once
// The small steps that the obstacle routines share: finishing an entry, the
// progress of a value through a band, turning a part about its own up axis
// by a rate of the frame time, showing a tile's addition, and starting and
// stopping a tile's particles.

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/ParticleSystem.h"
#include "numeric/MathUtilsPercent.h"
#include "obstacles/TileAnimator.h"
#include "tiles/Tile.h"

namespace game::RoutineSteps {

// The entry is finished: the pass removes it after its row.
inline void Complete(int32_t animTileNum) {
    TileAnimator::completedTiles.Add(animTileNum);
}

// 0 at `from`, 1 at `to`, clamped between; `before` is set when the value
// lies beyond `from` on the side away from `to`, `past` when it lies beyond
// `to`.
struct Progress {
    float value = 0;
    bool before = false;
    bool past = false;
    bool Within() const { return !before && !past; }
};
inline Progress ProgressOf(float v, float from, float to) {
    Progress p;
    p.value = MathUtils::ToPercent01(v, from, to, &p.before, &p.past);
    return p;
}

// Turns the part about its own up axis by `degreesPerSecond` times the
// frame time (which follows the run's time scale).
inline void Spin(engine::Transform& part, float degreesPerSecond) {
    part.Rotate(engine::Vector3::up(), degreesPerSecond * engine::Time::delta(), engine::Space::Self);
}

// Switches the tile's addition (the obstacle or pickup as displayed) on or
// off.
inline void ShowAddition(Tile& tile, bool isShown) {
    tile.AdditionTransform()->gameObject()->SetActive(isShown);
}

// The local z of a ground part: `z` on the ground floor, `z` - 6 on the
// second floor.
inline float FloorZ(float z, bool isSecondFloor) {
    return isSecondFloor ? z - 6 : z;
}

// Starts a tile's particles: their object on, then emitting at the rate of
// their template. The tiles' particle systems are the older emitter, for
// which playing is emitting. StopParticles ends the emission and switches
// the object off, so no particle is left in view.
inline void PlayParticles(engine::ParticleEmitter& particles) {
    particles.gameObject()->SetActive(true);
    particles.emit = true;
}
inline void StopParticles(engine::ParticleEmitter& particles) {
    particles.emit = false;
    particles.gameObject()->SetActive(false);
}

}  // namespace game::RoutineSteps
