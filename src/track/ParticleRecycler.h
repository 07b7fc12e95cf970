#pragma once
// Gives an explosion object back to its pool, hidden, once its effect has
// run for its length. The length is fixed at the object's first use: the
// longest particle lifetime of its older-kind emitters, else the longest
// Firework, else defaultDestructionTime. It counts the smoothed, scaled
// frame time.

#include <optional>

#include "engine/core/Behaviour.h"
#include "state/TimePeices.h"
#include "track/PrefabName.h"

namespace game {

class ParticleRecycler : public engine::Behaviour {
public:
    static inline float defaultDestructionTime = 3;

    // Made on the object's first use and kept for every later one.
    std::optional<TimePeices::Ticker> destructionTimer;
    bool initialized = false;
    bool destructionOrdered = false;
    PrefabName prefabName = PrefabName::Null;

    // Arms the recycler for one effect.
    void Initialize(PrefabName prefabName_);
    void Update() override;
};

}  // namespace game
