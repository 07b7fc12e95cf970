/*
 * Registers the two gem components with the engine and keeps the lifetime gem count, which adding
 * and reading share through one object that gems() creates on first use and Stored() holds for the
 * process.
 */
#include "tiles/GemsManager.h"

#include "engine/core/ComponentRegistry.h"

ENGINE_COMPONENT(game::GemsManager, "GemsManager") {}

ENGINE_COMPONENT(game::GemSpawner, "GemSpawner") {
    type.Field("gem1", &game::GemSpawner::gem1);
    type.Field("gem2", &game::GemSpawner::gem2);
    type.Field("gem3", &game::GemSpawner::gem3);
    type.Field("gem4", &game::GemSpawner::gem4);
    type.Field("spread", &game::GemSpawner::spread);
}

namespace game {

std::unique_ptr<PersistantSecured::Int>& GemsManager::Stored() {
    static std::unique_ptr<PersistantSecured::Int> stored;
    return stored;
}

PersistantSecured::Int& GemsManager::gems() {
    auto& stored = Stored();
    if (!stored) stored = std::make_unique<PersistantSecured::Int>(gemsKey, "Gems", "GemsManager", 0);
    return *stored;
}

void GemsManager::AddGem() {
    gems().Append();
}

int GemsManager::GetGemsCollected() {
    return gems().Get();
}

void GemsManager::ResetForTests() {
    // Destroys the counter, so a reference obtained from gems() earlier must not be used
    // afterwards.
    Stored().reset();
}

}  // namespace game
