// The routines that move ground tiles: the jump pad, the bobbing tiles, the
// jumping boxes, the turn-in of a tile laid at an angle and the rising road.

#include <gtest/gtest.h>

#include "RoutineFixture.h"
#include "engine/media/Animation.h"

namespace {

using AnimType = game::TileAnimator::AnimType;
using IntTrio = game::MathUtils::IntTrio;
using game::TileAnimator;

// Checks the routines that move or turn the ground of a tile, together with the boxes that leap by
// playing a clip. A test places a tile, sets the starting pose or angle it needs, registers it
// with TileAnimator::Add and steps the distance down with PassAt, reading the transform after each
// frame. Registrations are shared state, so loops over kinds call ResetForTests before they place
// the next tile.
class GroundRoutinesTest : public test::RoutineFixture {};

TEST_F(GroundRoutinesTest, TheJumpPadLiftsOverTheTwoRowsAfterItAndThenFinishes) {
    struct Case {
        float d;
        float z;
    };
    // Up is towards negative z, and the lift follows a half sine over two rows: at -0.5 it is -0.5
    // * sin(pi / 4) = -0.35355, at -1 the full -0.5, and at -2 it is back at 0.
    const Case cases[] = {{1, 0}, {0, 0}, {-0.5f, -0.35355f}, {-1, -0.5f}, {-2, 0}};
    for (bool secondFloor : {false, true}) {
        TileAnimator::ResetForTests();
        game::Tile& tile = GroundTile(IntTrio(0, 0, 2));
        tile.IsSecondFloor = secondFloor;
        TileAnimator::Add(IntTrio(0, 0, 2), AnimType::Jump);
        for (const Case& c : cases) {
            PassAt(c.d);
            // A second-floor tile rests at -6, and the lift is added to that: its crest is at
            // -6.5.
            EXPECT_NEAR(tile.GeoTransform()->localPosition().z, c.z - (secondFloor ? 6 : 0), 1e-4f) << c.d;
            EXPECT_EQ(RowAt(0).Length(), 1) << c.d;
        }
        // At exactly -2 the tile is still registered. The first frame beyond removes its entry, by
        // which time it is back at its resting height.
        PassAt(-2.01f);
        EXPECT_EQ(RowAt(0).Length(), 0);
    }
}

TEST_F(GroundRoutinesTest, BobbingTilesSwingOneUnitEveryEightRowsEachTheirOwnWay) {
    struct Kind {
        AnimType kind;
        // A pointer to the member that the kind moves, so one loop can read x for some kinds and y
        // for others.
        float Vector3::*axis;
        float sign;
    };
    // GroundTileBefore bobs towards -y and GroundTileAfter towards +y.
    const Kind kinds[] = {
        {AnimType::MoveJumpLeft, &Vector3::x, 1},      {AnimType::GroundTileLeft, &Vector3::x, 1},
        {AnimType::MoveJumpRight, &Vector3::x, -1},    {AnimType::GroundTileRight, &Vector3::x, -1},
        {AnimType::GroundTileBefore, &Vector3::y, -1}, {AnimType::GroundTileAfter, &Vector3::y, 1}};
    struct Step {
        float d;
        float bob;
    };
    // Beyond 16 rows the tile keeps its pose; the wave goes on behind the
    // ball.
    const Step steps[] = {{16.5f, 0.3f}, {16, 0}, {14, 0.5f}, {12, 1}, {8, 0}, {4, 1}, {-2, 0.5f}, {-4, 1}};
    for (const Kind& k : kinds) {
        TileAnimator::ResetForTests();
        game::Tile& tile = GroundTile(IntTrio(0, 0, 2));
        TransformRef ground = tile.GeoTransform();
        // Both axes start at 0.3 in the direction of the kind. The first step, at 16.5 rows,
        // expects that value unchanged, and at 16 the wave takes over and sets the axis to 0.
        ground->SetLocalPosition(Vector3(0.3f * k.sign, 0.3f * k.sign, 0));
        TileAnimator::Add(IntTrio(0, 0, 2), k.kind);
        for (const Step& step : steps) {
            PassAt(step.d);
            EXPECT_NEAR(ground->localPosition().*k.axis, k.sign * step.bob, 1e-5f)
                << game::EnumUtils::ToString(k.kind, false) << " at " << step.d;
        }
    }
}

TEST_F(GroundRoutinesTest, JumpingBoxesPlayTheirClipOnceAndArePutBackAtTheirOwnDistance) {
    struct Case {
        AnimType kind;
        std::string_view clip;
        float putBack;
    };
    // The one-box kinds wait until 20 rows behind before they are put back, the two-box kinds
    // until 8.
    const Case cases[] = {{AnimType::EnemyJumpFromL1, "Box_one_LtoR", -20},
                          {AnimType::EnemyJumpFromR1, "Box_one_RtoL", -20},
                          {AnimType::EnemyJumpFromL2, "Box_Two_LtoR", -8},
                          {AnimType::EnemyJumpFromR2, "Box_Two_RtoL", -8}};
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Parts parts = Dress(IntTrio(0, 0, 2), {c.clip});
        TileAnimator::Add(IntTrio(0, 0, 2), c.kind);
        PassAt(16);
        EXPECT_FALSE(Shown(parts.clip)) << c.clip;
        PassAt(15.9f);
        EXPECT_TRUE(Shown(parts.clip) && parts.clip->IsPlaying(c.clip)) << c.clip;
        // The clip is stopped and moved by hand. A routine that started it again or reset it too
        // early would then show in the checks below.
        parts.clip->Stop();
        parts.clip->transform()->SetLocalPosition(Vector3(0, 0, 2));
        // Between -5 rows and the reset distance it is left as it is.
        PassAt(c.putBack + 1);
        PassAt(c.putBack);
        EXPECT_TRUE(Shown(parts.clip)) << c.clip;
        EXPECT_FALSE(parts.clip->IsPlaying(c.clip)) << "once per registration";
        // One row beyond the limit, at -21 or -9, the clip is hidden and its displacement of 2 is
        // gone.
        PassAt(c.putBack - 1);
        EXPECT_FALSE(Shown(parts.clip)) << c.clip;
        EXPECT_EQ(Pose(parts.clip), Vector3());
    }
}

TEST_F(GroundRoutinesTest, OneBoxOfARowLeapsPerFrameAndAHiddenBoxIsLeftAlone) {
    Parts first = Dress(IntTrio(0, 0, 1), {"Box_Two_LtoR"});
    Parts second = Dress(IntTrio(0, 0, 3), {"Box_Two_LtoR"});
    TileAnimator::Add(IntTrio(0, 0, 1), AnimType::EnemyJumpFromL2);
    TileAnimator::Add(IntTrio(0, 0, 3), AnimType::EnemyJumpFromL2);
    // Both boxes are within their 16 rows, but the row lets one leap per frame, in order of
    // registration.
    PassAt(10);
    EXPECT_TRUE(first.clip->IsPlaying("Box_Two_LtoR"));
    EXPECT_FALSE(second.clip->IsPlaying("Box_Two_LtoR"));
    PassAt(9.9f);
    EXPECT_TRUE(second.clip->IsPlaying("Box_Two_LtoR"));

    // Called as the dispatch never would, on a hidden tile.
    Parts hidden = Dress(IntTrio(0, 1, 2), {"Box_Two_LtoR"});
    TileOf(IntTrio(0, 1, 2)).IsHidden = true;
    TileAnimator::Add(IntTrio(0, 1, 2), AnimType::EnemyJumpFromL2);
    // The routine is called directly for entry 0 of row 1, at 5 rows, where a visible box would
    // leap. The routine must therefore look at IsHidden itself.
    CallAt(
        5, [] { TileAnimator::JumpFromL2(1, 0); }, 1);
    EXPECT_FALSE(Shown(hidden.clip));
}

TEST_F(GroundRoutinesTest, TheTurnInStandsAtItsStartAngleAndTurnsStraightFromEightRowsToFour) {
    game::Tile& tile = GroundTile(IntTrio(0, 0, 2));
    tile.yAngle = 30;
    TileAnimator::Add(IntTrio(0, 0, 2), AnimType::Rotation);
    struct Step {
        float d;
        float angle;
    };
    // Nothing happens at 18 rows; by 17 the tile stands at its angle. Between 8 and 4 the angle
    // shrinks evenly: at 6 it is 30 * (6 - 4) / 4 = 15. From 4 on it stays straight.
    const Step steps[] = {{18, 0}, {17, 30}, {10, 30}, {6, 15}, {4, 0}, {3.9f, 0}, {-10, 0}};
    for (const Step& step : steps) {
        PassAt(step.d);
        EXPECT_TRUE(Turned(tile.transform()->rotation(), Vector3(0, step.angle, 0))) << step.d;
    }
    EXPECT_TRUE(tile.yAngleIsInit);

    game::Tile& straight = GroundTile(IntTrio(0, 1, 2));
    TileAnimator::Add(IntTrio(0, 1, 2), AnimType::Rotation);
    PassAt(5, 1);
    EXPECT_TRUE(Turned(straight.transform()->rotation(), Vector3()));
    // A tile with no angle is not turned, and its flag stays unset.
    EXPECT_FALSE(straight.yAngleIsInit);
}

TEST_F(GroundRoutinesTest, OneBoxJumpersTurnTheirGroundInUnlessTheyAreAnimationChildren) {
    for (bool child : {false, true}) {
        TileAnimator::ResetForTests();
        Dress(IntTrio(0, 0, 2), {"Box_one_LtoR"});
        game::Tile& tile = TileOf(IntTrio(0, 0, 2));
        tile.yAngle = -30;
        // The cell is used for both passes of the loop, so the flag and the rotation are put back
        // by hand; a leftover from the first pass would spoil the second.
        tile.yAngleIsInit = false;
        tile.transform()->SetRotation(Quaternion::identity());
        tile.IsAnimChild = child;
        TileAnimator::Add(IntTrio(0, 0, 2), AnimType::EnemyJumpFromL1);
        // Six rows is halfway through the turn, so -30 becomes -15. An animation child keeps its
        // rotation.
        PassAt(6);
        EXPECT_TRUE(Turned(tile.transform()->rotation(), Vector3(0, child ? 0 : -15, 0))) << child;
    }
}

TEST_F(GroundRoutinesTest, TheRoadClimbsInFrameStepsInsideItsWindowUntilItIsAboveThree) {
    game::Tile& tile = GroundTile(IntTrio(0, 0, 2));
    tile.AnimTransform = PartOf(tile, "road");
    tile.AnimTransform->SetLocalPosition(Vector3(0, 0, -2.9f));
    TileAnimator::Add(IntTrio(0, 0, 2), AnimType::RoadUp);
    // Both ends of the window are exclusive: at 6 and at -2 the road does not move.
    for (float d : {6.0f, -2.0f}) {
        PassAt(d);
        EXPECT_FLOAT_EQ(tile.AnimTransform->localPosition().z, -2.9f) << d;
    }
    // One frame inside the window moves the road by -0.2, from -2.9 to -3.1. That is past -3, so
    // the next frame leaves it there, although it is still inside the window.
    PassAt(3);
    EXPECT_NEAR(tile.AnimTransform->localPosition().z, -3.1f, 1e-5f);
    PassAt(2);
    EXPECT_NEAR(tile.AnimTransform->localPosition().z, -3.1f, 1e-5f);
}

}  // namespace
