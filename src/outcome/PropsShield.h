#pragma once
// The bought shield, item 3 of the inventory. While it is armed, the first
// hit that would kill the ball is absorbed: one shield is taken (unless it was
// free or the beginner's), the ball flashes through seven colours for half a
// second absorbing every further hit, and then the shield is spent. All its
// state is class-wide. What the run and the ball ask of it is its shared
// half, shared::PropsShield (state/PropsShieldShared.h), which InstallOutcome wires
// to this class.

#include <array>
#include <string_view>

#include "engine/core/Vector.h"
#include "state/PropsShieldShared.h"

namespace game {

class PropsShield : public shared::PropsShield {
public:
    enum class ShieldState : int { None = 0, Useing, Trigger, Over };

    static inline ShieldState State = ShieldState::None;
    // The hit latch: set by the first hit of an armed shield.
    static inline bool trigger = false;
    // The armed shield takes no item when it triggers.
    static inline bool IsFreeShield = false;
    static constexpr float flashDuration = 0.5f;
    // Flash time left.
    static inline float shieldDuration = flashDuration;
    static constexpr std::array<engine::Color, 7> colorSet{{
        {0, 0, 1, 1},
        {1, 0.92156863f, 0.015686275f, 1},
        {0, 0, 0, 1},
        {0, 1, 0, 1},
        {0.5f, 0.5f, 0.5f, 1},
        {0.5f, 0.5f, 0.5f, 1},
        {1, 1, 1, 1},
    }};
    static inline int color_index = 0;
    // Frames of the flash so far.
    static inline int interval = 0;
    static constexpr int StartingShield = 3;
    static constexpr int MaximumShield = 99999999;
    // Followed by the world number: the shields triggered in that world.
    static constexpr std::string_view ShieldKey = "SHIELDKEY_";

    static bool IsUseingShield() { return State == ShieldState::Useing || State == ShieldState::Trigger; }
    static bool IsTrigger() { return State == ShieldState::Trigger; }
    // The worlds of the first two rows of the level attribute table show an
    // armed shield at the ball at once; other worlds show it at the run's
    // start.
    static bool ShowsShieldWhenArmed(int world);
    static int ShieldLeft();
    static bool OutOfShield();

    // Arms the shield. Arming afresh (idle or spent) starts from a clear
    // latch and a full flash, so every armed shield absorbs exactly one hit
    // and flashes; IsFreeShield is left to the caller (event 56 sets it).
    static void UseShield();
    static void UseShieldFree();
    static void resetShield();
    // A hit while the shield is armed or flashing; the run counts the hit
    // absorbed whatever this does.
    static void TriggerShield();
    static void TakeShield();
    // One frame of the flash.
    static void UpdateProps();
    // Raises event 19 with 3 (the inventory's), then event 18.
    static void AddShield(int numToAdd);
    static void ShieldVideoCallback(bool rewardEarned);
    static void SaveShieldUse();
    static int GetShieldUse(int num);

    static void ResetForTests();
};

}  // namespace game
