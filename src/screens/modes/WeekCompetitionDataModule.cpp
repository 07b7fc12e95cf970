/*
 * Lays the weeks of the competition end to end from a fixed start and answers questions about
 * them. The constructor builds both the schedule and the score tables, and the lookups only read
 * them afterwards. Callers pass in the time, normally from Now(), get the week's level or bounds,
 * and use that level to turn a score into a rank figure.
 */
#include "screens/modes/WeekCompetitionDataModule.h"

#include "config/LocalModelManager.h"
#include "dialogs/ViewTexts.h"
#include "framework/DateTimeTool.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "persistence/DataNames.h"

namespace game {

namespace {
constexpr double kDay = 86400;
// 2020-01-18 00:00:00 on the local clock.
constexpr double kFirstStart = 1579276800;

struct Week {
    int level;
    int days;
};
// The schedule in order. Every week after the first starts one second after
// the one before ends, so each second of the schedule falls in one week.
constexpr Week kWeeks[] = {{24, 7}, {18, 7}, {6, 7},  {17, 7}, {28, 8}, {20, 7}, {8, 8},  {5, 7},
                           {7, 7},  {85, 7}, {73, 7}, {88, 7}, {14, 7}, {51, 7}, {59, 7}, {72, 7},
                           {41, 7}, {19, 7}, {68, 7}, {4, 7},  {38, 7}, {9, 7},  {22, 7}, {92, 7},
                           {29, 7}, {84, 7}, {42, 7}, {69, 7}, {53, 7}};

// The thresholds must rise from pair to pair, because GetCurrRank stops at the first one that
// reaches the score.
std::vector<std::pair<int, int>> ScoreTable(int level) {
    switch (level) {
        case 24:
            return {{10, 1}, {100, 30}, {190, 50}, {280, 80}, {370, 99}};
        case 18:
            return {{10, 1}, {80, 30}, {140, 50}, {200, 80}, {260, 99}};
        default:
            return {{10, 1}, {90, 30}, {180, 50}, {270, 80}, {360, 99}};
    }
}
}  // namespace

WeekCompetitionDataModule::WeekCompetitionDataModule() {
    double end = kFirstStart;
    for (const Week& week : kWeeks) {
        // The start is taken before end moves on. The first week runs from 1579276800 to
        // 1579881600, the second from 1579881601 to 1580486400. The extra second is not added to
        // end, so every end stays a whole number of days after the first start.
        const double start = mWeekCometitionList.empty() ? kFirstStart : end + 1;
        end += week.days * kDay;
        mWeekCometitionList.push_back({week.level, start, end});
    }
    for (const auto& week : mWeekCometitionList) mSroceDics[week.mLevelId] = ScoreTable(week.mLevelId);
}

std::string WeekCompetitionDataModule::GetName() {
    return std::string(DataNames::WeekCompetitionDataModule);
}

// Expects whole seconds: a fraction between one week's end and the next start matches no week and
// gives 0.
int WeekCompetitionDataModule::GetWeekCometitionLevel(double currTime) const {
    for (const auto& week : mWeekCometitionList)
        if (week.StartTime <= currTime && currTime <= week.EndTime) return week.mLevelId;
    return 0;
}

std::array<double, 2> WeekCompetitionDataModule::GetWeekCometitionTime(double currTime) const {
    for (const auto& week : mWeekCometitionList)
        if (week.StartTime <= currTime && currTime <= week.EndTime) return {week.StartTime, week.EndTime};
    return {0, 0};
}

std::string WeekCompetitionDataModule::GetLvName(int lv) {
    auto& tables = Singleton<LocalModelManager>::GetSingleton();
    for (const auto& row : tables.GetLevels_LevelAttributeModelInstance().GetAllElements())
        if (row.level == lv) return TextById(row.LanguageID);
    return {};
}

std::optional<int> WeekCompetitionDataModule::GetCurrRank(int lv, int stoce) const {
    const auto found = mSroceDics.find(lv);
    if (found == mSroceDics.end() || found->second.empty()) {
        Debuger::LogError("WeekCompetitionDataModule.GetCurrRank: level " + std::to_string(lv) +
                          " has no score table");
        return std::nullopt;
    }
    const auto& pairs = found->second;
    // For level 24 a score of 150 passes 10 and 100, stops at 190 and gives 50. A score of 500
    // exceeds every threshold and gets the last figure, 99.
    for (size_t i = 0; i < pairs.size(); ++i)
        if (i + 1 == pairs.size() || pairs[i].first >= stoce) return pairs[i].second;
    return std::nullopt;
}

double WeekCompetitionDataModule::Now() {
    return DateTimeTool::GetGreenSpaneTotalseconds(DateTimeTool::NowTime());
}

}  // namespace game
