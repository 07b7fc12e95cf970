// The block obstacles: falling block rows in two clips, single blocks that
// jump to their place, their open bands and their end.

#include <gtest/gtest.h>

#include <optional>

#include "RoutineFixture.h"

namespace {

using AnimType = game::TileAnimator::AnimType;
using IntTrio = game::MathUtils::IntTrio;
using game::TileAnimator;

class BlockRoutinesTest : public test::RoutineFixture {
protected:
    // The two clips are given to the single blocks as well, so the tests can show that those do
    // not play them.
    Parts Block(IntTrio index, AnimType kind) {
        return DressedEntry(index, kind, {"DownPartOne", "DownPartTwo"});
    }
};

// These kinds go through the same two-clip course. The seventh and eighth differ in one step,
// which has a test of its own.
constexpr AnimType fallingRows[] = {AnimType::TetrisDownOneLine01, AnimType::TetrisDownOneLine02,
                                    AnimType::TetrisDownOneLine03, AnimType::TetrisDownOneLine04,
                                    AnimType::TetrisDownOneLine05, AnimType::TetrisDownOneLine06,
                                    AnimType::TetrisDownOneLine07, AnimType::TetrisDownOneLine08};

TEST_F(BlockRoutinesTest, AFallingRowComesDownInTwoClipsAndFinishesBehindTheBall) {
    for (AnimType kind : fallingRows) {
        TileAnimator::ResetForTests();
        ForgetPlays();
        Parts block = Block(IntTrio(0, 0, 1), kind);
        Parts second = Block(IntTrio(0, 0, 3), kind);
        // Moves the block to (1, 2, 3), so that the reset to zero far ahead of the ball can be
        // seen.
        Displace(block);
        // Kept back while far ahead.
        PassAt(14.5f);
        EXPECT_FALSE(Shown(block.clip));
        EXPECT_TRUE(Near(Pose(block.clip), Vector3()));
        PassAt(12);
        EXPECT_TRUE(Shown(block.clip) && block.clip->IsPlaying("DownPartOne"));
        // Two, because both tiles of the row sound once. The next pass, still in the first band,
        // must not add to it.
        EXPECT_EQ(Plays("sound"), 2);
        PassAt(11.5f);
        EXPECT_EQ(Plays("sound"), 2);
        PassAt(5);
        EXPECT_TRUE(block.clip->IsPlaying("DownPartTwo"));
        EXPECT_TRUE(Emitting(block));
        EXPECT_EQ(Plays("altSound"), 2);
        PassAt(-1);
        EXPECT_EQ(Plays("altSound"), 2);
        EXPECT_EQ(RowAt(0).Length(), 2);
        // Both tiles of the row finish in one frame.
        PassAt(-2.5f);
        // Taking out the first entry while the row is being walked must not make the pass skip the
        // second.
        EXPECT_EQ(RowAt(0).Length(), 0);
        EXPECT_FALSE(Shown(block.clip) || Emitting(block) || Emitting(second));
    }
}

TEST_F(BlockRoutinesTest, OnlyTheEighthRowShowsItsBlockAgainBeforeTheSecondClip) {
    for (AnimType kind : {AnimType::TetrisDownOneLine07, AnimType::TetrisDownOneLine08}) {
        TileAnimator::ResetForTests();
        Parts block = Block(IntTrio(0, 0, 2), kind);
        PassAt(12);
        // Hidden by hand between the clips, since the first clip leaves the block shown and the
        // difference would not be seen.
        block.clip->gameObject()->SetActive(false);
        PassAt(5);
        EXPECT_EQ(Shown(block.clip), kind == AnimType::TetrisDownOneLine08);
    }
}

TEST_F(BlockRoutinesTest, TheBandsAreOpenAtBothEnds) {
    // Each number is a limit: 13 and 11 of the first clip's band, 6 and -5 of the near band, 14 of
    // the stretch where the block is held back. Exactly on a limit the pose, the sounds and the
    // cycle stay untouched. The reset for each value keeps one limit from being judged in a state
    // left by another.
    for (float d : {13.0f, 11.0f, 6.0f, -5.0f, 14.0f}) {
        TileAnimator::ResetForTests();
        ForgetPlays();
        Parts block = Block(IntTrio(0, 0, 2), AnimType::TetrisDownOneLine01);
        Displace(block);
        PassAt(d);
        EXPECT_TRUE(Shown(block.clip) && Near(Pose(block.clip), Vector3(1, 2, 3))) << d;
        EXPECT_FALSE(block.clip->isPlaying()) << d;
        EXPECT_EQ(Plays("sound") + Plays("altSound"), 0) << d;
        EXPECT_EQ(RowAt(0).GetCyclePure(0), std::nullopt) << d;
        EXPECT_EQ(RowAt(0).Length(), 1) << d;
    }
}

TEST_F(BlockRoutinesTest, ARowFirstMetNearTheBallSkipsTheSecondClipYetFinishes) {
    Parts block = Block(IntTrio(0, 0, 2), AnimType::TetrisDownOneLine03);
    PassAt(4);
    // Four rows is inside the near band, but the second clip and its particles wait for the first
    // clip's band to have been met. The finish at -3 does not depend on it.
    EXPECT_FALSE(block.clip->isPlaying() || Emitting(block));
    EXPECT_EQ(Plays("altSound"), 0);
    Displace(block);
    PassAt(-3);
    EXPECT_EQ(RowAt(0).Length(), 0);
    EXPECT_FALSE(Shown(block.clip));
    EXPECT_TRUE(Near(Pose(block.clip), Vector3()));
}

TEST_F(BlockRoutinesTest, AFrameThatSkipsPastTheNearBandStillFinishesTheBlock) {
    struct Case {
        AnimType kind;
        float early, nearBand, past;  // past: below the near band's foot
    };
    // A block normally finishes between -2 and the foot of its near band. These frames jump from 0
    // to below the foot, for a falling row from 0 to -7 past -5, and the block must still be put
    // away.
    for (Case c : {Case{AnimType::TetrisDownOneLine01, 12, 0, -7}, Case{AnimType::OneBlockInToOff, 9, 0, -9},
                   Case{AnimType::OneBlockOffToInD, 11, 0, -9.5f}}) {
        TileAnimator::ResetForTests();
        Parts block = Block(IntTrio(0, 0, 2), c.kind);
        PassAt(c.early);
        PassAt(c.nearBand);
        EXPECT_TRUE(Emitting(block));
        PassAt(c.past);
        EXPECT_EQ(RowAt(0).Length(), 0) << c.past;
        EXPECT_FALSE(Emitting(block) || Shown(block.clip)) << c.past;
    }

    // A block that was never in its near band is left as it is.
    TileAnimator::ResetForTests();
    // The counterpart: first met at -7, with no pass in the near band before it, the block keeps
    // its entry, its pose and its visibility.
    Parts behind = Block(IntTrio(0, 0, 2), AnimType::TetrisDownOneLine01);
    Displace(behind);
    PassAt(-7);
    EXPECT_EQ(RowAt(0).Length(), 1);
    EXPECT_TRUE(Shown(behind.clip));
}

TEST_F(BlockRoutinesTest, SingleBlocksSoundFirstThenJumpToTheirPlaceWithParticles) {
    struct Case {
        AnimType kind;
        float early;     // inside the early band only
        float nearBand;  // inside the near band, above -2
        float far;       // beyond the far limit, 12
    };
    const Case cases[] = {{AnimType::OneBlockInToOffD, 9, 7.5f, 12.5f},
                          {AnimType::OneBlockInToOff, 9, -1, 12.5f},
                          {AnimType::OneBlockOffToInD, 11, 9.5f, 12.5f}};
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        ForgetPlays();
        Parts block = Block(IntTrio(0, 0, 2), c.kind);
        Displace(block);
        PassAt(c.far);
        // Beyond 12 rows the block is hidden, and the early band adds the sound but does not show
        // it yet.
        EXPECT_FALSE(Shown(block.clip));
        PassAt(c.early);
        EXPECT_EQ(Plays("sound"), 1);
        EXPECT_FALSE(Shown(block.clip));
        PassAt(c.nearBand);
        // The place is set in one step, 50 back along z, without a clip; the finish then returns
        // the pose to zero.
        EXPECT_TRUE(Shown(block.clip) && Near(Pose(block.clip), Vector3(0, 0, -50)));
        EXPECT_TRUE(Emitting(block));
        EXPECT_FALSE(block.clip->isPlaying());
        EXPECT_EQ(Plays("altSound"), 0);
        PassAt(-2.5f);
        EXPECT_EQ(RowAt(0).Length(), 0);
        EXPECT_FALSE(Shown(block.clip) || Emitting(block));
        EXPECT_TRUE(Near(Pose(block.clip), Vector3()));
    }
    // Between the bands nothing happens.
    TileAnimator::ResetForTests();
    Parts block = Block(IntTrio(0, 0, 2), AnimType::OneBlockInToOff);
    Displace(block);
    // For this kind the three distances are limits: the far one at 12, then 10 and 8 around the
    // early band. None belongs to a band, so the pose stays and no cycle is recorded.
    for (float d : {12.0f, 10.0f, 8.0f}) PassAt(d);
    EXPECT_TRUE(Near(Pose(block.clip), Vector3(1, 2, 3)));
    EXPECT_EQ(RowAt(0).GetCyclePure(0), std::nullopt);
}

}  // namespace
