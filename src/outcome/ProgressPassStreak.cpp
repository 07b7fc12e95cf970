/*
 * Keeps each level's pass streak as one short text, which Update reads whole, changes and writes
 * back whole. Read falls back to zeros for text it cannot parse, so the next recorded run starts
 * counting afresh and overwrites it. Runs that are not records, and levels outside the single
 * leaderboard, leave the stored text alone.
 */
#include "outcome/ProgressPassStreak.h"

#include "config/LocalModelManager.h"
#include "engine/core/Mathf.h"
#include "engine/core/Text.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "persistence/EncodeConfig.h"

namespace game::ProgressPassStreak {

namespace {
constexpr std::string_view kNone = "0,0,0";

bool IsSingleLeaderboard(int levelId) {
    const auto* row =
        Singleton<LocalModelManager>::GetSingleton().GetLevels_levelTableModelInstance().GetElementById(
            levelId);
    // A level without a table row counts as not being on a single leaderboard.
    return row && row->single_leaderboard == 1;
}
}  // namespace

std::string Key(int levelId) {
    return EncodeConfig::KeyName(EncodeConfig::Key::Key_Continuity_Pass_Level_) + std::to_string(levelId);
}

Streak Read(int levelId) {
    const std::string text = EncodeConfig::getConfig(Key(levelId), kNone);
    const auto parts = engine::text::Split(text, ',');
    if (parts.size() == 3) {
        const auto last = engine::text::ParseInt(parts[0]);
        const auto streak = engine::text::ParseInt(parts[1]);
        const auto best = engine::text::ParseInt(parts[2]);
        if (last && streak && best) return {*last, *streak, *best};
    }
    Debuger::LogError("ProgressManager: the pass streak of level " + std::to_string(levelId) + " reads \"" +
                      text + "\", not three numbers; it counts as " + std::string(kNone));
    return {};
}

void Update(int levelId, int percent, bool IsRecord) {
    if (!IsRecord || !IsSingleLeaderboard(levelId)) return;
    Streak streak = Read(levelId);
    if (percent > 99) {
        // Adding in double keeps a streak already at the int maximum from overflowing before it is
        // converted back.
        streak.streak = engine::SaturateToInt(static_cast<double>(streak.streak) + 1);
        if (streak.best < streak.streak) streak.best = streak.streak;
        streak.last = 1;
    } else {
        streak.last = 0;
        streak.streak = 0;
    }
    // From "1,4,4" a run of 100 writes "1,5,5", and a following run of 60 writes "0,0,5".
    EncodeConfig::setConfig(Key(levelId), std::to_string(streak.last) + "," + std::to_string(streak.streak) +
                                              "," + std::to_string(streak.best));
}

}  // namespace game::ProgressPassStreak
