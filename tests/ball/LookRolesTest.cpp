// The roles without passive powers: body binding, spin, death reports and
// effects, and their clips.

#include <gtest/gtest.h>

#include <algorithm>

#include "ball/Ball.h"
#include "ball/LookRoles.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/Animation.h"
#include "engine/media/AnimationClip.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Renderer.h"
#include "platform/Desktop.h"
#include "state/GameManagerShared.h"
#include "tests/ball/BallTables.h"
#include "tests/platform/CallLog.h"
#include "tests/support/EventLog.h"

namespace game {
namespace {

using engine::Vector3;
using Quality = DeviceQualityChecker::Quality;
using DeathType = BallBase::DeathType;
using State = Ball::State;

// The roles are components on one shared ball, each over its own body of nodes. Ball::Initialize
// is not called; the tests call the roles' methods directly and feed them through the static
// position, which is put back afterwards. A role does not become the ball's current one unless a
// test assigns m_ballBase.
class LookRolesTest : public ::testing::Test {
protected:
    engine::test::TreeBuilder tree;
    engine::Ref<Ball> ball;
    int bodies = 0;

    void SetUp() override {
        shared::GameManager::SetWorldNum(1);
        platform::Desktop::ClearCalls();
        ball = tree.Add<Ball>("Ball");
        // Column position 2.5 is the dividing line of the track for a body that is knocked away.
        Ball::Position = Vector3(2.5f, 10, -0.5f);
    }
    void TearDown() override {
        shared::GameManager::worldNumStored.reset();
        engine::TimeControl::Reset();
        Ball::Position = Vector3();
    }

    // A body with the six nodes (the FragmentsGroup left out on request).
    std::string Body(bool withFragments = true) {
        // The counter keeps the paths apart, because nodes are looked up by path and one test may
        // build many bodies.
        const std::string root = "Ball/Display/Body" + std::to_string(++bodies);
        tree.Add(root + "/QuadGroup/BallQuad");
        tree.Add(root + "/GeoGroup/BallGeo_LowPoly");
        tree.Add(root + "/GeoGroup/BallGeo_HighPoly");
        if (withFragments) tree.Add(root + "/FragmentsGroup");
        return root;
    }
    // A role of type R on the ball, over a body made by `body`, set up.
    template <class R>
    engine::Ref<R> Role(const std::string& body, Quality quality = Quality::High) {
        // The fields must be filled before Initialize, which reads the ball, the quality and the
        // body to bind its nodes. Earlier roles stay on the ball, so a later one overwrites the
        // nodes they bound there.
        auto role = ball->gameObject()->AddComponent<R>();
        role->m_ball = ball;
        role->m_quality = quality;
        role->m_ballObject = tree[body];
        role->Initialize();
        return role;
    }
    // An animation on the node with clips of one second under these names.
    static engine::Ref<engine::Animation> Clips(const engine::Ref<engine::GameObject>& node,
                                                std::initializer_list<const char*> names) {
        // With a length of one second, a clip's time and its normalized time are the same number.
        auto animation = node->AddComponent<engine::Animation>();
        for (const char* name : names) {
            auto clip = engine::MakeAsset<engine::AnimationClip>();
            clip->name = name;
            clip->length = 1;
            animation->AddClip(clip, name);
        }
        return animation;
    }
    static float ClipTime(const engine::Ref<engine::Animation>& animation, const char* name) {
        return (*animation)[name]->time;
    }
    // The whole text of the call must match and occur exactly once, so a row sent twice fails as
    // well. Clear the recorded calls before the action that is checked.
    static bool Reported(const std::string& row) {
        const auto calls = test::CallLog();
        const std::string call = "Analytics.reportTabrel(\"orvanta_games_sheilduse\", \"" + row + "\", True)";
        return std::count(calls.begin(), calls.end(), call) == 1;
    }
};

TEST_F(LookRolesTest, TheBodyGivesTheBallItsSixNodesAndEachRoleItsSpin) {
    // This node is given to the ball before the role binds, so the later check can tell "left
    // alone" from "set to null".
    const auto keptFragments = tree.Add("Elsewhere/FragmentsGroup");
    ball->FragmentsGroup = keptFragments;
    const std::string body = Body(false);
    const auto football = Role<Football>(body);
    EXPECT_EQ(ball->QuadGroup, tree[body + "/QuadGroup"]->transform());
    EXPECT_EQ(ball->GeoGroup, tree[body + "/GeoGroup"]->transform());
    EXPECT_EQ(ball->GeoQuad, tree[body + "/QuadGroup/BallQuad"]->transform());
    EXPECT_EQ(ball->GeoLowPoly, tree[body + "/GeoGroup/BallGeo_LowPoly"]->transform());
    EXPECT_EQ(ball->GeoHighPoly, tree[body + "/GeoGroup/BallGeo_HighPoly"]->transform());
    // A body without a node leaves the ball's node as it was.
    EXPECT_EQ(ball->FragmentsGroup, keptFragments);
    // At high quality the role's body is the high poly node.
    EXPECT_EQ(football->Poly(), tree[body + "/GeoGroup/BallGeo_HighPoly"]);

    struct Case {
        engine::Ref<BallBase> role;
        bool spins;
        float factor;
    };
    // DefaultBall takes its factor from its table row, which has to be in m_data before
    // Initialize. The Role helper initialises at once, so this one is put together by hand.
    auto plain = ball->gameObject()->AddComponent<DefaultBall>();
    plain->m_ball = ball;
    plain->m_ballObject = tree[Body()];
    plain->m_data.m_ballData.rotationspeed = test::BallTables::kDefaultSpin;
    plain->Initialize();
    // Four roles have a fixed factor of 2 and DefaultBall has its row's 1.5. The last two do not
    // spin and stay at 1.
    for (const Case& c :
         {Case{football, true, 2}, Case{Role<Basketball>(Body()), true, 2},
          Case{Role<EyeBall>(Body()), true, 2}, Case{Role<SnowBall>(Body()), true, 2},
          Case{plain, true, test::BallTables::kDefaultSpin}, Case{Role<MechanicsBall>(Body()), false, 1},
          Case{Role<ChidouBall>(Body()), false, 1}}) {
        EXPECT_EQ(c.role->m_isCanRotation, c.spins);
        EXPECT_FLOAT_EQ(c.role->m_rotationSpeed, c.factor);
    }
}

// The event carries the role number, 14 for ChidouBall for instance, while the report carries a
// scene number: 5 for the eye and the clockwork ball, 3 for the others here.
TEST_F(LookRolesTest, EveryDeathButDefaultBallsCountsAsATrialAndSendsItsRow) {
    using test::EventLog;
    struct Case {
        engine::Ref<BallBase> role;
        int type, scene;
    };
    for (const DeathType death : {DeathType::COLLIDE, DeathType::FALLING}) {
        for (const Case& c : {Case{Role<Basketball>(Body()), 3, 3}, Case{Role<EyeBall>(Body()), 5, 5},
                              Case{Role<MechanicsBall>(Body()), 6, 5}, Case{Role<SnowBall>(Body()), 7, 3},
                              Case{Role<Football>(Body()), 11, 3}, Case{Role<ChidouBall>(Body()), 14, 3}}) {
            // The log is created inside the loop, so each role starts with an empty list and an
            // event from the role before cannot satisfy the check.
            EventLog events({LocalMessageType::CC_RECORD_TEST_BALL});
            // Several roles send the same text. Without this, SnowBall's scenes=3 row would be the
            // second one after Basketball's and the count of exactly one would fail.
            platform::Desktop::ClearCalls();
            c.role->OnDeathEnter(death);
            EXPECT_EQ(events.events, (std::vector<std::pair<int, int>>{
                                         EventLog::Entry(LocalMessageType::CC_RECORD_TEST_BALL, c.type)}));
            EXPECT_TRUE(Reported("scenes=" + std::to_string(c.scene) + "&sheild_use=1")) << c.type;
            // These roles do not drop after a death, whichever kind it was; DefaultBall below
            // does.
            EXPECT_TRUE(c.role->DeadToNotDrop());
        }
    }
    EventLog events({LocalMessageType::CC_RECORD_TEST_BALL});
    const auto plain = Role<DefaultBall>(Body());
    plain->OnDeathEnter(DeathType::FALLING);
    plain->OnDeathEnter(DeathType::COLLIDE);
    EXPECT_TRUE(events.events.empty());
    EXPECT_FALSE(plain->DeadToNotDrop());
}

// From x 2.5 on, the body flies to the positive side, and below that to the negative. Its goal is
// 5 units sideways and 10 up from where it started, about 11.2 units in all. Pour quality moves
// the quad's group, the others the poly group.
TEST_F(LookRolesTest, AKnockedAwayBodyFliesForwardToTheSideOfTheTrackTheBallIsOn) {
    struct Case {
        float x;
        Quality quality;
        const char* node;
        float side;
    };
    for (const Case& c :
         {Case{2.5f, Quality::High, "/GeoGroup", 5}, Case{2.4f, Quality::Low, "/GeoGroup", -5},
          Case{0.5f, Quality::Pour, "/QuadGroup", -5}}) {
        const std::string body = Body();
        const auto role = Role<Football>(body, c.quality);
        const auto node = tree[body + c.node]->transform();
        // Starting at y 1 shows that the flight is relative to the node's own place: it ends at y
        // 11, not 10.
        node->SetLocalPosition(Vector3(0, 1, 0));
        Ball::Position.x = c.x;
        // A fall moves nothing.
        role->OnDeathUpdate(DeathType::FALLING);
        EXPECT_EQ(node->localPosition(), Vector3(0, 1, 0));
        // A quarter of a second at 12 units per second, then the rest of the
        // 11.2 units.
        engine::TimeControl::BeginFrame(0.25);
        // 12 units per second for a quarter of a second is 3 units along the line to the goal.
        role->OnDeathUpdate(DeathType::COLLIDE);
        EXPECT_NEAR((node->localPosition() - Vector3(0, 1, 0)).magnitude(), 3, 1e-4) << c.x;
        // The ball is put on the other side of the track, at -2.5 or 7.5, where a side chosen anew
        // would send the body the other way.
        Ball::Position.x = 2.5f - c.side;  // the side was chosen on the first frame
        for (int frame = 0; frame < 3; ++frame) role->OnDeathUpdate(DeathType::COLLIDE);
        // Four steps of 3 units make 12, more than the path, so the last step is cut short and the
        // body lands exactly on its goal.
        EXPECT_EQ(node->localPosition(), Vector3(c.side, 11, 0)) << c.x;
        EXPECT_EQ(role->mDeathObj, node);
    }
}

// The death update runs on each frame after a death, so these roles have to start their particles
// on the first collision frame and leave them alone afterwards. A fall changes nothing.
TEST_F(LookRolesTest, TheEyeAndTheSnowBallVanishIntoTheirParticlesOnce) {
    const std::string eyeBody = Body();
    const auto dead = tree.Add<engine::ParticleSystem>(eyeBody + "/dead");
    const auto trail = tree.Add(eyeBody + "/Trail");
    // The trail is switched off first, so that finding it active later proves that Initialize
    // turned it on.
    trail->SetActive(false);
    const auto eye = Role<EyeBall>(eyeBody);
    EXPECT_FALSE(dead->gameObject()->activeSelf());
    EXPECT_TRUE(trail->activeSelf());
    eye->OnDeathUpdate(DeathType::FALLING);
    EXPECT_TRUE(eye->Poly()->activeSelf());
    eye->OnDeathUpdate(DeathType::COLLIDE);
    EXPECT_FALSE(eye->Poly()->activeSelf());
    EXPECT_FALSE(trail->activeSelf());
    EXPECT_TRUE(dead->gameObject()->activeSelf());
    EXPECT_TRUE(dead->isPlaying());
    // Stopping the particles by hand makes a restart visible: if the second collision frame played
    // them again, the next check would fail.
    dead->Stop();
    eye->OnDeathUpdate(DeathType::COLLIDE);
    EXPECT_FALSE(dead->isPlaying());

    const std::string snowBody = Body();
    // The snowball's particle node has a different name from the eye's, and Initialize hides it in
    // the same way.
    const auto snowDead = tree.Add<engine::ParticleSystem>(snowBody + "/Tx_Dead");
    const auto snow = Role<SnowBall>(snowBody);
    EXPECT_FALSE(snowDead->gameObject()->activeSelf());
    snow->OnDeathUpdate(DeathType::COLLIDE);
    EXPECT_FALSE(snow->Poly()->activeSelf());
    EXPECT_TRUE(snowDead->isPlaying());
}

TEST_F(LookRolesTest, TheEyesTrailHidesWhileTheBallIsOutOfSightOrASnowman) {
    const std::string body = Body();
    const auto trail = tree.Add(body + "/Trail");
    const auto eye = Role<EyeBall>(body);
    for (const State state : {State::TeleportingStart, State::Teleportinging, State::TeleportingEnd,
                              State::ChangeXPos, State::ChangeSecondXPos}) {
        // Each state is followed by a rolling frame, so the trail has to come back before the next
        // state is tried. Otherwise one hide would pass for all five.
        eye->OnRollingUpdate(Ball::Position, state, {});
        EXPECT_FALSE(trail->activeSelf()) << static_cast<int>(state);
        eye->OnRollingUpdate(Ball::Position, State::Rolling, {});
        EXPECT_TRUE(trail->activeSelf());
    }
    // The snowman mode is read from the ball on each update and hides the trail even in the
    // rolling state.
    ball->m_SnowMode.m_ChangeMode = SnowMode::ChangeMode::SnowManMode;
    eye->OnRollingUpdate(Ball::Position, State::Rolling, {});
    EXPECT_FALSE(trail->activeSelf());
}

TEST_F(LookRolesTest, ChidouWalksJumpsAndTurnsLeftUntilTheTurnIsNineTenthsThrough) {
    const std::string body = Body();
    // The animation must be on the body before the role is made, because Initialize looks for it
    // there.
    const auto clips = Clips(tree.Add(body + "/chidou"), {"walk", "tiao", "datiao", "left"});
    const auto chidou = Role<ChidouBall>(body);
    // PlayLeftAnimation is called through the ball's current role below, so this role has to be
    // installed as that.
    ball->m_ballBase = chidou;

    // A waiting ball starts no clip, so the index stays at None until the first rolling frame.
    chidou->OnRollingUpdate(Ball::Position, State::Waiting, {});
    EXPECT_EQ(chidou->m_AnimIndex, ChidouBall::None);
    chidou->OnRollingUpdate(Ball::Position, State::Rolling, {});
    EXPECT_TRUE(clips->IsPlaying("walk"));
    EXPECT_FLOAT_EQ((*clips)["walk"]->speed, 1.2f);
    EXPECT_EQ(chidou->m_AnimIndex, ChidouBall::Walk);
    chidou->OnJumpEnter({}, true);
    EXPECT_TRUE(clips->IsPlaying("datiao"));
    EXPECT_EQ(chidou->m_AnimIndex, ChidouBall::Datiao);

    // A smashed tile turns it left through the role's shared half.
    ball->m_ballBase->PlayLeftAnimation();
    EXPECT_TRUE(clips->IsPlaying("left"));
    EXPECT_EQ(chidou->m_AnimIndex, ChidouBall::Left);
    (*clips)["left"]->setNormalizedTime(0.5f);
    // A second smash during the turn does not rewind it: the clip stays at its half.
    ball->m_ballBase->PlayLeftAnimation();
    EXPECT_FLOAT_EQ((*clips)["left"]->normalizedTime(), 0.5f);
    // A rolling frame would normally bring back the walk. At 0.5 the turn is short of nine tenths,
    // so it keeps its place.
    chidou->OnRollingUpdate(Ball::Position, State::Rolling, {});
    EXPECT_EQ(chidou->m_AnimIndex, ChidouBall::Left);

    (*clips)["left"]->setNormalizedTime(0.95f);
    // At 0.95 the turn counts as done and the rolling frame goes back to walking, though the clip
    // has not reached its end.
    chidou->OnRollingUpdate(Ball::Position, State::Rolling, {});
    EXPECT_EQ(chidou->m_AnimIndex, ChidouBall::Walk);
    EXPECT_TRUE(clips->IsPlaying("walk"));
    // With the walk running again, a new smash plays the turn from its start.
    ball->m_ballBase->PlayLeftAnimation();
    EXPECT_FLOAT_EQ(ClipTime(clips, "left"), 0);
}

// Clip "1" is the roll, "4" and "3" are the jumps for false and true, and "2" is the death. The
// role remembers the number of its current clip, and a rolling frame sets it back to 1, which
// allows the next jump.
TEST_F(LookRolesTest, TheClockworkBallRollsJumpsOnceAndDiesByItsClipsOnTheCloneToo) {
    const std::string body = Body();
    const auto clips =
        Clips(tree.Add(body + "/GeoGroup/BallGeo_HighPoly/level_32_jixieqiu"), {"1", "2", "3", "4"});
    const auto weiqi = tree.Add<engine::ParticleSystem>(body + "/GeoGroup/BallGeo_HighPoly/tx_weiqi 01");
    const auto mechanics = Role<MechanicsBall>(body);
    EXPECT_TRUE(clips->IsPlaying("1"));
    EXPECT_EQ(mechanics->mAnimationNum, 1);

    const auto clone = tree.Add("CloneBall");
    const auto cloneClips = Clips(tree.Add("CloneBall/GameObject/level_32_jixieqiu"), {"1", "2", "3", "4"});
    // From here on, the role also drives the animation it finds under the clone, so both play the
    // same clips.
    mechanics->ShowCloneBall(clone);
    EXPECT_TRUE(mechanics->mIsCloneModle);
    mechanics->OnJumpEnter({}, false);
    EXPECT_TRUE(clips->IsPlaying("4") && cloneClips->IsPlaying("4"));
    (*clips)["4"]->time = 0.5f;
    // A second jump with no rolling frame between does not play "4" again.
    mechanics->OnJumpEnter({}, false);
    EXPECT_FLOAT_EQ(ClipTime(clips, "4"), 0.5f);
    // Rolling on the second floor counts as rolling too, so the jump that follows may play.
    mechanics->OnRollingUpdate(Ball::Position, State::SecondFloorRolling, {});
    EXPECT_EQ(mechanics->mAnimationNum, 1);
    mechanics->OnJumpEnter({}, true);
    EXPECT_EQ(mechanics->mAnimationNum, 3);
    EXPECT_TRUE(clips->IsPlaying("3"));
    // Closing the clone drops the reference to its animation. That is why the death clip below
    // plays on the body and not on the clone.
    mechanics->CloseCloneBall();
    EXPECT_FALSE(mechanics->mCloneAnimation);

    mechanics->OnDeathUpdate(DeathType::COLLIDE);
    // The particles on the body are hidden at the collision.
    EXPECT_FALSE(weiqi->gameObject()->activeSelf());
    EXPECT_TRUE(clips->IsPlaying("2"));
    EXPECT_FALSE(cloneClips->IsPlaying("2"));
}

// Nodes with a renderer become pieces, so a and c count and b does not. Initialize also moves the
// pieces to the group's origin, which is why c loses its offset of (1, 1, 1).
TEST_F(LookRolesTest, TheDefaultBallExplodesIntoThePiecesOfItsFragmentsGroup) {
    const std::string body = Body();
    tree.Add<engine::MeshRenderer>(body + "/FragmentsGroup/a");
    tree.Add(body + "/FragmentsGroup/b");
    const auto c = tree.Add<engine::MeshRenderer>(body + "/FragmentsGroup/c");
    c->transform()->SetLocalPosition(Vector3(1, 1, 1));
    const auto plain = Role<DefaultBall>(body);
    ASSERT_EQ(plain->m_fragmentParts.size(), 2u);
    EXPECT_EQ(c->transform()->localPosition(), Vector3());
    ASSERT_TRUE(plain->m_ballFragments);
    EXPECT_FALSE(plain->m_ballFragments->IsShown());

    // A fall leaves the ball whole; a collision shows the pieces.
    plain->OnDeathEnter(DeathType::FALLING);
    EXPECT_FALSE(plain->m_ballFragments->IsShown());
    plain->OnDeathEnter(DeathType::COLLIDE);
    EXPECT_TRUE(plain->m_ballFragments->IsShown());
    // One update moves the piece by the explosion speed times the smoothed frame time. No frame
    // time is set here, so the expected value uses the same clock.
    plain->OnDeathUpdate(DeathType::COLLIDE);
    EXPECT_NEAR(c->transform()->localPosition().z, BallBase::ExplodeSpeed * engine::Time::smoothDelta(),
                1e-5);
}

TEST_F(LookRolesTest, TheSnowBallsCloneIsSmallerAndParticlesScaleWithTheBodyInWorlds79And80) {
    const auto snow = Role<SnowBall>(Body());
    const auto clone = tree.Add("CloneBall");
    snow->ShowCloneBall(clone);
    // The clone is scaled to three quarters as soon as it is shown.
    EXPECT_EQ(clone->transform()->localScale(), Vector3(0.75f, 0.75f, 0.75f));

    for (const int world : {79, 80, 1}) {
        // The world must be set before the roles are made, because the scaling mode is chosen
        // while they initialise. World 1 is the control where nothing changes.
        shared::GameManager::SetWorldNum(world);
        const bool scaled = world != 1;
        const std::string body = Body();
        const auto hidden = tree.Add<engine::ParticleSystem>(body + "/GeoGroup/glow");
        // The particles are inactive, so the search for them has to include hidden nodes, or they
        // would have the wrong size once shown.
        hidden->gameObject()->SetActive(false);
        Role<Football>(body);
        EXPECT_EQ(hidden->scalingMode == engine::ParticleScalingMode::Hierarchy, scaled) << world;
        const std::string chidouBody = Body();
        const auto chidouGlow = tree.Add<engine::ParticleSystem>(chidouBody + "/glow");
        Role<ChidouBall>(chidouBody);
        // ChidouBall does not take part: its particles keep local scaling in all three worlds.
        EXPECT_EQ(chidouGlow->scalingMode, engine::ParticleScalingMode::Local);
    }
}

}  // namespace
}  // namespace game
