/*
 * Checks the registry of animated tiles and the frame pass that walks it. The first tests add,
 * alter and remove entries and read the rows back as text; a few more cover camera shakes, volume
 * and the pairing of kinds. The last group swaps the dispatch table for one whose routines only
 * record their calls, finish, fail or add entries, so that the pass can be judged without real
 * obstacles. Rows, finished positions and the ball's position are static state, so cases that
 * share a test reset what they touched. Entries are addressed by their position in a row, and that
 * position shifts when an earlier entry leaves.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "AnimatorFixture.h"
#include "obstacles/Install.h"
#include "state/TileAnimatorShared.h"
#include "tests/support/Hooks.h"

namespace {

using test::AnimatorFixture;
using AnimType = game::TileAnimator::AnimType;
using IntTrio = game::MathUtils::IntTrio;
using Tri = game::MathUtils::Tri;
using game::AnimDispatch;
using game::Direction;
using game::TileAnimator;

// What each entry's row and tile count hold after a change: one text per
// row, "segment,row:" and then the entries' kinds.
std::vector<std::string> Registry() {
    // Rows come out in storage order, and an emptied row still gives its key with nothing after
    // the colon, such as "0,1:". That makes recycling and leftover rows visible in a comparison.
    std::vector<std::string> rows;
    for (int r = 0; r < TileAnimator::animatedRows.Length(); ++r) {
        TileAnimator::AnimatedRow& row = TileAnimator::Row(r);
        std::string text = std::to_string(row.SegmentNum) + "," + std::to_string(row.RowNum) + ":";
        for (int t = 0; t < row.Length(); ++t)
            text += " " + game::EnumUtils::ToString(row[t].animType, false) + "@" +
                    std::to_string(row[t].index.z);
        rows.push_back(text);
    }
    return rows;
}

using Rows = std::vector<std::string>;

class TileAnimatorTest : public AnimatorFixture {};

// The first two numbers of an index choose the row and the third tells tiles apart within it.
// Laser therefore joins Riser under 0,1, while 1,1 gets a row of its own.
TEST_F(TileAnimatorTest, AddKeysRowsBySegmentAndRowAndRecyclesTheFirstEmptyOne) {
    TileAnimator::Add(IntTrio(0, 1, 0), AnimType::Riser);
    TileAnimator::Add(IntTrio(0, 2, 3), AnimType::Tower);
    TileAnimator::Add(IntTrio(0, 1, 4), AnimType::Laser);
    TileAnimator::Add(IntTrio(1, 1, 2), AnimType::Pillar);
    EXPECT_EQ(Registry(), (Rows{"0,1: Riser@0 Laser@4", "0,2: Tower@3", "1,1: Pillar@2"}));

    // Removing the last tile of a row leaves the row in place with its old key, ready to be taken
    // over by a later registration.
    TileAnimator::TryRemove(IntTrio(0, 1, 0));
    TileAnimator::TryRemove(IntTrio(0, 1, 4));
    TileAnimator::TryRemove(IntTrio(0, 2, 3));
    EXPECT_EQ(Registry(), (Rows{"0,1:", "0,2:", "1,1: Pillar@2"}));

    // An emptied row with the same key is not preferred to the first empty
    // one; rows are never sorted or dropped.
    TileAnimator::Add(IntTrio(0, 2, 1), AnimType::Floater);
    // The add before this took slot 0, though slot 1 was empty and had the matching key. Key 2,0
    // now takes slot 1, and 2,5 finds no empty row and is appended.
    TileAnimator::Add(IntTrio(2, 0, 0), AnimType::Roller);
    TileAnimator::Add(IntTrio(2, 5, 0), AnimType::Slider);
    EXPECT_EQ(Registry(), (Rows{"0,2: Floater@1", "2,0: Roller@0", "1,1: Pillar@2", "2,5: Slider@0"}));
}

// The index alone decides what counts as a duplicate. The second kind is logged and dropped, and
// the entry keeps the first one.
TEST_F(TileAnimatorTest, ARegisteredTileIsNotAddedTwice) {
    TileAnimator::Add(IntTrio(0, 1, 2), AnimType::Riser);
    TileAnimator::Add(IntTrio(0, 1, 2), AnimType::Laser);
    EXPECT_EQ(Registry(), (Rows{"0,1: Riser@2"}));
    EXPECT_EQ(log.Errors("TLAN: WARNING: Tried to add multiple coppies of tile 0, 1, 2 to animatedRows. "
                         "New animType: Laser, old animType Riser"),
              1);
}

// Registering a tile again normally fails, but some pairs of old and new kind replace the entry,
// and a crusher that also falls becomes the combined kind. Each pair is tried on the middle of
// three entries.
TEST_F(TileAnimatorTest, LaterRegistrationsRetypeSomeKinds) {
    struct Case {
        AnimType existing;
        AnimType added;
        AnimType result;
    };
    const Case cases[] = {
        {AnimType::Crusher, AnimType::Faller, AnimType::CrusherFaller},
        {AnimType::Pickup, AnimType::Faller, AnimType::Faller},
        {AnimType::Star, AnimType::Jump, AnimType::Jump},
        {AnimType::MoveJumpLeft, AnimType::Faller, AnimType::Faller},
        {AnimType::MoveJumpRight, AnimType::Riser, AnimType::Riser},
        {AnimType::GroundTileLeft, AnimType::Jump, AnimType::Jump},
        {AnimType::GroundTileRight, AnimType::Mover, AnimType::Mover},
        {AnimType::GroundTileBefore, AnimType::Faller, AnimType::Faller},
        {AnimType::GroundTileAfter, AnimType::Faller, AnimType::Faller},
        {AnimType::Bean_604_Level50_PipeOut, AnimType::Jump, AnimType::Jump},
        {AnimType::Jump_737_Level58_Random, AnimType::Faller, AnimType::Faller},
        // Collecting scores the pickup and leaves the entry alone.
        {AnimType::Pickup, AnimType::PickupCollect, AnimType::Pickup},
        {AnimType::Star, AnimType::StarCollect, AnimType::Star},
        // Anything else is refused.
        {AnimType::Crusher, AnimType::Jump, AnimType::Crusher},
        {AnimType::Pickup, AnimType::Mover, AnimType::Pickup},
    };
    for (const Case& c : cases) {
        // Both the registry and the log start empty for each pair, since the last check counts the
        // errors of that pair alone.
        ResetAll();
        log.Clear();
        TileAnimator::Add(IntTrio(0, 3, 0), AnimType::Tower);
        // The existing entry gets a flag, a direction and an offset that all differ from what the
        // second registration brings, so it shows which of the two the result took them from.
        TileAnimator::Add(IntTrio(0, 3, 1), c.existing, Tri(true), Direction::Left, 4.0f);
        TileAnimator::Add(IntTrio(0, 3, 2), AnimType::Tree);
        TileAnimator::Add(IntTrio(0, 3, 1), c.added);
        TileAnimator::AnimatedRow& row = RowAt(0);
        ASSERT_EQ(row.Length(), 3);
        std::string name = game::EnumUtils::ToString(c.added, false) + " over " +
                           game::EnumUtils::ToString(c.existing, false);
        bool retyped = c.result != c.existing;
        // A re-typed entry moves to the end of its row and keeps its flag,
        // direction and offset; a jump or fall that takes a pickup brings
        // its own flag and direction.
        bool takesNew = c.existing == AnimType::Pickup || c.existing == AnimType::Star;
        takesNew = takesNew && retyped;
        // The tower stays at 0. A re-typed entry leaves position 1 and lands behind the tree at 2;
        // a refused one, or one that was merely collected, remains at 1.
        const TileAnimator::AnimatedTile& entry = row[retyped ? 2 : 1];
        EXPECT_EQ(entry.index, IntTrio(0, 3, 1)) << name;
        EXPECT_EQ(entry.animType, c.result) << name;
        EXPECT_EQ(entry.altAnim, Tri(!takesNew)) << name;
        EXPECT_EQ(entry.animDir, takesNew ? Direction::Null : Direction::Left) << name;
        // The offset of 4 survives in every pair, even where the flag and the direction are
        // replaced.
        EXPECT_EQ(row.GetOffsetPure(retyped ? 2 : 1), std::optional<float>(4.0f)) << name;
        // Collecting leaves the kind as it was, just like a refusal, but is no error, so those two
        // kinds are left out.
        bool refused = !retyped && c.added != AnimType::PickupCollect && c.added != AnimType::StarCollect;
        EXPECT_EQ(log.Errors("TLAN: WARNING: Tried to add multiple coppies"), refused ? 1 : 0) << name;
    }
}

// Whether a jump may take over a pickup depends on the ball's state at the moment of the call. The
// same registration is refused with an error in SecondFloorRolling and accepted in Rolling.
TEST_F(TileAnimatorTest, APickupUnderTheSecondFloorIsNotTakenByAJump) {
    engine::test::TreeBuilder balls;
    auto ball = balls.Add<game::shared::Ball>("Ball");
    game::shared::GameManager::theBall = ball;
    ball->state = game::shared::Ball::State::SecondFloorRolling;
    TileAnimator::Add(IntTrio(0, 3, 1), AnimType::Pickup);
    TileAnimator::Add(IntTrio(0, 3, 1), AnimType::Jump);
    EXPECT_EQ(Registry(), (Rows{"0,3: Pickup@1"}));
    EXPECT_EQ(log.Errors("New animType: Jump, old animType Pickup"), 1);

    ball->state = game::shared::Ball::State::Rolling;
    TileAnimator::Add(IntTrio(0, 3, 1), AnimType::Jump);
    EXPECT_EQ(Registry(), (Rows{"0,3: Jump@1"}));
}

TEST_F(TileAnimatorTest, AlterMovesTheEntryToTheEndWithAFreshLatch) {
    TileAnimator::Add(IntTrio(0, 1, 0), AnimType::Pickup, Tri(true), Direction::Right, 2.0f);
    TileAnimator::Add(IntTrio(0, 1, 3), AnimType::Star);
    TileAnimator::AnimatedRow& row = RowAt(0);
    // Sets the entry's latch and its record count, so that the later checks can show both to be
    // cleared and not merely never used.
    row.FirstCheck(0);
    row[0].RecordCount();

    // The short form changes the kind alone: flag, direction and offset are carried over to the
    // entry at the end of the row, while the latch and the count start afresh.
    TileAnimator::Alter(IntTrio(0, 1, 0), AnimType::PickupCollect);
    EXPECT_EQ(Registry(), (Rows{"0,1: Star@3 PickupCollect@0"}));
    EXPECT_FALSE(row.GetCyclePure(1).has_value());
    EXPECT_EQ(row[1].GetRecordCount(), 0);
    EXPECT_EQ(row[1].altAnim, Tri(true));
    EXPECT_EQ(row[1].animDir, Direction::Right);
    EXPECT_EQ(row.GetOffsetPure(1), std::optional<float>(2.0f));

    // The long form takes what it is given, and the old offset when it is
    // given none.
    TileAnimator::Alter(IntTrio(0, 1, 0), AnimType::Faller, Tri(false), Direction::Left, std::nullopt);
    EXPECT_EQ(row[1].altAnim, Tri(false));
    EXPECT_EQ(row[1].animDir, Direction::Left);
    EXPECT_EQ(row.GetOffsetPure(1), std::optional<float>(2.0f));
    TileAnimator::Alter(IntTrio(0, 1, 0), AnimType::Mover, Tri(false), Direction::Left, 7.0f);
    EXPECT_EQ(row.GetOffsetPure(1), std::optional<float>(7.0f));
    EXPECT_EQ(log.Errors(), 0);
}

// A missing tile has two outcomes. If its row is registered, the call is ignored without a
// message; if no row has its key, an error lists what is registered. In neither case is an entry
// created.
TEST_F(TileAnimatorTest, AlteringAnUnregisteredTile) {
    TileAnimator::Add(IntTrio(0, 1, 0), AnimType::Pickup);
    // A registered row without the tile: nothing, silently.
    TileAnimator::Alter(IntTrio(0, 1, 4), AnimType::PickupCollect);
    EXPECT_EQ(Registry(), (Rows{"0,1: Pickup@0"}));
    EXPECT_EQ(log.Errors(), 0);
    // No such row: an error with the whole registry.
    TileAnimator::Alter(IntTrio(0, 2, 4), AnimType::PickupCollect);
    EXPECT_EQ(log.Errors("TLAN: ERROR: Was unable to find animated tile 0, 2, 4 to alter its AnimType to "
                         "PickupCollect\nRow: 0, 1 @ 1 - Tile: 0 = Pickup"),
              1);
}

TEST_F(TileAnimatorTest, FinishedSliderKindsSlideOnAndTheOthersAreRemoved) {
    const AnimType slidingOn[] = {AnimType::RiserSlider,
                                  AnimType::TowerSlider,
                                  AnimType::TreeSlider,
                                  AnimType::PalmTreeSlider,
                                  AnimType::LaserSlider,
                                  AnimType::SpotlightSlider,
                                  AnimType::PickupSlider,
                                  AnimType::StarSlider,
                                  AnimType::EnemyPokerTreeSlider,
                                  AnimType::Enemy_852_Level71_zhuzi_R,
                                  AnimType::Enemy_853_Level71_zhuzi_L};
    // Several kinds with Slider in their name are here as well, so the name does not decide who
    // slides on. Slider itself is removed too, otherwise a finished slide would never leave its
    // row.
    const AnimType removed[] = {
        AnimType::BuildingSlider,   AnimType::TeslaSlider,   AnimType::PyramidSlider, AnimType::PillarSlider,
        AnimType::FloodLaserSlider, AnimType::TurbineSlider, AnimType::Riser,         AnimType::Slider};
    for (AnimType animType : slidingOn) {
        ResetAll();
        TileAnimator::Add(IntTrio(0, 1, 2), animType);
        // Sets the latch before the removal. Alter would clear it, so finding it still set
        // afterwards proves that the entry was re-typed where it stood.
        RowAt(0).FirstCheck(0);
        TileAnimator::RemoveAnimTile(0, 0, true);
        std::string name = game::EnumUtils::ToString(animType, false);
        ASSERT_EQ(RowAt(0).Length(), 1) << name;
        EXPECT_EQ(RowAt(0)[0].animType, AnimType::Slider) << name;
        // Re-typed in place: the latch stays.
        EXPECT_EQ(RowAt(0).GetCyclePure(0), std::optional<bool>(true)) << name;
        EXPECT_TRUE(
            log.Contains("TLAN: DEBUG: Replacing tile's animation 0, 1, 2 from " + name + " to Slider"));
        // Taken out of the board, it goes.
        TileAnimator::TryRemove(IntTrio(0, 1, 2));
        EXPECT_TRUE(RowAt(0).IsEmpty()) << name;
    }
    for (AnimType animType : removed) {
        ResetAll();
        TileAnimator::Add(IntTrio(0, 1, 2), animType);
        TileAnimator::RemoveAnimTile(0, 0, true);
        EXPECT_TRUE(RowAt(0).IsEmpty()) << game::EnumUtils::ToString(animType, false);
    }
    // Without replacement every kind goes.
    ResetAll();
    // The third argument turns the replacement off: the same kind that became a Slider above is
    // now removed outright.
    TileAnimator::Add(IntTrio(0, 1, 2), AnimType::RiserSlider);
    TileAnimator::RemoveAnimTile(0, 0, false);
    EXPECT_TRUE(RowAt(0).IsEmpty());
}

// The shared class passes the request on to a handler. With the default one nothing happens and
// both entries stay; once the obstacles are installed the same call reaches the registry.
TEST_F(TileAnimatorTest, TheTilesTakeThemselvesOutThroughTheInstalledHook) {
    test::RestoreDefault(game::shared::TileAnimator::answers,
                         &game::shared::TileAnimator::Answers::TryRemoveHandler);
    TileAnimator::Add(IntTrio(3, 4, 1), AnimType::RiserSlider);
    TileAnimator::Add(IntTrio(3, 4, 2), AnimType::Tower);
    game::shared::TileAnimator::TryRemove(IntTrio(3, 4, 1), false);
    EXPECT_EQ(RowAt(0).Length(), 2);

    game::InstallObstacles();
    game::shared::TileAnimator::TryRemove(IntTrio(3, 4, 1), false);
    // Neither a free column in a known row nor a row that was never registered disturbs the other
    // entries. The slider kind removed just before is gone and not turned into a Slider.
    game::shared::TileAnimator::TryRemove(IntTrio(3, 4, 4), false);
    game::shared::TileAnimator::TryRemove(IntTrio(3, 5, 2), false);
    EXPECT_EQ(Registry(), (Rows{"3,4: Tower@2"}));
}

// Clear takes the entries and leaves the rows for reuse, while ResetForTests drops the rows as
// well. The listing tells the two apart: empty rows are still named, and no rows at all read
// "Null".
TEST_F(TileAnimatorTest, ClearEmptiesEveryRowAndKeepsThem) {
    TileAnimator::Add(IntTrio(0, 1, 2), AnimType::Riser);
    TileAnimator::Add(IntTrio(0, 2, 2), AnimType::Riser);
    TileAnimator::Clear();
    EXPECT_EQ(Registry(), (Rows{"0,1:", "0,2:"}));
    EXPECT_EQ(TileAnimator::ListAnimatedTiles(),
              "EMPTY - Row: 0, 1 @ 1 - Empty\nEMPTY - Row: 0, 2 @ 2 - Empty");
    TileAnimator::ResetForTests();
    EXPECT_EQ(TileAnimator::ListAnimatedTiles(), "Null");
}

// A force fades linearly to nothing at 20 rows, on either side of the ball, and is then eased. At
// 10 rows a force of 1 becomes 0.5, and 0.5 comes out as 0.29289323, which is 1 minus the square
// root of one half.
TEST_F(TileAnimatorTest, ShakesFadeWithTheRowsDistanceAndAreEased) {
    struct Case {
        float force;
        std::optional<float> distance;
        float shake;  // 0: none asked for
    };
    const Case cases[] = {
        {0.5f, std::nullopt, 0.29289323f}, {1.0f, std::nullopt, 1.0f}, {1.0f, 10.0f, 0.29289323f},
        {1.0f, -10.0f, 0.29289323f},       {1.0f, 20.0f, 0.0f},        {1.0f, 25.0f, 0.0f},
        {0.0f, std::nullopt, 0.0f},
    };
    TileAnimator::Add(IntTrio(0, 0, 0), AnimType::Crusher, Tri(false), Direction::Null, std::nullopt, false);
    int postEffects = 0;
    game::shared::CameraControl::ActivatePostEffectHandler = [&] { ++postEffects; };
    for (const Case& c : cases) {
        // A shake weaker than the one under way is ignored, so without this the eased 0.29 would
        // be lost behind the full shake of the case before it.
        game::shared::CameraControl::shakePercent = 0;
        game::shared::CameraControl::isShaking = false;
        // The row remembers its distance until its end step. Clearing it makes the next call
        // measure from the ball position set below.
        RowAt(0).OnRowEnd();
        TileAnimator::BallPos.y = -c.distance.value_or(0);
        TileAnimator::ShakeCamera(c.force, c.distance ? std::optional<int32_t>(0) : std::nullopt, true);
        EXPECT_FLOAT_EQ(game::shared::CameraControl::shakePercent, c.shake) << c.force;
        EXPECT_EQ(game::shared::CameraControl::isShaking, c.shake > 0) << c.force;
    }
    // Four of the seven cases end in a shake above zero, and those alone ask for the post effect.
    EXPECT_EQ(postEffects, 4);

    // DoShakeCamera: no row, no post effect; a weaker shake than the one
    // under way is ignored.
    game::shared::CameraControl::shakePercent = 0;
    TileAnimator::DoShakeCamera(1.0f);
    TileAnimator::DoShakeCamera(0.5f);
    EXPECT_EQ(game::shared::CameraControl::shakePercent, 1.0f);
    EXPECT_EQ(game::shared::CameraControl::shakeTimerStarting, 1.0f);
    EXPECT_EQ(postEffects, 4);
}

TEST_F(TileAnimatorTest, VolumeAndCombinations) {
    EXPECT_EQ(TileAnimator::GetVolume(0, 0, 2, 2, 10), 1.0f);
    EXPECT_EQ(TileAnimator::GetVolume(0, 0, 10, 2, 10), 0.0f);
    // Full volume holds at 2 and silence from 10 on, with a straight line between: (10 - 6) / (10
    // - 2) = 0.5. At 20 the result stays at 0 and does not turn negative.
    EXPECT_EQ(TileAnimator::GetVolume(0, 0, 6, 2, 10), 0.5f);
    EXPECT_EQ(TileAnimator::GetVolume(0, 0, 20, 2, 10), 0.0f);
    // The first two kinds must match the last two in either order. Riser twice does not match a
    // Riser and a Slider.
    EXPECT_TRUE(
        TileAnimator::AnimsCanCombine(AnimType::Riser, AnimType::Slider, AnimType::Slider, AnimType::Riser));
    EXPECT_TRUE(
        TileAnimator::AnimsCanCombine(AnimType::Riser, AnimType::Slider, AnimType::Riser, AnimType::Slider));
    EXPECT_FALSE(
        TileAnimator::AnimsCanCombine(AnimType::Riser, AnimType::Riser, AnimType::Riser, AnimType::Slider));
}

// ---- the frame pass, over entries of no board tile ----

// A table whose routines record what they were called for and do what the
// test asks of each kind.
class PassTest : public AnimatorFixture {
protected:
    // The routines below capture nothing, so they write to a static list. It outlives a single
    // test, which is why SetUp empties it.
    static inline std::vector<std::string> calls;
    // The dispatcher is given this table's address, so the table has to live as long as passes
    // run, and a kind set later in a test still takes effect.
    AnimDispatch table;

    // Notes the position at the time of the call, such as "stay 0.1" for entry 1 of row 0, so the
    // texts show both the order of calls and whether positions shifted in between.
    static void Record(int32_t animRowNum, int32_t animTileNum, const char* what) {
        calls.push_back(std::string(what) + " " + std::to_string(animRowNum) + "." +
                        std::to_string(animTileNum));
    }

    void SetUp() override {
        AnimatorFixture::SetUp();
        calls.clear();
        table.SetRoutine(AnimType::Riser, [](int32_t r, int32_t t, int32_t) { Record(r, t, "stay"); });
        // Ends its tile in the way real routines do: it puts the position in completedTiles and
        // leaves the removal to the pass.
        table.SetRoutine(AnimType::Tower, [](int32_t r, int32_t t, int32_t) {
            Record(r, t, "done");
            TileAnimator::completedTiles.Add(t);
        });
        // Marks the row as played before it throws, so that a test can see whether the row's end
        // step still clears the flag after a failure.
        table.SetRoutine(AnimType::Laser, [](int32_t r, int32_t t, int32_t) {
            Record(r, t, "fail");
            TileAnimator::Row(r).IsPlayed = true;
            throw std::runtime_error("part missing");
        });
        // Adds a tile to its own row (once).
        table.SetRoutine(AnimType::Building, [](int32_t r, int32_t t, int32_t) {
            Record(r, t, "add");
            if (TileAnimator::Row(r).Length() < 3) TileAnimator::AddSpecial(AnimType::Riser);
        });
        // The 100 is stored with the routine and handed back as its third argument. Adding the
        // row's distance to it shows that both values arrive.
        table.SetRoutine(
            AnimType::Tree,
            [](int32_t r, int32_t t, int32_t setting) {
                Record(r, t, "distance");
                TileAnimator::m_distanceCycle = TileAnimator::Row(r).Distance() + static_cast<float>(setting);
            },
            100);
        AnimDispatch::UseTableForTests(&table);
    }

    // AddSpecial takes no tile index, so the entries gather in one row, and the same kind may
    // stand there several times without being refused as a duplicate.
    static void AddAll(std::initializer_list<AnimType> kinds) {
        for (AnimType animType : kinds) TileAnimator::AddSpecial(animType);
    }
    static std::vector<AnimType> Kinds(int animRowNum) {
        std::vector<AnimType> kinds;
        for (int t = 0; t < TileAnimator::Row(animRowNum).Length(); ++t)
            kinds.push_back(TileAnimator::Row(animRowNum)[t].animType);
        return kinds;
    }
};

// Positions 0, 2 and 4 are finished. Removing 0 first would move the others to 1 and 3 and take
// the wrong tiles, so the pass waits for the end of the row and goes from the back.
TEST_F(PassTest, FinishedTilesLeaveAfterTheirRowLastFirst) {
    AddAll({AnimType::Tower, AnimType::Riser, AnimType::Tower, AnimType::Riser, AnimType::Tower});
    TileAnimator::UpdateAnimation();
    EXPECT_EQ(calls, (std::vector<std::string>{"done 0.0", "stay 0.1", "done 0.2", "stay 0.3", "done 0.4"}));
    EXPECT_EQ(Kinds(0), (std::vector<AnimType>{AnimType::Riser, AnimType::Riser}));
    EXPECT_TRUE(TileAnimator::completedTiles.IsEmpty());
}

// The pass has to read the row's length again after each call. One entry becomes two in the first
// pass and three in the second, each newcomer is run at once, and the table's routine stops adding
// at three.
TEST_F(PassTest, TilesAddedDuringThePassAreAnimatedInIt) {
    AddAll({AnimType::Building});
    TileAnimator::UpdateAnimation();
    EXPECT_EQ(calls, (std::vector<std::string>{"add 0.0", "stay 0.1"}));
    calls.clear();
    TileAnimator::UpdateAnimation();
    EXPECT_EQ(calls, (std::vector<std::string>{"add 0.0", "stay 0.1", "stay 0.2"}));
}

TEST_F(PassTest, AFailingRoutineIsLoggedAndItsTileRemovedWhileThePassGoesOn) {
    AddAll({AnimType::Riser, AnimType::Laser, AnimType::Tree, AnimType::Tower});
    TileAnimator::BallPos.y = -4;
    TileAnimator::UpdateAnimation();
    // The failed tile keeps its place until the row is done: Tree is still called at position 2
    // and Tower at 3, and none is skipped.
    EXPECT_EQ(calls, (std::vector<std::string>{"stay 0.0", "fail 0.1", "distance 0.2", "done 0.3"}));
    // The ball at -4 gives a distance of 4, and the stored setting adds 100.
    EXPECT_EQ(TileAnimator::m_distanceCycle, 104.0f);
    EXPECT_EQ(Kinds(0), (std::vector<AnimType>{AnimType::Riser, AnimType::Tree}));
    // Entries added without a board tile carry -1 for each part of their index, and the text of
    // the exception ends the message.
    EXPECT_EQ(
        log.Errors("TLAN: ERROR: Animation of Tile: -1 = Laser of -1, -1, -1 failed; removing tile from "
                   "animation loop: part missing"),
        1);
    // The row's end step ran: flags and distance cleared.
    EXPECT_FALSE(RowAt(0).IsPlayed);
    EXPECT_FALSE(RowAt(0).distance.has_value());

    calls.clear();
    // In the second pass Tree has moved up to position 1, since both the failed Laser and the
    // finished Tower have left.
    TileAnimator::UpdateAnimation();
    EXPECT_EQ(calls, (std::vector<std::string>{"stay 0.0", "distance 0.1"}));
}

// A position noted before the pass belongs to no row of it. Were it kept, the first row would lose
// its entry 0, although that routine never finished.
TEST_F(PassTest, CompletionsLeftFromOutsideAPassTouchNoRow) {
    AddAll({AnimType::Riser, AnimType::Riser});
    TileAnimator::completedTiles.Add(0);
    TileAnimator::UpdateAnimation();
    EXPECT_EQ(RowAt(0).Length(), 2);
}

TEST_F(PassTest, TheRestoreFlagHoldsForOnePassEvenWithoutRows) {
    game::shared::GameManager::restoreAnimInSitu = true;
    TileAnimator::UpdateAnimation();
    EXPECT_FALSE(game::shared::GameManager::restoreAnimInSitu);

    // Clear leaves an empty row behind, which is a different case from having no rows: the pass
    // now has a row to visit but no routine to call, and the flag must still drop.
    AddAll({AnimType::Riser});
    TileAnimator::Clear();
    game::shared::GameManager::restoreAnimInSitu = true;
    TileAnimator::UpdateAnimation();
    EXPECT_FALSE(game::shared::GameManager::restoreAnimInSitu);
    EXPECT_TRUE(calls.empty());
}

TEST_F(PassTest, KindsOutsideTheTableAndWithoutARowDoNothing) {
    // Marks the kind as one that needs no routine, which keeps it out of the warning that Pyramid
    // gets.
    table.SetNoAnimation(AnimType::Wyrm);
    AddAll({AnimType::SuperJumper, AnimType::Null, AnimType::Wyrm, AnimType::Pyramid,
            static_cast<AnimType>(900), AnimType::Pyramid});
    // Two passes over two Pyramid entries meet the kind four times, yet one warning is expected.
    // Entries without a routine are neither finished nor removed, so all six remain.
    TileAnimator::UpdateAnimation();
    TileAnimator::UpdateAnimation();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(RowAt(0).Length(), 6);
    // A kind no family animates yet says so once.
    EXPECT_EQ(log.Warnings("TLAN: WARNING: No routine animates Pyramid yet"), 1);
}

}  // namespace
