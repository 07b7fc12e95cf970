#pragma once
// The speed worlds (54, 55 and 56): each is played in Easy, Normal or Hard,
// which set the global time scale of the whole run; reaching 65 % in Easy
// unlocks Normal, finishing in Normal unlocks Hard, and Hard runs faster the
// longer the world's streak of perfect finishes. The module keeps the mode
// of the current or next run, the per-world unlocked and last-played modes
// and the goals, and sets the time scale on the run's events. Its shared
// half, shared::SpeedModeDataModule (state/SideModeLevels.h), holds the
// lists, the mode and the goal screen's flag that the run and the screens
// below read; the modes' install points its sources here.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "screen_registry/DataModule.h"
#include "state/SideModeLevels.h"

namespace game {

class SpeedModeDataModule : public DataModule, public shared::SpeedModeDataModule {
public:
    static constexpr float Speed_Mode_Easy = 0.8f;
    static constexpr float Speed_Mode_Normal = 1.25f;
    static constexpr float Speed_Mode_Hard = 2.0f;

    // Sets the speed worlds, the goals, the mode (Normal) and the goal
    // screen's flag (on), as at the start of the process.
    SpeedModeDataModule();

    std::string GetName() override;
    // 88, 10, 89, 5, 91, 9, 14, 90, in this order. The module is registered
    // before the screens, so on 89 it unlocks before the tips screen pauses.
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& event) override;

    // Stored per speed world as "0", "1" or "2"; "1" reads Normal, "2" Hard
    // and anything else Easy. Writes for other worlds are dropped.
    static ESpeedMode GetUnlockSpeedState(int world);
    static void SetUnlockSpeedState(int world, ESpeedMode mode);
    static ESpeedMode GetLastPlaySpeedState(int world);
    static void SetLastPlaySpeedState(int world, ESpeedMode mode);

    static ESpeedMode Mode() { return mMode; }
    static const std::vector<int>& GetSpeedLevels() { return SpeedLevels; }
    static bool GetShowOnStart() { return ShowOnStart; }
    static void SetShowOnStart(bool show) { ShowOnStart = show; }

    // The goal screen is due and the world is a speed world.
    static bool CanShowWhenStart(int world);
    static bool IsInEasyMode(int world);
    static bool IsInNormalMode(int world);
    // The progress (0 to 1) reaches the goal of the current mode; asked only
    // in Easy and Normal (Hard has no goal, so it never ends).
    static bool End(int world, float progress);
    // True on any other world; on a speed world in Hard, and in Normal when
    // Normal is the world's top mode.
    static bool CanSaveRecord(int world);
    // The goal of a mode on a world as a fraction of its length; none for
    // Hard or another world.
    static std::optional<float> Goal(int world, ESpeedMode mode);

    // The time scale of a mode on a world: Hard adds 0.1 per ten
    // consecutive perfect finishes, at most 1.0.
    static float TimeScaleOf(ESpeedMode mode, int world);

private:
    // world -> the goals of Easy and Normal.
    static inline std::map<int, std::vector<float>> mProgress;
};

}  // namespace game
