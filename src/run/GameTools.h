#pragma once
// The entries into a level: from the menu (at once, or by the level's lock
// state), from inside a run (behind the loading overlay, or back to the menu
// at that level), the moves of the main menu to a level or a level set, and
// the pre-run sequence of pop-ups that opens once a level is built and waits
// for the first tap (OnStart, GameToolsPreRun.cpp).

#include <functional>

#include "engine/core/Routine.h"
#include "state/LevelCatalogueData.h"

namespace game {

class GameTools {
public:
    // The level always entered from the accumulate-unlock road.
    static constexpr int AccumulateLevel = 49;
    // The runs of the day after which the accumulate road enters at once.
    static constexpr int AccumulateRunsToEnter = 5;
    // Texts of the unfinished-level dialog: the message, yes and no.
    static constexpr int UnfinishedLevelText = 161;
    static constexpr int UnfinishedLevelYesText = 162;
    static constexpr int UnfinishedLevelNoText = 92;

    // Opens the HUD screen and the pre-run pop-ups of the level just built,
    // in their fixed order.
    static void OnStart();
    // Whether the start prompt shows: the first row of the level list holds
    // the world as one of its numbers, or the run asks for the prompt.
    static bool ShowsStartPrompt(int world);

    // Starts a level from the menu: event 88 with the speed mode Normal,
    // event 2 with Transitioning and event 4 with the level and sub-level
    // (-1: none), in this order.
    static void EnterLevelInMenuImmediately(int level, int smallLevel);
    // Starts the level, or the road to its unlock, by its lock state; in
    // the weekly mode every level counts as unlocked.
    static void EnterLevelInMenuByState(int levelNumber, int smallLevel);

    // From inside a run: enters the level when its data is complete and it
    // may be played, else leaves to the menu at that level.
    static void EnterLevelInGame(int level, int smallLevel);
    // Re-initialises the game scene on the level behind the loading overlay.
    static void EnterLevelInGameImmediately(int level, int smallLevel);
    // Closes every screen and leaves the run to the menu, which then goes to
    // the level.
    static void JumptoLevelInGame(int level);

    // Shows a level in the menu: a level of a level set selects its entry in
    // the level-set tab; otherwise, vertical, the level list at that level
    // (events 43 and 45), or else the strip in list mode at the level's card
    // (events 38, 1 as a jump, and 43).
    static void JumpToLevelInMenu(int level, bool isVertical);
    // Opens the level-set tab on a set.
    static void JumpToLevelSet(shared::LevelSetDataModule::ELevelSetName name);

private:
    // Waits for the end of four frames, then closes the loading overlay.
    static engine::Routine CloseTopViewAfterFrames();
};

}  // namespace game
