/*
 * Builds a world's beat grid and theme sections from its design record. ScoreOf checks the record,
 * places the first beat past the starting row, counts whole bars through the goal plus a tail, and
 * times each beat by summing seconds per row. The theme rows are then snapped to bars of that same
 * grid. TimeOfBeat reads the finished beats, so it depends on their ascending order.
 */
#include "Score.h"

#include <cmath>

#include "level/LevelDesigner.h"

namespace tools::music {

namespace {
using game::LevelDesigner;

// A copy of the world's record: its speed ramp keeps a flag of its own.
LevelDesigner::WorldData RecordOf(int world) {
    // The number is 1-based and indexes the table directly, so it must already lie in
    // 1..WorldCount.
    LevelDesigner::WorldData record = LevelDesigner::worldData()[static_cast<size_t>(world - 1)];
    record.Reset();
    return record;
}

// The ball rolls each row at the speed of that row, in game time.
double GameSecondsToRow(LevelDesigner::WorldData& record, double row) {
    double seconds = 0;
    int whole = static_cast<int>(std::floor(row));
    // Each whole row costs 1 / speed and the last one its share: row 4.5 adds rows 2 and 3 in
    // full, then half of row 4.
    for (int r = kStartRow; r < whole; ++r) seconds += 1.0 / record.GetVelocity(r);
    if (row > whole) seconds += (row - whole) / record.GetVelocity(whole);
    return seconds;
}
}  // namespace

double Score::TimeOfBeat(double beat) const {
    if (beats.empty()) return 0;
    if (beat <= 0) return beats.front() + beat * (beats.size() > 1 ? beats[1] - beats[0] : 1.0);
    size_t whole = static_cast<size_t>(beat);
    if (whole + 1 >= beats.size()) {
        double last = beats.size() > 1 ? beats.back() - beats[beats.size() - 2] : 1.0;
        return beats.back() + (beat - static_cast<double>(beats.size() - 1)) * last;
    }
    return beats[whole] + (beat - static_cast<double>(whole)) * (beats[whole + 1] - beats[whole]);
}

double SecondsToRow(int world, double row) {
    LevelDesigner::WorldData record = RecordOf(world);
    return GameSecondsToRow(record, row) / kRunTimeScale;
}

std::optional<Score> ScoreOf(int world, std::string& error) {
    if (world < 1 || world > LevelDesigner::WorldCount) {
        error = "world " + std::to_string(world) + " has no design record";
        return std::nullopt;
    }
    LevelDesigner::WorldData record = RecordOf(world);
    if (record.IsEndless || record.Length <= kStartRow) {
        error = "world " + std::to_string(world) + " has no goal length";
        return std::nullopt;
    }
    // The negated test refuses a NaN as well as zero, before the value is used as a divisor.
    if (!(record.BeatLength > 0)) {
        error = "world " + std::to_string(world) + " has no beat length";
        return std::nullopt;
    }
    Score score;
    score.world = world;
    score.beatLength = record.BeatLength;
    // The first beat is the first beat row ahead of the starting row.
    const double firstBeatRow = (std::floor(kStartRow / record.BeatLength) + 1) * record.BeatLength;
    // With Length 100 and BeatLength 4 the first beat is on row 4, the goal is beat 24, and
    // goalBar is 7, the number of bars through the goal's own. That makes 7 * 4 + 8 + 1 = 37
    // beats, 0 to 36.
    const int goalBeat = static_cast<int>(std::ceil((record.Length - firstBeatRow) / record.BeatLength));
    const int goalBar = goalBeat / kBeatsPerBar + 1;
    const int beatCount = goalBar * kBeatsPerBar + kTailBeats + 1;
    score.goalBeat = goalBeat;
    for (int k = 0; k < beatCount; ++k)
        score.beats.push_back(GameSecondsToRow(record, firstBeatRow + k * record.BeatLength) / kRunTimeScale);

    // A section per theme, from the bar nearest to the row it starts on.
    const auto& themes = LevelDesigner::worldThemes()[static_cast<size_t>(world - 1)].themes;
    for (const auto& theme : themes) {
        const double beat = (theme.Distance - firstBeatRow) / record.BeatLength;
        // A theme 6.5 beats in lies at 1.625 bars, so it starts on bar 2, beat 8.
        int bar = static_cast<int>(std::lround(beat / kBeatsPerBar));
        int first = std::max(0, bar) * kBeatsPerBar;
        if (first >= goalBar * kBeatsPerBar) continue;
        // First beats must strictly ascend, so of two themes that land on one bar the later one
        // wins.
        if (!score.sections.empty() && score.sections.back().firstBeat >= first) {
            score.sections.back().themeNumber = theme.WorldThemeNumber;
            continue;
        }
        score.sections.push_back({first, theme.WorldThemeNumber});
    }
    if (score.sections.empty() || score.sections.front().firstBeat != 0)
        score.sections.insert(score.sections.begin(),
                              {0, themes.empty() ? 0 : themes.front().WorldThemeNumber});
    score.length = score.beats.back() + kReleaseSeconds;
    return score;
}

}  // namespace tools::music
