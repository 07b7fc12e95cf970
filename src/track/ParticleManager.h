#pragma once
// Short effects played on pooled explosion objects at a target, by default
// the run's ball. Only the target is kept so far: the effects themselves
// (taking the effect's object from the pools, firing its particles, giving
// it back when it has run) join this class with the explosion particles.

#include "engine/GameObject.h"
#include "track/PrefabName.h"

namespace game {

class ParticleManager {
public:
    // Where effects go when no target is named; the run sets it to the ball
    // at every build of a level.
    static inline engine::Ref<engine::GameObject> defaultTarget;
    // Effects are refused until Initialize.
    static inline bool initialized = false;

    static void Initialize(engine::Ref<engine::GameObject> target) {
        defaultTarget = target;
        initialized = true;
    }
    // Plays the effect at the default target; it says once that no effect
    // plays yet.
    static void Detonate(PrefabName explosionType);
};

}  // namespace game
