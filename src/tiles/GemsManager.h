#pragma once
// The player's lifetime count of gems picked up on the track: one persisted,
// integrity-guarded integer under "GFX". The run adds one for every gem next
// to its own count of the run; nothing in the game reads the lifetime count
// back.

#include <memory>

#include "engine/core/Behaviour.h"
#include "persistence/PersistantSecured.h"

namespace game {

class GemsManager : public engine::Behaviour {
public:
    static constexpr const char* gemsKey = "GFX";

    // Adds one to the stored count as stored, without its integrity test,
    // and renews its integrity record.
    static void AddGem();
    // The stored count after its integrity test: a count that does not
    // match its record is logged and reset before it is returned.
    static int GetGemsCollected();

    // The stored count, made at first use.
    static PersistantSecured::Int& gems();
    // Forgets the count held in memory, so the next use reads the store
    // again (as a new process would).
    static void ResetForTests();

private:
    static std::unique_ptr<PersistantSecured::Int>& Stored();
};

// The four gem spots of a gem group and their spread. Nothing in the game
// places gems through it.
class GemSpawner : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> gem1;
    engine::Ref<engine::Transform> gem2;
    engine::Ref<engine::Transform> gem3;
    engine::Ref<engine::Transform> gem4;
    float spread = 5;
};

}  // namespace game
