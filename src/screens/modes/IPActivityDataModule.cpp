/*
 * Keeps the tie-in event's progress in PlayerPrefs: three task counters, the last login day, a
 * count of view closings and a first-time flag. Constructing the module is itself the login check,
 * which extends or restarts the login run in task 1. GetActiveState is separate from the counters
 * and works out the running stage from the clock at each call.
 */
#include "screens/modes/IPActivityDataModule.h"

#include <array>

#include "engine/core/Text.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/DateTimeTool.h"
#include "framework/Debuger.h"
#include "persistence/DataNames.h"
#include "screens/modes/UnlockDataModule.h"

namespace game {

namespace {
namespace Prefs = engine::PlayerPrefs;

constexpr const char* kDefaultDay = "2019_5_14";

// The result of FromParts is used unchecked, so pass only real calendar dates.
DateTime Midnight(int year, int month, int day) {
    return *DateTime::FromParts(year, month, day, 0, 0, 0, 0, DateTimeKind::Local);
}

// The stored "Y_M_D" day at midnight; a text that is no date is logged and
// read as the default day.
DateTime StoredDay() {
    const std::string text = Prefs::GetString(IPActivityDataModule::everyDayKey, kDefaultDay);
    const auto parts = engine::text::Split(text, '_');
    // Exactly three whole numbers that form a real date are accepted: "2019_5_14" passes,
    // "2019_13_1" falls through to the default.
    if (parts.size() == 3) {
        const auto y = engine::text::ParseInt(parts[0]), m = engine::text::ParseInt(parts[1]),
                   d = engine::text::ParseInt(parts[2]);
        if (y && m && d)
            if (auto day = DateTime::FromParts(*y, *m, *d, 0, 0, 0, 0, DateTimeKind::Local)) return *day;
    }
    Debuger::LogError("IPActivityDataModule: stored login day is no date: " + text);
    return Midnight(2019, 5, 14);
}

// An absent key counts as 0, so the first call stores 1.
void AddOne(const std::string& key) {
    Prefs::SetInt(key, Prefs::GetInt(key, 0) + 1);
}
}  // namespace

IPActivityDataModule::IPActivityDataModule() {
    task1maxCount = 3;
    task2maxCount = 30;
    task3maxCount = 4;
    const DateTime stored = StoredDay();
    const DateTime now = DateTimeTool::NowTime();
    // A second construction on the same day stops here, so a day counts once.
    if (DateTimeTool::IsSameDay(stored, now)) return;
    const TimeSpan span = DateTimeTool::TimeSpanForDateTime(stored, now);
    Prefs::SetString(everyDayKey, std::to_string(now.Year()) + "_" + std::to_string(now.Month()) + "_" +
                                      std::to_string(now.Day()));
    // The stored day is a midnight, so a login on the following day lies between one and two days
    // away: from the 14th to 18:00 on the 15th is 1.75, cut to 1. From the 16th on it is 2 or
    // more, and the run restarts at 1.
    if (static_cast<int64_t>(span.TotalDays()) == 1) {
        // The run stops growing at task1maxCount: three days in a row give 1, 2, 3, and a fourth
        // leaves it at 3.
        if (GetTask1() < task1maxCount) SetTask1();
    } else {
        Prefs::SetInt(task1key, 1);
    }
}

std::string IPActivityDataModule::GetName() {
    return std::string(DataNames::IPActivityDataModule);
}

int IPActivityDataModule::GetTask1() {
    return Prefs::GetInt(task1key, 1);
}
int IPActivityDataModule::GetTask2() {
    return Prefs::GetInt(task2key, 0);
}
int IPActivityDataModule::GetTask3() {
    return Prefs::GetInt(task3key, 0);
}
void IPActivityDataModule::SetTask1() {
    AddOne(task1key);
}
void IPActivityDataModule::SetTask2() {
    AddOne(task2key);
}
void IPActivityDataModule::SetTask3() {
    AddOne(task3key);
}

IPActivityDataModule::IPData IPActivityDataModule::GetActiveState() {
    struct Stage {
        DateTime from, to;
        IPActivityState state;
        int level;
    };
    // The ranges must stay in order and join without overlap. Midnight of 26 July 2019 still
    // belongs to the first stage, and one tick later the second begins.
    const std::array<Stage, 3> stages{{
        {DateTime(), Midnight(2019, 7, 26), IPActivityState::WystraRemix, 47},
        {Midnight(2019, 7, 26), Midnight(2019, 8, 23), IPActivityState::Brenmoor, 48},
        {Midnight(2019, 8, 23), Midnight(2019, 9, 6), IPActivityState::BrenmoorRemix, 49},
    }};
    const DateTime now = DateTimeTool::NowTime();
    IPData data;
    for (size_t i = 0; i < stages.size(); ++i) {
        const Stage& stage = stages[i];
        // Each range begins just after the previous one's inclusive end.
        const bool after = i == 0 || (now - stage.from).ticks > 0;
        // The loop needs no break because at most one range can match. After the last end none
        // does, and the default IPData is returned.
        if (!after || (stage.to - now).ticks < 0) continue;
        data.state = stage.state;
        data.isUnLock = UnlockDataModule::GetLockState(stage.level) == UnlockDataModule::eLockState::UNLOCK;
    }
    return data;
}

int IPActivityDataModule::GetCloseViewCount() {
    return Prefs::GetInt(ipactivetyviewshow, 0);
}
void IPActivityDataModule::SetCloseViewCount() {
    AddOne(ipactivetyviewshow);
}

// Answers true once and stores that at the same time, so a call uses up the first time even if the
// caller ignores the result.
bool IPActivityDataModule::FirstLevelSmall() {
    if (Prefs::GetInt(firstLevelSamll, 0) != 0) return false;
    Prefs::SetInt(firstLevelSamll, 1);
    return true;
}

}  // namespace game
