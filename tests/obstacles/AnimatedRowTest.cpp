/*
 * Exercises one row of animated tiles: its one-time latches, the lists it keeps per tile, its
 * place on the track and its distance to the ball. Place and distance draw on state outside the
 * row, namely the segment offsets set through the fixture and the static BallPos. The distance is
 * held until OnRowEnd, so tests that move the ball must end the pass before they expect a new
 * value.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "AnimatorFixture.h"

namespace {

using test::AnimatorFixture;
using AnimType = game::TileAnimator::AnimType;
using AnimatedRow = game::TileAnimator::AnimatedRow;
using IntTrio = game::MathUtils::IntTrio;
using Tri = game::MathUtils::Tri;
using game::Direction;

// Rows from RowWith are built unverified, so these tests need no segment offsets.
class AnimatedRowTest : public AnimatorFixture {
protected:
    // A row of the segment 0, row 4 at place 0, with tiles in the given
    // columns.
    static AnimatedRow RowWith(std::initializer_list<int> columns) {
        AnimatedRow row(IntTrio(0, 4, 0), false);
        for (int column : columns)
            row.Add(IntTrio(0, 4, column), AnimType::Riser, Tri(false), Direction::Null);
        return row;
    }
};

// One latch call and the answer expected of it: F FirstCheck, S
// SecondCheck, T ThirdCheck, 0 and 1 JustSwitchedCycle with that state.
struct LatchStep {
    char call;
    bool answer;
};

TEST_F(AnimatedRowTest, LatchesFireOnceInTheirOrder) {
    // The answers fit one flag per tile that starts unset. F turns unset into true, S turns true
    // into false, and T turns false into true; each answers true only when it makes that change.
    // An early S leaves the flag false, which is why F can't fire afterwards.
    const std::vector<std::vector<LatchStep>> cases = {
        // The start latch fires once.
        {{'F', true}, {'F', false}, {'F', false}},
        // The second latch fires once after the first, then never again.
        {{'F', true}, {'S', true}, {'S', false}, {'F', false}, {'S', false}},
        // Met before the first latch: neither fires afterwards.
        {{'S', false}, {'F', false}, {'S', false}},
        // ThirdCheck fires on a false flag only.
        {{'T', false}, {'S', false}, {'T', true}, {'T', false}, {'S', true}},
        // A switch is reported against the previous call, never on the first.
        {{'1', false}, {'1', false}, {'0', true}, {'0', false}, {'1', true}},
        {{'0', false}, {'1', true}},
    };
    for (size_t c = 0; c < cases.size(); ++c) {
        // A fresh row for each case, since the latches keep their state between calls. Tile 1 is
        // driven and tile 0 stays as the untouched neighbour.
        AnimatedRow row = RowWith({0, 1});
        for (size_t s = 0; s < cases[c].size(); ++s) {
            const LatchStep& step = cases[c][s];
            bool answer = false;
            switch (step.call) {
                case 'F':
                    answer = row.FirstCheck(1);
                    break;
                case 'S':
                    answer = row.SecondCheck(1);
                    break;
                case 'T':
                    answer = row.ThirdCheck(1);
                    break;
                default:
                    // Both '0' and '1' arrive here, and the comparison turns the letter into the
                    // state to pass.
                    answer = row.JustSwitchedCycle(1, step.call == '1');
                    break;
            }
            EXPECT_EQ(answer, step.answer) << "case " << c << ", step " << s << " (" << step.call << ")";
        }
        // The neighbour's latch was never touched.
        EXPECT_FALSE(row.GetCyclePure(0).has_value()) << "case " << c;
    }
}

TEST_F(AnimatedRowTest, RemovingATileMovesTheLaterOnesDownWithTheirFlagsAndOffsets) {
    AnimatedRow row(IntTrio(0, 4, 0), false);
    row.Add(IntTrio(0, 4, 0), AnimType::Riser, Tri(false), Direction::Null, 1.0f);
    row.Add(IntTrio(0, 4, 1), AnimType::Laser, Tri(false), Direction::Null, 2.0f);
    // This tile differs from its neighbours in everything checked below: it has no offset, its
    // flag is already true, and it gets a count of two.
    row.Add(IntTrio(0, 4, 2), AnimType::Tower, Tri(true), Direction::Left, std::nullopt, true);
    row[2].RecordCount();
    row[2].RecordCount();

    // Removes the middle tile, so the tile from place 2 has to arrive at place 1 with all its
    // data. If the offsets did not move along, place 1 would still show the 2.0 of the removed
    // tile.
    row.Remove(1);

    ASSERT_EQ(row.Length(), 2);
    EXPECT_EQ(row[1].index, IntTrio(0, 4, 2));
    EXPECT_EQ(row[1].animType, AnimType::Tower);
    EXPECT_EQ(row[1].GetRecordCount(), 2);
    EXPECT_EQ(row.GetCyclePure(1), std::optional<bool>(true));
    EXPECT_TRUE(row.HasNotOffset(1));
    EXPECT_EQ(row.GetOffset(0), 1.0f);

    // Goes from the last place to the first, so that no removal shifts a tile still to be removed.
    row.Remove(1);
    row.Remove(0);
    EXPECT_TRUE(row.IsEmpty());
    // Adding again after the row emptied starts from clean lists.
    row.Add(IntTrio(0, 4, 3), AnimType::Pillar, Tri(false), Direction::Null);
    EXPECT_EQ(row.Length(), 1);
    EXPECT_FALSE(row.GetCyclePure(0).has_value());
}

TEST_F(AnimatedRowTest, OffsetsAreAbsentUntilSetAndAnAbsentOneCannotBeRead) {
    AnimatedRow row = RowWith({0});
    EXPECT_TRUE(row.HasNotOffset(0));
    // GetOffset throws on a missing offset, so callers ask HasOffset first or use GetOffsetPure,
    // which returns the optional itself.
    EXPECT_THROW(row.GetOffset(0), std::bad_optional_access);
    row.SetOffset(0, -2.5f);
    EXPECT_TRUE(row.HasOffset(0));
    EXPECT_EQ(row.GetOffset(0), -2.5f);
    EXPECT_EQ(row.GetOffsetPure(0), std::optional<float>(-2.5f));
}

TEST_F(AnimatedRowTest, AnEntryOutsideTheRowIsLoggedAndFails) {
    AnimatedRow row = RowWith({0});
    EXPECT_THROW(row[1], std::out_of_range);
    EXPECT_THROW(row[-1], std::out_of_range);
    // One match is expected although two reads fail, because the message for -1 ends in "-1" and
    // does not contain this text.
    EXPECT_EQ(log.Errors("LIST: attempt to get value from List using the invalid index: 1"), 1);
}

TEST_F(AnimatedRowTest, ThePlaceComesFromTheSegmentOffsetOnlyWhenVerified) {
    // The position in this list is the segment number, so segment 1 starts at 12.5. Row 3 then
    // lies at 12.5 + 3 = 15.5, with its middle half a unit further on.
    SetSegmentOffsets({0, 12.5f});
    AnimatedRow verified(IntTrio(1, 3, 4), true);
    EXPECT_EQ(verified.SegmentNum, 1);
    EXPECT_EQ(verified.RowNum, 3);
    EXPECT_EQ(verified.RowPos, 15.5f);
    EXPECT_EQ(verified.RowPosMid, 16.0f);

    AnimatedRow unverified(IntTrio(1, 3, 4), false);
    EXPECT_EQ(unverified.RowPos, 0.0f);
    EXPECT_EQ(unverified.RowPosMid, 0.0f);

    // Re-keyed without verifying, a row keeps its place; verified, it moves.
    verified.Recycle(IntTrio(0, 7, 0), false);
    EXPECT_EQ(verified.RowNum, 7);
    EXPECT_EQ(verified.RowPos, 15.5f);
    verified.StorePosition(IntTrio(0, 7, 0), true);
    EXPECT_EQ(verified.RowPos, 7.0f);

    // A segment the tracker does not hold gives the row number alone.
    AnimatedRow unknown(IntTrio(9, 2, 0), true);
    EXPECT_EQ(unknown.RowPos, 2.0f);
    EXPECT_EQ(log.Warnings("SGTK: ERROR: Was unable to find segmentNumber 9"), 1);
}

TEST_F(AnimatedRowTest, TheDistanceIsWorkedOutOncePerPass) {
    SetSegmentOffsets({10});
    AnimatedRow row(IntTrio(0, 5, 0), true);
    game::TileAnimator::BallPos = engine::Vector3(2, 3, 0);
    // The row lies at 10 + 5 = 15 and the ball's y is 3, so the distance is 12.
    EXPECT_EQ(row.Distance(), 12.0f);
    game::TileAnimator::BallPos.y = 14;
    // Still 12 although the ball has moved, because the first answer is kept for the rest of the
    // pass.
    EXPECT_EQ(row.Distance(), 12.0f);
    row.IsPlayed = row.IsFinded = true;
    // Ends the pass: both flags are cleared and the kept distance is dropped, so the next call
    // gives 15 - 14 = 1.
    row.OnRowEnd();
    EXPECT_FALSE(row.IsPlayed);
    EXPECT_FALSE(row.IsFinded);
    EXPECT_EQ(row.Distance(), 1.0f);
}

TEST_F(AnimatedRowTest, Texts) {
    SetSegmentOffsets({0, 10.5f});
    AnimatedRow row(IntTrio(1, 4, 0), true);
    EXPECT_EQ(row.ToString(), "EMPTY - Row: 1, 4 @ 14.5 - Empty");
    row.Add(IntTrio(1, 4, 0), AnimType::Riser, Tri(false), Direction::Null);
    row.Add(IntTrio(1, 4, 3), AnimType::Laser, Tri(true), Direction::Null);
    // A special true is marked "-alternate" just like the plain true of the tile before it.
    row.Add(IntTrio(1, 4, 4), AnimType::Enemy_782_Level65_dapao, Tri(true, true), Direction::Null);
    EXPECT_EQ(row.ToString(),
              "Row: 1, 4 @ 14.5 - Tile: 0 = Riser, Tile: 3 = Laser-alternate, "
              "Tile: 4 = Enemy_782_Level65_dapao-alternate");
    // Emptied again (its lists drop their storage), it reads as empty.
    for (int t = row.Length() - 1; t >= 0; --t) row.Remove(t);
    EXPECT_EQ(row.ToString(), "EMPTY - Row: 1, 4 @ 14.5 - Empty");
}

TEST_F(AnimatedRowTest, TileCopiesAndRetyping) {
    game::TileAnimator::AnimatedTile tile(IntTrio(2, 3, 1), AnimType::Pickup, Tri(true), Direction::Right);
    tile.RecordCount();
    // A copy takes the index, alternate state and direction but starts its record count at 0.
    // SetAnimType below changes the tile in place and keeps its count of 1.
    game::TileAnimator::AnimatedTile copy = tile.GetCopy(AnimType::PickupCollect);
    EXPECT_EQ(copy.index, tile.index);
    EXPECT_EQ(copy.altAnim, tile.altAnim);
    EXPECT_EQ(copy.animDir, Direction::Right);
    EXPECT_EQ(copy.animType, AnimType::PickupCollect);
    EXPECT_EQ(copy.GetRecordCount(), 0);
    tile.SetAnimType(AnimType::Slider);
    EXPECT_EQ(tile.animType, AnimType::Slider);
    EXPECT_EQ(tile.GetRecordCount(), 1);
}

// The phase of a periodic obstacle for a row at distance d (its place 0,
// the ball at -d).
TEST_F(AnimatedRowTest, DistanceCycle) {
    struct Case {
        float distance;
        float period;
        float offset;
        float phase;
    };
    // One full cycle spans two periods. The values fit r = (distance - offset * period) / (2 *
    // period) without its whole part: the phase is 1 - r from zero up and -r below it. So 2 with
    // period 4 gives 1 - 0.25 = 0.75, and -2 gives 0.25. With an offset, 1 with period 2 and
    // offset 0.25 gives 1 - 0.5 / 4 = 0.875.
    const Case cases[] = {
        {0, 4, 0, 1.0f}, {4, 4, 0, 0.5f},  {-4, 4, 0, 0.5f},   {-8, 4, 0, 0.0f},
        {8, 4, 0, 1.0f}, {2, 4, 0, 0.75f}, {-2, 4, 0, 0.25f},  {6, 4, 0, 0.25f},
        {4, 4, 1, 1.0f}, {0, 4, 1, 0.5f},  {3, 2, 0.5f, 0.5f}, {1, 2, 0.25f, 0.875f},
    };
    game::TileAnimator::Add(IntTrio(0, 0, 0), AnimType::Crusher, Tri(false), Direction::Null, std::nullopt,
                            false);
    for (const Case& c : cases) {
        // Drops the distance kept from the case before; without this each case would be answered
        // with the first one's distance.
        RowAt(0).OnRowEnd();
        // The row's place is 0, so a ball at -distance makes the row's distance 0 - (-distance) =
        // distance.
        game::TileAnimator::BallPos.y = -c.distance;
        EXPECT_FLOAT_EQ(game::TileAnimator::GetDistanceCycle(0, c.period, c.offset), c.phase)
            << "distance " << c.distance << ", period " << c.period << ", offset " << c.offset;
    }
}

}  // namespace
