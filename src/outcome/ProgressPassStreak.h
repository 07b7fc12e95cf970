#pragma once
// The pass streak of a single-leaderboard level: whether the last recorded
// run passed it, the current run of consecutive full passes and the best such
// run, enciphered under "Key_Continuity_Pass_Level_" + the level id as the
// text "last,streak,best" ("0,0,0" before the first record). The main result
// screen shows the streak; the leaderboard uploads send the best.

#include <string>

namespace game::ProgressPassStreak {

struct Streak {
    int last = 0;
    int streak = 0;
    int best = 0;
};

std::string Key(int levelId);
// The stored streak; a text that is not three whole numbers joined by ","
// is logged and reads as "0,0,0" (it stays stored until the next write).
Streak Read(int levelId);
// For recorded runs (IsRecord) of a level whose level table row has
// single_leaderboard 1: a percent above 99 extends the streak, any other ends
// it; the best stays. Nothing is touched otherwise.
void Update(int levelId, int percent, bool IsRecord);

}  // namespace game::ProgressPassStreak
