// The record logic shared by the world, small-level and weekly records.

#include <string>

#include "framework/Debuger.h"
#include "framework/QvLog.h"
#include "framework/StringBuffer.h"
#include "outcome/ProgressManager.h"

namespace game {

namespace {
std::string Key(std::string_view prefix, int levelNumber) {
    return std::string(prefix) + std::to_string(levelNumber);
}
float AsFraction(int percent) {
    // The float divisor avoids integer division, so 55 gives 0.55 and not 0.
    return static_cast<float>(percent) / 100.0f;
}
void LogScore(const std::string& line) {
    if (QvLog::LOG_SCORE) QvLog::Log(StringBuffer::GetColorStringOfRed(line));
}
void LogSaved(std::string_view what, int value, int levelNumber) {
    Debuger::Log("PGMN: Saved new " + std::string(what) + " of " + std::to_string(value) + " for " +
                 std::to_string(levelNumber));
}
}  // namespace

ProgressManager::Progress::Progress(int levelNumber)
    : Progress(levelNumber, progressPlayerPrefsSuffix, gemsPlayerPrefsSuffix, crownsPlayerPrefsSuffix) {
    LogScore("设置钻石数 关卡 " + std::to_string(levelNumber) + " :" + std::to_string(Gems));
}

// The prefixes are parameters so that weekly records load through the same code under their own
// keys; prefix "P" and number 3 read "P3".
ProgressManager::Progress::Progress(int levelNumber, std::string_view progressPrefix,
                                    std::string_view gemsPrefix, std::string_view crownsPrefix)
    : LevelNumber(levelNumber),
      storedProgress(Key(progressPrefix, levelNumber), 0),
      storedGems(Key(gemsPrefix, levelNumber), 0),
      storedCrowns(Key(crownsPrefix, levelNumber), 0) {
    const int best = storedProgress.Get();
    ProgressPercentage = ProgressPercentageLast = ProgressPercentageUpToLast = best;
    ProgressPercent = ProgressPercentLast = ProgressPercentUpToLast = AsFraction(best);
    // The session best starts at 0 and not at the stored best, so it reflects only runs made since
    // this record was built.
    ProgressPercentageThisSession = 0;
    ProgressPercentThisSession = 0;
    Gems = GemsLast = storedGems.Get();
    Crowns = CrownsLast = storedCrowns.Get();
    // Derived from the stored best, so a world finished in an earlier process cannot report a
    // first completion again.
    IsComplete = best > 99;
}

void ProgressManager::Progress::SetProgress(int percent) {
    // The old best is kept before anything changes, because the up-to-last fields and the record
    // flag below both compare against it. With a best of 60, a run of 100 leaves 60 as up-to-last
    // and sets the record and first-completion flags; another 100 sets up-to-last to 100, breaks
    // no record and counts as a re-completion.
    const int oldBest = ProgressPercentage;
    ProgressPercentageUpToLast = oldBest;
    ProgressPercentUpToLast = AsFraction(oldBest);
    ProgressPercentageLast = percent;
    ProgressPercentLast = AsFraction(percent);
    bool firstCompletion = false;
    if (percent > oldBest) {
        ProgressPercentage = percent;
        ProgressPercent = AsFraction(percent);
        // The result of Set decides only whether the line is logged; the best in memory is raised
        // either way.
        if (storedProgress.Set(percent)) LogSaved("progress", percent, LevelNumber);
        if (!IsComplete && ProgressPercentage >= 100) {
            IsComplete = true;
            firstCompletion = true;
        }
    }
    // All four flags are assigned on every call, so they describe the latest run alone and a run
    // below 100 clears the completion flags.
    WasJustCompletedForFirstTime = firstCompletion;
    RecordWasJustBroken = oldBest < percent;
    WasJustCompleted = percent > 99;
    WasJustReCompleted = percent > 99 && !firstCompletion;
    // Independent of the lasting best: with a best of 80, a first run of 50 raises the session
    // value to 50 and stores nothing.
    if (percent > ProgressPercentageThisSession) {
        ProgressPercentageThisSession = percent;
        ProgressPercentThisSession = AsFraction(percent);
    }
}

void ProgressManager::Progress::SetGemsAndCrowns(int gems, int crowns) {
    UpdateGemsAndCrowns(gems, crowns, "设置钻石数 3 ProgressManager.Set  :");
}

void ProgressManager::Progress::SetProgress(int percent, int gems, int crowns) {
    SetProgress(percent);
    UpdateGemsAndCrowns(gems, crowns, "设置钻石数 2  ");
}

// Gems and crowns are compared separately, so the two bests may come from different runs: 10 gems
// with 1 crown, then 8 gems with 3 crowns, leaves bests of 10 and 3 and last values of 8 and 3.
void ProgressManager::Progress::UpdateGemsAndCrowns(int gems, int crowns, std::string_view scoreLine) {
    GemsLast = gems;
    if (gems > Gems) {
        Gems = gems;
        if (storedGems.Set(gems)) LogSaved("gems earned", gems, LevelNumber);
        LogScore(std::string(scoreLine) + std::to_string(gems));
    }
    CrownsLast = crowns;
    if (crowns > Crowns) {
        Crowns = crowns;
        if (storedCrowns.Set(crowns)) LogSaved("crowns earned", crowns, LevelNumber);
    }
}

std::string ProgressManager::Progress::ToString() const {
    return std::to_string(LevelNumber) + ": " + std::to_string(ProgressPercentage) + "%";
}

ProgressManager::WeekProgress::WeekProgress(int levelNumber)
    : Progress(levelNumber, weekProgressPlayerPrefsSuffix, weekGemsPlayerPrefsSuffix,
               weekCrownsPlayerPrefsSuffix),
      storedScore(Key(weekScorePlayerPrefsSuffix, levelNumber), 0) {
    Score = ScoreLast = storedScore.Get();
}

void ProgressManager::WeekProgress::SetGemsAndCrowns(int gems, int crowns, int score, bool /*isWeek*/) {
    Progress::SetGemsAndCrowns(gems, crowns);
    UpdateScore(score);
}

void ProgressManager::WeekProgress::SetProgress(int percent, int gems, int crowns, int score) {
    Progress::SetProgress(percent, gems, crowns);
    UpdateScore(score);
}

void ProgressManager::WeekProgress::UpdateScore(int score) {
    ScoreLast = score;
    // An equal or lower score changes only ScoreLast and causes no write.
    if (score > Score) {
        Score = score;
        storedScore.Set(score);
    }
}

}  // namespace game
