#pragma once
// The levitate, item 16 of the inventory: its counts, the rewarded-video
// refill and the beginner's free use. Its run-time behaviour is the
// PropFloating item, which takes one levitate only when it absorbs a fall.

#include "state/PropLevitateShared.h"

namespace game {

class PropLevitate : public shared::PropLevitate {
public:
    enum class LevitateState : int { None = 0, Useing, Trigger, Over };

    static constexpr int StartingLevitate = 2;
    static constexpr int MaximumLevitate = 99999999;

    static inline LevitateState State = LevitateState::None;

    static int LevitateLeft();
    // Raises event 19 with 16 (the inventory's), then event 107.
    static void AddLevitate(int numToAdd);
    static void LevitateVideoCallback(bool rewardEarned);
    static void TakeLevitate();
    static void UseLevitate() { State = LevitateState::Useing; }
    static bool IsUseingLevitate() {
        return State == LevitateState::Useing || State == LevitateState::Trigger;
    }
    static bool IsTrigger() { return State == LevitateState::Trigger; }
    static void UpdateProps() {}
};

}  // namespace game
