#pragma once
// The weekly competition: the fixed schedule of 29 weeks with their levels,
// each level's score table that turns a run's score into a rank figure, and
// the level names. Times are whole seconds from 1970-01-01 08:00:00 read on
// the device's local clock (DateTimeTool::GetGreenSpaneTotalseconds), so a
// week turns at the same clock time in every time zone. Nothing is stored:
// the best and last scores are the progress records'. Its shared half,
// shared::WeekCompetitionDataModule (state/SideModeLevels.h), carries the
// flag that makes the next level entry a weekly run.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "screen_registry/DataModule.h"
#include "state/SideModeLevels.h"

namespace game {

// One week of the schedule; both ends are inclusive.
struct WeekCompetitionData {
    int mLevelId = 0;
    double StartTime = 0;
    double EndTime = 0;
};

class WeekCompetitionDataModule : public DataModule, public shared::WeekCompetitionDataModule {
public:
    // Builds the schedule, then the score tables in schedule order.
    WeekCompetitionDataModule();
    std::string GetName() override;
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}

    // The level of the week holding currTime; 0 outside the schedule.
    int GetWeekCometitionLevel(double currTime) const;
    // The first and last second of that week; (0, 0) outside the schedule.
    std::array<double, 2> GetWeekCometitionTime(double currTime) const;
    // The level's display name by its first attribute row; empty without one.
    static std::string GetLvName(int lv);
    // The first pair whose threshold is at least the score gives its figure;
    // the last pair's threshold is never compared, so it takes every higher
    // score. A level without a table gives none (logged).
    std::optional<int> GetCurrRank(int lv, int stoce) const;

    // The local now in the schedule's seconds.
    static double Now();

    std::vector<WeekCompetitionData> mWeekCometitionList;
    // Level -> (threshold, rank figure) pairs in their order.
    std::map<int, std::vector<std::pair<int, int>>> mSroceDics;
};

}  // namespace game
