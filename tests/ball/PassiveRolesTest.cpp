// The roles with passive powers: arming, the passive item, the break and
// the death reports.

#include <gtest/gtest.h>

#include <map>

#include "ball/Ball.h"
#include "ball/PassiveRoles.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/media/AnimationClip.h"
#include "framework/DebugConfig.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerPrefences.h"
#include "platform/Desktop.h"
#include "state/GameManagerShared.h"
#include "state/PropManagerShared.h"
#include "state/PropUtil.h"
#include "tests/ball/BallTables.h"
#include "tests/platform/CallLog.h"
#include "tests/support/EventLog.h"
#include "tests/support/Hooks.h"

namespace game {
namespace {

using DeathType = BallBase::DeathType;
using Key = EncodeConfig::Key;
using BallType = shared::BallManager::BallType;

// Runs each passive role as a component on one real ball, with the prop manager's answers replaced
// by recorders. Role() builds a body, fills the role's data row and initializes it. The tests then
// call the role's callbacks by hand in the order of a run (InitProp or ChangeProp, OnRollingEnter,
// HandleProp, OnDeathEnter) and read back the armed flags, the recorded items, the platform calls
// and the posted events. Stored preferences carry the trial counts and rolls, so they are wiped
// before and after each test.
class PassiveRolesTest : public ::testing::Test {
protected:
    // Declared first, so it is destroyed last, after the tree, the ball and the list that the
    // handlers write to.
    test::HookReset hookReset;
    engine::test::TreeBuilder tree;
    engine::Ref<Ball> ball;
    // One entry for each handler call, in order: "add <name> <duration>", "remove all" or "remove
    // all but PropFloating". It grows over the whole test, so a test that wants only the latest
    // calls clears it first.
    std::vector<std::string> itemCalls;
    // Counts the Role() calls. The next body is always number bodies + 1, and tests that must put
    // parts under a body before its role initializes work out the path from that.
    int bodies = 0;

    void SetUp() override {
        engine::PlayerPrefs::DeleteAll();
        PropUtil::ResetForTests();
        shared::GameManager::SetWorldNum(1);
        platform::Desktop::ClearCalls();
        shared::PropManager::answers.AddPropHandler = [this](std::string_view name, float duration) {
            itemCalls.push_back("add " + std::string(name) + " " + engine::text::FormatFloat(duration));
        };
        // The flag is what tells the two registrations apart: InitProp clears with false,
        // ChangeProp with true.
        shared::PropManager::answers.RemovePropsHandler = [this](bool keepFloating) {
            itemCalls.push_back(keepFloating ? "remove all but PropFloating" : "remove all");
        };
        ball = tree.Add<Ball>("Ball");
    }
    void TearDown() override {
        engine::PlayerPrefs::DeleteAll();
        shared::GameManager::worldNumStored.reset();
        // Static, so it would outlive the test. Clearing it here also covers a test that stops
        // early on a failed ASSERT.
        DebugConfig::RoleDebug = false;
    }

    // A role of type R over a body with the six nodes, its row given.
    template <class R>
    engine::Ref<R> Role(BallType type, const char* testkey, const char* probability = "50",
                        float duration = 3) {
        // Each call takes a new number, so several roles can sit on the same ball, each with its
        // own body: the first gets Ball/Display/Body1, the second Body2.
        const std::string root = "Ball/Display/Body" + std::to_string(++bodies);
        // A test may have put parts under the body first.
        for (const char* node :
             {"/QuadGroup/BallQuad", "/GeoGroup/BallGeo_LowPoly", "/GeoGroup/BallGeo_HighPoly"})
            if (!tree[root + node]) tree.Add(root + node);
        auto role = ball->gameObject()->AddComponent<R>();
        role->m_ball = ball;
        // The tests hang their parts under BallGeo_HighPoly, which goes with this quality.
        role->m_quality = DeviceQualityChecker::Quality::High;
        role->m_ballObject = tree[root];
        role->m_data.m_type = type;
        role->m_data.m_ballData.id = static_cast<int>(type);
        role->m_data.m_ballData.testkey = testkey;
        role->m_data.m_ballData.probability = probability;
        role->m_data.m_ballData.duration = duration;
        role->m_data.m_ballData.rotationspeed = 2;
        // The seed is fixed so that a test can work out the role's draw with a generator of its
        // own. It has to be set before Initialize, and a change here needs the same change in the
        // test that builds Rng(7).
        role->m_random.Seed(7);
        // Comes last because the tests check the arming as soon as Role() returns, and that
        // depends on the key, the chance and the seed set above.
        role->Initialize();
        return role;
    }
    // The fallback "missing" keeps a roll that was never stored apart from a stored "0".
    static std::string Roll(Key key) { return EncodeConfig::GetConfigUnecode(key, "missing"); }
    // Counts from the last ClearCalls, not from the start of the test.
    static int Shakes() {
        int shakes = 0;
        for (const auto& call : platform::Desktop::calls())
            if (call.method == "shakePhone") ++shakes;
        return shakes;
    }
    // True only if the row was sent exactly once, so a repeated report fails just like an absent
    // one. The whole call is compared as text, so the row has to match to the letter.
    static bool Reported(const std::string& row) {
        const auto calls = test::CallLog();
        const std::string call = "Analytics.reportTabrel(\"orvanta_games_sheilduse\", \"" + row + "\", True)";
        return std::count(calls.begin(), calls.end(), call) == 1;
    }
};

// The stored roll reads as follows: "0" or nothing means undecided, "2" armed, and "1" not armed.
// With no trial stored, or "0", the role is armed and the roll is left alone, even a "1" with a
// chance of 0. From the first trial on a kept roll decides, and only an undecided one leads to a
// draw, whose result is then stored.
TEST_F(PassiveRolesTest, APowerIsArmedUntilADeathCountsThenByTheKeptRollOrADrawAgainstTheChance) {
    // Same seed and range as the role's own draw, so this is the number the mummy will get,
    // provided it is the first one taken from its generator.
    const int draw = engine::Rng(7).Range(0, 101);
    struct Case {
        const char* trial;  // nullptr: never stored
        const char* roll;   // nullptr: never stored
        const char* probability;
        bool armed;
        // The roll as stored once the role is initialized, before the run starts.
        const char* rollAfter;
    };
    // Picks a chance that the known draw does not exceed: a draw of 30 gives "40", a draw of 70
    // gives "100". The "-1" case is the opposite, since no draw from 0 upwards can be that low.
    // The last case shows that an unknown roll such as "7" is kept and counts as not armed.
    const std::string under = draw <= 40 ? "40" : "100";
    for (const Case& c : {Case{nullptr, "1", "0", true, "1"}, Case{"0", nullptr, "0", true, "missing"},
                          Case{"1", "2", "0", true, "2"}, Case{"1", "1", "100", false, "1"},
                          Case{"1", nullptr, "100", true, "2"}, Case{"1", "0", under.c_str(), true, "2"},
                          Case{"1", "0", "-1", false, "1"}, Case{"1", "7", "100", false, "7"}}) {
        // Without this the "0" left by the previous case's OnRollingEnter would still be there,
        // and a nullptr roll would not be a missing one.
        engine::PlayerPrefs::DeleteAll();
        if (c.trial) PlayerPrefences::SetString("TEST_MUMMY", c.trial);
        if (c.roll) EncodeConfig::SetConfigUnecode(Key::KEY_MUMMYBALL_PROBABILITY, c.roll);
        const auto mummy = Role<MummyBall>(BallType::MummyBall, "TEST_MUMMY", c.probability);
        EXPECT_EQ(mummy->IsCanKillBall(), c.armed) << (c.trial ? c.trial : "-") << (c.roll ? c.roll : "-");
        EXPECT_EQ(Roll(Key::KEY_MUMMYBALL_PROBABILITY), c.rollAfter);
        // The mummy's power covers crashes only, so the fall flag stays false even when it is
        // armed.
        EXPECT_FALSE(mummy->IsCanFallBall());
        // Starting the run sets the roll back to undecided whatever it was, so the next role with
        // a counted trial draws again.
        mummy->OnRollingEnter();
        EXPECT_EQ(Roll(Key::KEY_MUMMYBALL_PROBABILITY), "0");
    }
    // The pumpkin is armed on every run, with no key.
    PlayerPrefences::SetString("TEST_PUMPKIN", "3");
    EXPECT_TRUE(Role<NanguaBall>(BallType::NanguaBall, "TEST_PUMPKIN", "0")->IsCanKillBall());
}

// InitProp clears every item first, while ChangeProp spares PropFloating; both then add the shield
// for the row's 2.5. Only TriggerEnter on the role's own item uses up the power, and that also
// starts the break and shakes the phone once.
TEST_F(PassiveRolesTest, ThePassiveItemIsRegisteredForTheRolesDurationAndItsTriggerDisarms) {
    PlayerPrefences::SetString("TEST_WYSTRA", "1");
    // A kept "2" arms the role with no draw, so the chance of 0 passed below does not matter and
    // the test does not hang on the seed.
    EncodeConfig::SetConfigUnecode(Key::KEY_WYSTRABALL_PROBABILITY, "2");
    const auto wystra = Role<WystraBall>(BallType::WystraBall, "TEST_WYSTRA", "0", 2.5f);
    wystra->InitProp();
    wystra->ChangeProp();
    EXPECT_EQ(itemCalls,
              (std::vector<std::string>{"remove all", "add PropPassiveShield 2.5",
                                        "remove all but PropFloating", "add PropPassiveShield 2.5"}));
    ASSERT_TRUE(wystra->IsCanKillBall());
    // The right item in the wrong state, then the wrong item in the right state: neither may
    // disarm the role or shake the phone.
    wystra->HandleProp("PropPassiveShield", PropState::Using);
    wystra->HandleProp("PropPassiveFloating", PropState::TriggerEnter);
    EXPECT_TRUE(wystra->IsCanKillBall());
    EXPECT_EQ(Shakes(), 0);
    wystra->HandleProp("PropPassiveShield", PropState::TriggerEnter);
    EXPECT_FALSE(wystra->IsCanKillBall());
    EXPECT_TRUE(wystra->m_IsPlayBrokenAnimation);
    EXPECT_EQ(Shakes(), 1);
    EXPECT_TRUE(wystra->DeadToNotDrop());
}

// Both kinds of death must give the same result: one event with the role's own number and one
// analytics row with its scene. The mummy stays armed after the report, while the other two are
// disarmed by it.
TEST_F(PassiveRolesTest, EachDeathIsReportedAndOnlyTheShieldWystraAndPumpkinDisarm) {
    using test::EventLog;
    struct Case {
        engine::Ref<PassiveRole> role;
        int event, scene;
        bool disarms;
    };
    for (const DeathType death : {DeathType::FALLING, DeathType::COLLIDE}) {
        // The roles are built anew for each kind of death, because two of them come out of the
        // first round disarmed and would fail the ASSERT in the second.
        for (const Case& c : {Case{Role<MummyBall>(BallType::MummyBall, ""), 4, 4, false},
                              Case{Role<WystraBall>(BallType::WystraBall, ""), 12, 3, true},
                              Case{Role<NanguaBall>(BallType::NanguaBall, ""), 13, 3, true}}) {
            ASSERT_TRUE(c.role->IsCanKillBall());
            EventLog events({LocalMessageType::CC_RECORD_TEST_BALL});
            // Cleared for each case, so that Reported() counts only the calls of this one death.
            platform::Desktop::ClearCalls();
            c.role->OnDeathEnter(death);
            EXPECT_EQ(events.events, (std::vector<std::pair<int, int>>{
                                         EventLog::Entry(LocalMessageType::CC_RECORD_TEST_BALL, c.event)}));
            EXPECT_TRUE(Reported("scenes=" + std::to_string(c.scene) + "&sheild_use=1")) << c.event;
            EXPECT_EQ(c.role->IsCanKillBall(), !c.disarms) << c.event;
        }
    }
}

// Walks the floating role through its normal and debug behaviour, then compares three roles' death
// reports. The float is armed against falls only, so its item is PropPassiveFloating and a shield
// trigger leaves it untouched.
TEST_F(PassiveRolesTest, TheFloatTakesAFallTheSoundBallsShieldLastsAFixedTimeAndNeitherNorTheClownSendsARow) {
    using test::EventLog;
    const auto floating = Role<FloatingBall>(BallType::FloatBall, "", "0", 4);
    EXPECT_TRUE(floating->IsCanFallBall());
    EXPECT_FALSE(floating->IsCanKillBall());
    floating->InitProp();
    EXPECT_EQ(itemCalls, (std::vector<std::string>{"remove all", "add PropPassiveFloating 4"}));
    game::shared::GameManager::sGUIShowText = 0;
    floating->HandleProp("PropPassiveShield", PropState::TriggerEnter);
    EXPECT_TRUE(floating->IsCanFallBall());
    floating->HandleProp("PropPassiveFloating", PropState::TriggerEnter);
    EXPECT_FALSE(floating->IsCanFallBall());
    EXPECT_EQ(game::shared::GameManager::sGUIShowText, 0) << "the debug label stays off without the switch";

    // The role debug switch keeps the float armed and lets it take hits too.
    DebugConfig::RoleDebug = true;
    PlayerPrefences::SetString("TEST_FLOAT", "2");
    EncodeConfig::SetConfigUnecode(Key::KEY_FLOATBALL_PROBABILITY, "1");
    const auto debugged = Role<FloatingBall>(BallType::FloatBall, "TEST_FLOAT", "0", 4);
    // Drops the entries of the first float's InitProp, so that the list below holds this
    // ChangeProp alone.
    itemCalls.clear();
    debugged->ChangeProp();
    debugged->HandleProp("PropPassiveFloating", PropState::TriggerEnter);
    EXPECT_TRUE(debugged->IsCanFallBall() && debugged->IsCanKillBall());
    EXPECT_EQ(itemCalls, (std::vector<std::string>{"remove all but PropFloating", "add PropPassiveFloating 4",
                                                   "add PropPassiveShield 4"}));
    // The run's debug panel is told what the role took: 2 a fall, 1 a crash.
    using game::shared::GameManager;
    EXPECT_EQ(GameManager::sGUIShowText, 2);
    debugged->HandleProp("PropPassiveFloating", PropState::TriggerExit);
    EXPECT_EQ(GameManager::sGUIShowText, 0);
    debugged->HandleProp("PropPassiveShield", PropState::TriggerEnter);
    EXPECT_EQ(GameManager::sGUIShowText, 1);
    EXPECT_TRUE(debugged->IsCanKillBall());
    debugged->HandleProp("PropPassiveShield", PropState::TriggerExit);
    EXPECT_EQ(GameManager::sGUIShowText, 0);
    // Off again before the sound and clown roles are built, so they are tested under the normal
    // rules.
    DebugConfig::RoleDebug = false;

    const auto sound = Role<SoundBall>(BallType::SoundBall, "", "0", 9);
    itemCalls.clear();
    sound->InitProp();
    // The row says 9, yet 0.7 is registered: this role does not take its duration from the row.
    EXPECT_EQ(itemCalls.back(), "add PropPassiveShield 0.7");

    struct Case {
        engine::Ref<PassiveRole> role;
        int event;
        // nullptr means that no platform call of any kind may be made, not merely that the
        // analytics row is absent.
        const char* row;
    };
    for (const Case& c :
         {Case{floating, 9, nullptr}, Case{Role<ClownBall>(BallType::ClownBall, ""), 10, nullptr},
          Case{sound, 8, "scenes=3&sheild_use=1"}}) {
        EventLog events({LocalMessageType::CC_RECORD_TEST_BALL});
        platform::Desktop::ClearCalls();
        c.role->OnDeathEnter(DeathType::COLLIDE);
        EXPECT_EQ(events.events, (std::vector<std::pair<int, int>>{
                                     EventLog::Entry(LocalMessageType::CC_RECORD_TEST_BALL, c.event)}));
        if (c.row)
            EXPECT_TRUE(Reported(c.row));
        else
            EXPECT_TRUE(test::CallLog().empty()) << c.event;
    }
}

TEST_F(PassiveRolesTest, TheClownJumpsItsPlainJumpOnceUntilAnArmedSuperJump) {
    // Must be read before Role() raises the counter. Here bodies is 0, so the path starts with
    // Ball/Display/Body1, and Role() keeps the high poly node that this adds.
    const std::string body = "Ball/Display/Body" + std::to_string(bodies + 1) + "/GeoGroup/BallGeo_HighPoly";
    const auto clips = tree.Add<engine::Animation>(body + "/level_42_kulouqiu");
    for (const char* name : {"jump", "bigjump"}) {
        auto clip = engine::MakeAsset<engine::AnimationClip>();
        clip->length = 1;
        clips->AddClip(clip, name);
    }
    const auto clown = Role<ClownBall>(BallType::ClownBall, "");
    clown->OnJumpEnter({}, false);
    EXPECT_EQ(clown->mAnimationNumber, 3);
    EXPECT_TRUE(clips->IsPlaying("jump"));
    (*clips)["jump"]->time = 0.5f;
    // The clip was moved to its middle, so a time still at 0.5 proves that a second plain jump
    // does not start it again.
    clown->OnJumpEnter({}, false);
    EXPECT_FLOAT_EQ((*clips)["jump"]->time, 0.5f);
    // The ball's own flag is set along with the argument, so the role sees a super jump from both
    // sides. It then plays "bigjump" as number 2 in place of "jump" as number 3, and its rotation
    // is held.
    ball->inSuperJump = true;
    clown->OnJumpEnter({}, true);
    EXPECT_EQ(clown->mAnimationNumber, 2);
    EXPECT_TRUE(clips->IsPlaying("bigjump"));
    EXPECT_FALSE(clown->m_isCanRotation);
    EXPECT_TRUE(clown->mIsForwardRotation);
    // One rolling update ends the super jump: rotation is allowed again, and the next plain jump
    // goes back to number 3.
    clown->OnRollingUpdate(Ball::Position, Ball::State::Rolling, {});
    EXPECT_TRUE(clown->m_isCanRotation);
    clown->OnJumpEnter({}, false);
    EXPECT_EQ(clown->mAnimationNumber, 3);
}

// The shield keeps a count of its own and posts no test ball event. The count runs 1, 2, then
// straight to 4 on the third death, where it stays, and the chosen ball falls back from "2" to
// "1".
TEST_F(PassiveRolesTest, TheShieldCountsItsOwnTrialsAndGivesUpTheChoiceOnTheThirdDeath) {
    using test::EventLog;
    EventLog events({LocalMessageType::CC_RECORD_TEST_BALL});
    const auto shield = Role<ShieldBall>(BallType::ShieldBall, "");
    EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_USER_BALL, "2");
    std::vector<std::string> counts;
    for (int death = 0; death < 4; ++death) {
        shield->OnDeathEnter(DeathType::FALLING);
        counts.push_back(EncodeConfig::GetConfigUnecode(Key::KEY_SHEILD_BALL_TEST_THREE, ""));
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"1", "2", "4", "4"}));
    EXPECT_EQ(test::BallTables::Chosen(), "1");
    EXPECT_TRUE(events.events.empty());
    EXPECT_FALSE(shield->IsCanKillBall());

    // An owned shield keeps the choice.
    EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_USER_BALL, "2");
    test::BallTables::Own(BallType::ShieldBall);
    shield->OnDeathEnter(DeathType::FALLING);
    EXPECT_EQ(test::BallTables::Chosen(), "2");
}

TEST_F(PassiveRolesTest, TheShieldFadesInWhileWaitingAndSwellsAwayWhenItBreaks) {
    const std::string body = "Ball/Display/Body" + std::to_string(bodies + 1) + "/GeoGroup/BallGeo_HighPoly";
    const auto shieldNode = tree.Add(body + "/HuDunBall");
    shieldNode->AddComponent<engine::MeshRenderer>()->sharedMaterial = engine::MakeAsset<engine::Material>();
    const auto scale = tree.Add<AnimationCurveForBall>(body + "/AnimationCurveForScale");
    scale->mAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    const auto collision = tree.Add<AnimationCurveForBall>(body + "/AnimationCurveForCollision");
    collision->mAnimationCurve = engine::AnimationCurve::Linear(0, 0, 0.5f, 1);
    PropUtil::Set_Ball(5);
    const auto shield = Role<ShieldBall>(BallType::ShieldBall, "");
    ASSERT_TRUE(shield->m_Shield);
    EXPECT_FALSE(shield->m_isCanRotation);

    // Every role update below counts as a step of 0.25 s until the clock is reset.
    engine::TimeControl::BeginFrame(0.25);
    shield->OnRollingWating();
    EXPECT_NEAR(shieldNode->transform()->localScale().x, 0.25f, 1e-4);
    shield->OnRollingEnter();
    EXPECT_TRUE(shieldNode->activeSelf());
    EXPECT_EQ(shieldNode->transform()->localScale(), engine::Vector3(1, 1, 1));

    shield->HandleProp("PropPassiveShield", PropState::TriggerEnter);
    shield->OnRollingUpdate(Ball::Position, Ball::State::Rolling, {});
    EXPECT_NEAR(shieldNode->transform()->localScale().x, 3, 1e-4);  // 4 x 0.5 + 1
    // Past half a second of the break the shield goes.
    shield->OnRollingUpdate(Ball::Position, Ball::State::Rolling, {});
    shield->OnRollingUpdate(Ball::Position, Ball::State::Rolling, {});
    EXPECT_TRUE(shieldNode->activeSelf());
    // The third update brings the break to 0.75 s and still shows the shield; the fourth hides it
    // and clears the break flag.
    shield->OnRollingUpdate(Ball::Position, Ball::State::Rolling, {});
    EXPECT_FALSE(shieldNode->activeSelf());
    EXPECT_FALSE(shield->m_IsPlayBrokenAnimation);
    // The frame time is shared by all tests. An ASSERT added after BeginFrame could leave the test
    // before this line and pass the 0.25 s step on to later ones.
    engine::TimeControl::Reset();
}

// The dead body shows until the run starts, and OnRollingEnter swaps in the living one if the role
// is armed. The shield trigger swaps them back, disarms the role and shakes the phone, whereas a
// reported death alone leaves the mummy armed.
TEST_F(PassiveRolesTest, TheMummyShowsItsLivingBodyWhenArmedAndItsDeadOneOnceHit) {
    const std::string body = "Ball/Display/Body" + std::to_string(bodies + 1) + "/GeoGroup/BallGeo_HighPoly";
    const auto life = tree.Add(body + "/RoleLife");
    const auto die = tree.Add(body + "/RoleDie");
    const auto mummy = Role<MummyBall>(BallType::MummyBall, "");
    EXPECT_FALSE(life->activeSelf());
    EXPECT_TRUE(die->activeSelf());
    mummy->OnRollingEnter();
    EXPECT_TRUE(life->activeSelf());
    EXPECT_FALSE(die->activeSelf());
    mummy->HandleProp("PropPassiveShield", PropState::TriggerEnter);
    EXPECT_FALSE(life->activeSelf());
    EXPECT_TRUE(die->activeSelf());
    EXPECT_FALSE(mummy->IsCanKillBall());
    EXPECT_EQ(Shakes(), 1);
}

}  // namespace
}  // namespace game
