#include "track/ParticleRecycler.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/ParticleSystem.h"
#include "track/BufferManager.h"
#include "track/Firework.h"

ENGINE_COMPONENT(game::ParticleRecycler, "ParticleRecycler") {}

namespace game {

namespace {
float EffectLength(const engine::GameObject& object) {
    const auto emitters = object.GetComponentsInChildren<engine::ParticleEmitter>();
    if (!emitters.empty()) {
        float longest = emitters.front()->maxEnergy;
        for (const auto& emitter : emitters) longest = std::max(longest, emitter->maxEnergy);
        return longest;
    }
    const auto fireworks = object.GetComponentsInChildren<Firework>();
    if (!fireworks.empty()) {
        float longest = fireworks.front()->TotalAnimTime();
        for (const auto& firework : fireworks) longest = std::max(longest, firework->TotalAnimTime());
        return longest;
    }
    return ParticleRecycler::defaultDestructionTime;
}
}  // namespace

void ParticleRecycler::Initialize(PrefabName prefabName_) {
    prefabName = prefabName_;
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
