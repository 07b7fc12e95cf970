#pragma once
// The end game of one game mode: after a run it stores the run's figures and
// opens the follow-up screen, a result screen after a completed world and,
// after a failed run, a continue offer or a result screen. The seven mode
// classes (EndGameModes.h) derive from it; each has one instance for the
// process (Singleton<T>). The flags describe the last failed run: every
// failure step recomputes them and a finish leaves them as they were.

#include <optional>
#include <string>
#include <string_view>

namespace game {

class EndGameBase {
public:
    virtual ~EndGameBase() = default;

    static constexpr std::string_view kResultPlayTimes = "result_play_times";
    static constexpr int kResultPlayTimesMax = 16;
    static constexpr std::string_view kPassLevel = "Pass_Level";
    static constexpr std::string_view kFourYearPass = "KEY_FOUR_YEAR_PASS";

    // Stores the run's figures and counts "result_play_times".
    void EndGameInit();
    virtual void EndGameFinsh();
    virtual void EndGameUnFinsh();

    // No "Pass_Level" plus the world is stored, or it is 0.
    bool IsFirstPass(int WorldNum) const;
    bool IsInArchiving() const;
    bool IsInArchivingPopView() const;
    bool IsInSituArchiving() const { return hasSituArchiving; }
    bool IsInSituResurrectionView() const;
    bool IsInPurchaseSuperHeartView() const;
    // The last stored percentage of the run's kind: weekly, world or small
    // level.
    int GetProgrssForSmallLv() const { return LastRunPercent(); }
    static int LastRunPercent();

    bool hasArchiving = false;
    bool hasSituArchiving = false;
    int archiving_count = -1;
    bool isPurchase = false;
    int closeNum = 0;
    bool showResurrectionSitu = false;
    bool lastFiveResurrectionSitu = false;
    bool tenPercent = false;

    // Opens a screen by its ViewsName.
    static void OpenViewByName(const std::string& viewName);
    // Stores "1" under the heart guidance's setting and opens its pop-up.
    static void ShowHeartGuidanceView();

protected:
    // The run's whole percent past the checkpoint record's; none without a
    // record.
    static std::optional<float> PercentPastCheckpoint();
    // The steps of the checkpoint continue rule before its percent test.
    bool CheckpointContinueAllowed() const;
};

}  // namespace game
