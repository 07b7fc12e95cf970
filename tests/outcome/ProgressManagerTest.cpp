/*
 * Checks how percents, gems, crowns and scores are recorded per world, per small level and per
 * week, and how full passes build a streak. Results are read back through the manager, which keeps
 * lasts and bests and applies caps, and straight from the guarded store, which shows what would
 * outlive the process. The manager builds its records from the store on first use, so a test has
 * to seed stored values before that or drop the records with ResetForTests. That call also stands
 * for a restart, since the store keeps its contents. Record indices start at 0 while level and
 * world numbers start at 1, so level 12 is index 11.
 */
#include "outcome/ProgressManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/DebugConfig.h"
#include "framework/QvLog.h"
#include "outcome/ProgressPassStreak.h"
#include "persistence/EncodeConfig.h"
#include "run/GameManager.h"
#include "state/RewardDataModuleShared.h"
#include "tests/outcome/OutcomeFixture.h"
#include "tests/support/Hooks.h"

using game::ProgressManager;
namespace PassStreak = game::ProgressPassStreak;

namespace {
// Besides the records, these tests change global switches and the selected world, none of which
// belongs to the manager. TearDown puts them back itself.
class ProgressManagerTest : public test::OutcomeFixture {
protected:
    test::HookReset hookReset;
    void TearDown() override {
        // With the release flag off and the perfect-result switch on, any result would be recorded
        // as 100, so leaving them set would spoil every later test in the process.
        game::DebugConfig::IsRelease = true;
        game::DebugConfig::SetDebugDeath100(false);
        game::GameManager::SetWorldNum(1);
        game::GameManager::WorldSmallNum = -1;
        game::QvLog::LOG_WORLD_COUNT = false;
        OutcomeFixture::TearDown();
    }
    // Reads the stored number past the manager, so no cap or in-memory value can hide what was
    // written. A missing key also gives 0.
    static int Stored(const std::string& key) { return game::PersistantSecured::Int(key, 0).Get(); }
    // Takes the level number, not the record index, and gives whether the last recorded run was a
    // full pass, the current streak and the best streak, in that order.
    static std::tuple<int, int, int> Streak(int levelId) {
        const auto s = PassStreak::Read(levelId);
        return {s.last, s.streak, s.best};
    }
};
}  // namespace

TEST_F(ProgressManagerTest, AFreshInstallAnswersZeroEverywhere) {
    // These are the first index, one in the middle and the last one: 94 is already outside the
    // records.
    for (int index : {0, 50, 93}) {
        EXPECT_EQ(ProgressManager::GetProgress(index), 0);
        EXPECT_EQ(ProgressManager::GetGems(index), 0);
        EXPECT_EQ(ProgressManager::GetCrowns(index), 0);
        EXPECT_EQ(ProgressManager::GetScore(index), 0);
        EXPECT_FALSE(ProgressManager::IsWorldComplete(index));
    }
    EXPECT_EQ(ProgressManager::GetAllProgress(), 0);
    EXPECT_EQ(ProgressManager::GetAllDiamonds(), 0);
    EXPECT_EQ(ProgressManager::GetAllCrowns(), 0);
    EXPECT_EQ(Streak(kLeaderboardLevel), std::make_tuple(0, 0, 0));
}

TEST_F(ProgressManagerTest, OnlyAStrictlyGreaterPercentBreaksTheRecord) {
    // Seeded before the manager is first asked, so the record is built with a best of 80.
    StoreGuarded("P4", 80);
    struct Step {
        int percent;
        // The field upToLast is the best as it stood before the latest run. After the first 100 it
        // is still 80 while best is already 100, and that gap is what marks a broken record.
        int best, last, upToLast;
        bool broken, completed, firstTime, reCompleted;
    };
    // The steps run in order on one record. Equalling 80 breaks nothing; the first 100 breaks the
    // record and completes the world for the first time; the second 100 only completes it again;
    // the final 30 changes just the last value.
    const Step steps[] = {
        {57, 80, 57, 80, false, false, false, false},   {80, 80, 80, 80, false, false, false, false},
        {100, 100, 100, 80, true, true, true, false},   {100, 100, 100, 100, false, true, false, true},
        {30, 100, 30, 100, false, false, false, false},
    };
    for (const Step& step : steps) {
        // False means the run is not recorded for the streak. The percent itself is still kept and
        // stored.
        ProgressManager::SetProgressFor(4, step.percent, false);
        SCOPED_TRACE(step.percent);
        EXPECT_EQ(ProgressManager::GetProgress(4), step.best);
        EXPECT_EQ(ProgressManager::GetLastProgress(4), step.last);
        EXPECT_FLOAT_EQ(ProgressManager::GetLastProgressFloat(4), step.last / 100.0f);
        EXPECT_EQ(ProgressManager::GetProgressUpToLast(4), step.upToLast);
        EXPECT_EQ(ProgressManager::HighscoreWasJustBeaten(4), step.broken);
        EXPECT_EQ(ProgressManager::WasJustCompleted(4), step.completed);
        EXPECT_EQ(ProgressManager::WasJustCompletedForFirstTime(4), step.firstTime);
        EXPECT_EQ(ProgressManager::WasJustReCompleted(4), step.reCompleted);
        bool firstTime = false, reCompleted = false;
        ProgressManager::HighscoreWasJustBeaten(4, firstTime, reCompleted);
        EXPECT_EQ(firstTime, step.firstTime);
        EXPECT_EQ(reCompleted, step.reCompleted);
    }
    EXPECT_TRUE(ProgressManager::IsWorldComplete(4));
    EXPECT_EQ(Stored("P4"), 100);
    // The session value is a best too: the latest run gave 30, yet 100 is kept.
    EXPECT_EQ(ProgressManager::GetProgressThisSession(4), 100);
    // One world at 100 gives 1, so this total is not a sum of percents.
    EXPECT_EQ(ProgressManager::GetAllProgress(), 1);

    // A restart brings the last values back to the stored best; this
    // session's best starts again at 0.
    ProgressManager::ResetForTests();
    EXPECT_EQ(ProgressManager::GetLastProgress(4), 100);
    EXPECT_EQ(ProgressManager::GetProgressThisSession(4), 0);
    EXPECT_TRUE(ProgressManager::IsWorldComplete(4));
}

TEST_F(ProgressManagerTest, GemsAndCrownsKeepTheirBestsAndReadCapped) {
    // World index 0 is level 1, whose level table row gives 5 diamonds.
    ProgressManager::SetProgressFor(0, 4, 2);
    // The type of the third argument picks the overload: an int makes the pair gems and crowns, a
    // bool makes the second argument a percent. This lower result moves the last values to 1 and 1
    // and leaves the bests at 4 and 2.
    ProgressManager::SetProgressFor(0, 1, 1);
    EXPECT_EQ(ProgressManager::GetGems(0), 4);
    EXPECT_EQ(ProgressManager::GetLastGems(0), 1);
    EXPECT_EQ(ProgressManager::GetCrowns(0), 2);
    EXPECT_EQ(ProgressManager::GetLastCrowns(0), 1);
    EXPECT_EQ(Stored("G0"), 4);
    EXPECT_EQ(Stored("CrownsX0"), 2);

    // Drops the built records, so that the seeds below are what the next read loads. All three lie
    // above their caps on purpose.
    ProgressManager::ResetForTests();
    StoreGuarded("G0", 9);
    StoreGuarded("CrownsX0", 5);
    StoreGuarded("G2", 7);
    EXPECT_EQ(ProgressManager::GetGems(0), 5);
    EXPECT_EQ(ProgressManager::GetCrowns(0), 3);
    // Totals add the capped values: 5 + 4 (level 3's cap) crowns 3.
    EXPECT_EQ(ProgressManager::GetAllDiamonds(), 9);
    EXPECT_EQ(ProgressManager::GetAllCrowns(), 3);
    // A level without a level table row has no diamonds.
    StoreGuarded("G10", 2);
    // The records were built by the reads above, so the new G10 value would go unseen without this
    // reset.
    ProgressManager::ResetForTests();
    EXPECT_EQ(ProgressManager::GetGems(10), 0);
    // The store's table answers once it is installed.
    ProgressManager::DiamondsByWorldSource = [](int levelId) { return levelId == 11 ? 8 : 0; };
    // No reset is needed after installing the table, because the cap is looked up on reading.
    // Index 10 is level 11, whose cap of 8 now lets the stored 2 through.
    EXPECT_EQ(ProgressManager::GetGems(10), 2);
}

TEST_F(ProgressManagerTest, ARestoreKeepsTheBetterOfLocalAndBackup) {
    StoreGuarded("P5", 70);
    StoreGuarded("G5", 3);
    // Each value is compared by itself: 40 loses to 70 and 1 gem loses to 3, but 2 crowns beat the
    // missing record and are written.
    ProgressManager::SetProgressFor(5, 40, 1, 2, false);
    EXPECT_EQ(ProgressManager::GetProgress(5), 70);
    EXPECT_EQ(Stored("G5"), 3);
    EXPECT_EQ(Stored("CrownsX5"), 2);
}

TEST_F(ProgressManagerTest, RecordedFullPassesOfALeaderboardLevelMakeAStreak) {
    const int index = kLeaderboardLevel - 1;
    // Two full passes raise the streak to 2. The 40 sets last and streak to 0 but keeps the best,
    // and the next full pass starts at 1 below that best of 2.
    const std::tuple<int, int, int> expected[] = {{1, 1, 1}, {1, 2, 2}, {0, 0, 2}, {1, 1, 2}};
    const int percents[] = {100, 100, 40, 100};
    for (int i = 0; i < 4; ++i) {
        ProgressManager::SetProgressFor(index, percents[i], true);
        EXPECT_EQ(Streak(kLeaderboardLevel), expected[i]) << i;
    }
    // The weekly setter keeps the same streak.
    ProgressManager::SetWeekProgressFor(index, 100, true);
    EXPECT_EQ(Streak(kLeaderboardLevel), std::make_tuple(1, 2, 2));

    // Runs that are not recorded, and levels without their own leaderboard,
    // leave the setting alone.
    const std::string key = PassStreak::Key(kLeaderboardLevel);
    const std::string before = engine::PlayerPrefs::GetString(key);
    // A recorded 0 would end the streak, so the unchanged text shows that the false flag alone
    // keeps these two runs out.
    ProgressManager::SetProgressFor(index, 0, false);
    ProgressManager::SetProgressFor(index, 0, 0, 0, false);
    EXPECT_EQ(engine::PlayerPrefs::GetString(key), before);
    ProgressManager::SetProgressFor(kLevelFiveGems - 1, 100, true);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(PassStreak::Key(kLevelFiveGems)));
}

TEST_F(ProgressManagerTest, AStreakSettingThatIsNotThreeNumbersStartsOver) {
    engine::test::LogCapture log;
    for (const char* stored : {"1,2", "a,b,c", "1,2,3,4", ""}) {
        game::EncodeConfig::setConfig(PassStreak::Key(kLeaderboardLevel), stored);
        EXPECT_EQ(Streak(kLeaderboardLevel), std::make_tuple(0, 0, 0)) << stored;
    }
    // Every one of the four settings must be reported when it is read, not just silently replaced
    // by zeros.
    EXPECT_GE(log.Count(engine::LogSeverity::Error, "pass streak"), 4);
    // The next recorded pass counts from zero and overwrites the unreadable setting.
    ProgressManager::SetProgressFor(kLeaderboardLevel - 1, 100, true);
    EXPECT_EQ(Streak(kLeaderboardLevel), std::make_tuple(1, 1, 1));
}

TEST_F(ProgressManagerTest, SmallLevelRecordsAreNumberedByVersionWorldAndPosition) {
    // World 32's small levels carry version 2: small level 3 is record 23202.
    ProgressManager::SetSamllProgressFor(32, 2, 60, false);
    // The setter takes the world number and a position from 0, while the getters below take the
    // world index and a small level from 1. So 32 with 2 and 31 with 3 name the same record.
    ProgressManager::SetSamllProgressFor(32, 2, 5, 1);
    EXPECT_EQ(Stored("P23202"), 60);
    EXPECT_EQ(Stored("G23202"), 5);
    EXPECT_EQ(Stored("CrownsX23202"), 1);
    EXPECT_EQ(ProgressManager::GetLastSmallProgress(31, 3), 60);
    // Gems read capped at the small level's own diamonds (2).
    EXPECT_EQ(ProgressManager::GetLastSmallGems(31, 3), 2);

    // The current-world forms read the selected world and small level.
    game::GameManager::SetWorldNum(32);
    game::GameManager::WorldSmallNum = 3;
    EXPECT_EQ(ProgressManager::GetLastSmallProgress(), 60);

    // A small level read before any was played builds the world's records.
    EXPECT_EQ(ProgressManager::GetLastSmallGems(60, 1), 0);
    ProgressManager::SetSamllProgressFor(61, 0, 1, 1);
    // World 61 is index 60 and its position 0 is small level 1, so this reads the gem just set.
    EXPECT_EQ(ProgressManager::GetLastSmallGems(60, 1), 1);
}

TEST_F(ProgressManagerTest, WorldThirtyTwoCarriesItsOlderRecordsOverOnce) {
    // The older numbering: position + version x 1000.
    StoreGuarded("P2001", 90);
    StoreGuarded("G2001", 2);
    StoreGuarded("CrownsX2001", 1);
    // Copies the older record 2001, which is version 2 and position 1, to 23201, the number in use
    // now, and then stores a mark that this was done.
    ProgressManager::TryInitializeSamll(32);
    EXPECT_EQ(Stored("P23201"), 90);
    EXPECT_EQ(Stored("G23201"), 2);
    EXPECT_EQ(Stored("CrownsX23201"), 1);
    EXPECT_EQ(game::EncodeConfig::GetConfigUnecode(game::EncodeConfig::Key::KEY_Small_Level_SETDATA, ""),
              "1");

    // Once marked, a later process does not carry them again.
    StoreGuarded("P2002", 50);
    // Forgets the records in memory but not the stored mark. The value seeded under the older
    // number must therefore stay where it is, and 23202 stays 0.
    ProgressManager::ResetForTests();
    ProgressManager::TryInitializeSamll(32);
    EXPECT_EQ(Stored("P23202"), 0);
    EXPECT_EQ(ProgressManager::GetLastSmallProgress(31, 2), 90);
}

TEST_F(ProgressManagerTest, WeeklyRecordsKeepAScoreBesideTheirOwnBests) {
    // With four arguments the values are gems, crowns and score; with a bool at the end the value
    // is a percent. The third call is lower throughout, so it moves the last values and leaves the
    // bests.
    ProgressManager::SetWeekProgressFor(7, 3, 2, 120);
    ProgressManager::SetWeekProgressFor(7, 45, false);
    ProgressManager::SetWeekProgressFor(7, 1, 1, 80);
    EXPECT_EQ(ProgressManager::GetScore(7), 120);
    EXPECT_EQ(ProgressManager::GetLastScore(7), 80);
    EXPECT_EQ(ProgressManager::GetLastWeekProgress(7), 45);
    EXPECT_EQ(ProgressManager::GetLastWeekCrowns(7), 1);
    EXPECT_EQ(Stored("WScoreX7"), 120);
    EXPECT_EQ(Stored("WP7"), 45);
    EXPECT_EQ(Stored("WCrownsX7"), 2);
    // The world's own record is apart.
    EXPECT_EQ(ProgressManager::GetProgress(7), 0);

    // Without an index the selected world answers: world 8 is index 7.
    game::GameManager::SetWorldNum(8);
    EXPECT_EQ(ProgressManager::GetScore(), 120);
}

TEST_F(ProgressManagerTest, IndicesWithoutARecordAnswerZeroAndAreNotWritten) {
    engine::test::LogCapture log;
    for (int index : {-1, 94, 500}) {
        ProgressManager::SetProgressFor(index, 100, 5, 3, true);
        ProgressManager::SetWeekProgressFor(index, 100, true);
        EXPECT_EQ(ProgressManager::GetProgress(index), 0);
        EXPECT_EQ(ProgressManager::GetLastGems(index), 0);
        EXPECT_EQ(ProgressManager::GetCrowns(index), 0);
        EXPECT_EQ(ProgressManager::GetScore(index), 0);
        EXPECT_FALSE(ProgressManager::IsWorldComplete(index));
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("P" + std::to_string(index)));
    }
    // The message asks for that log switch to be turned on. Six setter calls and all the reads
    // above log it just twice.
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "请打开 QvLog.LOG_WORLD_COUNT"), 2);
    // Worlds without small levels, and positions beyond a world's table.
    ProgressManager::SetSamllProgressFor(5, 0, 100, false);
    ProgressManager::SetSamllProgressFor(32, 6, 100, false);
    EXPECT_EQ(ProgressManager::GetLastSmallProgress(4, 1), 0);
    EXPECT_EQ(ProgressManager::GetLastSmallProgress(31, 7), 0);
    EXPECT_EQ(ProgressManager::GetLastSmallGems(31, 0), 0);
}

TEST_F(ProgressManagerTest, ThePerfectResultSwitchActsOnlyOutsideReleaseBuilds) {
    game::DebugConfig::SetDebugDeath100(true);
    // The switch is on, but the release flag still holds it back, so the 10 is kept as played.
    ProgressManager::SetProgressFor(0, 10, 0, 0, false);
    EXPECT_EQ(ProgressManager::GetProgress(0), 10);

    game::DebugConfig::IsRelease = false;
    ProgressManager::SetProgressFor(1, 10, 0, 0, false);
    ProgressManager::SetWeekProgressFor(1, 0, 0, 7);
    ProgressManager::SetSamllProgressFor(32, 0, 10, false);
    EXPECT_EQ(ProgressManager::GetProgress(1), 100);
    // The switch puts in 100 gems without regard to the level's own number, and 3 crowns. The
    // weekly score is left alone and stays 7.
    EXPECT_EQ(Stored("G1"), 100);
    EXPECT_EQ(ProgressManager::GetCrowns(1), 3);
    EXPECT_EQ(Stored("WG1"), 100);
    EXPECT_EQ(ProgressManager::GetScore(1), 7);
    EXPECT_EQ(ProgressManager::GetLastSmallProgress(31, 1), 100);
}

TEST_F(ProgressManagerTest, DebugSettersEditTheRewardLevelKeepingTheOtherBests) {
    const int index = kRewardLevel - 1;
    StoreGuarded("P" + std::to_string(index), 60);
    StoreGuarded("CrownsX" + std::to_string(index), 1);
    // The debug setters take no index: they edit the level that mRewardLevel names. Changing the
    // gems has to carry the seeded percent and crowns along.
    ProgressManager::SetGems(3);
    EXPECT_EQ(ProgressManager::GetLastProgress(index), 60);
    EXPECT_EQ(ProgressManager::GetGems(index), 3);
    ProgressManager::SetCrowns(2);
    EXPECT_EQ(ProgressManager::GetCrowns(index), 2);
    ProgressManager::SetProgress(100);
    EXPECT_TRUE(ProgressManager::IsWorldComplete(index));
    // The reward level has its own leaderboard: the full pass counts.
    EXPECT_EQ(Streak(kRewardLevel), std::make_tuple(1, 1, 1));

    // The target is looked up at each call, so level 3 now means index 2. The static is put back
    // straight after the call.
    game::shared::RewardDataModule::mRewardLevel = 3;
    ProgressManager::SetCrowns(1);
    game::shared::RewardDataModule::mRewardLevel = kRewardLevel;
    EXPECT_EQ(ProgressManager::GetCrowns(2), 1);
}

TEST_F(ProgressManagerTest, RecordsPresentThemselvesWithTheirPercent) {
    StoreGuarded("P12", 42);
    // The number shown is the record index, not the level number, and the weekly record of the
    // same index does not see the seeded 42.
    EXPECT_EQ(ProgressManager::Progress(12).ToString(), "12: 42%");
    EXPECT_EQ(ProgressManager::WeekProgress(12).ToString(), "12: 0%");
}
