#pragma once
// The player's lasting play profile: the games (runs) started and tutorials
// shown, the explanations given, whether premium was bought, where and how
// often the player died or survived by segment type, how long runs lasted
// and how far they went, and the farthest row ever reached. Every value is
// persisted and loads on first use; counters only grow, the two lists keep
// the newest ten entries.
//
// Its most asked part is the premium query: a player who bought premium, or
// whose 24-hour play package runs, never runs out of lives.
//
// The members that read the segment tracker (OnDeath, GetRatio,
// GetDeathsDebugString) are defined beside it, in
// level/PlayerProfilerSegments.cpp: only the run and above call them.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/DateTime.h"
#include "persistence/Persistant.h"
#include "persistence/PersistantDict.h"
#include "persistence/PersistantSecured.h"
#include "persistence/RunningValue.h"

namespace game {

enum class SegmentType;

class PlayerProfiler {
public:
    static constexpr int totalPreviousToTrack = 10;

    // ---- Reported into the profile.
    static void OnGameplayStart();
    static void OnGameplayEnd() {}
    static void OnTutorial();
    static void OnRecordingStart();
    static void OnExplainedRecording();
    static void OnExplainedAlerts();
    static void OnExplainedAutoPause();
    static void OnExplainedRestore();
    static void OnExplainedIaps();
    // Stores the bought marker, then saves the store.
    static void OnPremiumModePurchase();
    // Records a death in the current segment, the run's play time since the
    // last run start, its segment count and the farthest row.
    static void OnDeath();
    static void AddNewSurvived(SegmentType segmentType) { AddNewSurvived(static_cast<int>(segmentType)); }
    static void AddNewSurvived(int segmentType);

    // ---- Queries.
    static int GameNumber();
    static int GetGameNumber() { return GameNumber(); }
    // GameNumber - 1, at least 0.
    static int GamesPlayed();
    static int GetGamesPlayed() { return GamesPlayed(); }
    static int TutorialNumber();
    static int GetTutorialNumber() { return TutorialNumber(); }
    static int TutorialsShown();
    static int GetTutorialsShown() { return TutorialsShown(); }
    static int RecordingNumber();
    static int GetRecordingNumber() { return RecordingNumber(); }
    static int RecordingsMade();
    static int GetRecordingsMade() { return RecordingsMade(); }
    static bool IsFirstGame() { return GameNumber() == 1; }
    static bool IsNotFirstGame() { return !IsFirstGame(); }

    static bool HaveExplainedRecording();
    static bool HaveExplainedAlerts();
    static bool HaveExplainedAutoPause();
    static bool HaveExplainedRestore();
    static bool HaveExplainedIaps();
    static bool HaveNotExplainedRecording() { return !HaveExplainedRecording(); }
    static bool HaveNotExplainedAlerts() { return !HaveExplainedAlerts(); }
    static bool HaveNotExplainedAutoPause() { return !HaveExplainedAutoPause(); }
    static bool HaveNotExplainedRestore() { return !HaveExplainedRestore(); }
    static bool HaveNotExplainedIaps() { return !HaveExplainedIaps(); }

    static bool HavePurchasedPermanentPremium();
    // Bought premium, or a running play package (which the package's own
    // check closes and stores back once its period has run out).
    static bool HavePurchasedPremium();
    static bool HaveNotPurchasedPremium() { return !HavePurchasedPremium(); }

    static bool HaveSurvived(SegmentType type) { return HaveSurvived(static_cast<int>(type)); }
    static bool HaveSurvived(int type);
    static bool HaveNotSurvived(SegmentType type) { return !HaveSurvived(type); }
    static bool HaveNotSurvived(int type) { return !HaveSurvived(type); }
    static int GetTimesDied(SegmentType type) { return GetTimesDied(static_cast<int>(type)); }
    static int GetTimesDied(int type);
    static int GetTimesSurvived(SegmentType type) { return GetTimesSurvived(static_cast<int>(type)); }
    static int GetTimesSurvived(int type);
    static int GetTimesTried(SegmentType type) { return GetTimesTried(static_cast<int>(type)); }
    static int GetTimesTried(int type);
    // Times tried / times died; -1 for a type that never got a ratio.
    static float GetRatio(SegmentType type) { return GetRatio(static_cast<int>(type)); }
    static float GetRatio(int type);
    // Whether the last death was in a segment of that type; a match clears
    // the stored type, so it is reported once per death.
    static bool LastDeathWas(SegmentType type) { return LastDeathWas(static_cast<int>(type)); }
    static bool LastDeathWas(int type);
    static bool LastDeathWasNot(SegmentType type) { return !LastDeathWas(type); }
    static bool LastDeathWasNot(int type) { return !LastDeathWas(type); }

    static float GetAveragePlaytime();
    static int GetAveragePlaytimeAsInt();
    static float GetRecentAveragePlaytime();
    static int GetRecentAveragePlaytimeAsInt();
    static float GetAverageSgementCount();
    static int GetAverageSgementCountAsInt();
    static float GetRecentAverageSgementCount();
    static int GetRecentAverageSgementCountAsInt();
    // -1 before the first death.
    static int GetLastSegmentCount();
    static float GetLastSegmentCountAsFloat() { return static_cast<float>(GetLastSegmentCount()); }
    static std::string GetLastSegmentCountAsString() { return std::to_string(GetLastSegmentCount()); }
    static int GetRowsHighscore();
    static float GetRowsHighscoreAsFloat() { return static_cast<float>(GetRowsHighscore()); }
    static std::string GetRowsHighscoreAsString() { return std::to_string(GetRowsHighscore()); }
    static std::string GetSurvivedsString();
    static std::string GetDeathsString();
    // "Start = 2, Level = 1" in segment-type order; none before any death.
    static std::optional<std::string> GetDeathsDebugString();

    // Set all at once by InstallScreensStore() (screens/store/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // Whether the play package's 24-hour period runs. The store answers once
        // installed; until then no package runs.
        std::function<bool()> IsInExperienceSource;
    };
    static inline Answers answers;

    // Forgets the loaded values and the in-memory state, as in a fresh process.
    static void ResetForTests();

private:
    // The value the premium store holds once premium was bought.
    static constexpr int boughtMarker = 1;

    struct Stored {
        Persistant::Int game{"Game", "Game", 0};
        Persistant::Int recording{"Recording", "Recording", 0};
        Persistant::Int tutorial{"Tutorial", "Tutorial", 0};
        Persistant::Bool recordingExplained{"Recording Explained", "Recording Explained", false};
        Persistant::Bool alertsExplained{"Alerts Explained", "Alerts Explained", false};
        Persistant::Bool autoPauseExplained{"AutoPause Explained", "Auto-Pause Explained", false};
        Persistant::Bool restoreExplained{"Restore Explained", "Restore Explained", false};
        Persistant::Bool iapsExplained{"IAPs Explained", "IAPs Explained", false};
        PersistantSecured::Int premium{"Premium", "Premium Mode", 0};
        PersistantCollection::IntDict playerSurvivals{"TypeSurvived", "BucketType Survived List", true};
        PersistantCollection::IntDict playerDeaths{"TypeDied", "BucketType Died List", true};
        PersistantCollection::IntList playtimes{"PlayTimes", "Play Times List", totalPreviousToTrack};
        PersistantCollection::IntList segmentCounts{"Segments", "Segment Counts List", totalPreviousToTrack};
        PersistantCollection::RunningValue playtime{"PlayTime", "Playtime Running Value", 0, 0};
        PersistantCollection::RunningValue segmentCount{"Sgements", "Sgement Counts Running Value", 0, 0};
        Persistant::Int lastDeathType{"LastDeath", "Last Death"};
        Persistant::DateTime lastDeathTime{"LastDeathTime", "Last Death"};
        PersistantSecured::Int highscore{"GRN", "Greatest Row Num", 0};
    };
    static Stored& stored();
    static inline std::unique_ptr<Stored> storedValues;

    static inline std::optional<std::map<int, float>> typesRatios;
    static inline bool typesRatiosUpdated = false;
    static inline std::optional<int> lastBucketTypeNum;
    static inline DateTime playtimeStart{};
};

}  // namespace game
