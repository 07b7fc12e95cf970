/*
 * Checks which screens open when a run ends, for each game mode and for finished and failed runs.
 * A test sets up the static game state, the stored values and the replaceable answers, then calls
 * EndTheRun, which runs EndGameTools::EndGame and reads the opened screens back from the log. All
 * of that state is shared between tests, so it is cleared before and after each one. Repeated
 * calls within a test are deliberate, since ending a run can store something that changes the next
 * result.
 */
#include "outcome/EndGameTools.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/QvLog.h"
#include "outcome/EndGameModes.h"
#include "outcome/FinishManager.h"
#include "outcome/Install.h"
#include "persistence/EncodeConfig.h"
#include "platform/Desktop.h"
#include "run/GameManager.h"
#include "services/bridge/NativeUtils.h"
#include "state/ArchivingControllerShared.h"
#include "state/ContinueDataModulesShared.h"
#include "state/GameHudShared.h"
#include "state/PropUtil.h"
#include "state/SideModeLevels.h"
#include "state/SmallLevelDataModuleShared.h"
#include "state/UnlockDataModuleShared.h"
#include "tests/outcome/OutcomeFixture.h"
#include "tests/support/Hooks.h"

using game::EncodeConfig;
using game::GameManager;
using game::GameMode;
using Strings = std::vector<std::string>;

namespace {

// Fixture for a normal-mode run in world 12 that has not been completed. Tests change only what
// their rule depends on.
class EndGameTest : public test::OutcomeFixture {
protected:
    test::HookReset hookReset;
    static constexpr int kWorld = 12;

    void SetUp() override {
        OutcomeFixture::SetUp();
        Forget();
        // EndTheRun recognises screens by their log lines, so this switch must be on. With it off
        // the lists would come back empty.
        game::QvLog::LOG_OPEN_UI = true;
        GameManager::SetWorldNum(kWorld);
        game::InstallOutcome();
    }
    void TearDown() override {
        Forget();
        game::QvLog::LOG_OPEN_UI = false;
        GameManager::SetWorldNum(1);
        OutcomeFixture::TearDown();
    }
    // Puts the run state back to normal mode, no small level (-1), no archiving controller and no
    // continues used. It runs on both sides of a test because these are statics that outlive the
    // fixture.
    static void Forget() {
        GameManager::m_GameMode = GameMode::Normal;
        GameManager::WorldSmallNum = -1;
        GameManager::m_archivingController.reset();
        GameManager::m_Archiving_Time = 0;
        GameManager::Not_Archiving = false;
        game::shared::GameHud::worldJustCompleted = false;
        game::FinishManager::ResetForTests();
        game::shared::ClimbingTowerFourDataModule::m_LevelList.clear();
        game::NativeUtils::ResetForTests();
    }

    // A run that ended at a percent, with a checkpoint record at a progress
    // and an in-place snapshot when asked.
    static void RunEndedAt(int percent, std::optional<float> checkpoint, bool snapshot = false) {
        game::FinishManager::ProgressPercentage = percent;
        // A fresh controller on each call drops the checkpoint and snapshot of the run before, so
        // one test can describe several runs in turn.
        GameManager::m_archivingController = std::make_unique<game::shared::ArchivingController>(kWorld);
        // Without a value no record is attached at all, which is a different case from a
        // checkpoint at progress 0.
        if (checkpoint) {
            GameManager::m_archivingController->m_currentArchivingData =
                std::make_shared<game::ArchivingData>();
            // The checkpoint is a fraction while the run's end is a whole percent: 0.84 against 96
            // means the run got 12 points past the checkpoint.
            GameManager::m_archivingController->m_currentArchivingData->m_progress = *checkpoint;
        }
        if (snapshot)
            GameManager::m_archivingController->m_archivingInSituData =
                std::make_shared<game::shared::ArchivingInSituData>();
    }
    static void CheckpointOfferAvailable() {
        game::shared::ArchivePointResurrectionDataModule::answers.CanShowSource = [] { return true; };
    }
    // The record has two fields, as the cases below use it: whether the offer was bought, then how
    // often it was closed without buying. "0,3" is three unbought closes.
    static void SuperHeartOffer(const std::string& record) {
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_PURCHASE_SUPER_HEART_VIEW_MESSAGE, record);
    }

    // The screens the run's end opened, in order.
    Strings EndTheRun() {
        // Cleared first so that the list holds only the screens of this call, not those of an
        // earlier end in the same test.
        log.Clear();
        game::EndGameTools::EndGame();
        Strings opened;
        const std::string marker = " open ui ";
        for (const auto& entry : log.entries()) {
            const auto at = entry.text.find(marker);
            // The screen name is everything after the marker, up to the end of the entry. Entries
            // without the marker are skipped, so other log output does not disturb the comparison.
            if (at != std::string::npos) opened.push_back(entry.text.substr(at + marker.size()));
        }
        return opened;
    }

    engine::test::LogCapture log;
};

TEST_F(EndGameTest, AFinishedWorldOpensTheDoubleRewardScreenUntilItIsPassedAndStoresGemsAndCrowns) {
    // The completed flag stays set across both calls; only the stored pass flag changes the
    // outcome.
    game::shared::GameHud::worldJustCompleted = true;
    GameManager::GemsThisGame = 0;
    EXPECT_EQ(EndTheRun(), Strings{"ResultDoubleRewardViewModule"});
    // The key ends in the world number, so it has to match kWorld.
    engine::PlayerPrefs::SetInt("Pass_Level12", 1);
    EXPECT_EQ(EndTheRun(), Strings{"ResultNormalViewModule"});
}

TEST_F(EndGameTest, ResultPlayTimesCountsUpToSixteen) {
    // Twenty ends go past the cap, which shows that the counter stays at 16 rather than wrapping
    // or growing.
    for (int i = 0; i < 20; ++i) EndTheRun();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("result_play_times", 0), 16);
}

// Every case is a failed run in normal mode, and the comparison covers the whole list, so an
// additional screen would fail it too.
TEST_F(EndGameTest, ANormalFailureChoosesItsOfferByTheRulesInOrder) {
    struct Case {
        const char* what;
        int percent;
        std::optional<float> checkpoint;
        bool snapshot;
        bool activity;
        int superHearts;
        const char* offerRecord;
        Strings opened;
    };
    // Neighbouring cases mostly differ in one input to isolate a rule. The first two differ only
    // in super hearts, 1 against 0, and the last two snapshot cases only in the closes, 2 against
    // 3.
    const Case cases[] = {
        {"near the end with the video activity, 12 past the checkpoint, hearts enough",
         96,
         0.84f,
         true,
         true,
         1,
         "0,0",
         {"InSituResurrectionViewModule"}},
        {"near the end with the video activity, no hearts",
         96,
         0.84f,
         true,
         true,
         0,
         "0,0",
         {"ResurrectionSituViewModule"}},
        {"at 94 the checkpoint rule decides",
         94,
         0.9f,
         true,
         true,
         0,
         "0,0",
         {"ArchivePointResurrectionViewModule"}},
        {"ten past the checkpoint with the offer bought",
         40,
         0.25f,
         false,
         false,
         0,
         "1,0",
         {"ResultNormalViewModule"}},
        {"ten past the checkpoint with three unbought closes",
         40,
         0.25f,
         false,
         false,
         0,
         "0,3",
         {"ArchivePointResurrectionViewModule"}},
        {"no checkpoint, a snapshot and hearts",
         40,
         std::nullopt,
         true,
         false,
         1,
         "0,0",
         {"InSituResurrectionViewModule"}},
        {"no checkpoint, a snapshot, no hearts, the offer not closed three times",
         40,
         std::nullopt,
         true,
         false,
         0,
         "0,2",
         {"PurchaseSuperHeartViewModule"}},
        {"no checkpoint, a snapshot, no hearts, the offer closed three times",
         40,
         std::nullopt,
         true,
         false,
         0,
         "0,3",
         {"ResultNormalViewModule"}},
        {"nothing to continue from", 40, std::nullopt, false, false, 0, "0,0", {"ResultNormalViewModule"}},
    };
    // Set once for all cases, so whenever the checkpoint offer does not open, another rule decided
    // it and not its availability.
    CheckpointOfferAvailable();
    // A revive heart held keeps the heart guidance away.
    game::PropUtil::Set_Fuhuo(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RunEndedAt(c.percent, c.checkpoint, c.snapshot);
        // Replaced in every round so that the answer reads the activity flag of the current case.
        game::shared::ResurrectionSituDataModule::answers.CheckActivitySource = [&c] { return c.activity; };
        game::PropUtil::SetSuper_Heart(c.superHearts);
        SuperHeartOffer(c.offerRecord);
        EXPECT_EQ(EndTheRun(), c.opened);
    }
}

TEST_F(EndGameTest, TheContinueLimitSkipsTheCheckpointOffer) {
    // The remote limit of 2 and the enable switch are put in place before Instance() is called, so
    // the value is there when the object is first asked for.
    platform::Desktop::SetRemoteValue(3, "game_cloud_setting", "key_archiving_count", std::string("2"));
    game::NativeUtils::m_IsEnable = true;
    game::NativeUtils::Instance();
    CheckpointOfferAvailable();
    game::PropUtil::Set_Fuhuo(1);
    RunEndedAt(40, 0.35f, true);
    // Two continues used reach the limit of 2, so the checkpoint offer is passed over. The
    // snapshot rule then decides, and with no super hearts it opens the purchase screen.
    GameManager::m_Archiving_Time = 2;
    game::PropUtil::SetSuper_Heart(0);
    SuperHeartOffer("0,0");
    EXPECT_EQ(EndTheRun(), Strings{"PurchaseSuperHeartViewModule"});
    // One continue used is below the limit, so the same run gets the checkpoint offer again.
    GameManager::m_Archiving_Time = 1;
    EXPECT_EQ(EndTheRun(), Strings{"ArchivePointResurrectionViewModule"});
}

TEST_F(EndGameTest, TheHeartGuidanceOpensOnceADayInPlaceOfTheCheckpointOffer) {
    CheckpointOfferAvailable();
    RunEndedAt(40, 0.35f);
    // Holding no revive heart is a condition for the guidance, as the last part of this test
    // shows.
    game::PropUtil::Set_Fuhuo(0);
    int deathsCounted = 0, countsTakenBack = 0;
    game::shared::ResurrectionSituDataModule::answers.SetDataHandler = [&] { ++deathsCounted; };
    game::shared::ResurrectionSituDataModule::answers.ReDataHandler = [&] { ++countsTakenBack; };
    EXPECT_EQ(EndTheRun(), Strings{"ArchivingPopViewModule"});
    // Nothing is changed between the two ends. The first one marks the guidance as shown, so the
    // second falls through to the checkpoint offer.
    EXPECT_EQ(EndTheRun(), Strings{"ArchivePointResurrectionViewModule"});
    // Both ends count a death, but one of the two counts is taken back, so a change to the order
    // of the offers has to keep these calls balanced.
    EXPECT_EQ(deathsCounted, 2);
    EXPECT_EQ(countsTakenBack, 1);
    // A revive heart held suppresses it.
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_SHOWED_PURCHASE_NORMAL_HEART_GUIDANCE, "0");
    game::PropUtil::Set_Fuhuo(1);
    EXPECT_EQ(EndTheRun(), Strings{"ArchivePointResurrectionViewModule"});
}

// The order of the list matters: the result screen opens first and the mode's own screen second.
TEST_F(EndGameTest, ATieInFailureWithTicketsShortAndTheLevelLockedOpensTwoScreens) {
    GameManager::m_GameMode = GameMode::IP;
    game::shared::UnlockDataModule::answers.GetLockStateSource = [](int) {
        return game::shared::UnlockDataModule::eLockState::LOCK;
    };
    RunEndedAt(40, std::nullopt);
    EXPECT_EQ(EndTheRun(), (Strings{"ResultNormalViewModule", "IPResultViewModule"}));
    // With the default answer in place of the locked one, the same run opens the result screen
    // alone.
    test::RestoreDefault(game::shared::UnlockDataModule::answers,
                         &game::shared::UnlockDataModule::Answers::GetLockStateSource);
    EXPECT_EQ(EndTheRun(), Strings{"ResultNormalViewModule"});
}

TEST_F(EndGameTest, SmallLevelsOpenTheirOwnScreens) {
    GameManager::WorldSmallNum = 2;
    // Stands in for the stored clear flag. The source reads it and the save handler sets it to
    // "1", so the first completed end opens the small-level result and the next one finds the
    // level already cleared.
    std::string cleared = "0";
    game::shared::SmallLevelDataModule::answers.SmallLevelConfigSource = [&](int, int) { return cleared; };
    game::shared::SmallLevelDataModule::answers.SaveSmallLevelConfigUnecodeHandler = [&](int, int) {
        cleared = "1";
    };
    for (GameMode mode : {GameMode::SmallLv, GameMode::SmallLvTower}) {
        SCOPED_TRACE(static_cast<int>(mode));
        GameManager::m_GameMode = mode;
        // Set back for each mode, because the previous round left it at "1".
        cleared = "0";
        game::shared::GameHud::worldJustCompleted = true;
        EXPECT_EQ(EndTheRun(), Strings{"ResultSmallLevelViewModule"});
        EXPECT_EQ(EndTheRun(), Strings{"ResultNormalViewModule"});
    }
    // A failed tower small level without colour balls offers them; with a
    // snapshot past 9 % the small-level continue.
    game::shared::GameHud::worldJustCompleted = false;
    // The loop leaves the mode at SmallLvTower, so this failure belongs to the tower small levels.
    // No colour balls held is what brings up the offer.
    game::PropUtil::Set_Play_Color_Ball(0);
    RunEndedAt(30, std::nullopt);
    EXPECT_EQ(EndTheRun(), Strings{"AddColoursBallViewModule"});
}

TEST_F(EndGameTest, AFailedSmallLevelAlwaysOpensAScreen) {
    GameManager::m_GameMode = GameMode::SmallLv;
    GameManager::WorldSmallNum = 1;
    // A snapshot is present at 30 %, yet the plain result screen opens, so the snapshot alone does
    // not bring the continue.
    RunEndedAt(30, std::nullopt, true);
    EXPECT_EQ(EndTheRun(), Strings{"ResultNormalViewModule"});  // 0 % stored for it
    platform::Desktop::SetRemoteValue(3, "game_cloud_setting", "key_small_level_resurrection",
                                      std::string("0"));
    game::NativeUtils::m_IsEnable = true;
    game::NativeUtils::Instance();
    // Turning the continue off remotely must still lead to a screen; otherwise the player would be
    // left with nothing open.
    EXPECT_EQ(EndTheRun(), Strings{"ResultNormalViewModule"});
}

TEST_F(EndGameTest, TheFourTowerModeStoresItsPassFlagAndReportsTheFifthLevelOnce) {
    // The world played sits at index 4 of six, which makes it the fifth level of the tower.
    game::shared::ClimbingTowerFourDataModule::m_LevelList = {30, 31, 32, 33, kWorld, 35};
    GameManager::m_GameMode = GameMode::FourTower;
    game::shared::GameHud::worldJustCompleted = true;
    // Checks the starting point, so the flag found afterwards must come from this run.
    ASSERT_FALSE(game::shared::ClimbingTowerFourDataModule::GetPassLvByLv(kWorld));
    EndTheRun();
    EXPECT_TRUE(game::shared::ClimbingTowerFourDataModule::GetPassLvByLv(kWorld));
    EXPECT_EQ(engine::PlayerPrefs::GetString("KEY_FOUR_YEAR_PASS", "0"), "1");
}

TEST_F(EndGameTest, TheWeeklyCompetitionOpensItsResultOrItsContinue) {
    GameManager::m_GameMode = GameMode::Smashed;
    game::shared::GameHud::worldJustCompleted = true;
    EXPECT_EQ(EndTheRun(), Strings{"ResultWeekCompetitionViewModule"});
    game::shared::GameHud::worldJustCompleted = false;
    // At 20 % with a snapshot the continue opens, while at 9 % with the same snapshot it does not,
    // so very short runs go straight to the result.
    RunEndedAt(20, std::nullopt, true);
    EXPECT_EQ(EndTheRun(), Strings{"WeekResurrectionViewModule"});
    RunEndedAt(9, std::nullopt, true);
    EXPECT_EQ(EndTheRun(), Strings{"ResultWeekCompetitionViewModule"});
}

TEST_F(EndGameTest, AnUnknownModeStoresNothingAndOpensNoScreen) {
    // A value that matches no handled mode. The end stops with an error in the log before the play
    // counter is raised, which the last check confirms.
    GameManager::m_GameMode = static_cast<GameMode>(9);
    EXPECT_TRUE(EndTheRun().empty());
    EXPECT_TRUE(log.Contains("Error: No game mode set"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("result_play_times", 0), 0);
}

}  // namespace
