/*
 * Keeps an ordered list of themes for each world and tells which theme applies at a given row. Two
 * cursors walk each list: the current one follows the rows being played, the generating one
 * follows the rows being built. Row numbers gain StartOffset on the way in and then push a cursor
 * forward past each theme whose Distance they have reached. The getters at the end look themes up
 * by world, and the small-level one also places both cursors for a start in the middle of a
 * layout.
 */
#include "framework/Debuger.h"
#include "level/LevelDesigner.h"
#include "state/GameManagerShared.h"

namespace game {

// Distance is the row at which the theme takes over, so a list must run in rising Distance order
// for the cursors to work. Hammers and slashers exclude each other here: one flag sets both
// fields, and the combined field starts false. The index is the number minus one, so theme number
// 0 gets index -1.
LevelDesigner::Theme::Theme(int themeTime, int worldThemeNumber, float transitionTime, bool useTrees,
                            bool useTowers, bool useAltGround, bool usePyramids, bool usePalmTrees,
                            bool useSlashers, bool useBuildings, bool useFloodLights, bool useFilmGrainEffect,
                            bool useAltPalmTrees, bool useTeslas, bool useRetroEffects,
                            bool useGreenMonitorEffects, bool useColorMonitorEffect)
    : WorldThemeNumber(worldThemeNumber),
      WorldThemeIndex(worldThemeNumber - 1),
      Distance(themeTime),
      TransitionTime(transitionTime),
      GenerateTrees(useTrees),
      GenerateTowers(useTowers),
      GenerateAltGround(useAltGround),
      GeneratePyramids(usePyramids),
      GeneratePalmTrees(usePalmTrees),
      GenerateHammers(!useSlashers),
      GenerateSlashers(useSlashers),
      GenerateHammersAndSlashers(false),
      GenerateBuildings(useBuildings),
      GenerateFloodLights(useFloodLights),
      FilmGrainEffect(useFilmGrainEffect),
      GreenMonitorEffect(useGreenMonitorEffects),
      ColorMonitorEffect(useColorMonitorEffect),
      GenerateAltPalmTrees(useAltPalmTrees),
      GenerateTeslas(useTeslas),
      RetroEffect(useRetroEffects) {}

LevelDesigner::WorldTheme::WorldTheme(std::vector<Theme> list) {
    Initialize(std::move(list));
}

// Replaces the whole list and puts both cursors back on its first theme, so it also serves to
// refill an existing object.
void LevelDesigner::WorldTheme::Initialize(std::vector<Theme> list) {
    themes = std::move(list);
    // A level without a list keeps one empty theme, so that the cursors
    // always stand on a slot.
    if (themes.empty()) themes.emplace_back(0, 0, 1.0f);
    themeIndexCurrent = 0;
    themeIndexGenerating = 0;
    // Depends on the list holding at least one theme: three themes give a final index of 2, and
    // the lone empty theme gives 0 with both final flags set.
    themeIndexFinal = Count() - 1;
    themeIndexCurrentIsFinal = Count() == 1;
    themeIndexGeneratingIsFinal = Count() == 1;
}

// Rewinds both cursors but keeps the list. The flags are worked out again, since a list of one
// theme is final from its first row.
void LevelDesigner::WorldTheme::Reset() {
    themeIndexCurrent = 0;
    themeIndexGenerating = 0;
    themeIndexCurrentIsFinal = themeIndexFinal == 0;
    themeIndexGeneratingIsFinal = themeIndexFinal == 0;
}

int LevelDesigner::WorldTheme::NextWorldThemeIndex() const {
    // On the last theme the next one is the last theme itself, so the lookup stays inside the
    // list. No cursor moves.
    int next = themeIndexCurrent + 1 < Count() ? themeIndexCurrent + 1 : themeIndexCurrent;
    return themes[static_cast<size_t>(next)].WorldThemeIndex;
}

// One call may pass several slots and never goes back. Equal consecutive
// themes still count as a change. The count guard matters after a
// checkpoint restore, which sets the cursors but not the final flags.
bool LevelDesigner::WorldTheme::ShouldChangeTheme(int rowsIntoLevel) {
    if (themeIndexCurrentIsFinal || themeIndexCurrent + 1 >= Count()) return false;
    bool result = false;
    // With Distances 0, 100 and 200, a call with row 250 steps the cursor to 1 and then to 2 and
    // reports one change; a later call with 260 reports none.
    while (!themeIndexCurrentIsFinal &&
           rowsIntoLevel >= themes[static_cast<size_t>(themeIndexCurrent + 1)].Distance) {
        ++themeIndexCurrent;
        result = true;
        if (themeIndexCurrent == themeIndexFinal) {
            themeIndexCurrentIsFinal = true;
            return true;
        }
    }
    return result;
}

// Walks like ShouldChangeTheme but for the generating cursor, which may run ahead of the current
// one. Nothing is reported, so a caller reads the cursor afterwards.
void LevelDesigner::WorldTheme::TryChangeGeneratingTheme(int rowsIntoLevel) {
    if (themeIndexGeneratingIsFinal || themeIndexGenerating + 1 >= Count()) return;
    while (!themeIndexGeneratingIsFinal &&
           rowsIntoLevel >= themes[static_cast<size_t>(themeIndexGenerating + 1)].Distance) {
        ++themeIndexGenerating;
        if (themeIndexGenerating == themeIndexFinal) themeIndexGeneratingIsFinal = true;
    }
}

LevelDesigner::WorldTheme& LevelDesigner::CurrentWorldTheme() {
    // The world index is used as it stands, so the current world must be set to a slot of the
    // table before a theme is asked for.
    return worldThemes()[static_cast<size_t>(shared::GameManager::WorldIndex())];
}

// StartOffset counts from 1, so a small level's themes change one row
// before their layout row; the authored small levels play that way.
bool LevelDesigner::ShouldRecolorWorld(int currentRowNum) {
    return CurrentWorldTheme().ShouldChangeTheme(currentRowNum + shared::GameManager::StartOffset);
}

void LevelDesigner::TryChangeGeneratingTheme(int generatingRowNum) {
    // The same offset as in ShouldRecolorWorld keeps both cursors on one row scale.
    CurrentWorldTheme().TryChangeGeneratingTheme(generatingRowNum + shared::GameManager::StartOffset);
}

namespace {

// World numbers count from 1, so 0 is refused and WorldCount itself is accepted. The operation
// name goes into the log line to show which getter was called.
bool WorldNumberIsValid(int worldNumber, const char* operation) {
    if (worldNumber >= 1 && worldNumber <= LevelDesigner::WorldCount) return true;
    Debuger::LogError(std::string("LVDS: ERROR: ") + operation + " was given world number " +
                      std::to_string(worldNumber) + ", outside 1 to " +
                      std::to_string(LevelDesigner::WorldCount));
    return false;
}

}  // namespace

// Takes an index from 0, unlike the getters below, which take a world number from 1. A bad index
// is logged and answered with 0.
int LevelDesigner::GetStartingThemeIndexFor(int worldIndex) {
    if (worldIndex < 0 || worldIndex >= WorldCount) {
        Debuger::LogError("LVDS: ERROR: GetStartingThemeIndexFor was given world index " +
                          std::to_string(worldIndex) + ", outside 0 to " + std::to_string(WorldCount - 1));
        return 0;
    }
    return worldThemes()[static_cast<size_t>(worldIndex)].StartingThemeIndex();
}

int LevelDesigner::GetStartingThemeNumberFor(int worldNumber) {
    if (!WorldNumberIsValid(worldNumber, "GetStartingThemeNumberFor")) return 0;
    return worldThemes()[static_cast<size_t>(worldNumber - 1)].StartingThemeNumber();
}

int LevelDesigner::GetThemeNumberByWorldNumberAddIndex(int worldNumber, int index) {
    if (!WorldNumberIsValid(worldNumber, "GetThemeNumberByWorldNumberAddIndex")) return 0;
    // The index is a position in the world's list and is not checked here; the caller keeps it
    // from 0 to one below the list's length.
    return worldThemes()[static_cast<size_t>(worldNumber - 1)]
        .themes[static_cast<size_t>(index)]
        .WorldThemeNumber;
}

// Does more than look up: it moves both cursors to the theme of the small level's start row. With
// Distances 0, 50 and 120 and a start row of 60, both cursors end on 1, because 50 <= 60 < 120.
int LevelDesigner::GetStartingSmallLevelThemeNumberFor(int worldNumber) {
    if (!WorldNumberIsValid(worldNumber, "GetStartingSmallLevelThemeNumberFor")) return 0;
    WorldTheme& list = worldThemes()[static_cast<size_t>(worldNumber - 1)];
    int rows = SmallLevelStartRow();
    // Called for its effect on the current cursor, so the result is dropped. It only moves forward
    // from where the cursor stands.
    list.ShouldChangeTheme(rows);
    const std::vector<Theme>& themes = list.themes;
    if (rows < themes.back().Distance) {
        for (size_t b = 0; b + 1 < themes.size(); ++b) {
            if (themes[b].Distance <= rows && rows < themes[b + 1].Distance) {
                list.themeIndexGenerating = static_cast<int>(b);
                return themes[b].WorldThemeNumber;
            }
        }
    }
    // Used when the start row is at or past the last Distance. The final flag is not set along
    // with the cursor; the count guard in TryChangeGeneratingTheme keeps it from stepping past the
    // end.
    list.themeIndexGenerating = list.themeIndexFinal;
    return themes.back().WorldThemeNumber;
}

}  // namespace game
