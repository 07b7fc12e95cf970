/*
 * Initialize fixes the effect's length and arms the component; Update then ticks the timer until
 * it ends, resets it and hands the object to BufferManager under its Particles identity.
 */
#include "track/ParticleRecycler.h"

#include <algorithm>
#include <optional>

#include "engine/core/ComponentRegistry.h"
#include "engine/media/ParticleSystem.h"
#include "track/BufferManager.h"
#include "track/Firework.h"

ENGINE_COMPONENT(game::ParticleRecycler, "ParticleRecycler") {}

namespace game {

namespace {
float EffectLength(const engine::GameObject& object) {
    // Walked in place: an effect's first use makes no lists.
    std::optional<float> longest;
    object.ForEachComponentInChildren<engine::ParticleEmitter>([&](const engine::ParticleEmitter& emitter) {
        // The first emitter is compared with itself, so a lifetime of 0 still counts as found and
        // the Firework search is skipped; lifetimes 1.5 and 2 give 2.
        longest = std::max(longest.value_or(emitter.maxEnergy), emitter.maxEnergy);
    });
    if (longest) return *longest;
    object.ForEachComponentInChildren<Firework>([&](const Firework& firework) {
        longest = std::max(longest.value_or(firework.TotalAnimTime()), firework.TotalAnimTime());
    });
    return longest.value_or(ParticleRecycler::defaultDestructionTime);
}
}  // namespace

void ParticleRecycler::Initialize(PrefabName prefabName_) {
    prefabName = prefabName_;
    // Made once, so emitters changed after the first use do not alter the length.
    if (!destructionTimer) destructionTimer.emplace(EffectLength(*gameObject()));
    initialized = true;
    destructionOrdered = false;
}

void ParticleRecycler::Update() {
    if (!initialized || destructionOrdered || !destructionTimer) return;
    if (!destructionTimer->Tick()) return;
    destructionOrdered = true;
    destructionTimer->ResetAll();
    BufferManager::GiveGeo(transform(), PrefabID(PrefabType::Particles, prefabName), true);
    initialized = false;
}

}  // namespace game
