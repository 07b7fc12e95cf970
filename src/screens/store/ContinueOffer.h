#pragma once
// What the continue screens share: the continue itself, the way to the
// result screen when the player declines, and the daily records of the
// offers ("ticks,count": a local time in ticks of 100 ns and the offers of
// the 24 hours since it).

#include <functional>
#include <string_view>

#include "persistence/EncodeConfig.h"
#include "state/GameManagerShared.h"

namespace game::ContinueOffer {

// The run's rebuild from the record of GameManager.archivingType
// (GameManager.ArchivingEndGame); the store's tests record it instead.
extern std::function<void()> ResumeRun;

// Resumes the run: the resume's kind, then the run rebuilds from its record.
void Continue(EArchivingType type);
// An in-place continue: counted for the next one's price, one tower health
// back in a tower climb, then the resume in place.
void ContinueInPlace();
// The run's gems and crowns and its progress are stored, then the main
// result screen opens.
void ShowResult();
// A checkpoint was reached in this run; an in-place snapshot exists.
bool HasCheckpoint();
bool HasInSituSnapshot();
// A decline in a tower climb: the retain pop-up asks once more (event 83,
// ClimbTower).
void AskTowerRetain();
// In a tower climb a continue gives one tower health back.
void GiveTowerHealth();
// The row "scenes=<scenes>&action=<1|2|3>&source=<floor>" of a tower continue
// into the activity table (action by the run's percentage: below 50, below
// 100, 100).
void ReportTowerRow(int scenes);

// A daily record under a plain key.
struct DailyCount {
    long long ticks = 0;
    int count = 0;
    // Over 24 hours old, or never started.
    bool Expired() const;
};
// The record, "0,0" when absent; an unreadable one reads as never started
// (logged).
DailyCount ReadDaily(EncodeConfig::Key key);
// One more offer, stamped now; a record over 24 hours old starts again at 1.
void CountDaily(EncodeConfig::Key key);

}  // namespace game::ContinueOffer
