// The run manager's build of a level, its pre-run and the start of a run,
// in a headless game scene.

#include <gtest/gtest.h>

#include "engine/io/PlayerPrefs.h"
#include "persistence/PlayerDataModule.h"
#include "persistence/UserSettings.h"
#include "run/GameInput.h"
#include "state/LevelCatalogueData.h"
#include "state/SideModeLevels.h"
#include "state/SmallLevelDataModuleShared.h"
#include "state/UnlockDataModuleShared.h"
#include "tests/platform/CallLog.h"
#include "tests/run/RunFixture.h"
#include "tests/support/Hooks.h"

namespace run_test {
namespace {

using game::Ball;
using game::EArchivingType;
using game::GameMode;
using game::LocalMessageType;
using State = game::Ball::State;

// Each test builds a level with EnterWorld, usually lets the pre-run open the input with
// WaitForThePreRun, and then starts the run with Press. The results are read back from the
// manager's static fields and from three recordings: the platform call log, the music calls and
// the segment draws. Since the static fields outlive a manager, a test that loops over several
// builds destroys the manager's object, runs a frame and resets by hand whatever the next case
// would otherwise inherit.
class GameManagerTest : public RunFixture {
protected:
    // The answers that tests replace are static, and some of the lambdas capture loop locals by
    // reference, so no replaced answer may be used after the test that set it.
    test::HookReset hookReset;
    void TearDown() override {
        // A leftover entry for kWorld would make it a small-level tower in the next test, which
        // changes both its run mode and whether it needs lives.
        game::shared::SmallLevelDataModule::SmallLevelByTower.clear();
        RunFixture::TearDown();
    }

    // A press on the bare game view.
    static void Press() { GameManager::OnPress(); }
    int GamesOf(int world) const { return game::PlayerDataModule().GetNumberOfGamesByWorld(world); }
};

TEST_F(GameManagerTest, AWorldIsBuiltWithTheBallWaitingOnRowTwoBehindItsStartPortal) {
    EnterWorld(kWorld);

    ASSERT_TRUE(TheBall());
    // Ball and portal share column 2.5 and row 2; only z differs, with the ball at -0.5 and the
    // portal at 0.
    EXPECT_EQ(Ball::Position, Vector3(2.5f, 2, -0.5f));
    EXPECT_EQ(TheBall()->state, State::Waiting);
    // The speed is already set while the ball still waits, so a waiting ball is told by its state
    // and not by a zero velocity.
    EXPECT_EQ(Ball::Velocity, game::LevelDesigner::VelocityMin());
    EXPECT_TRUE(GameManager::PortalStart);
    EXPECT_FALSE(GameManager::PromptStart);
    ASSERT_TRUE(GameManager::portalGeo);
    EXPECT_EQ(GameManager::portalGeo->transform()->position(), Vector3(2.5f, 2, 0));
    ASSERT_TRUE(GameManager::portal);
    EXPECT_TRUE(GameManager::portal->ifBegin());
    EXPECT_TRUE(GameManager::portal->ifAnim);

    EXPECT_TRUE(GameManager::isInitialized);
    EXPECT_TRUE(GameManager::ballActive);
    // Built and started are separate stages: isInitialized and ballActive are already true here,
    // while GameStarted waits for the first press.
    EXPECT_FALSE(GameManager::GameStarted);
    EXPECT_EQ(GameManager::thisScript, manager);
    EXPECT_EQ(GameManager::lastBallRowNum, 2);
    EXPECT_EQ(GameManager::m_GameMode, GameMode::Normal);
    // The board holds the starting rows; the input stays closed for now.
    EXPECT_GT(game::SmartBoard::TileBoard.Length, 0);
    EXPECT_FALSE(game::GameInput::m_isListen);
    EXPECT_FALSE(GameManager::m_isCanListen);
    const auto calls = test::CallLog();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Publisher.onGameScene(2)"), calls.end());
}

// Prompt and portal exclude each other, so each case checks both flags and the portal object. The
// two cases of world 32 differ only in the small level, which shows that the world number alone
// does not decide.
TEST_F(GameManagerTest, TheFirstWorldsAndTheFirstSmallLevelOfWorld32BeginBehindThePrompt) {
    struct Case {
        int world, smallLevel;
        bool prompt;
    } cases[] = {
        {1, -1, true}, {kFirstWorldOfTheGame, -1, true}, {32, 1, true}, {32, 2, false}, {kWorld, -1, false}};
    for (const Case& c : cases) {
        // The field is static. Without this reset the portal taken for 32/2 would still be there
        // for kWorld, and the check for a portal would pass even if that build took none.
        GameManager::portalGeo = {};
        EnterWorld(c.world, c.smallLevel);
        EXPECT_EQ(GameManager::PromptStart, c.prompt) << c.world << "/" << c.smallLevel;
        EXPECT_EQ(GameManager::PortalStart, !c.prompt) << c.world << "/" << c.smallLevel;
        EXPECT_EQ(bool(GameManager::portalGeo), !c.prompt) << c.world << "/" << c.smallLevel;
        // The frame after the destroy lets the old manager go before the next EnterWorld makes
        // another one.
        engine::Destroy(manager->gameObject());
        tree.Frame();
    }
}

TEST_F(GameManagerTest, TheCoresHandThePortalBackOnceAndTheNextBuildTakesOneAfresh) {
    EnterWorld(kWorld);
    ASSERT_TRUE(GameManager::portalGeo);
    const auto& portals = game::BufferManager::geoBuffers().at(game::PrefabName::Portal);
    // The count is read after the build and compared relatively, so it does not matter how many
    // other portals the pool has handed out.
    const int out = portals->TotalActive;
    GameManager::ClearCores();
    EXPECT_EQ(portals->TotalActive, out - 1);
    EXPECT_FALSE(GameManager::portalGeo);
    EXPECT_FALSE(GameManager::portal);
    // A second clearing before another portal is taken gives nothing back.
    GameManager::ClearCores();
    // Still out - 1 and not out - 2: a portal given back twice would make the pool's count of
    // active objects too low.
    EXPECT_EQ(portals->TotalActive, out - 1);

    engine::Destroy(manager->gameObject());
    tree.Frame();
    EnterWorld(kWorld);
    ASSERT_TRUE(GameManager::portalGeo);
    // portal is the PortalAnim component of portalGeo, so the two fields have to be replaced
    // together; a new portalGeo with the old portal would animate the wrong object.
    EXPECT_EQ(GameManager::portal, GameManager::portalGeo->GetComponent<game::PortalAnim>());
    // Back at the first count: one portal returned and one taken, with none left behind by the
    // rebuild.
    EXPECT_EQ(portals->TotalActive, out);
}

TEST_F(GameManagerTest, ASmallLevelStartsAfterTheSmallLevelsBeforeIt) {
    // World 32's first two small levels are 138 and 159 rows long.
    EnterWorld(32, 3);
    EXPECT_EQ(GameManager::WorldSmallNum, 3);
    EXPECT_EQ(GameManager::m_GameMode, GameMode::Normal);
    // The third small level starts one past the 297 rows of the two before it, at 298.
    EXPECT_EQ(GameManager::StartOffset, 1 + 138 + 159);
}

TEST_F(GameManagerTest, EveryBuildOfAWorldDrawsTheSameSequence) {
    EnterWorld(kWorld);
    const std::vector<float> first = segmentDraws;
    // Two empty recordings would compare equal and prove nothing, so the first build must have
    // drawn something.
    ASSERT_FALSE(first.empty());
    // Other draws between builds change nothing: the build reseeds.
    game::Randomizer::GetRandom();
    // Emptied so that the comparison sees the second build's draws alone and not both builds' in a
    // row.
    segmentDraws.clear();
    // This rebuild runs on the same manager and scene: Initialize is called directly with
    // reusingScene set, instead of destroying the object and entering again.
    GameManager::reusingScene = true;
    manager->Initialize();
    EXPECT_EQ(segmentDraws, first);
}

TEST_F(GameManagerTest, HalfASecondAfterTheBuildTheInputOpensAndThePreRunBegins) {
    EnterWorld(kWorld);
    // Twenty frames fall short of the half second, so the input must still be closed; the wait
    // that follows carries the test past it.
    tree.Frames(20);
    EXPECT_FALSE(game::GameInput::m_isListen);
    WaitForThePreRun();
    EXPECT_TRUE(game::GameInput::m_isListen);
    EXPECT_TRUE(GameManager::m_isCanListen);
    EXPECT_FALSE(GameManager::PausedStart);
    EXPECT_TRUE(GameManager::HasEnterLevel(kWorld));
    // The visit is also stored under a key that ends in the world's number, here 12 for kWorld.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("HAS_ENTER_12"), 1);
}

// The first and the last case have no exemption and are held; each of the other three switches on
// a single exemption, which alone must be enough to let the run start.
TEST_F(GameManagerTest, OutOfLivesTheGetLivesScreenHoldsTheRunUnlessTheWorldNeedsNoLives) {
    struct Case {
        const char* what;
        bool ip, privileged, unpassedTower, weekly;
        bool held;
    } cases[] = {
        {"an ordinary world", false, false, false, false, true},
        {"a tie-in world", true, false, false, false, false},
        {"a privileged world", false, true, false, false, false},
        {"a small-level tower not yet passed", false, false, true, false, false},
        {"the weekly mode on lives", false, false, false, true, true},
    };
    for (const Case& c : cases) {
        // No lives in any case, so the flags of the case alone decide whether the run is held.
        game::PropUtil::Set_Ball(0);
        game::shared::UnlockDataModule::answers.IsIPLevelSource = [&c](int) { return c.ip; };
        game::shared::LevelPrivilegeDataModule::answers.HasPrivilegeSource = [&c](int) {
            return c.privileged;
        };
        // Cleared for each case because the entry made for the tower case would exempt the weekly
        // case after it.
        game::shared::SmallLevelDataModule::SmallLevelByTower.clear();
        if (c.unpassedTower) game::shared::SmallLevelDataModule::SmallLevelByTower[kWorld] = {1, 2};
        // The mode has to stand before EnterWorld, as a weekly mode already set is kept when the
        // world's mode is derived.
        GameManager::SetGameMode(c.weekly ? GameMode::Smashed : GameMode::Normal);
        EnterWorld(kWorld);
        WaitForThePreRun();
        EXPECT_EQ(GameManager::PausedStart, c.held) << c.what;

        Press();
        // PausedStart must really block the press and not just show a screen, so the press is
        // tried in the held cases too.
        EXPECT_EQ(GameManager::GameStarted, !c.held) << c.what;
        engine::Destroy(manager->gameObject());
        tree.Frame();
        // Static, so it outlives the destroyed manager. The weekly case expects false straight
        // after the tower case has set it to true.
        GameManager::GameStarted = false;
    }
}

TEST_F(GameManagerTest, TheFirstPressStartsTheRunAndReportsIt) {
    EnterWorld(kWorld);
    WaitForThePreRun();
    // The event log starts and the platform calls are cleared only after the pre-run, so what is
    // found below comes from the press and not from the build.
    StateFixture::EventLog events({LocalMessageType::CC_START_PROP_TIME});
    platform::Desktop::ClearCalls();

    Press();
    EXPECT_TRUE(GameManager::GameStarted);
    // A run that starts from the portal jumps out of it.
    EXPECT_EQ(TheBall()->state, GameManager::PortalStart ? State::Jumping : State::Rolling);
    ASSERT_EQ(events.events.size(), 1u);
    const auto calls = test::CallLog();
    EXPECT_NE(std::find(calls.begin(), calls.end(),
                        "Analytics.reportTabrel(\"orvanta_games_levelnum2\", \"level=12\", True)"),
              calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Publisher.reportGamePlaying()"), calls.end());
    EXPECT_EQ(GamesOf(kWorld), 1);
    // The volume is set before the music plays, and a whole world plays without a start time.
    EXPECT_EQ(music->calls, (std::vector<std::string>{"volume 1", "play 12"}));

    // Later presses go to the HUD's buttons: the run does not start again.
    Press();
    // The counts must stay at one event and one game; a second start would count the same run
    // twice.
    EXPECT_EQ(events.events.size(), 1u);
    EXPECT_EQ(GamesOf(kWorld), 1);
}

TEST_F(GameManagerTest, ASmallLevelsMusicStartsAtItsStartTimeAndMusicOffStartsNone) {
    EnterWorld(32, 3);
    WaitForThePreRun();
    Press();
    // The start time belongs to the small level: world 32 is played from 37.43 for its third one,
    // whereas a world without small levels gets a plain play.
    EXPECT_EQ(music->calls, (std::vector<std::string>{"volume 1", "play 32 from 37.43"}));

    music->calls.clear();
    game::UserSettings::SetMusicTo(false);
    // Taking back the started flag lets the same level take another first press without a rebuild.
    GameManager::GameStarted = false;
    Press();
    // With music off the volume is still set, but no play follows.
    EXPECT_EQ(music->calls, (std::vector<std::string>{"volume 1"}));
}

TEST_F(GameManagerTest, AFinishedWorldCountsNoMoreRuns) {
    // Called for its effect, despite its name: the true marks the world as finished, and the
    // result is dropped. It comes before the build, so the whole run sees a finished world.
    game::PlayerDataModule().GetIsWorldOverByWorld(kWorld, true);
    EnterWorld(kWorld);
    WaitForThePreRun();
    Press();
    EXPECT_TRUE(GameManager::GameStarted);
    // The run itself starts as usual; only the count stays at 0, where an unfinished world would
    // have reached 1.
    EXPECT_EQ(GamesOf(kWorld), 0);
}

// Each flag is raised alone and must block by itself. The last press, with both down, shows that
// nothing else was holding the run.
TEST_F(GameManagerTest, APressDoesNotStartTheRunWhileADialogIsOpenOrTheGetLivesScreenHoldsIt) {
    EnterWorld(kWorld);
    WaitForThePreRun();
    GameManager::isDialogShow = true;
    Press();
    EXPECT_FALSE(GameManager::GameStarted);
    GameManager::isDialogShow = false;
    GameManager::PausedStart = true;
    Press();
    EXPECT_FALSE(GameManager::GameStarted);
    GameManager::PausedStart = false;
    Press();
    EXPECT_TRUE(GameManager::GameStarted);
}

// A cushion that records how long it was opened for.
class RecordingCushion : public game::shared::ArchivingCushion {
public:
    // Static because the factory hands each cushion away in a unique_ptr, so the test keeps no
    // instance to ask. It also outlives the test and has to be cleared before use.
    static inline std::vector<float> opened;
    void OnStart(float duration) override { opened.push_back(duration); }
};

TEST_F(GameManagerTest, ARunResumedAtACheckpointContinuesFromItsSavedMusicTimeUnderTheCushion) {
    RecordingCushion::opened.clear();
    game::shared::ArchivingCushion::answers.CreateHandler = [] {
        return std::make_unique<RecordingCushion>();
    };
    EnterWorld(kWorld);
    WaitForThePreRun();
    auto saved = std::make_shared<game::ArchivingData>();
    saved->m_time = 42.5f;
    saved->m_progress = 0.305f;
    // The saved data and both checkpoint fields are put in place after the pre-run and before the
    // press, because it is the press that resumes from them.
    GameManager::m_archivingController->m_currentArchivingData = saved;
    GameManager::archivingType = EArchivingType::ArchivingPoint;
    GameManager::archivingPointBeforePress = true;
    // Added inactive, so finding it active afterwards proves that the press switched the ball's
    // glow on.
    auto glow = tree.Add("Glow", {.active = false});
    TheBall()->InvincibleGroup = glow;

    Press();
    EXPECT_TRUE(GameManager::GameStarted);
    // The press uses the flag up; left set, it would still announce a resume that has already
    // happened.
    EXPECT_FALSE(GameManager::archivingPointBeforePress);
    EXPECT_TRUE(glow->activeSelf());
    // The saved time comes after play: the music starts first and is then moved to 42.5.
    EXPECT_EQ(music->calls, (std::vector<std::string>{"volume 1", "play 12", "time 42.5"}));
    // Equality with a single element checks two things, that the cushion opened once and that it
    // was for 3.
    EXPECT_EQ(RecordingCushion::opened, std::vector<float>{3});
}

TEST_F(GameManagerTest, TheEndPortalStandsOnTheWorldsLastRow) {
    EnterWorld(kWorld);
    // The call goes through the shared GameManager and must reach the run's own one. The first
    // number lands in WorldEndLength; the second, less one, gives the portal's row: 500 - 1 = 499.
    game::shared::GameManager::SetWorldEnd(12, 500);
    EXPECT_EQ(GameManager::WorldEndLength, 12);
    EXPECT_EQ(GameManager::portalGeo->transform()->position(), Vector3(2.5f, 499, 0));
    // The same portal object serves both ends of the world; ifBegin turning false is what marks it
    // as the end.
    EXPECT_FALSE(GameManager::portal->ifBegin());
}

TEST_F(GameManagerTest, AStartingThemesCameraEffectsAreOnUnlessTheDeviceIsPoorest) {
    for (auto quality :
         {game::DeviceQualityChecker::Quality::High, game::DeviceQualityChecker::Quality::Pour}) {
        // The quality is set before the level is entered, since the build decides on the effects.
        game::DeviceQualityChecker::SetQuality(quality);
        // The list is indexed from 0 and worlds from 1, so world 12 is entry 11. Only the last
        // flag of the theme is true, and the green effect is the one expected to follow it.
        game::LevelDesigner::worldThemes()[kWorld - 1] = game::LevelDesigner::WorldTheme(
            {game::LevelDesigner::Theme(0, 7, 1.0f, false, false, false, false, false, false, false, false,
                                        false, false, false, false, true)});
        EnterWorld(kWorld);
        const bool on = quality != game::DeviceQualityChecker::Quality::Pour;
        EXPECT_EQ(game::Tile::statics.isGreenEffect, on);
        // Off at either quality, because the theme does not ask for it: a good device gets the
        // theme's effects and not all of them.
        EXPECT_FALSE(game::Tile::statics.isFilmGrain);
        engine::Destroy(manager->gameObject());
        tree.Frame();
    }
}

TEST_F(GameManagerTest, TheRunModeFollowsTheFirstRuleThatHolds) {
    struct Case {
        const char* what;
        GameMode current;
        GameMode expected;
    } cases[] = {
        {"the weekly mode stays", GameMode::Smashed, GameMode::Smashed},
        {"a speed level", GameMode::Normal, GameMode::Speed},
    };
    // kWorld is a speed level and a tie-in level at once, so the two cases also check the order of
    // the rules: weekly wins over speed, and speed over tie-in.
    game::shared::SpeedModeDataModule::SpeedLevels = {kWorld};
    game::shared::UnlockDataModule::answers.IsIPLevelSource = [](int world) { return world == kWorld; };
    for (const Case& c : cases) {
        GameManager::SetGameMode(c.current);
        GameManager::SetWorldNum(kWorld, false, -1);
        EXPECT_EQ(GameManager::m_GameMode, c.expected) << c.what;
    }
    // With the speed list gone, the tie-in answer still in place decides the first rule below.
    game::shared::SpeedModeDataModule::SpeedLevels.clear();

    // The rules build on each other: each set changes what the one before it left, so they cannot
    // be reordered or run alone.
    struct Rule {
        const char* what;
        std::function<void()> set;
        GameMode expected;
    } rules[] = {
        {"a tie-in level", [] {}, GameMode::IP},
        {"a big level's small levels",
         [] {
             test::RestoreDefault(game::shared::UnlockDataModule::answers,
                                  &game::shared::UnlockDataModule::Answers::IsIPLevelSource);
             // Both tables are filled here, so the big level must win over the tower. The next
             // rule then only has to empty this one to reveal the tower.
             game::shared::SmallLevelDataModule::SmallLevelByBigLevel[kWorld] = {1};
             game::shared::SmallLevelDataModule::SmallLevelByTower[kWorld] = {1};
         },
         GameMode::SmallLv},
        {"a small-level tower", [] { game::shared::SmallLevelDataModule::SmallLevelByBigLevel.clear(); },
         GameMode::SmallLvTower},
        {"the four towers", [] { game::shared::ClimbingTowerFourDataModule::m_LevelList = {kWorld}; },
         GameMode::FourTower},
        {"anything else",
         [] {
             game::shared::ClimbingTowerFourDataModule::m_LevelList.clear();
             game::shared::SmallLevelDataModule::SmallLevelByTower.clear();
         },
         GameMode::Normal},
    };
    for (const Rule& r : rules) {
        r.set();
        // The current mode is itself an input, as a weekly mode stays, so each rule starts from
        // Normal. The world is the one that SetWorldNum left in the loop above.
        GameManager::SetGameMode(GameMode::Normal);
        EXPECT_EQ(GameManager::GetGameModeByLv(), r.expected) << r.what;
    }
}

TEST_F(GameManagerTest, LeavingAWeeklyRunDropsTheWeeklyMode) {
    GameManager::SetGameMode(GameMode::Smashed);
    // This test builds no level: the event alone must drop the mode, and before DispatchEvent
    // returns.
    game::Singleton<game::EventSystem>::GetSingleton().DispatchEvent(
        game::EventObject(LocalMessageType::CC_GAME_ESC));
    EXPECT_EQ(GameManager::m_GameMode, GameMode::Normal);
}

TEST_F(GameManagerTest, SettingAWorldDerivesItsModeAndResetsItsSmallLevelOnlyWhenItHasNone) {
    GameManager::SetWorldNum(32, false, 4);
    EXPECT_EQ(GameManager::WorldSmallNum, 4);
    // Without a small level given, world 32 keeps the 4 it had, because it has small levels;
    // kWorld has none and falls back to -1.
    GameManager::SetWorldNum(32);
    EXPECT_EQ(GameManager::WorldSmallNum, 4);
    GameManager::SetWorldNum(kWorld);
    EXPECT_EQ(GameManager::WorldSmallNum, -1);
}

}  // namespace
}  // namespace run_test
