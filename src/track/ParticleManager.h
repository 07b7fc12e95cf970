#pragma once
// Short effects (pickup bursts, the ball's explosion, portal flashes, the
// smash effect) played on pooled explosion objects. An effect is named by a
// template of kind Particles; Detonate takes an object of that template from
// the track's pools, puts it on a target (by default the run's ball), hangs
// it under the scene object "_Explosions" and fires its particle parts. The
// object's ParticleRecycler gives it back to its pool once the effect has
// run for its length. State is class-wide only.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "track/PrefabName.h"

namespace game {

class ParticleManager {
public:
    static constexpr std::string_view explosionsParentName = "_Explosions";

    // Where effects go when no target is named; the run sets it to the ball
    // at every build of a level.
    static inline engine::Ref<engine::GameObject> defaultTarget;
    // The parent of the live effect objects; made on first need and again
    // whenever it no longer exists.
    static inline engine::Ref<engine::GameObject> explosionsParent;
    // Effects are refused until Initialize.
    static inline bool initialized = false;

    static void Initialize(engine::Ref<engine::GameObject> target) {
        defaultTarget = target;
        initialized = true;
    }

    // Plays the effect at the default target: the form the game uses. The
    // other forms take the target's placement, or the target object (none:
    // nothing happens); the colour argument has no effect.
    static void Detonate(PrefabName explosionType);
    static void Detonate(PrefabName explosionType, engine::Color color);
    static void Detonate(PrefabName explosionType, const engine::Ref<engine::Transform>& target);
    static void Detonate(PrefabName explosionType, const engine::Ref<engine::Transform>& target,
                         engine::Color color);
    static void Detonate(PrefabName explosionType, const engine::Ref<engine::GameObject>& target);
    static void Detonate(PrefabName explosionType, const engine::Ref<engine::GameObject>& target,
                         engine::Color color);

    // Whether the loaded templates of kind Particles hold the name.
    static bool ExplosionIsValid(PrefabName explosionType);
    // Refused (logged) before Initialize, for a name without a template, or
    // without a target; otherwise takes, places and fires one effect object.
    static void DetonateExplosion(PrefabName explosionType, const engine::Ref<engine::Transform>& target);

    // Test support: back to the state before the first run.
    static void ResetForTests() {
        defaultTarget = nullptr;
        explosionsParent = nullptr;
        initialized = false;
    }
};

}  // namespace game
