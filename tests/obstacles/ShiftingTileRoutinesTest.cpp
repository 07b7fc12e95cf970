// World 37's advancing obstacles, world 44's turning pieces and world 46's
// gliding clubs and tiles.

#include <gtest/gtest.h>

#include "RoutineFixture.h"
#include "engine/media/Animation.h"

namespace {

using AnimType = game::TileAnimator::AnimType;
using IntTrio = game::MathUtils::IntTrio;
using game::TileAnimator;

class ShiftingTileRoutinesTest : public test::RoutineFixture {
protected:
    static constexpr float frame = 1.0f / 60;

    // The tile of column 2 dressed and registered under the kind.
    Parts Shifting(AnimType kind, std::initializer_list<std::string_view> clips = {"anim1"}) {
        Parts parts = Dress(IntTrio(0, 0, 2), clips);
        TileAnimator::Add(IntTrio(0, 0, 2), kind);
        return parts;
    }
    // The piece's world rotation is this many degrees about z.
    static bool TurnedBy(const TransformRef& piece, float degrees) {
        return Turned(piece->rotation(), Vector3(0, 0, degrees));
    }
    // A pass of one frame of 1/60 s.
    static void FramePassAt(float d) {
        FrameOf(frame);
        PassAt(d);
    }
};

TEST_F(ShiftingTileRoutinesTest, AWorld37ObstacleAdvancesAsTheBallClosesInUpToItsCount) {
    Parts parts = Shifting(AnimType::EnemyLv37Forward3Tile);
    parts.addition->SetLocalPosition(Vector3(0, 7, 0));
    struct Step {
        float d;
        float y;
    };
    // Untouched beyond 5 rows either way; it keeps its last pose behind.
    const Step steps[] = {{5.01f, 7}, {5, 0}, {4, 1}, {2.5f, 2.5f}, {2, 3}, {-5, 3}};
    for (const Step& step : steps) {
        PassAt(step.d);
        EXPECT_NEAR(parts.addition->localPosition().y, step.y, 1e-5f) << step.d;
    }
    parts.addition->SetLocalPosition(Vector3(0, 7, 0));
    PassAt(-5.01f);
    EXPECT_NEAR(parts.addition->localPosition().y, 7, 1e-5f);

    // Each of the five kinds stops after its own count.
    const AnimType kinds[] = {AnimType::EnemyLv37Forward1Tile, AnimType::EnemyLv37Forward2Tile,
                              AnimType::EnemyLv37Forward3Tile, AnimType::EnemyLv37Forward4Tile,
                              AnimType::EnemyLv37Forward5Tile};
    for (int count = 1; count <= 5; ++count) {
        TileAnimator::ResetForTests();
        Parts each = Shifting(kinds[count - 1]);
        PassAt(-4);
        EXPECT_NEAR(each.addition->localPosition().y, static_cast<float>(count), 1e-5f) << count;
        EXPECT_NEAR(each.addition->localPosition().x, 0, 1e-5f) << count;
    }
}

TEST_F(ShiftingTileRoutinesTest, AWorld44PieceTurnsBackToUprightBetweenSevenAndTwoRows) {
    game::Tile& tile = TileOf(IntTrio(0, 0, 2));
    tile.AltAnimTransform = PartOf(tile, "altAnim");
    TileAnimator::Add(IntTrio(0, 0, 2), AnimType::EnemyLv44_LeftBottom);
    PassAt(8);
    EXPECT_TRUE(TurnedBy(tile.AltAnimTransform, 180));
    // The start pose is set once.
    tile.AltAnimTransform->SetRotation(Quaternion::Euler(0, 0, 30));
    PassAt(7.5f);
    EXPECT_TRUE(TurnedBy(tile.AltAnimTransform, 30));
    PassAt(4.5f);
    EXPECT_TRUE(TurnedBy(tile.AltAnimTransform, 90));
    PassAt(1.9f);
    EXPECT_TRUE(TurnedBy(tile.AltAnimTransform, 0));
    EXPECT_EQ(RowAt(0)[0].GetRecordCount(), 2);

    // The right-hand pieces turn the other way; one first met within 7 rows
    // never gets the start pose nor the last upright step.
    TileAnimator::ResetForTests();
    tile.AltAnimTransform->SetRotation(Quaternion::identity());
    TileAnimator::Add(IntTrio(0, 0, 2), AnimType::EnemyLv44_RightTop);
    PassAt(6);
    EXPECT_TRUE(TurnedBy(tile.AltAnimTransform, -144));
    PassAt(2);
    EXPECT_TRUE(TurnedBy(tile.AltAnimTransform, 0));
    tile.AltAnimTransform->SetRotation(Quaternion::Euler(0, 0, 10));
    PassAt(1);
    EXPECT_TRUE(TurnedBy(tile.AltAnimTransform, 10));
    EXPECT_EQ(RowAt(0)[0].GetRecordCount(), 0);
}

TEST_F(ShiftingTileRoutinesTest, AWorld46TilePieceJumpsToItsOffsetOnceAndGlidesHomeWithinFiveRows) {
    Parts parts = Shifting(AnimType::EnemyLv46TileMoveForword);
    FramePassAt(12);
    EXPECT_TRUE(Near(parts.addition->localPosition(), Vector3(0, 1, 0)));
    parts.addition->SetLocalPosition(Vector3(0, 0.8f, 0));
    FramePassAt(11);
    EXPECT_TRUE(Near(parts.addition->localPosition(), Vector3(0, 0.8f, 0)));
    FramePassAt(5.01f);
    EXPECT_TRUE(Near(parts.addition->localPosition(), Vector3(0, 0.8f, 0)));
    // More than half of what is left each frame, without overshoot.
    float last = 0.8f;
    for (int i = 0; i < 4; ++i) {
        FramePassAt(5 - 0.1f * static_cast<float>(i));
        float now = parts.addition->localPosition().y;
        EXPECT_GT(now, 0) << i;
        EXPECT_LT(now, last * 0.5f) << i;
        last = now;
    }
    for (int i = 0; i < 10; ++i) FramePassAt(4);
    EXPECT_TRUE(Near(parts.addition->localPosition(), Vector3()));

    // The direction of each kind: the left and right pieces start on the
    // side opposite to their names.
    struct Kind {
        AnimType kind;
        Vector3 start;
    };
    const Kind kinds[] = {{AnimType::EnemyLv46TileMoveLeft, {1, 0, 0}},
                          {AnimType::EnemyLv46TileMoveRight, {-1, 0, 0}},
                          {AnimType::EnemyLv46TileMoveBack, {0, -1, 0}}};
    for (const Kind& k : kinds) {
        TileAnimator::ResetForTests();
        Parts each = Shifting(k.kind);
        FramePassAt(11);
        EXPECT_TRUE(Near(each.addition->localPosition(), k.start))
            << game::EnumUtils::ToString(k.kind, false);
    }
}

TEST_F(ShiftingTileRoutinesTest, AWorld46ClubPlaysItsClipFromItsOffsetAndGlidesHome) {
    Parts club = Shifting(AnimType::EnemyLv46ClubMoveForword);
    FramePassAt(10.5f);
    EXPECT_TRUE(Shown(club.clip));
    EXPECT_TRUE(club.clip->IsPlaying("anim1"));
    EXPECT_TRUE(Near(Pose(club.clip), Vector3(0, 0, 1)));
    for (int i = 0; i < 12; ++i) FramePassAt(5);
    EXPECT_TRUE(Near(Pose(club.clip), Vector3()));
}

TEST_F(ShiftingTileRoutinesTest, AClubWithoutItsClipPartPlaysNothingButCountsItsStartPose) {
    Shifting(AnimType::EnemyLv46ClubMoveLeft);
    TileOf(IntTrio(0, 0, 2)).newAnimTrasFromAnimation = {};
    PassAt(12);
    EXPECT_EQ(RowAt(0)[0].GetRecordCount(), 1);
    EXPECT_EQ(log.Errors("TLAN: ERROR"), 0);
    EXPECT_EQ(RowAt(0).Length(), 1);
}

}  // namespace
