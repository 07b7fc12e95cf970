/*
 * Exercises the play counters, explained-once flags, premium answers and survival tallies that
 * PlayerProfiler keeps. The fixture empties the store and the cached state before each test, and
 * the tests then drive the profiler through its static calls. Where a value has to outlive the
 * process, ResetForTests plays the restart: it drops what is held in memory, so the next read can
 * only come from the store.
 */
#include "state/PlayerProfiler.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/state/StateFixture.h"

using namespace game;

namespace {
using PlayerProfilerTest = test::StateFixture;
}  // namespace

TEST_F(PlayerProfilerTest, GamesAndTutorialsCountFromAFreshInstall) {
    EXPECT_EQ(PlayerProfiler::GameNumber(), 0);
    // Before any game has started both counts are 0: the number of finished games is the game
    // number less one, but it does not fall to -1.
    EXPECT_EQ(PlayerProfiler::GamesPlayed(), 0);
    EXPECT_FALSE(PlayerProfiler::IsFirstGame());
    engine::test::LogCapture log;
    PlayerProfiler::OnGameplayStart();
    EXPECT_EQ(PlayerProfiler::GetGameNumber(), 1);
    EXPECT_EQ(PlayerProfiler::GetGamesPlayed(), 0);
    EXPECT_TRUE(PlayerProfiler::IsFirstGame());
    EXPECT_TRUE(log.Contains("Player Profiler: Debug: Appending Game Number to 1 (Games played: 0)"));
    PlayerProfiler::OnGameplayStart();
    EXPECT_EQ(PlayerProfiler::GamesPlayed(), 1);
    EXPECT_TRUE(PlayerProfiler::IsNotFirstGame());

    // One tutorial against two recordings shows the same offset twice: number 1 gives 0 shown,
    // number 2 gives 1 made.
    PlayerProfiler::OnTutorial();
    PlayerProfiler::OnRecordingStart();
    PlayerProfiler::OnRecordingStart();
    EXPECT_EQ(PlayerProfiler::TutorialNumber(), 1);
    EXPECT_EQ(PlayerProfiler::TutorialsShown(), 0);
    EXPECT_EQ(PlayerProfiler::RecordingsMade(), 1);
    EXPECT_TRUE(log.Contains("Player Profiler: Debug: Appending Tutorial Number to 1 (Tutorials shown: 0)"));
    EXPECT_TRUE(log.Contains("Player Profiler: Debug: Appending Recording Number to 2 (Recordings made: 1)"));

    // The counters last across restarts.
    PlayerProfiler::ResetForTests();
    EXPECT_EQ(PlayerProfiler::GameNumber(), 2);
}

TEST_F(PlayerProfilerTest, EachExplanationIsGivenOnce) {
    struct Case {
        void (*explain)();
        bool (*notExplained)();
    };
    const Case cases[] = {
        {PlayerProfiler::OnExplainedRecording, PlayerProfiler::HaveNotExplainedRecording},
        {PlayerProfiler::OnExplainedAlerts, PlayerProfiler::HaveNotExplainedAlerts},
        {PlayerProfiler::OnExplainedAutoPause, PlayerProfiler::HaveNotExplainedAutoPause},
        {PlayerProfiler::OnExplainedRestore, PlayerProfiler::HaveNotExplainedRestore},
        {PlayerProfiler::OnExplainedIaps, PlayerProfiler::HaveNotExplainedIaps},
    };
    for (const Case& c : cases) EXPECT_TRUE(c.notExplained());
    // After step i exactly the flags 0 to i may read as explained. With i = 1, entries 0 and 1
    // give false and 2 to 4 still give true, so two topics sharing one key would fail here. A
    // failure prints i and j side by side.
    for (size_t i = 0; i < std::size(cases); ++i) {
        cases[i].explain();
        for (size_t j = 0; j < std::size(cases); ++j) EXPECT_EQ(cases[j].notExplained(), j > i) << i << j;
    }
}

TEST_F(PlayerProfilerTest, PremiumIsBoughtForGoodOrRunsWithAPlayPackage) {
    EXPECT_TRUE(PlayerProfiler::HaveNotPurchasedPremium());
    bool packageRuns = true;
    // The lambda captures by reference, so clearing packageRuns below changes the answer without
    // installing the hook again.
    PlayerProfiler::answers.IsInExperienceSource = [&] { return packageRuns; };
    EXPECT_TRUE(PlayerProfiler::HavePurchasedPremium());
    EXPECT_FALSE(PlayerProfiler::HavePurchasedPermanentPremium());
    packageRuns = false;
    EXPECT_FALSE(PlayerProfiler::HavePurchasedPremium());

    PlayerProfiler::OnPremiumModePurchase();
    PlayerProfiler::ResetForTests();
    EXPECT_TRUE(PlayerProfiler::HavePurchasedPermanentPremium());
    EXPECT_TRUE(PlayerProfiler::HavePurchasedPremium());

    // A premium value written into the store by other means fails its
    // integrity check.
    engine::PlayerPrefs::DeleteAll();
    // The purchase made above is already gone from the store and no package runs, so only this
    // bare value could make premium read as true.
    engine::PlayerPrefs::SetInt("Premium", 1);
    PlayerProfiler::ResetForTests();
    EXPECT_FALSE(PlayerProfiler::HavePurchasedPremium());
}

TEST_F(PlayerProfilerTest, SurvivalsArePersistedPerSegmentType) {
    PlayerProfiler::AddNewSurvived(0);
    PlayerProfiler::AddNewSurvived(2);
    PlayerProfiler::AddNewSurvived(0);
    PlayerProfiler::ResetForTests();
    EXPECT_EQ(PlayerProfiler::GetTimesSurvived(0), 2);
    EXPECT_TRUE(PlayerProfiler::HaveSurvived(2));
    EXPECT_TRUE(PlayerProfiler::HaveNotSurvived(1));
    // No call here records a try, so the 2 tries of type 0 come from its two survivals.
    EXPECT_EQ(PlayerProfiler::GetTimesTried(0), 2);
    // Pairs of type and count in ascending type order; type 1, never survived, is left out.
    EXPECT_EQ(PlayerProfiler::GetSurvivedsString(), "0:2, 2:1");
    EXPECT_EQ(PlayerProfiler::GetLastSegmentCount(), -1);
    EXPECT_EQ(PlayerProfiler::GetAveragePlaytime(), 0);
}
