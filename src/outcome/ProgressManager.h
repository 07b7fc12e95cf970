#pragma once
// The player's lasting record of every world: the best progress percent, the
// best gems and crowns, and for this process the last result and whether it
// broke the record or completed the world. Three families share one record
// logic: the 94 world records, the small-level records of the worlds split
// into small levels, and the weekly-competition records, which add a score.
//
// World and weekly records are addressed by world index (level id - 1);
// small-level records by world number and the small level's position in the
// world's small-level table. Each family is built on first use, reading every
// stored value once; afterwards only a raised best writes to the store. The
// stored bests are integrity-guarded ints under a prefix and the record
// number: "P3", "G3", "CrownsX3", and "WP3" ... "WScoreX3" for the week.
//
// A world index outside 0-93, or a small level the tables do not have, has
// no record: queries log and answer 0 or false, setters log and do nothing.

#include <functional>
#include <string>
#include <string_view>

#include "persistence/PersistantSecured.h"

namespace game {

class ProgressManager {
public:
    class Progress;
    class WeekProgress;

    static constexpr std::string_view progressPlayerPrefsSuffix = "P";
    static constexpr std::string_view gemsPlayerPrefsSuffix = "G";
    static constexpr std::string_view crownsPlayerPrefsSuffix = "CrownsX";
    static constexpr std::string_view weekProgressPlayerPrefsSuffix = "WP";
    static constexpr std::string_view weekGemsPlayerPrefsSuffix = "WG";
    static constexpr std::string_view weekCrownsPlayerPrefsSuffix = "WCrownsX";
    static constexpr std::string_view weekScorePlayerPrefsSuffix = "WScoreX";

    // ---- Setters. Each first applies the debug override (outside release
    // builds, with the debug switch on: 100 percent, 100 gems, 3 crowns).

    // The save restore's merge: pass streak, then percent, gems and crowns.
    static void SetProgressFor(int worldIndex, int percent, int gems, int crowns, bool IsRecord);
    // Every death and the finish: pass streak, then the percent.
    static void SetProgressFor(int worldIndex, int percent, bool IsRecord);
    // The end of a run.
    static void SetProgressFor(int worldIndex, int gems, int crowns);
    // Small levels keep no pass streak: IsRecord has no effect.
    static void SetSamllProgressFor(int worldNum, int smallLevel, int percent, bool IsRecord);
    static void SetSamllProgressFor(int worldNum, int smallLevel, int gems, int crowns);
    static void SetWeekProgressFor(int worldIndex, int percent, bool IsRecord);
    static void SetWeekProgressFor(int worldIndex, int gems, int crowns, int score);
    // The debug panel's setters for the reward level: the given quantity and
    // the record's current bests of the two others.
    static void SetGems(int Number);
    static void SetProgress(int Number);
    static void SetCrowns(int Number);

    static void TryInitialize();
    static void TryInitializeWeek();
    // Builds the small-level records of one world once; the first time for
    // world 32 it also carries the records of the older numbering over.
    static void TryInitializeSamll(int worldNum);

    // ---- Queries. Each world query has a twin for the current world.

    static int currentLevelNumber();
    static int currentSmallLevelNumber();

    // Capped at 100.
    static int GetProgress(int worldIndex);
    static int GetProgress() { return GetProgress(currentLevelNumber()); }
    static float GetProgressFloat(int worldIndex);
    static float GetProgressFloat() { return GetProgressFloat(currentLevelNumber()); }
    static int GetLastProgress(int worldIndex);
    static int GetLastProgress() { return GetLastProgress(currentLevelNumber()); }
    static float GetLastProgressFloat(int worldIndex);
    static float GetLastProgressFloat() { return GetLastProgressFloat(currentLevelNumber()); }
    static int GetProgressUpToLast(int worldIndex);
    static int GetProgressUpToLast() { return GetProgressUpToLast(currentLevelNumber()); }
    static float GetProgressFloatUpToLast(int worldIndex);
    static float GetProgressFloatUpToLast() { return GetProgressFloatUpToLast(currentLevelNumber()); }
    static int GetProgressThisSession(int worldIndex);
    static int GetProgressThisSession() { return GetProgressThisSession(currentLevelNumber()); }
    static float GetProgressFloatThisSession(int worldIndex);
    static float GetProgressFloatThisSession() { return GetProgressFloatThisSession(currentLevelNumber()); }

    static bool IsWorldComplete(int worldIndex);
    static bool IsWorldComplete() { return IsWorldComplete(currentLevelNumber()); }
    static bool IsWorldNotComplete(int worldIndex) { return !IsWorldComplete(worldIndex); }
    static bool IsWorldNotComplete() { return !IsWorldComplete(); }
    static bool WasJustCompleted(int worldIndex);
    static bool WasJustCompleted() { return WasJustCompleted(currentLevelNumber()); }
    static bool WasJustCompletedForFirstTime(int worldIndex);
    static bool WasJustCompletedForFirstTime() { return WasJustCompletedForFirstTime(currentLevelNumber()); }
    static bool WasJustReCompleted(int worldIndex);
    static bool WasJustReCompleted() { return WasJustReCompleted(currentLevelNumber()); }

    // The record was broken; the out forms also give the first completion
    // and then the re-completion.
    static bool HighscoreWasJustBeaten(int worldIndex);
    static bool HighscoreWasJustBeaten(int worldIndex, bool& wasJustCompleted);
    static bool HighscoreWasJustBeaten(int worldIndex, bool& wasJustCompleted, bool& wasJustReCompleted);
    static bool HighscoreWasJustBeaten() { return HighscoreWasJustBeaten(currentLevelNumber()); }
    static bool HighscoreWasJustBeaten(bool& wasJustCompleted) {
        return HighscoreWasJustBeaten(currentLevelNumber(), wasJustCompleted);
    }
    static bool HighscoreWasJustBeaten(bool& wasJustCompleted, bool& wasJustReCompleted) {
        return HighscoreWasJustBeaten(currentLevelNumber(), wasJustCompleted, wasJustReCompleted);
    }

    // Capped at the world's diamond count.
    static int GetGems(int worldIndex);
    static int GetGems() { return GetGems(currentLevelNumber()); }
    static int GetLastGems(int worldIndex);
    static int GetLastGems() { return GetLastGems(currentLevelNumber()); }
    // Capped at GameManager::CrownsPerWorld.
    static int GetCrowns(int worldIndex);
    static int GetCrowns() { return GetCrowns(currentLevelNumber()); }
    static int GetLastCrowns(int worldIndex);
    static int GetLastCrowns() { return GetLastCrowns(currentLevelNumber()); }

    static int GetLastWeekProgress(int worldIndex);
    static int GetLastWeekProgress() { return GetLastWeekProgress(currentLevelNumber()); }
    static int GetLastWeekGems(int worldIndex);
    static int GetLastWeekGems() { return GetLastWeekGems(currentLevelNumber()); }
    static int GetLastWeekCrowns(int worldIndex);
    static int GetLastWeekCrowns() { return GetLastWeekCrowns(currentLevelNumber()); }
    static int GetScore(int worldIndex);
    static int GetScore() { return GetScore(currentLevelNumber()); }
    static int GetLastScore(int worldIndex);
    static int GetLastScore() { return GetLastScore(currentLevelNumber()); }

    // By world index and 1-based small level; they build the small-level
    // records of world index + 1 first.
    static int GetLastSmallProgress(int worldIndex, int smallLevelNumber);
    static int GetLastSmallProgress() {
        return GetLastSmallProgress(currentLevelNumber(), currentSmallLevelNumber());
    }
    // Capped at the small level's diamond count.
    static int GetLastSmallGems(int worldIndex, int smallLevelNumber);
    static int GetLastSmallGems() {
        return GetLastSmallGems(currentLevelNumber(), currentSmallLevelNumber());
    }

    // Worlds at 100 percent, and the sums of the capped best gems and crowns.
    static int GetAllProgress();
    static int GetAllDiamonds();
    static int GetAllCrowns();

    // The gem cap of a world by level id: the diamonds the store's table
    // gives it. Until a source is set, the level table row's `diamonds`
    // (0 for a level without a row).
    static inline std::function<int(int levelId)> DiamondsByWorldSource;

    // Forgets every built family, as in a fresh process.
    static void ResetForTests();
};

// One lasting record. The float fields always equal their int twins / 100.
class ProgressManager::Progress {
public:
    explicit Progress(int levelNumber);
    Progress(Progress&&) = default;
    Progress& operator=(Progress&&) = default;
    virtual ~Progress() = default;

    int LevelNumber = 0;
    int ProgressPercentage = 0;
    int ProgressPercentageLast = 0;
    int ProgressPercentageUpToLast = 0;
    int ProgressPercentageThisSession = 0;
    float ProgressPercent = 0;
    float ProgressPercentLast = 0;
    float ProgressPercentUpToLast = 0;
    float ProgressPercentThisSession = 0;
    bool IsComplete = false;
    bool RecordWasJustBroken = false;
    bool WasJustCompleted = false;
    bool WasJustCompletedForFirstTime = false;
    bool WasJustReCompleted = false;
    int Gems = 0;
    int GemsLast = 0;
    int Crowns = 0;
    int CrownsLast = 0;
    PersistantSecured::Int storedProgress;
    PersistantSecured::Int storedGems;
    PersistantSecured::Int storedCrowns;

    // A new best needs a strictly greater percent; an equal one still sets
    // the last values and, at 100, the (re)completion flags.
    void SetProgress(int percent);
    void SetGemsAndCrowns(int gems, int crowns);
    void SetProgress(int percent, int gems, int crowns);

    // "{LevelNumber}: {ProgressPercentage}%".
    std::string ToString() const;

protected:
    Progress(int levelNumber, std::string_view progressPrefix, std::string_view gemsPrefix,
             std::string_view crownsPrefix);

private:
    // scoreLine starts the diagnostic line of a raised best gems.
    void UpdateGemsAndCrowns(int gems, int crowns, std::string_view scoreLine);
};

class ProgressManager::WeekProgress : public Progress {
public:
    explicit WeekProgress(int levelNumber);

    int Score = 0;
    int ScoreLast = 0;
    PersistantSecured::Int storedScore;

    // isWeek has no effect.
    void SetGemsAndCrowns(int gems, int crowns, int score, bool isWeek);
    void SetProgress(int percent, int gems, int crowns, int score);
    using Progress::SetGemsAndCrowns;
    using Progress::SetProgress;

private:
    void UpdateScore(int score);
};

}  // namespace game
