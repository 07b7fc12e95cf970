// The run's death handling, game over, the end of a world, restarts and
// pickups, in a headless game scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/DateTimeTool.h"
#include "framework/EventSystem.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerDataModule.h"
#include "platform/Desktop.h"
#include "state/EndGameToolsShared.h"
#include "state/LevelCatalogueData.h"
#include "state/LivesManager.h"
#include "state/LoginDataModuleShared.h"
#include "state/PlayerProfiler.h"
#include "state/PropManagerShared.h"
#include "state/PropUtil.h"
#include "state/PropsShieldShared.h"
#include "state/SideModeLevels.h"
#include "state/SmallLevelDataModuleShared.h"
#include "state/UnlockDataModuleShared.h"
#include "tests/platform/CallLog.h"
#include "tests/run/RunFixture.h"
#include "tests/support/EventLog.h"
#include "tests/support/Hooks.h"

namespace run_test {
namespace {

using game::BallBase;
using game::DangerType;
using game::GameMode;
using game::LocalMessageType;
using game::PropState;
using State = game::Ball::State;
namespace shared = game::shared;

// A role whose passive powers the test arms.
class TestRole : public BallBase {
public:
    // Both powers start switched off, so a newly given role changes nothing until a test sets one.
    // With canKill set the run answers a hit by triggering PropPassiveShield, and with canFall set
    // it answers a fall by triggering PropPassiveFloating; in both cases the run goes on.
    bool canKill = false, canFall = false;
    void Initialize() override {}
    void InitProp() override {}
    void ChangeProp() override {}
    void HandleProp(std::string_view, PropState) override {}
    bool IsCanKillBall() override { return canKill; }
    bool IsCanFallBall() override { return canFall; }
};

// The protection lasts as long as this object is installed in m_archivingCushion, so a test has to
// reset that pointer before a hit can reach the next defence.
class OpenCushion : public shared::ArchivingCushion {
public:
    bool IsOpen() const override { return true; }
};

// Scripts the item, shield and end-of-game hooks so that a test decides what protects the ball and
// reads back what the run asked for. The hooks capture this fixture, so they write straight into
// its members and must not be called after it is gone.
class GameManagerDeathTest : public RunFixture {
protected:
    test::HookReset hookReset;
    // The run's items by name, as the item manager would hold them.
    std::map<std::string, PropState, std::less<>> items;
    // One entry per request in the form "name number", in the order the run made them; the number
    // is the state that was asked for, which can differ from the one stored in items.
    std::vector<std::string> itemChanges;
    int shieldTriggers = 0, endGames = 0;

    // The order matters: the hooks are in place before the world is built, and the press comes
    // only after the pre-run. Five balls give the deaths something to take. The call log is
    // emptied last, so Reported sees only rows sent by the test body itself.
    void SetUp() override {
        RunFixture::SetUp();
        shared::PropManager::answers.GetStateSource =
            [this](std::string_view name) -> std::optional<PropState> {
            // The map's std::less<> lets find take the string_view directly. A name that is absent
            // answers nullopt, which is how a test takes an item out of play.
            const auto it = items.find(name);
            if (it == items.end()) return std::nullopt;
            return it->second;
        };
        shared::PropManager::answers.SetStateHandler = [this](std::string_view name, PropState state) {
            // A request to enter the trigger is stored as already staying in it, as if the step
            // between had passed. The run's next query therefore finds a triggered item and not a
            // fresh one.
            items[std::string(name)] = state == PropState::TriggerEnter ? PropState::TriggerStay : state;
            itemChanges.push_back(std::string(name) + " " + std::to_string(static_cast<int>(state)));
        };
        // The trigger is only counted. It does not switch the shield off, so IsUseingShieldSource
        // alone decides whether the next hit is absorbed too.
        shared::PropsShield::answers.TriggerShieldHandler = [this] { ++shieldTriggers; };
        shared::EndGameTools::answers.EndGameHandler = [this] { ++endGames; };
        EnterWorld(kWorld);
        WaitForThePreRun();
        GameManager::OnPress();
        game::PropUtil::Set_Ball(5);
        platform::Desktop::ClearCalls();
    }
    // These are statics that outlive the fixture: a tower entry left behind would change which
    // deaths cost a life in a later test, and the time scale set by a death would change its frame
    // times.
    void TearDown() override {
        shared::SmallLevelDataModule::SmallLevelByTower.clear();
        shared::ClimbingTowerDataModule::IsClimbing = false;
        shared::ClimbingTowerFourDataModule::m_LevelList.clear();
        GameManager::m_LastDeathState.reset();
        engine::TimeControl::Reset();
        RunFixture::TearDown();
    }

    // Needs the ball, so it can be called only once the world is built. The component goes on the
    // ball's own object and into m_ballBase; the returned reference lets the test switch the
    // powers afterwards.
    engine::Ref<TestRole> GiveRole() {
        auto role = TheBall()->gameObject()->AddComponent<TestRole>();
        TheBall()->m_ballBase = role;
        return role;
    }
    static int Lives() { return game::LivesManager::LivesLeft(); }
    // Looks for one whole logged call, so the table, the order of the fields, every value and the
    // closing True must match exactly.
    static bool Reported(const std::string& table, const std::string& row) {
        const auto calls = test::CallLog();
        const std::string call = "Analytics.reportTabrel(\"" + table + "\", \"" + row + "\", True)";
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    // Frames of the game-over timer, each 32 ms before the time scale.
    static int FramesUntilHandOver(int limit = 100) {
        // The limit turns a timer that never ends into a wrong count and not a hang. If
        // gameOverTimeElapsed is already set the loop does not run and the result is 0, so a test
        // that wants a second hand-over must clear the flag first.
        int n = 0;
        while (!GameManager::gameOverTimeElapsed && n < limit) {
            // The frame begins before the update, so that the timer adds this frame's scaled time.
            engine::TimeControl::BeginFrame(0.032);
            GameManager::UpdateGameOver();
            ++n;
        }
        return n;
    }
};

// The first hit decides everything. The later calls differ in kind and arguments so that one
// slipping through would show: a fall would leave the ball Falling, and another counted death
// would take a second life.
TEST_F(GameManagerDeathTest, ARunDiesOnceHoweverManyDeathsOneFrameAsks) {
    const int lives = Lives();
    GameManager::KillBall(DangerType::Danger, false);
    GameManager::KillBall(DangerType::Danger, true);
    GameManager::FallToDeath(false);
    GameManager::KillBall(DangerType::Heat, false);

    EXPECT_TRUE(GameManager::GameOver);
    EXPECT_TRUE(GameManager::worldNeedsClearing);
    EXPECT_EQ(Lives(), lives - 1);
    EXPECT_EQ(TheBall()->state, State::Exploding);
    EXPECT_EQ(GameManager::LastDeathState(), BallBase::DeathType::COLLIDE);
    EXPECT_FLOAT_EQ(engine::Time::scale(), 1.25f);
}

// Walks one run down the whole ladder of defences. Each step removes the defence just tested,
// because an earlier one would otherwise absorb the hit meant for the next. The GameOver check
// after the role's float covers all the steps before it, since nothing in between clears the flag.
TEST_F(GameManagerDeathTest, HitsAndFallsAreIgnoredOrAbsorbedInTheirOrder) {
    // The cushion after a revive: a hit is ignored whatever the resume kind,
    // a fall only after a revive.
    GameManager::m_archivingCushion = std::make_unique<OpenCushion>();
    GameManager::KillBall(DangerType::Danger, false);
    EXPECT_FALSE(GameManager::GameOver);
    GameManager::archivingType = game::EArchivingType::InSitu;
    GameManager::FallToDeath(false);
    EXPECT_FALSE(GameManager::GameOver);
    GameManager::archivingType = game::EArchivingType::None;
    // From here on hits get past the cushion to the items.
    GameManager::m_archivingCushion.reset();

    // The snowman shape takes the hit before an armed bought shield.
    shared::PropsShield::answers.IsUseingShieldSource = [] { return true; };
    TheBall()->m_SnowMode.m_ChangeMode = game::SnowMode::ChangeMode::SnowManMode;
    items["PropSnowManShield"] = PropState::Reste;
    // Both the snowman and the bought shield could take this hit. The shape falls back to
    // DefultMode and shieldTriggers stays 0, which proves the order.
    GameManager::KillBall(DangerType::Danger, false);
    EXPECT_EQ(TheBall()->m_SnowMode.m_ChangeMode, game::SnowMode::ChangeMode::DefultMode);
    EXPECT_EQ(itemChanges, (std::vector<std::string>{"PropSnowManShield 1", "PropSnowManShield 2"}));
    EXPECT_EQ(shieldTriggers, 0);
    // The snowman's shield stays triggered: the next hit is absorbed silently.
    GameManager::KillBall(DangerType::Danger, false);
    EXPECT_EQ(itemChanges.size(), 2u);
    // With the entry gone the state query answers nullopt, so the snowman's shield no longer
    // swallows hits ahead of the bought one.
    items.erase("PropSnowManShield");

    // Then the bought shield, every hit while it flashes.
    GameManager::KillBall(DangerType::Danger, false);
    GameManager::KillBall(DangerType::Danger, false);
    EXPECT_EQ(shieldTriggers, 2);
    // The bought shield comes before the role's, so it has to stop answering before the passive
    // one can be seen.
    test::RestoreDefault(shared::PropsShield::answers, &shared::PropsShield::Answers::IsUseingShieldSource);

    // Then the role's passive shield, triggered once.
    const auto role = GiveRole();
    role->canKill = true;
    items["PropPassiveShield"] = PropState::Reste;
    // Drops the two snowman entries, so that the comparison below sees only the role's shield.
    itemChanges.clear();
    GameManager::KillBall(DangerType::Danger, false);
    // The second hit is absorbed without a new request: the log still holds just the two entries
    // of the first.
    GameManager::KillBall(DangerType::Danger, false);
    EXPECT_EQ(itemChanges, (std::vector<std::string>{"PropPassiveShield 1", "PropPassiveShield 2"}));

    // A fall: the levitate item when it is armed, then the role's float.
    itemChanges.clear();
    items["PropFloating"] = PropState::Reste;
    shared::PropManager::answers.IsArmedSource = [](std::string_view name) { return name == "PropFloating"; };
    GameManager::FallToDeath(false);
    EXPECT_EQ(itemChanges, (std::vector<std::string>{"PropFloating 1", "PropFloating 2"}));
    // The hook above goes on calling PropFloating armed. Removing its stored state is what lets
    // the next fall reach the role's float.
    items.erase("PropFloating");
    role->canFall = true;
    itemChanges.clear();
    GameManager::FallToDeath(false);
    EXPECT_EQ(itemChanges, (std::vector<std::string>{"PropPassiveFloating 1", "PropPassiveFloating 2"}));
    EXPECT_FALSE(GameManager::GameOver);

    // The wall moves never fall.
    items.clear();
    // With no items and no passive float left, only the ball's state can stop the next fall. The
    // same call made again while Rolling ends the run, so it was MoveWallEnd that saved the ball.
    role->canFall = false;
    TheBall()->state = State::MoveWallEnd;
    GameManager::FallToDeath(false);
    EXPECT_FALSE(GameManager::GameOver);
    TheBall()->state = State::Rolling;
    GameManager::FallToDeath(false);
    EXPECT_TRUE(GameManager::GameOver);
    EXPECT_EQ(TheBall()->state, State::Falling);
    EXPECT_EQ(GameManager::LastDeathState(), BallBase::DeathType::FALLING);
}

// Follows the score from 3: the first fall on row 10 costs 1 and leaves 2, the repeat on that row
// costs nothing, and row 12 takes the last 2. Reaching 0 does not end the run; the next fall on a
// new row, with nothing left to pay, does.
TEST_F(GameManagerDeathTest, TheWeeklyModeChargesPointsForFallsUntilTheScoreRunsOut) {
    GameManager::m_GameMode = GameMode::Smashed;
    GameManager::ScoreThisScore = 3;
    const auto fallOnRow = [this](float row) {
        // The row is carried in y, and the test moves the ball directly instead of rolling it
        // there.
        TheBall()->SetPositionTo(Vector3(2.5f, row + 0.5f, -0.5f));
        GameManager::FallToDeath(false);
    };
    fallOnRow(10);
    EXPECT_EQ(GameManager::ScoreThisScore, 2);
    fallOnRow(10);
    EXPECT_EQ(GameManager::ScoreThisScore, 2) << "a second fall on the row is free";
    fallOnRow(12);
    EXPECT_EQ(GameManager::ScoreThisScore, 0);
    EXPECT_FALSE(GameManager::GameOver);
    fallOnRow(15);
    EXPECT_EQ(GameManager::ScoreThisScore, 0);
    EXPECT_TRUE(GameManager::GameOver);
}

// Kills the same ball once for each rule and compares the lives before and after. The run must end
// in every case; the rules decide only whether the death costs a life.
TEST_F(GameManagerDeathTest, LivesAreTakenByTheModesRules) {
    struct Case {
        const char* what;
        // A small-level tower needs two flags: tower alone spares the life, while tower with
        // towerPassed costs one as in a plain world.
        bool premium, clone, climbing, privileged, tieIn, tower, towerPassed, weekly;
        int livesLost;
    } cases[] = {
        {"a plain world", false, false, false, false, false, false, false, false, 1},
        {"the clone ball", false, true, false, false, false, false, false, false, 0},
        {"a tower climb", false, false, true, false, false, false, false, false, 0},
        {"a privileged level", false, false, false, true, false, false, false, false, 0},
        {"a tie-in level", false, false, false, false, true, false, false, false, 0},
        {"a small-level tower not all passed", false, false, false, false, false, true, false, false, 0},
        {"a small-level tower all passed", false, false, false, false, false, true, true, false, 1},
        {"the weekly mode with its switch on", false, false, false, false, false, false, false, true, 1},
        // Last: the purchase stays for the process.
        {"a premium player", true, false, false, false, false, false, false, false, 0},
    };
    for (const Case& c : cases) {
        // All cases share one world, so the saved data and the balls are put back first; otherwise
        // the losses of earlier rows would carry over.
        engine::PlayerPrefs::DeleteAll();
        game::PropUtil::Set_Ball(5);
        if (c.premium) game::PlayerProfiler::OnPremiumModePurchase();
        shared::ClimbingTowerDataModule::IsClimbing = c.climbing;
        // The hooks capture the current table row by reference and are replaced on each turn, so
        // they answer for the row being tested.
        shared::LevelPrivilegeDataModule::answers.HasPrivilegeSource = [&c](int) { return c.privileged; };
        shared::UnlockDataModule::answers.IsIPLevelSource = [&c](int) { return c.tieIn; };
        shared::SmallLevelDataModule::SmallLevelByTower.clear();
        if (c.tower) shared::SmallLevelDataModule::SmallLevelByTower[kWorld] = {1, 2};
        shared::SmallLevelDataModule::answers.IsAllPassSource = [&c](int) { return c.towerPassed; };
        GameManager::m_GameMode = c.weekly ? GameMode::Smashed : GameMode::Normal;
        // KillBall ignores a run that is already over, so the flag and the ball's two death marks
        // are cleared before the next kill.
        GameManager::GameOver = false;
        TheBall()->IsDead = TheBall()->IsDestroyed = false;
        // Read after the row's rules are set, so that the difference measures this death alone.
        const int lives = Lives();
        GameManager::KillBall(DangerType::Danger, c.clone);
        EXPECT_TRUE(GameManager::GameOver) << c.what;
        EXPECT_EQ(lives - Lives(), c.livesLost) << c.what;
    }
}

// Starts with two tower balls. The first death leaves one and stores no time, so the read gives
// its default "0"; the second uses up the last ball and stores the moment. With the clock fixed at
// 12:00 UTC and a zone of +2 hours, the stored milliseconds must read back as 14:00.
TEST_F(GameManagerDeathTest, TheLastTowerBallStoresTheLocalRefillStartAsPlainText) {
    // A zone two hours east of UTC: the stored time must be the local one,
    // in the plain form the tower's refill reads back.
    const auto utcNow = *game::DateTime::FromParts(2024, 5, 1, 12, 0);
    game::SystemClock::SetFixedNowForTests(utcNow, game::TimeSpan::FromHours(2));
    shared::SmallLevelDataModule::SmallLevelByTower[kWorld] = {1, 2};
    shared::SmallLevelDataModule::answers.IsAllPassSource = [](int) { return false; };
    game::PropUtil::Set_Play_Color_Ball(2);

    GameManager::KillBall(DangerType::Danger, false);
    EXPECT_EQ(game::EncodeConfig::GetConfigUnecode(game::EncodeConfig::Key::KEY_END_COLORBBALL_TIME, "0"),
              "0")
        << "a ball is left";

    // Brings the run back by hand, because a finished run would not take the second ball.
    GameManager::GameOver = false;
    TheBall()->IsDead = TheBall()->IsDestroyed = false;
    GameManager::KillBall(DangerType::Danger, false);
    const std::string stored =
        game::EncodeConfig::GetConfigUnecode(game::EncodeConfig::Key::KEY_END_COLORBBALL_TIME, "0");
    // The real clock returns before the checks: std::stoll throws on text that is not a number,
    // and a clock still fixed at that point would leak into later tests.
    game::SystemClock::SetFixedNowForTests(std::nullopt);
    EXPECT_EQ(game::PropUtil::getPropCount(game::PropUtil::ID_PLAY_COLORBALL), 0);
    EXPECT_EQ(game::DateTimeTool::MillisecondsToDateTime(std::stoll(stored)),
              *game::DateTime::FromParts(2024, 5, 1, 14, 0));
}

TEST_F(GameManagerDeathTest, TheGameOverTimerHandsOverOnceAfterTheDelay) {
    test::EventLog events({LocalMessageType::CC_ON_GAME_OVER});
    GameManager::KillBall(DangerType::Danger, false);
    // 1.5 s of frame time at the dying run's scale 1.25: 0.04 per frame.
    EXPECT_EQ(FramesUntilHandOver(), 38);
    EXPECT_EQ(events.events.size(), 1u);
    EXPECT_EQ(endGames, 1);
    EXPECT_TRUE(
        Reported("orvanta_games_levelnum", "level=12&score=0&diamond=0&crown=0&first100=0&session=0"));
    // One more update after the hand-over must not end the game a second time.
    GameManager::UpdateGameOver();
    EXPECT_EQ(endGames, 1);
}

// Each mode must pick its own fields of the record. All the numbers set here differ, so a field
// taken from the wrong mode shows up in the row.
TEST_F(GameManagerDeathTest, TheRunReportsFollowTheMode) {
    GameManager::LastRunRecordSource = [] {
        GameManager::LastRunRecord record;
        record.progress = 40, record.gems = 7, record.crowns = 2, record.score = 90, record.weekGems = 3,
        record.weekCrowns = 1, record.smallProgress = 60, record.smallGems = 4;
        return record;
    };
    GameManager::m_GameMode = GameMode::Smashed;
    GameManager::KillBall(DangerType::Danger, false);
    FramesUntilHandOver();
    // The weekly row takes score 90, weekGems 3 and weekCrowns 1, and leaves out the ordinary
    // progress, gems and crowns.
    EXPECT_TRUE(Reported("orvanta_games_weekmatch", "level=12&score=90&diomand=3&crown=1"));
    EXPECT_TRUE(
        Reported("orvanta_games_levelnum", "level=255&score=0&diamond=0&crown=0&first100=0&session=0"));

    // Rows from the weekly pass would otherwise still be in the log while the small-level ones are
    // checked.
    platform::Desktop::ClearCalls();
    GameManager::m_GameMode = GameMode::SmallLv;
    GameManager::WorldSmallNum = 5;
    // The run is still over from the kill above, so clearing this flag is enough to make the timer
    // hand over again in the new mode.
    GameManager::gameOverTimeElapsed = false;
    FramesUntilHandOver();
    // The small level's number joins world and part: 12 * 100 + 5 = 1205. The score field carries
    // smallProgress, here 60.
    EXPECT_TRUE(Reported("orvanta_games_minilevelnum",
                         "minilevel=1205&score=60&diomand=4&crown=0&session=0&level=12"));
    EXPECT_EQ(GameManager::GetTabrelMessage(), (std::vector<std::string>{"1205", "12"}));
}

// Reaching the end skips the timer: GameOver and gameOverTimeElapsed are both set within the one
// call, and the end of the game follows without a single frame.
TEST_F(GameManagerDeathTest, AFinishedWorldHandsOverAtOnceWithoutTakingALife) {
    const int lives = Lives();
    GameManager::OnWorldEnd();
    EXPECT_TRUE(GameManager::GameOver);
    EXPECT_TRUE(GameManager::gameOverTimeElapsed);
    EXPECT_EQ(endGames, 1);
    EXPECT_EQ(Lives(), lives);
    EXPECT_TRUE(Reported("orvanta_games_complete", "level=12&times=1"));
    EXPECT_TRUE(game::PlayerDataModule().GetIsWorldOverByWorld(kWorld));
    // The world is finished once: the completion row goes only the first time.
    platform::Desktop::ClearCalls();
    // Lets the second finish hand over again. endGames rises to 2 while no completion row is sent,
    // so only the report depends on the world being finished for the first time.
    GameManager::gameOverTimeElapsed = false;
    GameManager::OnWorldEnd();
    EXPECT_FALSE(Reported("orvanta_games_complete", "level=12&times=1"));
    EXPECT_EQ(endGames, 2);
}

// A value out of range is not cut to the nearest limit: 5000 lives per video leaves 10, and a
// delay of 11 leaves 0.5. Text that parses to no usable number, such as NaN, is refused in the
// same way, while 12 and 3 are taken as they are.
TEST_F(GameManagerDeathTest, TheServersValuesAreTakenOnlyInTheirRanges) {
    const auto store = [](const char* key, const char* value) {
        // Server values are read from the saved preferences under their name with "SC_" in front.
        engine::PlayerPrefs::SetString(std::string("SC_") + key, value);
    };
    store("GameOverDelay", "NaN");
    store("SecondsPerRecharge", "0");
    store("LivesPerVideo", "5000");
    store("LivesPerRecharge", "12");
    GameManager::RefreshServerParameters();
    EXPECT_FLOAT_EQ(GameManager::GameOverDelay, 1.5f);
    EXPECT_FLOAT_EQ(GameManager::SecondsPerRecharge, 300);
    EXPECT_EQ(GameManager::LivesPerVideo, 10);
    EXPECT_EQ(GameManager::LivesPerRecharge, 12);
    store("GameOverDelay", "3");
    store("GameOverDelayForInterstitial", "11");
    GameManager::RefreshServerParameters();
    EXPECT_FLOAT_EQ(GameManager::GameOverDelay, 3);
    EXPECT_FLOAT_EQ(GameManager::GameOverDelayForInterstitial, 0.5f);
    // These statics outlive the test, and the timer test counts its 38 frames on a delay of 1.5.
    GameManager::GameOverDelay = 1.5f;
    GameManager::LivesPerRecharge = 10;
}

TEST_F(GameManagerDeathTest, RestartsKeepTheWorldOrMoveOnAndFallBackWithoutTheSceneSwitcher) {
    // Gives the order of the worlds: the one after 12 is 32.
    shared::LoginDataModule::answers.LevelNumbersByConditionSource = [](int) {
        return std::vector<int>{5, 12, 32};
    };
    // Cleared first, so that finding it set again proves EndGame built the world anew.
    GameManager::isInitialized = false;
    GameManager::EndGame(false);
    EXPECT_EQ(GameManager::WorldNum(), kWorld);
    EXPECT_TRUE(GameManager::isInitialized) << "built again in place";

    // Without the scene's switcher the next world is built in place.
    GameManager::EndGame(true);
    EXPECT_EQ(GameManager::WorldNum(), 32);
    EXPECT_TRUE(GameManager::isInitialized);
    EXPECT_TRUE(log.Contains("no \"SceneSwitcher\" in the scene"));

    // The four-tower chain: its last level unlocks level 75 once.
    shared::ClimbingTowerFourDataModule::m_LevelList = {70, 71, 72, 73, 74, 76};
    std::vector<std::pair<int, int>> locks;
    // Every level answers as locked, so level 75 is still there to be unlocked when the chain
    // ends.
    shared::UnlockDataModule::answers.GetLockStateSource = [](int) {
        return shared::UnlockDataModule::eLockState::LOCK;
    };
    shared::UnlockDataModule::answers.SetLockStateHandler = [&locks](int level,
                                                                     shared::UnlockDataModule::eLockState s) {
        locks.emplace_back(level, static_cast<int>(s));
    };
    // Starts two steps before the end of the chain. Moving from 73 to 74 unlocks nothing; moving
    // from 74 to 76 unlocks 75, a level the list itself skips.
    GameManager::SetWorldNum(73);
    GameManager::EndGame(true);
    EXPECT_EQ(GameManager::WorldNum(), 74);
    EXPECT_TRUE(locks.empty());
    GameManager::EndGame(true);
    EXPECT_EQ(GameManager::WorldNum(), 76);
    EXPECT_EQ(locks, (std::vector<std::pair<int, int>>{{75, 13}}));
}

// In the normal mode a Big adds one gem and a Star one crown. In the weekly mode the two air
// pickups together add 15 points to the score. The random-crown switch is a static, so it is
// turned on again at the end.
TEST_F(GameManagerDeathTest, PickupsScoreByKindAndMode) {
    game::CrownRandom::CrownRandomEnable = false;
    GameManager::ApplyScoreFor(game::Tile::PickupType::Big, 0);
    GameManager::ApplyScoreFor(game::Tile::PickupType::Star, 0);
    EXPECT_EQ(GameManager::GemsThisGame, 1);
    EXPECT_EQ(GameManager::CrownsThisGame, 1);
    GameManager::m_GameMode = GameMode::Smashed;
    GameManager::ApplyScoreFor(game::Tile::PickupType::AirBig, 0);
    GameManager::ApplyScoreFor(game::Tile::PickupType::AirCrown, 0);
    EXPECT_EQ(GameManager::ScoreThisScore, 15);
    game::CrownRandom::CrownRandomEnable = true;
}

}  // namespace
}  // namespace run_test
