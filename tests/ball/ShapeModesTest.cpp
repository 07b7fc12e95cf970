// The shape mode (a square, triangle or pentagon body for 15 rows) and the
// snowman mode (a snowman body that one deadly hit knocks off).

#include <gtest/gtest.h>

#include <map>

#include "ball/Ball.h"
#include "ball/BallManager.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/media/AnimationClip.h"
#include "level/LevelDesigner.h"
#include "platform/Desktop.h"
#include "state/BallTriggerMoves.h"
#include "state/GameManagerShared.h"
#include "state/PropManagerShared.h"
#include "tests/ball/BallTables.h"
#include "tests/support/Hooks.h"

namespace game {
namespace {

using engine::Vector3;
using RoleState = Ball::RoleState;
using ChangeMode = SnowMode::ChangeMode;

// Drives the ball's two body-swapping modes through the commands that level triggers use. Moves()
// starts a mode, At() places the ball along the track, and the tests check which body is showing
// and which items are registered. World 1 has no shape or snowman object of its own, so tests that
// need one load it by hand after SetUp.
class ShapeModesTest : public ::testing::Test {
protected:
    test::HookReset hookReset;
    engine::test::TreeBuilder tree;
    engine::Ref<Ball> ball;
    // The run's items as the ball registers them: name -> duration.
    std::map<std::string, float, std::less<>> items;
    // Keeps the order and the repeats, which the map above cannot show. Durations are found only
    // in the map.
    std::vector<std::string> itemCalls;

    void SetUp() override {
        engine::PlayerPrefs::DeleteAll();
        BallManager::ResetForTests();
        DeviceQualityChecker::SetQuality(DeviceQualityChecker::Quality::High);
        shared::GameManager::SetWorldNum(1);
        LevelDesigner::Reset();
        platform::Desktop::ClearCalls();
        // The handlers are in place before the ball is created and set up, so they also catch any
        // item registered on the way.
        shared::PropManager::answers.AddPropHandler = [this](std::string_view name, float duration) {
            items[std::string(name)] = duration;
            itemCalls.push_back("add " + std::string(name));
        };
        shared::PropManager::answers.RemovePropHandler = [this](std::string_view name) {
            // Erasing a name that is not in the map does nothing, which matters because the
            // snowman mode removes its shield before the first add.
            items.erase(std::string(name));
            itemCalls.push_back("remove " + std::string(name));
        };
        ball = tree.Add<Ball>("Ball");
        ball->DisplayGroup = tree.Add("Ball/DisplayGroup")->transform();
        ball->Initialize(2.5f, 2, 0);
    }
    void TearDown() override {
        shared::GameManager::worldNumStored.reset();
        DeviceQualityChecker::RefreshQuality();
    }
    shared::BallTriggerMoves& Moves() const { return *shared::Ball::triggerMoves; }
    // Only y changes, and one row is one unit of y.
    void At(float y) { ball->SetPositionTo(Vector3(2.5f, y, Ball::GroundHeight)); }
    // The role's usual body, hidden while a shape or the snowman stands in for it. It is asked for
    // anew on each call, so it follows the ball's current role.
    engine::Ref<engine::GameObject> Poly() const { return ball->Role()->Poly(); }
    static int Shakes() {
        int shakes = 0;
        for (const auto& call : platform::Desktop::calls())
            if (call.method == "shakePhone") ++shakes;
        return shakes;
    }
};

// The mode number is set first and SetRoleStateInfo then applies it at the ball's current place.
// Reaching the last row is not enough: the shape ends in the next UpdateDisplayModes.
TEST_F(ShapeModesTest, AShapeReplacesTheBodyFor15RowsFromWhereItBegan) {
    // Outside themes 105 and 106 there is no shape object, but the shape is
    // set and ends all the same.
    EXPECT_FALSE(ball->m_RoleChangeMode.m_ChangeModeObj);
    At(10);
    Moves().SetRoleStateMode(1);
    Moves().SetRoleStateInfo();
    EXPECT_EQ(ball->Rolestate, RoleState::Square);
    EXPECT_TRUE(Poly()->activeSelf());
    // 25 - 10 is exactly 15, and that already ends the shape.
    At(25);
    ball->UpdateDisplayModes();
    EXPECT_EQ(ball->Rolestate, RoleState::Null);

    auto& shapes = ball->m_RoleChangeMode;
    // Loaded by hand, because world 1 gives the ball no shape object.
    shapes.m_ChangeModeObj = shapes.LoadResource();
    ASSERT_TRUE(shapes.m_ChangeModeObj);
    EXPECT_EQ(shapes.m_ChangeModeObj->transform()->parent(), ball->Role()->PolyParent()->transform());
    for (const auto& body : {shapes.obj01, shapes.obj02, shapes.obj03}) EXPECT_FALSE(body->activeSelf());

    At(100.3f);
    Moves().SetRoleStateMode(2);
    Moves().SetRoleStateInfo();
    EXPECT_TRUE(shapes.obj02->activeSelf());
    EXPECT_FALSE(shapes.obj01->activeSelf());
    EXPECT_FALSE(Poly()->activeSelf());
    // The rows count from the exact start, not from a whole row: 115.2 is 14.9 past 100.3, so the
    // triangle holds, and 115.3 completes the 15. Counting from row 100 would have ended it by
    // now.
    At(115.2f);
    ball->UpdateDisplayModes();
    EXPECT_EQ(ball->Rolestate, RoleState::Triangle);
    At(115.3f);
    ball->UpdateDisplayModes();
    EXPECT_EQ(ball->Rolestate, RoleState::Null);
    EXPECT_FALSE(shapes.obj02->activeSelf());
    EXPECT_TRUE(Poly()->activeSelf());

    // A new set-up drops the shape object.
    const auto object = shapes.m_ChangeModeObj;
    ball->Initialize(2.5f, 2, 0);
    EXPECT_FALSE(object);
}

// Clip numbers follow the ball: 1 while rolling, 2 for a normal jump, 3 for a super or triple
// jump. Only an update in the Rolling state brings back 1; one in Jumping leaves the jump clip
// alone.
TEST_F(ShapeModesTest, TheSnowmanTakesOneHitJumpsWithTheBallAndGoesAtTheWorldsEnd) {
    auto& snow = ball->m_SnowMode;
    snow.m_ChangeModeObj = snow.LoadResource(ChangeMode::SnowManMode);
    ASSERT_TRUE(snow.m_ChildBall);
    EXPECT_FALSE(snow.m_ChildBall->activeSelf());
    EXPECT_FALSE(snow.LoadResource(ChangeMode::DefultMode));
    auto clips = snow.m_ChildBall->AddComponent<engine::Animation>();
    for (const char* name : {"anim1", "anim2", "anim3"}) {
        auto clip = engine::MakeAsset<engine::AnimationClip>();
        clip->length = 1;
        clips->AddClip(clip, name);
    }

    Moves().SwitchToSnowman();
    EXPECT_EQ(snow.m_ChangeMode, ChangeMode::SnowManMode);
    EXPECT_EQ(itemCalls, (std::vector<std::string>{"remove PropSnowManShield", "add PropSnowManShield"}));
    // Indexing adds a 0 for an absent name, so a shield that was never registered fails here as 0
    // instead of 0.7.
    EXPECT_FLOAT_EQ(items["PropSnowManShield"], 0.7f);
    EXPECT_TRUE(snow.m_ChildBall->activeSelf());
    EXPECT_FALSE(Poly()->activeSelf());
    EXPECT_TRUE(clips->IsPlaying("anim1"));

    snow.jump(Ball::JumpState::Normal);
    EXPECT_EQ(snow.m_AnimationNumber, 2);
    EXPECT_TRUE(clips->IsPlaying("anim2"));
    snow.Update(Ball::State::Jumping);
    EXPECT_EQ(snow.m_AnimationNumber, 2);
    snow.Update(Ball::State::Rolling);
    EXPECT_EQ(snow.m_AnimationNumber, 1);
    snow.jump(Ball::JumpState::SuperJump);
    EXPECT_TRUE(clips->IsPlaying("anim3"));
    snow.jump(Ball::JumpState::TripleJump);
    EXPECT_EQ(snow.m_AnimationNumber, 3);

    // The hit hides only the snowman's child and brings back the usual body. The mode object
    // itself stays active until the Ended update below.
    snow.HitBall();
    EXPECT_EQ(snow.m_ChangeMode, ChangeMode::DefultMode);
    EXPECT_EQ(Shakes(), 1);
    EXPECT_FALSE(snow.m_ChildBall->activeSelf());
    EXPECT_TRUE(Poly()->activeSelf());

    snow.Update(Ball::State::Ended);
    EXPECT_FALSE(snow.m_ChangeModeObj->activeSelf());
    EXPECT_TRUE(snow.mIsEnd);
    // A new set-up clears the end flag and drops the object, so the next run starts without them.
    ball->Initialize(2.5f, 2, 0);
    EXPECT_FALSE(snow.mIsEnd);
    EXPECT_FALSE(snow.m_ChangeModeObj);
}

// Each switch removes the shield and then adds it, so two switches make four calls but leave one
// item. With no snowman object to show, the usual body stays visible.
TEST_F(ShapeModesTest, OutsideItsThemesTheSnowmanModeStillHoldsItsShield) {
    EXPECT_FALSE(ball->m_SnowMode.m_ChangeModeObj);
    Moves().SwitchToSnowman();
    Moves().SwitchToSnowman();
    EXPECT_EQ(ball->m_SnowMode.m_ChangeMode, ChangeMode::SnowManMode);
    EXPECT_EQ(items.size(), 1u);
    EXPECT_EQ(itemCalls.size(), 4u);
    EXPECT_TRUE(Poly()->activeSelf());
}

}  // namespace
}  // namespace game
