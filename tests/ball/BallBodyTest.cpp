// The ball's body: the run's role at set-up, the detail level, the prepared
// roles of worlds 75 and 76, the clone ball, the display modes that last a
// number of rows, the squash animations, the gift figure and the effects.

#include <gtest/gtest.h>

#include "ball/AnimationCurveForBall.h"
#include "ball/Ball.h"
#include "ball/BallManager.h"
#include "ball/LookRoles.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/media/Material.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Renderer.h"
#include "level/LevelDesigner.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerPrefences.h"
#include "state/BallTriggerMoves.h"
#include "state/GameManagerShared.h"
#include "state/PropUtil.h"
#include "tests/ball/BallTables.h"
#include "tests/support/Hooks.h"
#include "tests/support/LogGate.h"

namespace game {
namespace {

using engine::Vector3;
using Quality = DeviceQualityChecker::Quality;
using BallType = BallManager::BallType;

// Stores the role's number as text under the current-ball key. The choice takes effect at the
// ball's next Initialize or ChangeBall, so one of them has to follow.
void Choose(BallType type) {
    PlayerPrefences::SetString(EncodeConfig::KeyName(EncodeConfig::Key::KEY_CURRENT_USER_BALL),
                               std::to_string(static_cast<int>(type)));
}

class BallBodyTest : public ::testing::Test {
protected:
    // Declared first and so destroyed last, after the tree and the ball reference are gone.
    test::HookReset hookReset;
    engine::test::TreeBuilder tree;
    engine::Ref<Ball> ball;
    test::OpenLog log;

    // Order matters: the stored choice is wiped and the quality set before Initialize, which makes
    // the role from them, and DisplayGroup has to exist by then because the role's body is hung
    // under it.
    void SetUp() override {
        engine::PlayerPrefs::DeleteAll();
        PropUtil::ResetForTests();
        BallManager::ResetForTests();
        DeviceQualityChecker::SetQuality(Quality::High);
        shared::GameManager::SetWorldNum(1);
        LevelDesigner::Reset();
        shared::GameManager::archivingType = EArchivingType::None;
        ball = tree.Add<Ball>("Ball");
        ball->DisplayGroup = tree.Add("Ball/DisplayGroup")->transform();
        ball->Initialize(2.5f, 2, 0);
        engine::TimeControl::BeginFrame(0.1);
    }
    // World number, quality, stored choice and current ball type are shared by the whole process,
    // so they are put back here; otherwise one test's world 76 could leak into tests of other
    // fixtures.
    void TearDown() override {
        engine::PlayerPrefs::DeleteAll();
        BallManager::m_currentBallType = BallType::DefaultBall;
        shared::GameManager::worldNumStored.reset();
        shared::Ball::IsChangeBall = false;
        DeviceQualityChecker::RefreshQuality();
        engine::TimeControl::Reset();
    }
    shared::BallTriggerMoves& Moves() const { return *shared::Ball::triggerMoves; }
    void At(float y) { ball->SetPositionTo(Vector3(2.5f, y, Ball::GroundHeight)); }
    // Frames of a tenth of a second.
    template <class Step>
    static void Frames(int count, Step step) {
        for (int i = 0; i < count; ++i) {
            engine::TimeControl::BeginFrame(0.1);
            step();
        }
    }
    // Hiding is judged by place, not by activeSelf: a node counts as hidden when its x is at or
    // below the limit.
    static bool Shown(const engine::Ref<engine::Transform>& node) {
        return node->position().x > FrameAnim::hideCheckDistance;
    }
};

TEST_F(BallBodyTest, TheSetUpWearsTheRunsRoleAndDropsTheOneBefore) {
    const auto first = ball->Role();
    ASSERT_TRUE(first.As<DefaultBall>());
    ASSERT_TRUE(first->m_ballObject);
    EXPECT_EQ(first->m_ballObject->transform()->parent(), ball->DisplayGroup);
    EXPECT_EQ(ball->GeoHighPoly->gameObject()->transform()->root(), ball->transform()->root());
    ASSERT_TRUE(ball->ballGeo);
    EXPECT_EQ(ball->ballGeoNumber, 2);
    EXPECT_TRUE(Shown(ball->GeoHighPoly));
    EXPECT_FALSE(Shown(ball->QuadGroup));
    EXPECT_EQ(shared::Ball::triggerMoves != nullptr, true);

    const auto firstBody = first->m_ballObject;
    Choose(BallType::FootBall);
    ball->Initialize(2.5f, 2, 0);
    // These references turn false when their object is destroyed, which is how the test sees that
    // the old role and its body are gone and not just unused.
    EXPECT_FALSE(first);
    EXPECT_FALSE(firstBody);
    EXPECT_TRUE(ball->Role().As<Football>());
    EXPECT_EQ(ball->gameObject()->GetComponents<BallBase>().size(), 1u);
}

TEST_F(BallBodyTest, TheDetailLevelAndTheQualityGuardedEffectsFollowTheDevice) {
    ball->BreakThroughGroup = tree.Add("Ball/CollapsingForceGroup");
    struct Case {
        Quality quality;
        int level;
        bool aura;
    };
    for (const Case& c :
         {Case{Quality::Pour, 0, false}, Case{Quality::Low, 1, true}, Case{Quality::High, 2, true}}) {
        DeviceQualityChecker::SetQuality(c.quality);
        ball->ResetByQuality();
        EXPECT_EQ(ball->ballGeoNumber, c.level);
        // Switched off before the trigger, so that an aura left on by the case before can't pass
        // for a new one.
        ball->BreakThroughGroup->SetActive(false);
        Moves().ShowCollapsingForce();
        EXPECT_EQ(ball->BreakThroughGroup->activeSelf(), c.aura);
        ball->Initialize(2.5f, 2, 0);
        EXPECT_EQ(ball->Role()->m_quality, c.quality);
    }
}

TEST_F(BallBodyTest, ThePreparedRolesSwitchByShowingTheirBodies) {
    shared::GameManager::SetWorldNum(75);
    ball->CreateAllRandomBall();
    ASSERT_EQ(ball->m_ballBaseArray.size(), 9u);
    ASSERT_EQ(ball->m_ballGeoArray.size(), 9u);
    EXPECT_TRUE(ball->m_ballBaseArray[1].As<EyeBall>());
    EXPECT_TRUE(ball->m_ballBaseArray[2].As<MechanicsBall>());
    for (const auto& role : ball->m_ballBaseArray) EXPECT_FALSE(role->m_ballObject->activeSelf());
    // Outside worlds 75 and 76 the set made is kept.
    shared::GameManager::SetWorldNum(1);
    const auto eye = ball->m_ballBaseArray[1];
    ball->CreateAllRandomBall();
    EXPECT_EQ(ball->m_ballBaseArray[1], eye);

    const auto plain = ball->Role();
    const auto plainBody = plain->m_ballObject;
    // The change made through the triggers clears this flag. The direct call further down works
    // with the flag already clear.
    shared::Ball::IsChangeBall = true;
    Moves().ChangeBallForGame(1);
    // The plain role was not one of the nine, so its body is destroyed on the switch; a prepared
    // one is merely made inactive, as eye is below.
    EXPECT_FALSE(plainBody);
    EXPECT_EQ(ball->Role(), eye);
    EXPECT_TRUE(eye->m_ballObject->activeSelf());
    EXPECT_FALSE(shared::Ball::IsChangeBall);
    ball->ChangeBallForGame(2);
    EXPECT_TRUE(eye);
    EXPECT_FALSE(eye->m_ballObject->activeSelf());
    EXPECT_TRUE(ball->Role().As<MechanicsBall>());

    ball->ChangeBallForGame(9);
    EXPECT_EQ(log.Errors("no prepared role number 9"), 1);
    EXPECT_TRUE(ball->Role().As<MechanicsBall>());
    // World 76 makes a new set even though one exists, and the old roles are destroyed with it.
    shared::GameManager::SetWorldNum(76);
    ball->CreateAllRandomBall();
    EXPECT_FALSE(eye);
}

TEST_F(BallBodyTest, ARoleChangeKeepsAPortalStartsHiddenBody) {
    const auto high = ball->GeoHighPoly;
    ball->Hide();
    EXPECT_FALSE(Shown(ball->GeoHighPoly));
    Choose(BallType::DefaultBall);
    // The new role comes with a new body, so the hidden state has to be applied to it again; the
    // old node is gone, and the ball's place is unchanged.
    ball->ChangeBall();
    EXPECT_FALSE(high);
    EXPECT_FALSE(Shown(ball->GeoHighPoly));
    EXPECT_EQ(Ball::Position, Vector3(2.5f, 2, Ball::GroundHeight));

    // Only the plain ball hides.
    Choose(BallType::FootBall);
    ball->Initialize(2.5f, 2, 0);
    ball->Hide();
    EXPECT_TRUE(Shown(ball->GeoHighPoly));
}

TEST_F(BallBodyTest, TheCloneBallComesAndGoesWithTheTriggers) {
    Moves().ShowCloneBall();
    EXPECT_TRUE(ball->m_IsCloneMode);
    const auto clone = ball->Role()->m_CloneBall;
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->name, "CloneBall");
    Moves().DestroyCloneBall();
    EXPECT_FALSE(ball->m_IsCloneMode);
    EXPECT_FALSE(clone);
}

TEST_F(BallBodyTest, HideShapeAndColourModesLastTheirRows) {
    At(100);
    ball->m_Hidestate = Ball::HideState::HideStart;
    Moves().StartHide();
    // A frame of 0.1 takes 0.2 off the scale: three leave 0.4. Three more would reach -0.2, but
    // the scale stops at zero.
    Frames(3, [&] { ball->UpdateDisplayModes(); });
    EXPECT_NEAR(ball->transform()->localScale().x, 0.4f, 1e-5);
    Frames(3, [&] { ball->UpdateDisplayModes(); });
    EXPECT_EQ(ball->transform()->localScale(), Vector3());
    At(114.9f);
    ball->UpdateDisplayModes();
    EXPECT_EQ(ball->Hidestate(), Ball::HideState::HideStart);
    // Hiding began at row 100 and lasts 15 rows: 114.9 still hides, while 115 starts the growth
    // back, for which five frames are enough to reach full size.
    At(115);
    ball->UpdateDisplayModes();
    EXPECT_EQ(ball->Hidestate(), Ball::HideState::HideEnd);
    Frames(5, [&] { ball->UpdateDisplayModes(); });
    EXPECT_EQ(ball->transform()->localScale(), Vector3(1, 1, 1));

    At(50);
    Moves().SetRoleStateMode(2);
    Moves().SetRoleStateInfo();
    At(64.9f);
    ball->UpdateDisplayModes();
    EXPECT_EQ(ball->Rolestate, Ball::RoleState::Triangle);
    At(65);
    ball->UpdateDisplayModes();
    EXPECT_EQ(ball->Rolestate, Ball::RoleState::Null);

    // The colour trigger writes the field; the colour starts where it is seen.
    At(200);
    ball->mColorState = Ball::ColorState::Blue;
    // This first check notes row 200 as the start. The colour lasts 30 rows, so it is still on at
    // 229.9 and off at 230.
    ball->CheckColor();
    At(229.9f);
    ball->CheckColor();
    EXPECT_EQ(ball->mColorState, Ball::ColorState::Blue);
    At(230);
    ball->CheckColor();
    EXPECT_EQ(ball->mColorState, Ball::ColorState::Null);
    // Starts at row 230, where the ball now is. At 259 that is 29 rows, so red stays; counted from
    // the earlier start at 200 it would have ended already.
    ball->SetColorState(Ball::ColorState::Red);
    At(259);
    ball->CheckColor();
    EXPECT_EQ(ball->mColorState, Ball::ColorState::Red);
}

TEST_F(BallBodyTest, TheSquashAnimationsRunTheirStepsAndEndAtFullSize) {
    using Jumper = Ball::JumperAnimtorState;
    using Zoom = Ball::ZoomAndOutState;
    ball->isJumperAnimtorStart = true;
    std::vector<Jumper> jumper;
    Frames(10, [&] {
        if (!ball->isJumperAnimtorStart) return;
        ball->JumerAnimtorUpdate();
        // Notes a state when it differs from the last one noted, so the list holds the order of
        // the steps and not how many frames each took. Null has to be set no later than the update
        // that clears the flag, or it would be missed.
        if (jumper.empty() || jumper.back() != ball->jumper_state) jumper.push_back(ball->jumper_state);
    });
    EXPECT_EQ(jumper, (std::vector<Jumper>{Jumper::DOWN, Jumper::UP, Jumper::UPEND, Jumper::Null}));
    EXPECT_EQ(ball->GeoGroup->localScale(), Vector3(1, 1, 1));

    Moves().StartWallAnimator();
    std::vector<Zoom> wall;
    Frames(10, [&] {
        if (!ball->isWallAnimtorStart) return;
        ball->ZoAnimtorUpdate();
        if (wall.empty() || wall.back() != ball->zo_state) wall.push_back(ball->zo_state);
    });
    EXPECT_EQ(wall, (std::vector<Zoom>{Zoom::Out, Zoom::Zoom, Zoom::End, Zoom::Null}));
    EXPECT_EQ(ball->GeoGroup->localScale(), Vector3(1, 1, 1));
}

TEST_F(BallBodyTest, TheGiftFliesInSwaysAColumnEveryThreeRowsAndFliesOff) {
    const auto figure = tree.Add("Gift");
    ball->m_08Gift = figure;
    ball->initGift();
    EXPECT_FALSE(figure->activeSelf());
    EXPECT_EQ(figure->transform()->position(), Vector3(1000, 0, 0));

    At(10);
    Moves().ShowGift(true);
    EXPECT_TRUE(figure->activeSelf());
    std::vector<float> sway;
    float y = 10;
    for (int frame = 0; frame < 100; ++frame) {
        engine::TimeControl::BeginFrame(0.1);
        y += 0.5f;
        At(y);
        // Compared before and after the update, since the column changes on few frames. The turn
        // comes once a limit is passed: 4 is below 4.5, so the gift goes on to 5 and then back; 1
        // is above 0.5, so it goes on to 0.
        const float before = ball->mGiftX.x;
        ball->updateGift(Ball::Position);
        if (ball->mGiftX.x != before) sway.push_back(ball->mGiftX.x);
    }
    // One column each time the ball is more than 3 rows past the last sway
    // (every 4 rows here), turning at 4.5 and 0.5.
    EXPECT_EQ(sway, (std::vector<float>{1, 2, 3, 4, 5, 4, 3, 2, 1, 0, 1, 2, 3}));
    EXPECT_FLOAT_EQ(figure->transform()->position().y, y + 4);
    EXPECT_FLOAT_EQ(figure->transform()->position().z, -0.5f);

    Moves().ShowGift(false);
    int frames = 0;
    // The ball stands still here while the gift leaves. The cap of 200 ends the loop if the flag
    // is never cleared; the exact 81 pins the speed of the flight.
    while (ball->mCanShowGift && frames < 200) {
        ball->updateGift(Ball::Position);
        ++frames;
    }
    EXPECT_EQ(frames, 81);
    EXPECT_FALSE(figure->activeSelf());
}

TEST_F(BallBodyTest, TheReviveAndInvincibilityGlowsPlayAndBreathe) {
    ball->ReviveGroup = tree.Add("Ball/ReviveGroup");
    const auto revive = tree.Add<engine::ParticleSystem>("Ball/ReviveGroup/effect/path_01");
    // Stopped beforehand, so that playing afterwards comes from ShowReviveEffect, which has to
    // reach a particle system two levels below the group.
    revive->playOnAwake = false;
    revive->Stop();
    ball->ShowReviveEffect(true);
    EXPECT_TRUE(ball->ReviveGroup->activeSelf());
    EXPECT_TRUE(revive->isPlaying());

    ball->InvincibleGroup = tree.Add("Ball/InvincibleGroup");
    const auto curve = ball->InvincibleGroup->AddComponent<AnimationCurveForBall>();
    // The curve climbs from 0 to 2 over one unit of time, so at 0.25 it gives 0.5, the value
    // expected in the renderer's _AllPower.
    curve->mAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 2);
    const auto renderer = ball->InvincibleGroup->AddComponent<engine::MeshRenderer>();
    renderer->sharedMaterial = engine::MakeAsset<engine::Material>();
    ball->ShowInvincibleBreathe(0.25f);
    EXPECT_FLOAT_EQ(renderer->material()->GetFloat("_AllPower"), 0.5f);
}

}  // namespace
}  // namespace game
