// The stage's key slots, the key on the track, the key flying into the ball
// and the key gate.

#include <gtest/gtest.h>

#include "RoutineFixture.h"
#include "engine/core/Log.h"
#include "engine/media/AudioSource.h"
#include "state/BallShared.h"
#include "state/QvGameStageKey.h"

namespace {

using AnimType = game::TileAnimator::AnimType;
using DangerType = game::TileTypes::DangerType;
using IntTrio = game::MathUtils::IntTrio;
using game::QvGameStageKey;
using game::TileAnimator;

class StageKeyRoutinesTest : public test::RoutineFixture {
protected:
    void SetUp() override {
        RoutineFixture::SetUp();
        QvGameStageKey::ResetForTests();
        StageKey().clearAll();
        StageKey().test_clearValue = false;
    }
    void TearDown() override {
        StageKey().clearAll();
        game::shared::GameManager::theBall = {};
        RoutineFixture::TearDown();
    }

    static QvGameStageKey& StageKey() { return *QvGameStageKey::Instance(); }

    // A key tile: its addition (shown) holding the pickup part at `place`.
    game::Tile& KeyTile(IntTrio index, AnimType kind, Vector3 place) {
        game::Tile& tile = TileOf(index);
        tile.RootTransform = tile.transform();
        TransformRef addition = PartOf(tile, "addition");
        tile.SetAdditionTransform(addition);
        tile.PickupTransform = engine::GameObject::Create("pickup", addition)->transform();
        tile.PickupTransform->SetPosition(place);
        TileAnimator::Add(index, kind);
        return tile;
    }
    // A ball of the run with its pickup sound.
    void GiveBall() {
        auto ball = tree.Add<game::shared::Ball>("ball");
        ball->PickupSound =
            engine::GameObject::Create("pickupSound", ball->transform())->AddComponent<engine::AudioSource>();
        ball->PickupSound->clip = sound;
        game::shared::GameManager::theBall = ball;
    }
    // The gate of column 2 with its clips "Scene" and "open", registered.
    Parts Gate() {
        Parts gate = Dress(IntTrio(0, 0, 2), {"Scene", "open"});
        TileOf(IntTrio(0, 0, 2)).dangerType = DangerType::Null;
        TileAnimator::Add(IntTrio(0, 0, 2), AnimType::AT_Mechanism_1112_Level93_TEST);
        return gate;
    }
};

TEST_F(StageKeyRoutinesTest, TheSlotsHoldKeysTextThemAndClearOnTheDebugSwitch) {
    QvGameStageKey& keys = StageKey();
    EXPECT_FALSE(keys.hasValue());
    EXPECT_EQ(keys.getMessage(), "获得的key 是00000--->");
    keys.setKeys(5, 1);
    keys.setKeys(-1, 1);
    EXPECT_FALSE(keys.hasValue());
    keys.setKeys(0, 1);
    keys.setKeys(4, 7);
    EXPECT_TRUE(keys.hasValue());
    EXPECT_EQ(keys.getMessage(), "获得的key 是10007--->");
    // The switch acts on the next frame, once.
    keys.test_clearValue = true;
    keys.Update();
    EXPECT_FALSE(keys.hasValue());
    EXPECT_FALSE(keys.test_clearValue);
    // A world's start empties the slots too.
    keys.setKeys(0, 1);
    QvGameStageKey::ClearForNewWorld();
    EXPECT_FALSE(keys.hasValue());
}

TEST_F(StageKeyRoutinesTest, TheLyingKeySpinsAtAnyDistanceAndNeverFinishes) {
    game::Tile& key = KeyTile(IntTrio(0, 0, 2), AnimType::Pickup_KEY_1111_Level93_TEST, Vector3(2, 0, 0));
    FrameOf(0.25f);
    PassAt(300);
    EXPECT_NEAR(key.PickupTransform->localEulerAngles().y, 5, 1e-3f);
    PassAt(-300);
    EXPECT_NEAR(key.PickupTransform->localEulerAngles().y, 10, 1e-3f);
    EXPECT_EQ(RowAt(0).Length(), 1);

    key.PickupTransform = {};
    PassAt(0);
    EXPECT_EQ(log.Warnings("TLAN: DEBUG: Unable to find Pickup to spin on tile"), 1);
    EXPECT_EQ(RowAt(0).Length(), 1);
}

TEST_F(StageKeyRoutinesTest, TheFlyingKeyClosesATenthOfTheGapAFrameUntilItIsCaught) {
    GiveBall();
    // The ball at row -10: the catch point is (2, -10, 0.5); the key stands
    // at its row's middle, far from it.
    game::Tile& key =
        KeyTile(IntTrio(0, 0, 2), AnimType::Pickup_KEY_1111_Level93_COLLIDER_TEST, Vector3(2, 0.5f, 0.5f));
    TileAnimator::BallPos = Vector3(2, -10, 0);
    TileAnimator::UpdateAnimation();
    EXPECT_TRUE(log.Contains("进入钥匙的碰撞逻辑"));
    EXPECT_TRUE(log.Contains("没有碰撞10.5 : 0.375"));
    EXPECT_NEAR(key.PickupTransform->position().y, 0.5f - 1.05f, 1e-4f);
    EXPECT_EQ(RowAt(0).Length(), 1);

    // Within 0.375 of the catch point: caught, with the ball's pickup sound,
    // the addition handed back to the pools and the entry finished.
    key.PickupTransform->SetPosition(Vector3(2, -10.3f, 0.5f));
    ForgetPlays();
    TileAnimator::UpdateAnimation();
    EXPECT_EQ(Plays("pickupSound"), 1);
    EXPECT_FALSE(key.AdditionTransform()->parent() == key.transform());
    EXPECT_EQ(RowAt(0).Length(), 0);
    EXPECT_TRUE(log.Contains("产生碰撞钥匙 准备播放声音"));
}

TEST_F(StageKeyRoutinesTest, AFlyingKeyWithoutItsPartIsFinishedAtOnceAndSaysSoOnce) {
    // The key was taken when the ball touched it: without a part to fly,
    // its addition goes back to the pools and the entry ends.
    game::Tile& key = KeyTile(IntTrio(0, 0, 2), AnimType::Pickup_KEY_1111_Level93_COLLIDER_TEST, Vector3());
    key.PickupTransform = {};
    PassAt(0);
    PassAt(0);
    EXPECT_EQ(log.Warnings("TLAN: DEBUG: Unable to find Pickup to collect on tile"), 1);
    EXPECT_EQ(RowAt(0).Length(), 0);
    EXPECT_FALSE(key.AdditionTransform()->parent() == key.transform());
}

TEST_F(StageKeyRoutinesTest, WithoutAKeyTheGateClosesAndItsTileTurnsDeadly) {
    Parts gate = Gate();
    PassAt(18);
    EXPECT_FALSE(Shown(gate.clip));
    PassAt(10);
    EXPECT_TRUE(Shown(gate.clip));
    EXPECT_FALSE(gate.clip->isPlaying());
    PassAt(9.9f);
    EXPECT_TRUE(gate.clip->IsPlaying("Scene"));
    EXPECT_EQ(TileOf(IntTrio(0, 0, 2)).dangerType, DangerType::Danger);
    EXPECT_TRUE(TileOf(IntTrio(0, 0, 2)).IsDangerous);
    EXPECT_TRUE(log.Contains("未得到钥匙 设置碰撞"));

    // The decision is made once: a key found later does not open it.
    StageKey().setKeys(0, 1);
    PassAt(5);
    EXPECT_FALSE(gate.clip->IsPlaying("open"));
    // Put back more than 15 rows behind.
    PassAt(-15.1f);
    EXPECT_FALSE(Shown(gate.clip));
}

TEST_F(StageKeyRoutinesTest, WithAKeyTheGateOpensAndLeavesItsTileAsItWas) {
    Parts gate = Gate();
    StageKey().setKeys(0, 1);
    PassAt(9.9f);
    EXPECT_TRUE(gate.clip->IsPlaying("open"));
    EXPECT_EQ(TileOf(IntTrio(0, 0, 2)).dangerType, DangerType::Null);
    EXPECT_TRUE(log.Contains("播放机关动画 获得的key 是10000--->"));
    EXPECT_TRUE(log.Contains("有得到钥匙不播放关门"));
    // The row is not marked played: another tile of it starts in the frame.
    EXPECT_FALSE(RowAt(0).IsPlayed);
}

TEST_F(StageKeyRoutinesTest, AnOpenedGateLeavesItsRowFreeForAnotherStartInTheFrame) {
    Parts gate = Gate();
    Parts other = Dress(IntTrio(0, 0, 3), {"Take 001"});
    TileAnimator::Add(IntTrio(0, 0, 3), AnimType::Enemy_1091_Level93);
    StageKey().setKeys(0, 1);
    PassAt(9.9f);
    EXPECT_TRUE(gate.clip->IsPlaying("open"));
    EXPECT_TRUE(other.clip->IsPlaying("Take 001"));
}

}  // namespace
