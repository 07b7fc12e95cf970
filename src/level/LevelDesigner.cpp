/*
 * Derives speeds, timing and segment choices from shared tables of world records and rhythms. A
 * row number is turned into seconds by the world's record, the seconds pick a period of its
 * rhythm, and the period picks the segment type. Both tables carry progress between calls (the
 * maxed flags, the current period), so Reset is needed to start over. InitWorldRhythms has to run
 * before segments are chosen, or each choice logs an error and falls back to Level.
 */
#include "level/LevelDesigner.h"

#include <cmath>

#include "framework/Debuger.h"
#include "state/GameManagerShared.h"

namespace game {

namespace {

// The worlds rebuilt when a world or one of its small levels is selected:
// the whole world's goal and speeds, then a small level's speeds (its goal
// is the small level's length). Worlds 61 and 66 differ from the static
// table in their beat lengths (7 and 5), and only world 67's small levels
// ramp.
struct SmallLevelWorldDesign {
    int world;
    int goalLength;
    // start and max are percentages within GlobalVelocityRange, with 1.0 as the whole;
    // percentForMax is the share of the length at which the top speed is reached.
    float start, max, percentForMax, beat;
    float smallStart, smallMax, smallPercentForMax, smallBeat;
};

constexpr SmallLevelWorldDesign kSmallLevelWorlds[] = {
    {3, 827, 0.725f, 0.725f, 1.0f, 5.0f, 0.725f, 0.725f, 1.0f, 5.0f},
    {32, 947, 0.6f, 0.6f, 1.0f, 7.0f, 0.6f, 0.6f, 1.0f, 7.0f},
    {61, 990, 0.625f, 0.625f, 1.0f, 7.0f, 0.625f, 0.625f, 1.0f, 7.0f},
    {63, 1149, 0.85f, 0.85f, 1.0f, 6.0f, 0.85f, 0.85f, 1.0f, 6.0f},
    {64, 1055, 0.75f, 0.75f, 1.0f, 6.0f, 0.75f, 0.75f, 1.0f, 6.0f},
    {65, 1034, 0.75f, 0.75f, 1.0f, 6.0f, 0.75f, 0.75f, 1.0f, 6.0f},
    {66, 1094, 0.825f, 0.825f, 1.0f, 5.0f, 0.825f, 0.825f, 1.0f, 5.0f},
    {67, 1116, 0.825f, 0.825f, 1.0f, 6.0f, 0.85f, 0.9f, 0.9f, 6.0f},
};

// Segments chosen through a rhythm are Level segments in every world: one
// period ending at 100 s with the single kind Level.
constexpr int kRhythmPeriodTime = 100;

}  // namespace

LevelDesigner::WorldData::WorldData(std::string name, std::optional<int> goalLength,
                                    float startingVelocityPercent, float maxVelocityPercent,
                                    float worldPercentForMaxVelocity, float beatLength) {
    ConfigureWorldData(std::move(name), goalLength, startingVelocityPercent, maxVelocityPercent,
                       worldPercentForMaxVelocity, beatLength);
}

void LevelDesigner::WorldData::ConfigureWorldData(std::string name, std::optional<int> goalLength,
                                                  float startingVelocityPercent, float maxVelocityPercent,
                                                  float worldPercentForMaxVelocity, float beatLength) {
    Name = std::move(name);
    // Without a goal length the world is endless: Length becomes -1 and the random start is
    // switched on.
    IsNotEndless = goalLength.has_value();
    IsEndless = !IsNotEndless;
    HasRandomStart = IsEndless;
    Length = goalLength.value_or(-1);
    LengthAsFloat = static_cast<float>(Length);
    BeatLength = beatLength;
    // Exact comparison is enough where a constant speed is given as two equal literals, as in the
    // table above.
    VelocityIsStatic = startingVelocityPercent == maxVelocityPercent;
    // Not clamped: world 50's 1.1 gives 8.425, above the range.
    float minimum = GlobalVelocityRange().FromPercent(startingVelocityPercent);
    float maximum = GlobalVelocityRange().FromPercent(maxVelocityPercent);
    velocity = MathUtils::Range(minimum, maximum);
    // This is the mean of the two speeds. TimeOf works out its own rate of change and does not
    // read it.
    Acceleration = (minimum + maximum) * 0.5f;
    // A float product, floored: in double worlds 7, 23 and 42 would come out
    // one row lower.
    float rowOfMax = LengthAsFloat * worldPercentForMaxVelocity;
    // A length of 100 with a share of 0.9 gives row 90.
    RowOfMaxVelocity = static_cast<int>(std::floor(rowOfMax));
    // With this set, GetDifficulty returns the world index and its range-based branches are not
    // reached.
    FixedDifficulty = true;
    VariableDifficulty = false;
    RandomDifficulty = false;
    DifficultyIsMaxed = true;
    VelocityIsMaxed = false;
}

void LevelDesigner::WorldData::Reset() {
    VelocityIsMaxed = false;
    DifficultyIsMaxed = FixedDifficulty;
}

// The speed follows the row's share of RowOfMaxVelocity. If that row is 90, row 45 asks for 0.5,
// row 90 for 1.0, and row 91 also sets VelocityIsMaxed. From then on the maximum is returned even
// for earlier rows, until Reset or a new configuration clears the flag.
float LevelDesigner::WorldData::GetVelocity(int rowNum) {
    if (VelocityIsMaxed || VelocityIsStatic) return VelocityMax();
    float percent = static_cast<float>(rowNum) / static_cast<float>(RowOfMaxVelocity);
    if (percent > 1.0f) VelocityIsMaxed = true;
    return velocity.FromPercent01(percent);
}

// Treats rows as distance. On a ramp the rate comes from v² = u² + 2as: going from speed 6 to 8
// over 70 rows gives 28 / 140 = 0.2, and a time of 2 / 0.2 = 10 seconds. The ramp needs a row
// above 0, since row 0 would divide zero by zero.
float LevelDesigner::WorldData::TimeOf(int rowNum) {
    if (VelocityIsStatic) return static_cast<float>(rowNum) / VelocityMax();
    float v = GetVelocity(rowNum);
    float minimum = VelocityMin();
    float a = (v * v - minimum * minimum) / static_cast<float>(2 * rowNum);
    return (v - minimum) / a;
}

int LevelDesigner::WorldData::RowOf(int secondsPlayed) {
    float s = static_cast<float>(secondsPlayed);
    float x;
    if (VelocityIsStatic) {
        x = s * VelocityMax();
    } else {
        float t = TimeOf(Length);
        // Distance under a steady rate, s·min + ½·a·s², where the rate is the full speed gain
        // spread over the time to the last row.
        x = s * VelocityMin() + (VelocityMax() - VelocityMin()) / t * 0.5f * (s * s);
    }
    // Three rows are added after the floor: 10 seconds at a constant speed of 8 give row 83.
    return static_cast<int>(std::floor(x)) + 3;
}

int LevelDesigner::WorldData::GetDifficulty(int rowNum) {
    if (FixedDifficulty) return shared::GameManager::WorldIndex();
    if (!difficulty) return 0;
    if (RandomDifficulty) return static_cast<int>(difficulty->Random());
    float percent = static_cast<float>(rowNum) / RowOfMaxDifficultyAsFloat;
    if (percent >= 1.0f) DifficultyIsMaxed = true;
    // The share is capped at 1, so rows past the maximum keep the top difficulty.
    return static_cast<int>(std::floor(difficulty->FromPercent(percent < 1.0f ? percent : 1.0f)));
}

// Replaces the current world's shared record, flags included, with one built from the table. A
// world that is not in the table keeps its record.
void LevelDesigner::WorldData::ResetSmallLevel() {
    int worldNum = shared::GameManager::WorldNum();
    for (const SmallLevelWorldDesign& design : kSmallLevelWorlds) {
        if (design.world != worldNum) continue;
        std::string name = std::to_string(worldNum);
        int smallNum = shared::GameManager::WorldSmallNum;
        // Worlds count from 1 and records from 0, so world 32 is entry 31.
        WorldData& record = worldData()[static_cast<size_t>(worldNum - 1)];
        if (smallNum >= 1 && smallNum <= SmallLevelsPerWorld) {
            int length = SmallLevel()[worldNum][static_cast<size_t>(smallNum - 1)].LevelLength;
            record = WorldData(name, length, design.smallStart, design.smallMax, design.smallPercentForMax,
                               design.smallBeat);
            return;
        }
        // -1 is the regular way to ask for the whole world; other numbers out of range are logged
        // and then treated the same.
        if (smallNum != -1)
            Debuger::LogError("LVDS: ERROR: World " + name + " has no small level " +
                              std::to_string(smallNum) + "; using the whole world");
        record =
            WorldData(name, design.goalLength, design.start, design.max, design.percentForMax, design.beat);
        return;
    }
}

LevelDesigner::Period::Period(int time, const std::vector<SegmentType>& kinds) : Time(time) {
    // Exactly one of singleChoice and choices gets set. ChooseSegmentType relies on that when it
    // uses choices without a check.
    if (kinds.size() == 1)
        singleChoice = kinds[0];
    else
        choices = std::make_unique<ArrayUtils::WeightedListRandom<SegmentType>>(kinds);
}

SegmentType LevelDesigner::Period::ChooseSegmentType() {
    if (singleChoice) return *singleChoice;
    return choices->GetRandomNext();
}

void LevelDesigner::Period::ClearPrevious() {
    if (choices) choices->ClearPrevious();
}

LevelDesigner::WorldRhythm::WorldRhythm(std::vector<Period> periods_) : periods(std::move(periods_)) {
    // At least one period is required, as ChooseSegmentType indexes the list from 0. lastPeriod
    // must be set before Reset, which compares with it.
    lastPeriod = static_cast<int>(periods.size()) - 1;
    Reset();
}

void LevelDesigner::WorldRhythm::Reset() {
    currentPeriod = 0;
    inLastPeriod = lastPeriod == 0;
    for (Period& period : periods) period.ClearPrevious();
}

SegmentType LevelDesigner::WorldRhythm::ChooseSegmentType(float secondsIntoLevel, bool& movedToLaterPeriod) {
    movedToLaterPeriod = false;
    // Time is the second at which a period ends, and one call may pass several: with ends at 10,
    // 20 and 30, a first call at 25 lands in the third. The position never moves back before
    // Reset, and the last period runs on without an end.
    while (!inLastPeriod &&
           secondsIntoLevel >= static_cast<float>(periods[static_cast<size_t>(currentPeriod)].Time)) {
        ++currentPeriod;
        movedToLaterPeriod = true;
        if (currentPeriod == lastPeriod) inLastPeriod = true;
    }
    return periods[static_cast<size_t>(currentPeriod)].ChooseSegmentType();
}

LevelDesigner::WorldData& LevelDesigner::CurrentWorldData() {
    return worldData()[static_cast<size_t>(shared::GameManager::WorldIndex())];
}

std::string LevelDesigner::NextWorldName() {
    return worldData()[static_cast<size_t>(shared::GameManager::GetNextWorldIndex())].Name;
}

std::string LevelDesigner::GetName(int worldNum) {
    return worldData()[static_cast<size_t>(worldNum - 1)].Name;
}

std::string LevelDesigner::MaxDifficultyAsChar() {
    return shared::GameManager::IntToChar(MaxDifficulty);
}

SegmentID LevelDesigner::GetSegmentChoice(int segmentNum, int rowNum) {
    // TimeOf goes through GetVelocity: a segment asked for beyond the row of
    // maximum speed marks the speed maxed before the ball gets there. The run
    // keeps the speed it last set from then on.
    float secondsIntoLevel = segmentNum == 0 ? 0.0f : TimeOf(rowNum);
    // Held by reference, so the period reached here is still current for the next segment.
    std::optional<WorldRhythm>& rhythm =
        worldRhythms()[static_cast<size_t>(shared::GameManager::WorldIndex())];
    SegmentType kind = SegmentType::Level;
    if (rhythm) {
        bool moved = false;
        kind = rhythm->ChooseSegmentType(secondsIntoLevel, moved);
    } else {
        Debuger::LogError("LVDS: ERROR: No rhythm for world " +
                          std::to_string(shared::GameManager::WorldNum()) +
                          " (InitWorldRhythms not run); choosing a Level segment");
    }
    return SegmentID(kind, CurrentWorldData().GetDifficulty(rowNum));
}

void LevelDesigner::InitWorldRhythms() {
    for (std::optional<WorldRhythm>& rhythm : worldRhythms()) {
        std::vector<Period> periods;
        // With a single period the rhythm is in its last one from the start, so the end time is
        // never compared.
        periods.emplace_back(kRhythmPeriodTime, std::vector<SegmentType>{SegmentType::Level});
        rhythm.emplace(std::move(periods));
    }
}

// Covers every world, not just the current one; worlds whose rhythm is not built yet are skipped.
void LevelDesigner::Reset() {
    for (WorldData& record : worldData()) record.Reset();
    for (std::optional<WorldRhythm>& rhythm : worldRhythms())
        if (rhythm) rhythm->Reset();
    for (WorldTheme& themes : worldThemes()) themes.Reset();
}

int LevelDesigner::SmallLevelStartRow() {
    int smallNum = shared::GameManager::WorldSmallNum;
    // A whole world (-1) and a world without small levels both start at row 0.
    if (smallNum < 1 || !SmallLevel().ContainsKey(shared::GameManager::WorldNum())) return 0;
    auto levels = SmallLevel()[shared::GameManager::WorldNum()];
    int rows = 0;
    // Adds up the small levels before the chosen one: if the first two are 100 and 120 long, the
    // third starts at row 220.
    for (int i = 0; i < smallNum - 1 && i < SmallLevelsPerWorld; ++i)
        rows += levels[static_cast<size_t>(i)].LevelLength;
    return rows;
}

engine::Color LevelDesigner::ExtendTileColorFor(int themeNumber) {
    // Themes 34, 35, 36 and 50 have entries of their own, 51 shares that of 50, and the rest use
    // the entry under -1.
    int key = -1;
    if (themeNumber == 34 || themeNumber == 35 || themeNumber == 36 || themeNumber == 50) key = themeNumber;
    if (themeNumber == 51) key = 50;
    return ExtendTileColor()[key];
}

}  // namespace game
