#pragma once
// The loading sequence of a menu visit, owned by the menu controller. On the
// first visit of the process it refreshes the server configuration, sets up
// the materials, checks the level repository when the world pictures come
// from the native loader's files, then runs a 3-second progress timer in 7
// stages (the object pools are filled in the fourth) and reports the bar's
// progress on event 15. When the timer runs out it raises event 2 with
// Ready, opens the start-up pop-ups and sends the day's analytics summary.
// On later visits event 2 with Ready is raised at once and the stages run in
// one go.

#include <functional>

#include "engine/core/Routine.h"

namespace game {

class LoadingController {
public:
    enum class LoadingStage {
        Reading = 0,
        Loading = 1,
        Configuring = 2,
        Creating = 3,
        Spooling = 4,
        Extending = 5,
        Grooving = 6
    };
    static constexpr int kStageCount = 7;
    static constexpr float loadingTime = 3.0f;
    // The clock watch: a pass every 30 s of real time, event 85 every tenth.
    static constexpr float kRefreshTimeSeconds = 30.0f;
    static constexpr int kRefreshTimePasses = 10;
    static constexpr int kLoadingText = 15;
    static constexpr int kPlovinLoginLimit = 5;

    LoadingStage loadingStage = LoadingStage::Reading;
    bool setupComplete = false;
    bool setupQueued = false;
    float loadingTimer = 0;
    float loadingStageInterval = 0;
    bool IsUpdateMainMenu = true;

    // The first loading of the process has started its timer.
    static inline bool alreadyLoaded = false;
    // This visit is the first loading of the process.
    static inline bool startingLoad = false;

    void Start();
    // The per-frame step while the menu is loading.
    void UpdateMainMenu();
    void OnStart();
    void OnMainMenuLoaded();
    // Performs the work of the current stage and moves to the next.
    void Setup();
    void SetupAll();
    // Raises event 3; the stage is not used.
    void DisplayLoadingStage(LoadingStage stage);
    void ShowOpenScreenList(bool isSameDay);
    void ShowPlovinWindow(bool ismainview);
    // The endless clock watch of slot WAIT_FOR_REFRESH_TIME.
    static engine::Routine WaitForRefreshTime();
    // Adds 1 to the stored "MMIFSESSPLAY".
    static void IncrementSessionsPlayerd();
    // The day's analytics summary at the end of the first loading.
    static void SendDailySummary(bool isSameDay, int loginTimes);
    // At the end of the first loading: when the store cannot keep what is
    // set (its folder cannot be written), a toast says so, once a process.
    static void TellWhenChangesAreNotKept();
    // At the end of the first loading: when the store could not be read (or
    // is of a newer build) and was moved aside, so that this start looks like
    // a first one, a toast says so and names where the old file was kept;
    // once for each file moved.
    static void TellWhenTheStoreWasMovedAside();
    // Whenever the store's file refused a change (a full disk), a toast says
    // so, once a start; the game goes on. Asked every frame from the first
    // start on (WatchForLostChanges).
    static void TellWhenChangesAreLost();
    static void WatchForLostChanges();

    // The bar's value with `timer` seconds left: 1 at 3/7 s left, past 1
    // after that.
    static float BarProgress(float timer, float interval);

    // Set all at once by the launcher (GameApp::InstallLibraries, launcher/GameApp.h); until then each is
    // empty and its wrapper gives the default its comment names.
    struct Answers {
        // ---- what the start-up pop-ups ask of the features that own them, set
        // by the launcher at install: each with the answer of a game without
        // them ----
        // LocalPlovinDataModule.GetCurrentShowOpenScreen: OpenScreenIndex NONE 0,
        // LocalPlovin 1, Activity 2, IPCollection 3 (0).
        std::function<int(bool isSameDay)> CurrentShowOpenScreenSource;
        // LocalPlovinDataModule.SetShowed (nothing).
        std::function<void()> LocalPlovinSetShowedHandler;
        // GameTools.JumpToLevelSet with the tie-in set (nothing).
        std::function<void()> JumpToIPLevelSetHandler;
        // RecommendLevelDataModule.CanShow, DailyRewardDataModule.CanShow,
        // PlovinDataModule.IsShow (false each).
        std::function<bool()> RecommendLevelCanShowSource;
        std::function<bool()> DailyRewardCanShowSource;
        std::function<bool()> PlovinIsShowSource;
        // KelvattViewModule.HasPicture: the partner shop pop-up has its
        // picture (false: it does not open).
        std::function<bool()> KelvattHasPictureSource;
        // LevelSetDataModule.RefreshLevelStateInSet with a set (HalloWeen 0,
        // Christmas 1, IP 2) (nothing).
        std::function<void(int set)> RefreshLevelStateInSetHandler;
    };
    static inline Answers answers;

    // Forgets the process's loading flags (tests).
    static void ResetForTests();

private:
    bool m_stageWrapped = false;
};

}  // namespace game
