/*
 * Records events of play into persisted counters, flags and per-type tallies, and answers queries
 * from the same values. Both sides go through stored(), which creates the set of values on first
 * use, so no setup call is needed. The run's start time and the ratio cache are plain memory and
 * do not outlive the process. Most queries only read, but LastDeathWas consumes what it reports.
 */
#include "state/PlayerProfiler.h"

#include "framework/Debuger.h"
#include "persistence/PlayerPrefences.h"

namespace game {

namespace {
// The counts "so far": one less than the number, never below 0.
int OneLessAtLeastZero(int value) {
    // The number counts the run in progress, so 5 means 4 before it; 0, when nothing has started
    // yet, stays 0 instead of becoming -1.
    return value < 1 ? 0 : value - 1;
}
}  // namespace

// The returned reference is valid until ResetForTests destroys the values, so it should not be
// kept across that call.
PlayerProfiler::Stored& PlayerProfiler::stored() {
    if (!storedValues) storedValues = std::make_unique<Stored>();
    return *storedValues;
}

void PlayerProfiler::ResetForTests() {
    storedValues.reset();
    // The statics outside Stored need clearing one by one, otherwise ratios and the start time
    // from an earlier test would carry over.
    typesRatios.reset();
    typesRatiosUpdated = false;
    lastBucketTypeNum.reset();
    playtimeStart = {};
}

// ---- Reported into the profile

void PlayerProfiler::OnGameplayStart() {
    // Held in memory only, and overwritten by each new run, so a play time is measured from the
    // latest start.
    playtimeStart = SystemClock::NowUtc();
    stored().game.Append();
    // Logged after the append, so the text shows the new number: game 3 is logged with 2 games
    // played.
    Debuger::Log("Player Profiler: Debug: Appending Game Number to " + std::to_string(GameNumber()) +
                 " (Games played: " + std::to_string(GamesPlayed()) + ")");
}

void PlayerProfiler::OnTutorial() {
    stored().tutorial.Append();
    Debuger::Log("Player Profiler: Debug: Appending Tutorial Number to " + std::to_string(TutorialNumber()) +
                 " (Tutorials shown: " + std::to_string(TutorialsShown()) + ")");
}

void PlayerProfiler::OnRecordingStart() {
    stored().recording.Append();
    Debuger::Log("Player Profiler: Debug: Appending Recording Number to " +
                 std::to_string(RecordingNumber()) +
                 " (Recordings made: " + std::to_string(RecordingsMade()) + ")");
}

void PlayerProfiler::OnExplainedRecording() {
    stored().recordingExplained.Set(true);
}
void PlayerProfiler::OnExplainedAlerts() {
    stored().alertsExplained.Set(true);
}
void PlayerProfiler::OnExplainedAutoPause() {
    stored().autoPauseExplained.Set(true);
}
void PlayerProfiler::OnExplainedRestore() {
    stored().restoreExplained.Set(true);
}
void PlayerProfiler::OnExplainedIaps() {
    stored().iapsExplained.Set(true);
}

void PlayerProfiler::OnPremiumModePurchase() {
    stored().premium.Set(boughtMarker);
    // Saved after the marker is set, so that the save includes the purchase and it does not wait
    // for a later one.
    PlayerPrefences::Save();
}

void PlayerProfiler::AddNewSurvived(int segmentType) {
    stored().playerSurvivals.Append(segmentType);
    // A survival raises the times tried and so the type's ratio: 3 survived and 2 died gives 5 / 2
    // = 2.5, one more survival 6 / 2 = 3. Clearing the flag marks the ratios already worked out as
    // stale.
    typesRatiosUpdated = false;
}

// ---- Queries

int PlayerProfiler::GameNumber() {
    return stored().game.Get();
}
int PlayerProfiler::GamesPlayed() {
    return OneLessAtLeastZero(GameNumber());
}
int PlayerProfiler::TutorialNumber() {
    return stored().tutorial.Get();
}
int PlayerProfiler::TutorialsShown() {
    return OneLessAtLeastZero(TutorialNumber());
}
int PlayerProfiler::RecordingNumber() {
    return stored().recording.Get();
}
int PlayerProfiler::RecordingsMade() {
    return OneLessAtLeastZero(RecordingNumber());
}

bool PlayerProfiler::HaveExplainedRecording() {
    return stored().recordingExplained.Get();
}
bool PlayerProfiler::HaveExplainedAlerts() {
    return stored().alertsExplained.Get();
}
bool PlayerProfiler::HaveExplainedAutoPause() {
    return stored().autoPauseExplained.Get();
}
bool PlayerProfiler::HaveExplainedRestore() {
    return stored().restoreExplained.Get();
}
bool PlayerProfiler::HaveExplainedIaps() {
    return stored().iapsExplained.Get();
}

bool PlayerProfiler::HavePurchasedPermanentPremium() {
    // Only the exact marker counts as bought; the default of 0 and other values do not.
    return stored().premium.Get() == boughtMarker;
}

bool PlayerProfiler::HavePurchasedPremium() {
    if (HavePurchasedPermanentPremium()) return true;
    // The source is tested before the call because calling an empty std::function throws. With
    // none installed, only a permanent purchase gives premium.
    return answers.IsInExperienceSource && answers.IsInExperienceSource();
}

bool PlayerProfiler::HaveSurvived(int type) {
    return stored().playerSurvivals.Contains(type);
}
int PlayerProfiler::GetTimesDied(int type) {
    return stored().playerDeaths.Get(type);
}
int PlayerProfiler::GetTimesSurvived(int type) {
    return stored().playerSurvivals.Get(type);
}
int PlayerProfiler::GetTimesTried(int type) {
    return GetTimesSurvived(type) + GetTimesDied(type);
}

bool PlayerProfiler::LastDeathWas(int type) {
    auto& lastDeathType = stored().lastDeathType;
    // A mismatch leaves the stored type in place, so callers can ask about several types in turn.
    // After a death in type 3, asking for 2 gives false and keeps it; asking for 3 gives true and
    // clears it. LastDeathWasNot comes through here too, so its false answer also uses up the
    // death.
    if (lastDeathType.Get() != type) return false;
    lastDeathType.Clear();
    return true;
}

float PlayerProfiler::GetAveragePlaytime() {
    return stored().playtime.GetAverage();
}
int PlayerProfiler::GetAveragePlaytimeAsInt() {
    return stored().playtime.GetAverageAsInt();
}
float PlayerProfiler::GetRecentAveragePlaytime() {
    // Averages the list limited to totalPreviousToTrack entries, while GetAveragePlaytime reads
    // the separate running value; the two can differ once more than 10 runs are recorded. The
    // segment count queries below are split the same way.
    return stored().playtimes.GetAverage();
}
int PlayerProfiler::GetRecentAveragePlaytimeAsInt() {
    return stored().playtimes.GetAverageAsInt();
}
float PlayerProfiler::GetAverageSgementCount() {
    return stored().segmentCount.GetAverage();
}
int PlayerProfiler::GetAverageSgementCountAsInt() {
    return stored().segmentCount.GetAverageAsInt();
}
float PlayerProfiler::GetRecentAverageSgementCount() {
    return stored().segmentCounts.GetAverage();
}
int PlayerProfiler::GetRecentAverageSgementCountAsInt() {
    return stored().segmentCounts.GetAverageAsInt();
}
int PlayerProfiler::GetLastSegmentCount() {
    return stored().segmentCounts.GetLast();
}
int PlayerProfiler::GetRowsHighscore() {
    return stored().highscore.Get();
}
std::string PlayerProfiler::GetSurvivedsString() {
    return stored().playerSurvivals.ToString();
}
std::string PlayerProfiler::GetDeathsString() {
    return stored().playerDeaths.ToString();
}

}  // namespace game
