// Every role of the shipped Balls table, from its shipped body: the role
// set up on the world's ball at each detail level binds the six body nodes
// and finds its own objects and clips, its clone finds its parts, its
// showcase model builds and plays; and in a run of the first world the
// roles with a shield take the first deadly hit, the balloon takes a fall,
// and the others die by their own death effect.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "WorldContent.h"
#include "ball/Ball.h"
#include "ball/BallManager.h"
#include "ball/DisplayBall.h"
#include "ball/LookRoles.h"
#include "ball/PassiveRoles.h"
#include "engine/assets/Template.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/media/ParticleSystem.h"
#include "framework/QvLogic.h"
#include "framework/Singleton.h"
#include "level/LevelDesigner.h"
#include "level/LevelLoader.h"
#include "level_builder/Install.h"
#include "obstacles/Install.h"
#include "obstacles/TileAnimator.h"
#include "outcome/FinishManager.h"
#include "outcome/Install.h"
#include "outcome/PropManager.h"
#include "outcome/PropsShield.h"
#include "persistence/EncodeConfig.h"
#include "repository/ResourcesManager.h"
#include "run/GameManager.h"
#include "run/Install.h"
#include "state/FinishManagerShared.h"
#include "state/PropManagerShared.h"
#include "state/PropUtil.h"
#include "tests/support/Hooks.h"
#include "tests/tools/ContentWorldFixture.h"
#include "themes/Install.h"
#include "themes/MaterialManager.h"
#include "tiles/Tile.h"
#include "track/BufferManager.h"
#include "track/ParticleManager.h"
#include "track/SmartBoard.h"

namespace {

using game::BallBase;
using game::BallManager;
using game::GameManager;
using BallType = BallManager::BallType;
using Quality = game::DeviceQualityChecker::Quality;
// Shortens the engine's reference type for the helpers and lambdas below; they test it like a
// pointer, so an empty reference counts as not found.
template <class T>
using Ref = engine::Ref<T>;

// What a role found of its own in its body, by name.
using Found = std::vector<std::pair<std::string, bool>>;

// Looks each clip up by name on the player and stops at the first one missing. An empty player
// gives false instead of being dereferenced, so a body without its animation shows up as a failed
// part, not a crash.
bool Holds(const Ref<engine::Animation>& player, std::initializer_list<const char*> clips) {
    if (!player) return false;
    for (const char* clip : clips)
        if (!(*player)[clip]) return false;
    return true;
}
// Asks for more than one key because a curve with a single key gives the same value at every time
// and could not drive a fade or a scale. A missing curve component gives false as well.
bool Keyed(const Ref<game::AnimationCurveForBall>& curve) {
    return curve && curve->mAnimationCurve.length() > 1;
}

// One row of the parameter table. Both functions get the live role as its base class and return
// named results instead of asserting, so the caller can add the role and quality to the message.
// An empty `clone` means the clone steps are skipped for that role.
struct RoleCase {
    BallType type;
    const char* name;
    // Run once for each quality level, right after the ball is initialized; an empty list means
    // the role has nothing of its own to check.
    std::function<Found(BallBase&)> own;      // its objects and clips
    // Called only between ShowCloneBall and DestroyCloneBall, since the clone's parts are looked
    // at while the clone is shown.
    std::function<Found(BallBase&)> clone{};  // what its clone finds
};

// Shared by the ShieldBall and WystraBall rows, which works because WystraBall converts to
// ShieldBall&. Related parts are joined under one name, so a failure of "curves" means at least
// one of four curves is missing or has fewer than two keys.
Found ShieldParts(game::ShieldBall& r) {
    return {{"shield", r.m_Shield && r.mShieldMaterial},
            {"car clips", Holds(r.m_Car.body, {"1", "2", "3", "4"})},
            {"curves", Keyed(r.mAnimationCurveForAlpha) && Keyed(r.mAnimationCurveForScale) &&
                           Keyed(r.mAnimationCurveForBroken) && Keyed(r.mAnimationCurveForCollision)},
            {"sparkle", r.mTx_Xing && r.mXingAudioSource},
            {"sounds", r.mFailerAudioSource && r.mBrokenAudioSource}};
}

// The table is a static inside the function, so it is built on the first call. The suite is
// instantiated during static initialization, and a namespace-scope table could depend on
// initialization order if it were ever used from another source.
const std::vector<RoleCase>& Cases() {
    static const std::vector<RoleCase> cases = {
        {BallType::DefaultBall, "DefaultBall",
         [](BallBase& b) {
             // The cast is to a reference, so a role of another class throws std::bad_cast and
             // gtest reports the case as failed. The same holds for the casts in the rows below.
             auto& r = dynamic_cast<game::DefaultBall&>(b);
             return Found{{"fragments", !r.m_fragmentParts.empty()}};
         }},
        {BallType::ShieldBall, "ShieldBall",
         [](BallBase& b) { return ShieldParts(dynamic_cast<game::ShieldBall&>(b)); },
         [](BallBase& b) {
             auto& r = dynamic_cast<game::ShieldBall&>(b);
             return Found{{"clone shield", bool(r.mCloneHunDun)}, {"clone car", bool(r.m_Car.clone)}};
         }},
        {BallType::Basketball, "Basketball", [](BallBase&) { return Found{}; }},
        {BallType::MummyBall, "MummyBall",
         [](BallBase& b) {
             auto& r = dynamic_cast<game::MummyBall&>(b);
             return Found{{"effects", r.m_DeadParticle && r.m_ClothParticle && r.m_HitParticle &&
                                          r.m_StartSuccess && r.m_StartFail},
                          {"cloth", Keyed(r.mAnimationCurveForScale) && r.mSuccessBengdaiMaterial &&
                                        r.mFailBengdaiMaterial},
                          {"looks", r.m_RoleLife && r.m_RoleDie}};
         },
         [](BallBase& b) {
             auto& r = dynamic_cast<game::MummyBall&>(b);
             return Found{{"clone looks", r.mCloneHunDun && r.mCloneDie && r.m_CloneClothParticle}};
         }},
        {BallType::EyeBall, "EyeBall",
         [](BallBase& b) {
             auto& r = dynamic_cast<game::EyeBall&>(b);
             // Presence is not enough here: straight after setup the death object must be switched
             // off and the trail switched on.
             return Found{{"dead", r.mDeadObj && !r.mDeadObj->gameObject()->activeSelf()},
                          {"trail", r.mTailing && r.mTailing->activeSelf()}};
         }},
        {BallType::MechanicsBall, "MechanicsBall",
         [](BallBase& b) {
             auto& r = dynamic_cast<game::MechanicsBall&>(b);
             // Besides holding its four clips, the body must already be playing clip "1" when the
             // ball's initialization returns.
             return Found{
                 {"clips", Holds(r.m_Animation, {"1", "2", "3", "4"}) && r.m_Animation->IsPlaying("1")},
                 {"exhaust", bool(r.m_weiqi)}};
         },
         [](BallBase& b) {
             auto& r = dynamic_cast<game::MechanicsBall&>(b);
             return Found{{"clone clips", bool(r.mCloneAnimation)}};
         }},
        {BallType::SnowBall, "SnowBall",
         [](BallBase& b) {
             auto& r = dynamic_cast<game::SnowBall&>(b);
             return Found{{"snow", bool(r.mDeadObj)}};
         }},
        {BallType::SoundBall, "SoundBall",
         [](BallBase& b) {
             auto& r = dynamic_cast<game::SoundBall&>(b);
             return Found{{"sounds", r.mSuccessAudioSource && r.mFailerAudioSource && r.mBrokenAudioSource},
                          {"sides", r.mLeftParticleSystem && r.mRightParticleSystem},
                          {"body clips", Holds(r.mRoleAnimation.body, {"1", "2", "3", "4"})},
                          {"shield clips",
                           Holds(r.mShieldAnimation, {"hudun_in", "hudun_out", "hudun_idle", "hudun_dead"})},
                          {"skins", r.mMaterial && r.mTheme1Texture && r.mTheme2Texture && r.mTheme3Texture}};
         },
         [](BallBase& b) {
             auto& r = dynamic_cast<game::SoundBall&>(b);
             return Found{{"clone clips", bool(r.mRoleAnimation.clone)},
                          {"clone shield", bool(r.mCloneHunDun)}};
         }},
        {BallType::FloatBall, "FloatingBall",
         [](BallBase& b) {
             auto& r = dynamic_cast<game::FloatingBall&>(b);
             // The clip names this role needs are not a run of numbers: "6" is asked for, while
             // "4" and "5" are not.
             return Found{{"effects", r.mDeathParticleSystem && r.mSmokeParticleSystem &&
                                          r.mSuccessParticleSystem && r.mFailParticleSystem},
                          {"clips", Holds(r.mRoleAnimation.body, {"1", "2", "3", "6"})},
                          {"sounds", r.mXingAudioSource && r.mFailerAudioSource && r.mBrokenAudioSource},
                          {"skins", r.mMaterial && r.mTheme1Texture && r.mTheme2Texture}};
         },
         [](BallBase& b) {
             auto& r = dynamic_cast<game::FloatingBall&>(b);
             return Found{{"clone clips", bool(r.mRoleAnimation.clone)}};
         }},
        {BallType::ClownBall, "ClownBall",
         [](BallBase& b) {
             auto& r = dynamic_cast<game::ClownBall&>(b);
             return Found{
                 {"effects", r.mDeathParticleSystem && r.mSuccessParticleSystem && r.mFailParticleSystem},
                 {"sounds", r.mSuccessAudioSource && r.mFailerAudioSource && r.mBrokenAudioSource},
                 {"looks", r.mSuccessShieldObj && r.mFailShieldObj},
                 {"clips", Holds(r.mRoleAnimation, {"jump", "bigjump"})}};
         },
         [](BallBase& b) {
             auto& r = dynamic_cast<game::ClownBall&>(b);
             return Found{{"clone looks", r.mCloneHunDun && r.mCloneDie && r.mCloneAnimation}};
         }},
        {BallType::FootBall, "Football", [](BallBase&) { return Found{}; }},
        {BallType::WystraBall, "WystraBall",
         [](BallBase& b) { return ShieldParts(dynamic_cast<game::WystraBall&>(b)); },
         [](BallBase& b) {
             auto& r = dynamic_cast<game::WystraBall&>(b);
             return Found{{"clone shield", bool(r.mCloneHunDun)}, {"clone car", bool(r.m_Car.clone)}};
         }},
        {BallType::NanguaBall, "NanguaBall",
         [](BallBase& b) {
             auto& r = dynamic_cast<game::NanguaBall&>(b);
             return Found{{"effects", r.mTxDeath && r.mTxRun && r.mTxHit},
                          {"clips", Holds(r.m_Animation, {"death"})}};
         },
         [](BallBase& b) {
             auto& r = dynamic_cast<game::NanguaBall&>(b);
             return Found{{"clone parts", r.mCloneAnimation && r.mCloneTxRun && r.mCloneTxHit}};
         }},
        {BallType::ChidouBall, "ChidouBall",
         [](BallBase& b) {
             auto& r = dynamic_cast<game::ChidouBall&>(b);
             return Found{{"clips", Holds(r.show_ani, {"walk", "tiao", "datiao", "left"})}};
         }},
    };
    // Returned by reference to the one static table, so repeated calls do not build it again.
    return cases;
}

// Gives each case its role name in place of an index. gtest accepts only letters, digits and
// underscores here and needs the names to differ, so a new row must keep to that.
std::string CaseName(const ::testing::TestParamInfo<RoleCase>& info) {
    return info.param.name;
}

// Builds on the content world fixture and takes one RoleCase per test. Much of what a run touches
// is static, so setup and teardown both reset it; otherwise the role chosen by one case could
// reach the next.
class RoleBodiesTest : public content_test::ContentWorldFixture,
                       public ::testing::WithParamInterface<RoleCase> {
protected:
    // The order matters: the base fixture comes first, old preferences and ball state are cleared
    // next, then themes, materials and pools are set up. The ball type is written last, after the
    // resets, so none of them can wipe the choice. The role itself is made later, when a test
    // initializes the pooled ball.
    void SetUp() override {
        ContentWorldFixture::SetUp();
        engine::PlayerPrefs::DeleteAll();
        game::PropUtil::ResetForTests();
        BallManager::ResetForTests();
        game::QvLogic::Instance()->FOLLOW_ITEM_LOGIC = false;
        game::InstallThemes();
        content_test::SharedMaterials();
        content_test::FillWorldPools();
        Choose(GetParam().type);
    }
    // Undoes the static state of both tests, including what only the run test fills, so it must
    // also work after a test that stopped early at an ASSERT. The base fixture is torn down last
    // because the resets above it may still touch its objects.
    void TearDown() override {
        game::TileAnimator::ResetForTests();
        game::ParticleManager::ResetForTests();
        // What the run's outcome kept: the finish goals and the items.
        game::FinishManager::ResetForTests();
        // Clears the installed hooks, which the Install calls of the run test would otherwise
        // leave in place for later tests.
        test::ResetHooks();
        game::Singleton<game::PropManager>::GetSingleton().RemoveProps();
        game::PropsShield::ResetForTests();
        game::MaterialManager::Materials.reset();
        GameManager::ResetForTests();
        engine::TimeControl::Reset();
        engine::PlayerPrefs::DeleteAll();
        BallManager::ResetForTests();
        // The tests force a quality with SetQuality, so the level is worked out again here for
        // whoever runs next.
        game::DeviceQualityChecker::RefreshQuality();
        ContentWorldFixture::TearDown();
    }
    // Stores the enum's number as decimal text, for example "0" for a type whose value is 0. It
    // has to run before the ball is initialized, as the first test then expects the new role's
    // type to match this choice.
    static void Choose(BallType type) {
        game::EncodeConfig::SetConfigUnecode(game::EncodeConfig::Key::KEY_CURRENT_USER_BALL,
                                             std::to_string(static_cast<int>(type)));
    }
    // The world's ball, from its pool.
    static Ref<game::Ball> PooledBall() {
        // Gives an empty reference when the pool has no ball, so callers assert on the result
        // before they use it. The pools must have been filled, which SetUp does.
        const auto object = game::BufferManager::GetGeo(game::PrefabType::General, game::PrefabName::Ball);
        return object ? object->gameObject()->GetComponent<game::Ball>() : Ref<game::Ball>();
    }
    // Uses EXPECT, not ASSERT, so one run lists every missing part of a body. An empty list passes
    // without checking anything, as for Basketball and Football.
    static void ExpectFound(const Found& found, const std::string& where) {
        for (const auto& [part, ok] : found) EXPECT_TRUE(ok) << where << ": " << part;
    }
};

// One pooled ball is initialized again for each quality, so this also covers moving the same ball
// from one body to the next. After that the showcase model is built separately from the ball and
// stepped by hand.
TEST_P(RoleBodiesTest, TheBodyBindsTheBallAndHoldsWhatItsRoleAndItsShowcaseLookUp) {
    const RoleCase& role = GetParam();
    const auto ball = PooledBall();
    ASSERT_TRUE(ball);
    for (const Quality quality : {Quality::Pour, Quality::Low, Quality::High}) {
        const std::string where =
            std::string(role.name) + " at quality " + std::to_string(static_cast<int>(quality));
        // Set before Initialize, so that the body is set up at this level.
        game::DeviceQualityChecker::SetQuality(quality);
        ball->Initialize(2.5f, 2, 0);
        // Fetched again after each Initialize, so no pass checks a role kept from the level
        // before.
        const auto made = ball->Role();
        // Stops the test here, because the lines below dereference both the role and its body.
        ASSERT_TRUE(made && made->m_ballObject) << where;
        EXPECT_EQ(made->m_data.m_type, role.type) << where;
        const auto body = made->m_ballObject->transform();
        // It is not enough that the nodes are set: they must hang under this role's body. A node
        // still pointing at a body from an earlier pass would fail.
        for (const auto& node :
             {ball->QuadGroup, ball->GeoGroup, ball->GeoQuad, ball->GeoLowPoly, ball->GeoHighPoly})
            EXPECT_TRUE(node && node->IsChildOf(body)) << where;
        EXPECT_TRUE(made->Poly()) << where;
        ExpectFound(role.own(*made), where);
        // Testing the std::function itself tells whether the role has clone checks. The clone is
        // destroyed before the next quality, so each pass starts without one.
        if (role.clone) {
            ball->ShowCloneBall();
            ExpectFound(role.clone(*made), where);
            ball->DestroyCloneBall();
        }
    }

    // The showcase model of every role but the weekly runner.
    if (role.type != BallType::ChidouBall) {
        auto mono = tree.Add<game::DisplayBallMono>("Showcase");
        // The group is assigned before CreateBall, which is handed this component to build the
        // model with.
        mono->mGroup = tree.Add("Showcase/Group")->transform();
        game::DisplayBall* model = BallManager::CreateBall(role.type, Quality::High, *mono);
        ASSERT_TRUE(model);
        ASSERT_TRUE(model->mBallGameObj);
        model->OnStart();
        // Ninety frames of 1/30 second play three seconds of the showcase. The clock moves before
        // OnUpdate, so each update sees its own frame's time.
        for (int frame = 0; frame < 90; ++frame) {
            engine::TimeControl::BeginFrame(1.0f / 30);
            model->OnUpdate();
        }
        // Checked after the frames rather than before, so the model must still have its poly once
        // it has played.
        EXPECT_TRUE(model->Poly());
        model->DestroyBallObj();
    }
    // Catches problems that were logged along the way but left no missing part for the checks
    // above to see.
    ExpectNoProblemLogged();
}

// A run of the first world with the role, steered through its first deadly
// places: the first deadly hit (or, for the balloon, a fall there) is
// absorbed by a role with a power, and kills the others, whose body shows
// its own death.
TEST_P(RoleBodiesTest, ItsPowerRunsInARunOfTheFirstWorld) {
    // The run goes through setup, a check that the power is armed, a scripted drive to the first
    // deadly contact, one more second of play, and then the checks on how the role came out of it.
    const RoleCase& role = GetParam();
    game::DeviceQualityChecker::SetQuality(Quality::High);
    // The installs come before the world is read and the ball rolls, so the builder, obstacles,
    // run and outcome code are in place when the run first needs them.
    game::InstallLevelBuilder();
    game::InstallObstacles();
    game::InstallRun();
    game::InstallOutcome();
    ReadWorld();
    game::LevelLoader::Reset();
    const auto ball = PooledBall();
    ASSERT_TRUE(ball);
    GameManager::theBall = ball;
    // The run's manager, through which the items report to the role.
    GameManager::thisScript = tree.Add<GameManager>("GameManager");
    game::ParticleManager::Initialize(ball->gameObject());
    // The ball's position is static, so it is cleared before Initialize places the ball; a
    // leftover position would start the run at another row.
    game::Ball::ResetStoredPosition();
    game::SmartBoard& board = game::SmartBoard::TileBoard;
    board.Reset();
    ball->Initialize(2.5f, 2, 0);
    ball->StartRolling();
    GameManager::GameStarted = true;
    GameManager::ballActive = true;
    const auto made = ball->Role();
    ASSERT_TRUE(made);

    // The balloon is taken out by type, because its power is tested with a fall and not with a
    // hit. For FloatBall this gives shields false, floats true and the item "PropPassiveFloating";
    // a role with neither flag is expected to die.
    const bool shields = bool(made.As<game::PassiveRole>()) && role.type != BallType::FloatBall;
    const bool floats = role.type == BallType::FloatBall;
    const std::string item = floats ? "PropPassiveFloating" : "PropPassiveShield";
    if (shields || floats) {
        EXPECT_TRUE(game::shared::PropManager::Exists(item)) << "the role registered its power";
        // The same question is asked again after the run, where the answer must have turned to
        // false. Checking it here shows that the power was there to be spent.
        EXPECT_TRUE(floats ? made->IsCanFallBall() : made->IsCanKillBall()) << "armed in its first runs";
    }

    constexpr float kFrameTime = 1.0f / 30;
    // Pairs of frame and target x. At 30 frames a second the steps fall at 1, 4, 8, about 13.3 and
    // 20 seconds. The frames must rise, because only the next entry is compared with the current
    // frame: one out of order would never match and would hold up all those after it.
    const std::vector<std::pair<int, float>> steering{
        {30, 1.5f}, {120, 3.5f}, {240, 2.5f}, {400, 0.5f}, {600, 4.5f}};
    size_t next = 0;
    // Starting lastRow at -1 makes the first frame count as a new row, so the board and the
    // displayed rows are brought up to date before the first contact test.
    int lastRow = -1, hits = 0, framesAfter = 0;
    // Gives up after 1200 frames, or 40 seconds, and stops early 30 frames after the hit. With a
    // hit in frame 200, framesAfter becomes 1 in frame 201 and 30 in frame 230, and the loop ends
    // there. That second lets the power or the death effect play out.
    for (int frame = 0; frame < 30 * 40 && framesAfter < 30; ++frame) {
        GameManager::InGameSmoothDeltaTime.Add(kFrameTime);
        // The clock moves before the steering and the ball, so everything in this frame works with
        // the same step.
        engine::TimeControl::BeginFrame(kFrameTime);
        if (next < steering.size() && steering[next].first == frame)
            ball->SetTargetHorizontalWorldXPos(steering[next++].second);
        ball->UpdateBall();
        // Read after UpdateBall, so the row step, the contact test and the speed below all use the
        // ball's new place.
        const int r = game::Ball::RowNum();
        // The board and buffer move on only when the row changes, and before the tile under the
        // ball is looked up.
        if (r != lastRow) {
            lastRow = r;
            board.UpdateCurrentSegment(r);
            game::BufferManager::DisplayRow();
        }
        // Once a hit is counted this branch is taken in every later frame, so no second contact is
        // tested and hits cannot go past 1. A spent power therefore isn't followed by a real
        // death. A cell without a tile is skipped.
        if (hits > 0) {
            ++framesAfter;
        } else if (const auto t = board.Item(r, game::Ball::TileNum()).As<game::Tile>()) {
            // Filled in by ShouldKillBall and passed on to KillBall, so the death is of the kind
            // the tile reported.
            game::DangerType danger{};
            if (t->ShouldKillBall(ball->IsJumping(), game::Ball::Position, danger)) {
                ++hits;
                // The balloon meets the same deadly tile, but it is reported as a fall, since that
                // is what its power answers.
                if (floats)
                    GameManager::FallToDeath(false);
                else
                    GameManager::KillBall(danger, false);
            }
        }
        // Items, obstacles and speed are stepped after the contact, also in the frame of the hit
        // and those after it. The speed set here takes effect in the next frame's UpdateBall.
        game::shared::PropManager::OnUpdate();
        game::TileAnimator::UpdateAnimation();
        ball->SetVelocity(game::LevelDesigner::GetVelocity(r));
    }
    // Stops the test if the steering met nothing deadly; a ball that was never hit would also be
    // alive, and the checks below would prove nothing about the power.
    ASSERT_EQ(hits, 1) << "the run met a deadly place";
    if (shields || floats) {
        EXPECT_FALSE(ball->IsDead) << "the power took it";
        EXPECT_FALSE(GameManager::GameOver);
        // True before the run and false now: the power worked once and is used up.
        EXPECT_FALSE(floats ? made->IsCanFallBall() : made->IsCanKillBall()) << "spent";
    } else {
        EXPECT_TRUE(ball->IsDead);
        EXPECT_TRUE(GameManager::GameOver);
        // False is expected for DefaultBall alone; every other role that dies in this run must
        // answer true.
        EXPECT_EQ(made->DeadToNotDrop(), role.type != BallType::DefaultBall);
        // The cast gives an empty reference for roles outside this family, so only they are
        // checked. The vector must have left its default value, which shows that the hit gave the
        // body a direction.
        if (const auto knocked = made.As<game::KnockAwayRole>()) {
            EXPECT_NE(knocked->mBallVector3, engine::Vector3()) << "the body flies off";
        }
    }
    ExpectNoProblemLogged();
}

// Each of the two tests runs once per row, so the 14 roles give 28 tests, with names ending in the
// role, such as "/MummyBall". A new row in the table is picked up by both without further changes.
INSTANTIATE_TEST_SUITE_P(EveryRole, RoleBodiesTest, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace

namespace {

// The shape mode's and the snowman's objects hold the bodies, clips and
// change effects the modes find by path.
TEST(ModeBodiesTest, TheShapeAndSnowmanObjectsHoldWhatTheModesFind) {
    // No world or fixture is needed here, only a tree to hang the loaded objects under. The lambda
    // below captures it by reference, so it has to outlive every load.
    engine::test::TreeBuilder tree;
    // Puts each object under a holder of its own. A path that loads nothing gives an empty
    // reference instead of reaching Instantiate, and the ASSERT after each call reports it.
    const auto load = [&tree](const char* path) {
        const auto source = game::ResourcesManager::Load<engine::Template>(path);
        return source ? engine::Instantiate(source, tree.Add("Holder")->transform())
                      : Ref<engine::GameObject>();
    };
    const auto shapes = load("Prefab/Balls/RoleMan");
    ASSERT_TRUE(shapes);
    // Each path is followed from the object's root, so renaming or moving a node on the way breaks
    // it just like a missing node. All three are tried even if one fails.
    for (const char* path : {"role/level_83_zhengfang", "role/level_83_sanjiao", "role/level_83_wubian"})
        EXPECT_TRUE(shapes->transform()->Find(path)) << path;
    const auto snowman = load("Prefab/Balls/SnowMan");
    ASSERT_TRUE(snowman);
    const auto body = snowman->transform()->Find("role/level_33_xueren");
    // Must stop the test, as the next check goes through this node to its animation.
    ASSERT_TRUE(body);
    EXPECT_TRUE(Holds(body->gameObject()->GetComponent<engine::Animation>(), {"anim1", "anim2", "anim3"}));
    // Both objects need the effect under the same name and with a particle system on that very
    // node. The object's name goes into the message to tell which one lacks it.
    for (const auto& object : {shapes, snowman}) {
        const auto change = object->transform()->Find("Tx_BallChange");
        EXPECT_TRUE(change && change->gameObject()->GetComponent<engine::ParticleSystem>()) << object->name;
    }
}

}  // namespace
