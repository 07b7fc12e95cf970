/*
 * Tracks how far the ball has come and writes the run's result into the progress records.
 * Initialize prepares a run, CalculateWorldProgress raises the percentage as the ball advances,
 * and UpdateGoals drives the walls. The stores at the finish wall and at a death use that
 * percentage, together with the gem, crown and score counts kept by GameManager. All state is
 * static, so a run that skips Initialize carries on with the last run's figures.
 */
#include "outcome/FinishManager.h"

#include <cmath>
#include <string>

#include "engine/core/Mathf.h"
#include "framework/Debuger.h"
#include "framework/EventSystem.h"
#include "framework/LocalMessageType.h"
#include "framework/Singleton.h"
#include "level/LevelDesigner.h"
#include "outcome/ProgressManager.h"
#include "run/GameHud.h"
#include "run/GameManager.h"
#include "state/SideModeLevels.h"

namespace game {

void FinishManager::Initialize(float worldCenterX) {
    Goal = LevelDesigner::WorldLength();
    GoalAsFloat = static_cast<float>(Goal);
    GoalWall::WorldCenter = worldCenterX;
    ProgressPercent = 0;
    ProgressPercentage = 0;
    GoalReached = false;
    // A wall still standing from the last run goes back to its pool first.
    if (highscore) highscore->Clear();
    // Clearing must come before the new walls are made, since the assignment destroys the old
    // object and its link to the pooled wall.
    if (finish) finish->Clear();
    highscore = std::make_unique<GoalWall>(true);
    finish = std::make_unique<GoalWall>(false);
    ballDead = false;
}

void FinishManager::ShowFinishAt(int tileDistance) {
    // Makes the wall when none exists, so a call before Initialize works too.
    if (!finish) finish = std::make_unique<GoalWall>(false);
    finish->ShowAt(tileDistance);
}

void FinishManager::ShowHighscoreAt(int tileDistance) {
    if (!highscore) highscore = std::make_unique<GoalWall>(true);
    highscore->ShowAt(tileDistance);
}

void FinishManager::UpdateGoals() {
    // Both pointers are null until Initialize or a Show call has made the walls.
    if (highscore) highscore->Update();
    if (finish) finish->Update();
}

void FinishManager::Clear() {
    if (highscore) highscore->Clear();
    if (finish) finish->Clear();
}

float FinishManager::BallDistanceTo(float goal) {
    // A goal at row 100 with the ball at y 40 is 59 away.
    return goal - (GameManager::BallPosition().y + 1.0f);
}

void FinishManager::CalculateWorldProgress(float distance) {
    // A world of no length would divide by zero: it counts as not begun.
    ProgressPercent = StartingDistance != 0 ? 1.0f - distance / StartingDistance : 0.0f;
    // Rounds down: 30 left of 40 gives 0.25 and thus 25. A ball behind its start gives a negative
    // percent, which the next test drops.
    const int percent = engine::SaturateToInt(std::floor(ProgressPercent * 100.0f));
    // The whole percent freezes at the goal or at a death and ignores a step back. The fraction
    // above is still updated on each call.
    if (GoalReached || ballDead || ProgressPercentage >= percent) return;
    ProgressPercentage = percent;
    if (ProgressPercentage > 99) GoalReached = true;
    GameHud::DisplayProgress(ProgressPercentage, ProgressPercent);
}

bool FinishManager::CanSaveRecord() {
    const bool record = shared::SpeedModeDataModule::CanSaveRecord(GameManager::WorldNum());
    if (record) Debuger::Log("游戏结束 speedData.CanSaveRecord(GameManager.WorldNum) = true");
    return record;
}

void FinishManager::SaveAtFinish() {
    if (GameManager::m_GameMode == GameMode::Smashed) {
        SaveWeekCompetitionProgress(false, false);
        SaveWeekCompetitionProgress(true, false);
    } else if (GameManager::WorldSmallNum == -1) {
        // Two stores for a whole world: the percentage, marked as a record only if the speed
        // mode's rules allow, then gems and crowns. The second call's record argument is not read.
        SaveProgress(true, CanSaveRecord());
        SaveProgress(false, true);
    } else {
        SaveSmallProgress(false, false);
        SaveSmallProgress(true, false);
    }
}

void FinishManager::OnDeath() {
    if (GameManager::m_GameMode == GameMode::Smashed) {
        SaveWeekCompetitionProgress(false, false);
        SaveWeekCompetitionProgress(true, false);
    } else if (GameManager::WorldSmallNum == -1) {
        // The percentage only: the end of the run stores gems and crowns.
        SaveProgress(true, CanSaveRecord());
    } else {
        SaveSmallProgress(false, false);
        SaveSmallProgress(true, false);
    }
    // From here on the percentage cannot rise, so the end-of-run store of a small or weekly run
    // writes the same percentage as the one above.
    ballDead = true;
}

void FinishManager::SaveProgress(bool isProgress, bool record) {
    Debuger::Log("SaveProgress isProgress = " + engine::text::FormatBool(isProgress) +
                 " ProgressPercentage = " + std::to_string(ProgressPercentage) +
                 " : GameManager.GemsThisGame = " + std::to_string(GameManager::GemsThisGame));
    if (isProgress) {
        // The event is dispatched before the new percentage is stored; a listener that runs at
        // once would still find the earlier record.
        Singleton<EventSystem>::GetSingleton().DispatchEvent(
            EventObject(LocalMessageType::CC_LAST_MAX_SCORE));
        ProgressManager::SetProgressFor(GameManager::WorldIndex(), ProgressPercentage, record);
    } else {
        ProgressManager::SetProgressFor(GameManager::WorldIndex(), GameManager::GemsThisGame,
                                        GameManager::CrownsThisGame);
    }
}

// WorldSmallNum counts from one and the store from zero: level 1 is saved under 0. A value of -1
// would give -2, so callers test for it first.
void FinishManager::SaveSmallProgress(bool isProgress, bool /*record*/) {
    // A small level never stores a record, whatever the caller asks.
    const int smallLevel = GameManager::WorldSmallNum - 1;
    if (isProgress) {
        ProgressManager::SetSamllProgressFor(GameManager::WorldNum(), smallLevel, ProgressPercentage, false);
    } else {
        ProgressManager::SetSamllProgressFor(GameManager::WorldNum(), smallLevel, GameManager::GemsThisGame,
                                             GameManager::CrownsThisGame);
    }
}

// The score is stored along with gems and crowns, not with the percentage.
void FinishManager::SaveWeekCompetitionProgress(bool isProgress, bool record) {
    if (isProgress) {
        ProgressManager::SetWeekProgressFor(GameManager::WorldIndex(), ProgressPercentage, record);
    } else {
        ProgressManager::SetWeekProgressFor(GameManager::WorldIndex(), GameManager::GemsThisGame,
                                            GameManager::CrownsThisGame, GameManager::ScoreThisScore);
    }
}

bool FinishManager::StartsWith(std::string_view text, std::string_view query) {
    // An empty query is refused here, although starts_with alone would accept it for any text.
    return !text.empty() && !query.empty() && text.starts_with(query);
}

void FinishManager::ResetForTests() {
    highscore.reset();
    finish.reset();
    Goal = 0;
    GoalAsFloat = 0;
    ProgressPercent = 0;
    ProgressPercentage = 0;
    GoalReached = false;
    StartingDistance = 0;
    ballDead = false;
    GoalWall::WorldCenter = 2.5f;
}

}  // namespace game
