#pragma once
// The key slots of a stage: a key lying on the track sets a slot when the
// ball picks it up, and a key gate further on opens when any slot is set
// (TileAnimator::AnimatorPlayOfMechanism); otherwise the gate closes and its
// tile turns deadly. One scene object holds the slots for the process
// (Instance); the run empties them at the start of every world, so a key
// opens the gates of the world it was found in, and a resume in place keeps
// them.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/SingletonMono.h"

namespace game {

class QvGameStageKey : public SingletonMono<QvGameStageKey> {
public:
    static constexpr int32_t slotCount = 5;

    // A slot other than 0 holds a key.
    std::vector<int32_t> keys = std::vector<int32_t>(slotCount, 0);
    // Debug switch: the next frame clears it and every slot.
    bool test_clearValue = false;

    // Slot `index` takes `value`; an index outside the slots changes nothing.
    void setKeys(int32_t index, int32_t value);
    // True when any slot holds a key.
    bool hasValue() const;
    void clearAll();
    // "获得的key 是" and the slots' values one after another, then the line
    // mark "--->": "获得的key 是10000--->".
    std::string getMessage() const;

    void Update() override;

    // The slots of the scene's instance emptied; nothing when there is none
    // (the process is quitting). The run calls it as a world starts.
    static void ClearForNewWorld();
};

}  // namespace game
