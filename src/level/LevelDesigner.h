#pragma once
// The design store of the worlds, compiled into the program: per world its
// goal length, speed ramp, beat length, segment rhythm and theme list, the
// small-level table and three small colour tables. Everything is class-level
// data; the current world is GameManager::WorldIndex().
//
// The tables are built on first use, in a fixed order (speed range, colour
// tables, small levels, world records, rhythm slots, theme lists). World
// 37's theme list depends on the device quality known at that moment, so
// nothing may touch LevelDesigner before the device check has answered.
//
// Every formula runs in single precision: the float product decides
// RowOfMaxVelocity (worlds 7 and 23 give 1035, world 42 gives 1062).

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collections/SmartDict.h"
#include "collections/WeightedListRandom.h"
#include "engine/core/Vector.h"
#include "level/SegmentID.h"
#include "level/SmallLevelData.h"
#include "numeric/Range.h"

namespace game {

class LevelDesigner {
public:
    static constexpr int MaxDifficulty = 94;
    static constexpr int WorldCount = 95;
    static constexpr int SmallLevelsPerWorld = 6;

    using SmallLevelTable = ArrayUtils::SmartDict<int, std::array<SmallLevelData, SmallLevelsPerWorld>>;
    using ColorTable = ArrayUtils::SmartDict<int, engine::Color>;

    class WorldData {
    public:
        WorldData(std::string name, std::optional<int> goalLength, float startingVelocityPercent,
                  float maxVelocityPercent, float worldPercentForMaxVelocity, float beatLength);
        void ConfigureWorldData(std::string name, std::optional<int> goalLength,
                                float startingVelocityPercent, float maxVelocityPercent,
                                float worldPercentForMaxVelocity, float beatLength);

        std::string Name;
        int Length = 0;
        float LengthAsFloat = 0.0f;
        bool IsEndless = false;
        bool IsNotEndless = false;
        bool HasRandomStart = false;
        float BeatLength = 0.0f;
        int RowOfMaxVelocity = 0;
        int DifficultyLength = 0;
        bool FixedDifficulty = false;
        bool VariableDifficulty = false;
        bool RandomDifficulty = false;
        int RowOfMaxDifficulty = 0;
        float RowOfMaxDifficultyAsFloat = 0.0f;
        MathUtils::Range velocity{0.0f, 0.0f};
        float Acceleration = 0.0f;
        bool VelocityIsMaxed = false;
        bool VelocityIsStatic = false;
        // The ramp and random difficulty modes, which no world uses.
        std::optional<MathUtils::RangeInt> difficulty;
        bool DifficultyIsMaxed = false;

        float VelocityMin() const { return velocity.Min(); }
        float VelocityMax() const { return velocity.Max(); }
        bool VelocityIsNotMaxed() const { return !VelocityIsMaxed; }
        bool VelocityIsDynamic() const { return !VelocityIsStatic; }
        int DifficultyMin() const { return difficulty ? difficulty->Min() : 0; }
        int DifficultyMax() const { return difficulty ? difficulty->Max() : 0; }
        bool DifficultyIsNotMaxed() const { return !DifficultyIsMaxed; }

        void Reset();
        // Passing RowOfMaxVelocity (not reaching it) sets VelocityIsMaxed,
        // which then holds until Reset.
        float GetVelocity(int rowNum);
        // Goes through GetVelocity, with its side effect. Row 0 on a ramp is
        // 0 / 0; nobody asks for it.
        float TimeOf(int rowNum);
        int RowOf(int secondsPlayed);
        int GetDifficulty(int rowNum);
        // Rebuilds the current world's record for its small level (or the
        // whole world); worlds without small levels keep theirs.
        void ResetSmallLevel();
    };

    class Period {
    public:
        Period(int time, const std::vector<SegmentType>& kinds);
        // A single kind draws nothing from the random source; several draw
        // once per choice. The seeded track depends on that count.
        SegmentType ChooseSegmentType();
        void ClearPrevious();

        std::unique_ptr<ArrayUtils::WeightedListRandom<SegmentType>> choices;
        std::optional<SegmentType> singleChoice;
        int Time = 0;
    };

    class WorldRhythm {
    public:
        explicit WorldRhythm(std::vector<Period> periods);
        void Reset();
        SegmentType ChooseSegmentType(float secondsIntoLevel, bool& movedToLaterPeriod);

        std::vector<Period> periods;
        int currentPeriod = 0;
        int lastPeriod = 0;
        bool inLastPeriod = false;
    };

    struct Theme {
        static constexpr bool defaultGenerateTrees = false;
        static constexpr bool defaultGenerateTowers = false;
        static constexpr bool defaultGenerateAltGround = false;
        static constexpr bool defaultGeneratePyramids = false;
        static constexpr bool defaultGeneratePalmTrees = false;
        static constexpr bool defaultGenerateHammers = true;
        static constexpr bool defaultGenerateSlashers = false;
        static constexpr bool defaultGenerateHammersAndSlashers = false;
        static constexpr bool defaultGenerateBuildings = false;
        static constexpr bool defaultGenerateFloodLights = false;
        static constexpr bool defaultFilmGrainEffect = false;
        static constexpr bool defaultGreenMonitorEffect = false;
        static constexpr bool defaultColorMonitorEffect = false;
        static constexpr bool defualtGenerateAltPalmTrees = false;
        static constexpr bool defualtGenerateTeslas = false;
        static constexpr bool defaultRetroEffect = false;

        // Each leading part of the flag list may be given; the rest stay off,
        // and hammers are on exactly when slashers are off.
        Theme(int themeTime, int worldThemeNumber, float transitionTime, bool useTrees = false,
              bool useTowers = false, bool useAltGround = false, bool usePyramids = false,
              bool usePalmTrees = false, bool useSlashers = false, bool useBuildings = false,
              bool useFloodLights = false, bool useFilmGrainEffect = false, bool useAltPalmTrees = false,
              bool useTeslas = false, bool useRetroEffects = false, bool useGreenMonitorEffects = false,
              bool useColorMonitorEffect = false);

        int WorldThemeNumber = 0;
        int WorldThemeIndex = 0;
        int Distance = 0;
        float TransitionTime = 0.0f;
        bool GenerateTrees = false;
        bool GenerateTowers = false;
        bool GenerateAltGround = false;
        bool GeneratePyramids = false;
        bool GeneratePalmTrees = false;
        bool GenerateHammers = true;
        bool GenerateSlashers = false;
        bool GenerateHammersAndSlashers = false;
        bool GenerateBuildings = false;
        bool GenerateFloodLights = false;
        bool FilmGrainEffect = false;
        bool GreenMonitorEffect = false;
        bool ColorMonitorEffect = false;
        bool GenerateAltPalmTrees = false;
        bool GenerateTeslas = false;
        bool RetroEffect = false;
    };

    // A world's themes along its layout, walked by the current cursor (under
    // the ball) and the generating cursor (new segments ahead of it). The
    // checkpoint restore writes both cursors and leaves the final flags.
    class WorldTheme {
    public:
        explicit WorldTheme(std::vector<Theme> themes);
        // World 37's list, whose length depends on the device quality; any
        // other level has no list.
        explicit WorldTheme(int level);

        void Reset();
        int CurrentWorldThemeNumber() const { return themes[themeIndexCurrent].WorldThemeNumber; }
        int CurrentWorldThemeIndex() const { return themes[themeIndexCurrent].WorldThemeIndex; }
        int GeneratingWorldThemeNumber() const { return Generating().WorldThemeNumber; }
        int GeneratingWorldThemeIndex() const { return Generating().WorldThemeIndex; }
        float CurrentWorldTransition() const { return themes[themeIndexCurrent].TransitionTime; }
        int StartingThemeIndex() const { return themes[0].WorldThemeIndex; }
        int StartingThemeNumber() const { return themes[0].WorldThemeNumber; }
        int NextWorldThemeIndex() const;
        bool ShouldChangeTheme(int rowsIntoLevel);
        void TryChangeGeneratingTheme(int rowsIntoLevel);
        const Theme& Generating() const { return themes[themeIndexGenerating]; }
        int Count() const { return static_cast<int>(themes.size()); }

        std::vector<Theme> themes;
        int themeIndexCurrent = 0;
        int themeIndexGenerating = 0;
        int themeIndexFinal = 0;
        bool themeIndexCurrentIsFinal = false;
        bool themeIndexGeneratingIsFinal = false;

    private:
        void Initialize(std::vector<Theme> list);
    };

    // Class-level tables.
    static const MathUtils::Range& GlobalVelocityRange();
    static std::vector<WorldData>& worldData();
    static std::vector<std::optional<WorldRhythm>>& worldRhythms();
    static std::vector<WorldTheme>& worldThemes();
    static SmallLevelTable& SmallLevel();
    static ColorTable& crownBackData();
    static ColorTable& crownFrontData();
    static ColorTable& ExtendTileColor();
    // Drops the tables; the next use builds them again (with the device
    // quality known then).
    static void DropTables();

    // The current world's record.
    static WorldData& CurrentWorldData();
    static int WorldLength() { return CurrentWorldData().Length; }
    static float WorldLengthAsFloat() { return CurrentWorldData().LengthAsFloat; }
    static bool WorldIsEndless() { return CurrentWorldData().IsEndless; }
    static bool WorldIsNotEndless() { return CurrentWorldData().IsNotEndless; }
    static bool RandomStart() { return CurrentWorldData().HasRandomStart; }
    static std::string WorldName() { return CurrentWorldData().Name; }
    static std::string NextWorldName();
    static std::string GetName(int worldNum);
    static std::string MaxDifficultyAsChar();
    static float VelocityMin() { return CurrentWorldData().VelocityMin(); }
    static float VelocityMax() { return CurrentWorldData().VelocityMax(); }
    static bool VelocityIsMaxed() { return CurrentWorldData().VelocityIsMaxed; }
    static bool VelocityIsNotMaxed() { return CurrentWorldData().VelocityIsNotMaxed(); }
    static float Acceleration() { return CurrentWorldData().Acceleration; }
    static float BeatLength() { return CurrentWorldData().BeatLength; }
    static float GetVelocity(int rowNum) { return CurrentWorldData().GetVelocity(rowNum); }
    static float TimeOf(int rowNum) { return CurrentWorldData().TimeOf(rowNum); }
    static int RowOf(int secondsPlayed) { return CurrentWorldData().RowOf(secondsPlayed); }
    static SegmentID GetSegmentChoice(int segmentNum, int rowNum);
    static void InitWorldRhythms();
    static void Reset();

    // The current world's themes.
    static WorldTheme& CurrentWorldTheme();
    static int CurrentWorldThemeNumber() { return CurrentWorldTheme().CurrentWorldThemeNumber(); }
    static int CurrentWorldThemeIndex() { return CurrentWorldTheme().CurrentWorldThemeIndex(); }
    static int NextWorldThemeIndex() { return CurrentWorldTheme().NextWorldThemeIndex(); }
    static float CurrentWorldThemeTransition() { return CurrentWorldTheme().CurrentWorldTransition(); }
    static bool GenerateTrees() { return CurrentWorldTheme().Generating().GenerateTrees; }
    static bool GenerateTowers() { return CurrentWorldTheme().Generating().GenerateTowers; }
    static bool GenerateAltGround() { return CurrentWorldTheme().Generating().GenerateAltGround; }
    static bool GeneratePyramids() { return CurrentWorldTheme().Generating().GeneratePyramids; }
    static bool GeneratePalmTrees() { return CurrentWorldTheme().Generating().GeneratePalmTrees; }
    static bool GenerateHammers() { return CurrentWorldTheme().Generating().GenerateHammers; }
    static bool GenerateSlashers() { return CurrentWorldTheme().Generating().GenerateSlashers; }
    static bool GenerateHammersAndSlashers() {
        return CurrentWorldTheme().Generating().GenerateHammersAndSlashers;
    }
    static bool GenerateBuildings() { return CurrentWorldTheme().Generating().GenerateBuildings; }
    static bool GenerateFloodLights() { return CurrentWorldTheme().Generating().GenerateFloodLights; }
    static bool GenerateTeslas() { return CurrentWorldTheme().Generating().GenerateTeslas; }
    static bool GenrateAltPalmTrees() { return CurrentWorldTheme().Generating().GenerateAltPalmTrees; }
    static bool FilmGrainEffect() { return CurrentWorldTheme().Generating().FilmGrainEffect; }
    static bool GreenMonitorEffect() { return CurrentWorldTheme().Generating().GreenMonitorEffect; }
    static bool ColorMonitorEffect() { return CurrentWorldTheme().Generating().ColorMonitorEffect; }
    static bool RetroEffect() { return CurrentWorldTheme().Generating().RetroEffect; }
    // Row numbers of the run plus GameManager::StartOffset.
    static bool ShouldRecolorWorld(int currentRowNum);
    static void TryChangeGeneratingTheme(int generatingRowNum);
    static int GetStartingThemeIndexFor(int worldIndex);
    static int GetStartingThemeNumberFor(int worldNumber);
    static int GetThemeNumberByWorldNumberAddIndex(int worldNumber, int index);
    // Moves both cursors of that world to the slot holding the current small
    // level's first row (the 0-based row, unlike ShouldRecolorWorld).
    static int GetStartingSmallLevelThemeNumberFor(int worldNumber);

    // The first row of the current small level in the world's layout,
    // counted from 0: the lengths of the small levels before it.
    static int SmallLevelStartRow();
    // The particle colour of an extending tile under a theme: themes 34, 35,
    // 36 and 50 have their own, 51 takes 50's, every other the default.
    static engine::Color ExtendTileColorFor(int themeNumber);
};

}  // namespace game
