#pragma once
// The idle frame-rate saver: after a count-down whose length comes from the
// remote configuration (loaded at start), the frame rate drops to 1; a
// cancel restarts the count-down and gives the display's rate back. The
// engine has no vertical-sync switch of its own: a sync count of 1 is the
// display's frame rate (-1), "sync off at 1" a target of 1.
//
// Nothing in the game steps the count-down or cancels it, so the frame rate
// is never lowered in play; the steps below hold once something does.

namespace game {

class GameStopRunManager {
public:
    static inline float countDownTime = 0;
    static inline float stopTime = 0;
    static inline bool IsStopGame = false;
    static inline bool isRun = true;

    // The count-down's length from the remote configuration; the launcher
    // calls it at start, before the menu state.
    static void SetDrapFrameFlag();
    // "drapFrame_prepare_retry_times" of "drapFrame_cloud_setting", 0 by
    // default.
    static int getCloudDrapFrameFlag();
    // One step of the count-down: at 0 the frame rate drops.
    static void RunTimerUpdate();
    static void CancelRunTimer();
    static void GameStopRun();
    static void GameRun() { setTargetFrameRate(); }
    static void setTargetFrameRate();
};

}  // namespace game
