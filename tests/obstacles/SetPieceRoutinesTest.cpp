// The scripted set pieces of worlds 42, 44 and 57: the monocycle, the door,
// the clown, the goal net and the seesaw.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "RoutineFixture.h"
#include "engine/media/Animation.h"
#include "engine/media/Material.h"
#include "engine/media/Renderer.h"
#include "engine/ui/Tweens.h"

namespace {

using AnimType = game::TileAnimator::AnimType;
using IntTrio = game::MathUtils::IntTrio;
using game::TileAnimator;

// Each test dresses this one cell, registers a set piece on it and steps the ball's distance
// through the routine's limits with PassAt, checking pose, visibility, clips and sounds. The
// routines advance an entry through stages, so the order of the frames matters: a piece first met
// too near misses an early stage and may then never play or finish. Some pieces drop their entry
// from the row when they finish, while others are hidden and stay registered. Tests that run
// several cases reset the registry between them, so that the new piece is again the first entry.
const IntTrio cell(0, 0, 2);

class SetPieceRoutinesTest : public test::RoutineFixture {
protected:
    Parts Piece(AnimType kind, std::initializer_list<std::string_view> clips = {"anim1", "anim2"}) {
        Parts parts = Dress(cell, clips);
        TileAnimator::Add(cell, kind);
        return parts;
    }
    static bool AdditionShown(const Parts& parts) { return parts.addition->gameObject()->activeSelf(); }
    // Reads the first entry of the only row, so the piece must still be registered; after a piece
    // has finished, the row is empty and its length is checked instead.
    static int Stage() { return RowAt(0)[0].GetRecordCount(); }
};

TEST_F(SetPieceRoutinesTest, TheMonocycleRollsAcrossFromFifteenRowsInWorld42AndTwelveElsewhere) {
    struct World {
        int number;
        float reach;
    };
    for (World world : {World{42, 15}, World{43, 12}}) {
        TileAnimator::ResetForTests();
        game::shared::GameManager::SetWorldNum(world.number);
        Parts parts = Piece(AnimType::EnemyLv42MonocycleLeft);
        // An x of 5 is outside the path, so it shows whether a frame has posed the piece:
        // untouched just beyond the reach, 0 at the reach.
        parts.clip->transform()->SetLocalPosition(Vector3(5, 0, 0));
        PassAt(world.reach + 0.01f);
        EXPECT_NEAR(Pose(parts.clip).x, 5, 1e-5f) << world.number;
        PassAt(world.reach);
        EXPECT_NEAR(Pose(parts.clip).x, 0, 1e-5f) << world.number;
        EXPECT_FALSE(AdditionShown(parts)) << world.number;
        // The x is -2 * (1 - d / reach). At three quarters of the reach that is -0.5, and at one
        // quarter -1.5, whichever reach the world has.
        PassAt(world.reach * 0.75f);
        EXPECT_TRUE(AdditionShown(parts)) << world.number;
        EXPECT_TRUE(parts.clip->IsPlaying("anim1")) << world.number;
        EXPECT_NEAR(Pose(parts.clip).x, -0.5f, 1e-5f) << world.number;
        PassAt(world.reach * 0.25f);
        EXPECT_TRUE(parts.clip->IsPlaying("anim2")) << world.number;
        EXPECT_NEAR(Pose(parts.clip).x, -1.5f, 1e-5f) << world.number;
        PassAt(-4.9f);
        EXPECT_EQ(RowAt(0).Length(), 1) << world.number;
        // Finishing puts the piece back at 0, hides its addition and removes the entry; at -4.9
        // rows the entry is still there.
        PassAt(-5);
        EXPECT_NEAR(Pose(parts.clip).x, 0, 1e-5f) << world.number;
        EXPECT_FALSE(AdditionShown(parts)) << world.number;
        EXPECT_EQ(RowAt(0).Length(), 0) << world.number;
    }
}

TEST_F(SetPieceRoutinesTest, AMonocycleFirstMetPastHalfWayMovesButNeverPlaysNorFinishes) {
    Parts parts = Piece(AnimType::EnemyLv42MonocycleRight);
    // 5 of 12 rows is already past half way, so the first clip's stage is missed. The position
    // depends on distance alone and is still written, but the later stages need the first one, so
    // the entry remains at stage 0 even at -6 rows.
    PassAt(5);
    EXPECT_FALSE(parts.clip->isPlaying());
    EXPECT_NEAR(Pose(parts.clip).x, -2 * (1 - 5.0f / 12), 1e-5f);
    PassAt(-6);
    EXPECT_EQ(RowAt(0).Length(), 1);
    EXPECT_EQ(Stage(), 0);
}

TEST_F(SetPieceRoutinesTest, TheDoorShowsWithABurstOpensBeyondEightRowsAndHidesTenBehind) {
    Parts parts = Piece(AnimType::EnemyLv42Door, {"anim1"});
    auto tween = parts.particles->gameObject()->AddComponent<ui::TweenScale>();
    // Disabled at first, so that finding it enabled later proves that opening the door started it.
    tween->enabled = false;
    PassAt(15.01f);
    EXPECT_FALSE(Shown(parts.clip));
    PassAt(15);
    EXPECT_TRUE(Shown(parts.clip));
    EXPECT_TRUE(parts.particles->gameObject()->activeSelf());
    EXPECT_TRUE(parts.particles->emit);
    // Showing and opening take separate frames: 15 is beyond 8 rows too, yet the clip waits for
    // the next frame.
    EXPECT_FALSE(parts.clip->isPlaying());
    PassAt(9);
    EXPECT_TRUE(parts.clip->IsPlaying("anim1"));
    EXPECT_TRUE(tween->enabled);
    EXPECT_TRUE(tween->forward());
    PassAt(-10);
    EXPECT_TRUE(Shown(parts.clip));
    PassAt(-10.1f);
    EXPECT_FALSE(Shown(parts.clip));
    EXPECT_EQ(RowAt(0).Length(), 1);

    // First met within 8 rows: shown with its particles, never opened.
    TileAnimator::ResetForTests();
    Parts late = Piece(AnimType::EnemyLv42Door, {"anim1"});
    // Opening needs more than 8 rows, so a door shown at exactly 8 has no later frame on which it
    // could open. It is still hidden once it is more than ten rows behind.
    PassAt(8);
    PassAt(2);
    EXPECT_TRUE(Shown(late.clip));
    EXPECT_FALSE(late.clip->isPlaying());
    PassAt(-11);
    EXPECT_FALSE(Shown(late.clip));
}

TEST_F(SetPieceRoutinesTest, TheClownRisesSoundsAndPlaysItsChildAsTheBallComes) {
    Parts parts = Piece(AnimType::BeanLv42ClownDown, {"anim1"});
    game::Tile& tile = TileOf(cell);
    tile.AnimTransform = PartOf(tile, "anim");
    // The routine plays the clip of this named child, not the piece's own, so the child gets its
    // own Animation with a clip called "anim1".
    auto child = engine::GameObject::Create("level_42_xiaochou02", tile.AnimTransform);
    auto childClip = child->AddComponent<engine::Animation>();
    auto clip = engine::MakeAsset<engine::AnimationClip>();
    clip->name = "anim1";
    clip->length = 1;
    childClip->AddClip(clip, "anim1");

    PassAt(20);
    EXPECT_TRUE(AdditionShown(parts));
    EXPECT_TRUE(Turned(tile.AnimTransform->rotation(), Vector3(90, 180, 0)));
    EXPECT_NEAR(tile.AnimTransform->localPosition().z, -3.5f, 1e-5f);
    // From 12 rows in, z is -3.5 + 0.3 * (12 - d): -2 at 7 rows and -0.503 at 2.01.
    PassAt(7);
    EXPECT_NEAR(tile.AnimTransform->localPosition().z, -2, 1e-5f);
    EXPECT_EQ(Plays("sound"), 0);
    PassAt(6);
    EXPECT_EQ(Plays("sound"), 1);
    PassAt(2.01f);
    EXPECT_NEAR(tile.AnimTransform->localPosition().z, -0.503f, 1e-4f);
    EXPECT_FALSE(childClip->isPlaying());
    PassAt(2);
    EXPECT_TRUE(childClip->IsPlaying("anim1"));
    PassAt(-5);
    EXPECT_FALSE(AdditionShown(parts));
    EXPECT_EQ(RowAt(0).Length(), 0);
    // The sound belongs to one stage, so the frames after 6 rows add no second play.
    EXPECT_EQ(Plays("sound"), 1);
}

TEST_F(SetPieceRoutinesTest, AClownFirstMetInItsDescentIsPosedAtTwoRowsAndNeverFinishes) {
    Parts parts = Piece(AnimType::BeanLv42ClownDown, {"anim1"});
    game::Tile& tile = TileOf(cell);
    tile.AnimTransform = PartOf(tile, "anim");
    // At 8 rows the z follows the distance, -3.5 + 0.3 * 4 = -2.3, although the stage that shows
    // the addition has not run. That stage runs at 2 rows and sets z back to -3.5, too late for
    // the sound and the finish to follow.
    PassAt(8);
    EXPECT_FALSE(AdditionShown(parts));
    EXPECT_NEAR(tile.AnimTransform->localPosition().z, -2.3f, 1e-5f);
    PassAt(2);
    EXPECT_TRUE(AdditionShown(parts));
    EXPECT_NEAR(tile.AnimTransform->localPosition().z, -3.5f, 1e-5f);
    PassAt(-6);
    EXPECT_EQ(Stage(), 1);
    EXPECT_EQ(RowAt(0).Length(), 1);
    EXPECT_EQ(Plays("sound"), 0);
}

TEST_F(SetPieceRoutinesTest, TheNetGlowsAsTheBallComesNear) {
    Parts parts = Piece(AnimType::BeanLv44_Net, {"anim1"});
    // The renderer is hung under the addition by this chain of names, which leads the routine to
    // the net.
    auto nani = engine::GameObject::Create("nani", parts.addition);
    auto part1 = engine::GameObject::Create("part1", nani->transform());
    auto net =
        engine::GameObject::Create("qiumen002", part1->transform())->AddComponent<engine::MeshRenderer>();
    auto shared = engine::MakeAsset<engine::Material>();
    // 0.7 differs from every value expected below, so it shows both that the first frame writes 0
    // and that the shared material is left alone.
    shared->SetFloat("_InnerColorPower", 0.7f);
    net->sharedMaterial = shared;
    auto power = [&] { return net->material()->GetFloat("_InnerColorPower"); };

    PassAt(12);
    EXPECT_FLOAT_EQ(power(), 0);
    struct Step {
        float d;
        float power;
    };
    // The power is (10 - d) / 10, held at 0 beyond 10 rows and at 1.5 from -5 on: -6 would
    // otherwise give 1.6.
    const Step steps[] = {{10, 0}, {5, 0.5f}, {0, 1}, {-5, 1.5f}, {-6, 1.5f}};
    for (const Step& step : steps) {
        PassAt(step.d);
        EXPECT_NEAR(power(), step.power, 1e-5f) << step.d;
    }
    // The net's own copy changes; the shared material keeps its value.
    EXPECT_FLOAT_EQ(shared->GetFloat("_InnerColorPower"), 0.7f);
}

TEST_F(SetPieceRoutinesTest, TheSeesawGrowsItsPlankAndTipsOneWayThenTheOther) {
    for (bool leftalive : {true, false}) {
        TileAnimator::ResetForTests();
        Parts parts = Piece(leftalive ? AnimType::Enemy_703_Level57_qiaoban_leftalive
                                      : AnimType::Enemy_704_Level57_qiaoban_rightalive,
                            {"anim1"});
        game::Tile& tile = TileOf(cell);
        tile.AltAnimTransform = PartOf(tile, "altAnim");
        // Moved off its place on purpose, so that the first frame has to bring it back to the
        // origin.
        parts.addition->SetLocalPosition(Vector3(1, 1, 1));
        // The two kinds tip in opposite directions with the same timing, so one table of tilts
        // serves both.
        float sign = leftalive ? 1.0f : -1.0f;
        PassAt(40);
        EXPECT_TRUE(AdditionShown(parts));
        EXPECT_TRUE(Near(parts.addition->localPosition(), Vector3()));
        EXPECT_TRUE(Turned(parts.addition->rotation(), Vector3(0, 180, 0)));
        EXPECT_NEAR(tile.AltAnimTransform->localScale().z, 0.17f, 1e-5f);
        struct Step {
            float e;  // from the row's middle
            float tilt;
            float plank;
        };
        // The quarter swings take 4 rows, except the one of -1.5 < e < 0.
        auto quarter = [](float e) { return 45 * std::sin(2 * e * 0.0625f * std::numbers::pi_v<float>); };
        // The plank grows from 0.17 to 1 between 6 and 4, so at 5 it is 0.17 + 0.83 * 0.5 = 0.585.
        // The tilt reaches 45 at 4, falls to 0 at 0 and swings on to -45 within 1.5 rows. The 13.5
        // added for the last step joins the curves: at -1.5 it gives quarter(12) = -45, and at
        // -3.5 quarter(10), about -31.8.
        const Step steps[] = {{7.5f, quarter(7.5f), 0.17f},
                              {6, quarter(6), 0.17f},
                              {5, quarter(5), 0.17f + 0.83f * 0.5f},
                              {4, 45, 1},
                              {0, 0, 1},
                              {-0.75f, -45 * std::sin(std::numbers::pi_v<float> / 4), 1},
                              {-1.5f, -45, 1},
                              {-3.5f, quarter(-3.5f + 13.5f), 1}};
        for (const Step& step : steps) {
            // PassAt measures from half a row before the middle, so an e of 4 is passed as 3.5.
            PassAt(step.e - 0.5f);
            EXPECT_TRUE(Turned(parts.addition->rotation(), Vector3(0, 180 + sign * step.tilt, 0)))
                << leftalive << " at " << step.e;
            EXPECT_NEAR(tile.AltAnimTransform->localScale().z, step.plank, 1e-4f) << step.e;
        }
        PassAt(-10.5f);
        EXPECT_TRUE(AdditionShown(parts));
        // The seesaw is hidden just past 10 rows behind the row's middle, as -10.5 is an e of -10,
        // and its entry stays registered.
        PassAt(-10.6f);
        EXPECT_FALSE(AdditionShown(parts));
        EXPECT_EQ(RowAt(0).Length(), 1);
    }
}

}  // namespace
