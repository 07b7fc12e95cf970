/*
 * Runs the animator's per-frame pass over a board of real tiles and checks which registered
 * entries are animated, kept, retyped or dropped. An entry holds a tile's index, and the pass
 * looks the tile up on the board, so the tests register an entry, change the board around it, run
 * UpdateAnimation and then read the rows and the log. A dispatch table whose riser routines merely
 * count their calls stands in for the game's own. The later tests cover registering twice,
 * collecting, pausing, clearing and panning, which work on the same static rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimatorBoardFixture.h"
#include "engine/media/Animation.h"
#include "engine/media/AnimationClip.h"
#include "tiles/Tile.h"

namespace {

using test::AnimatorBoardFixture;
using AnimType = game::TileAnimator::AnimType;
using IntTrio = game::MathUtils::IntTrio;
using Tri = game::MathUtils::Tri;
using game::AnimDispatch;
using game::Direction;
using game::TileAnimator;

class BoardPassTest : public AnimatorBoardFixture {
protected:
    // Static, so that the routines can count without capturing anything. It is shared between
    // tests and therefore zeroed in SetUp.
    static inline int animated = 0;
    AnimDispatch table;

    void SetUp() override {
        AnimatorBoardFixture::SetUp();
        animated = 0;
        table.SetRoutine(AnimType::Riser, [](int32_t, int32_t, int32_t) { ++animated; });
        table.SetRoutine(AnimType::RiserSlider, [](int32_t, int32_t, int32_t) { ++animated; });
        // The animator is given the table's address, so the table is a member and lives as long as
        // the test. AnimatorFixture's ResetAll puts null in its place, which is why it goes in
        // after the base set-up.
        AnimDispatch::UseTableForTests(&table);
        Board(2);
    }
};

TEST_F(BoardPassTest, EachEntryIsAnimatedOnlyWhileItsBoardTileIsThereAndInUse) {
    enum class Cell { InUse, Hidden, NotInUse, Empty, OffTheBoard };
    struct Case {
        Cell cell;
        bool animates;
        bool stays;
        const char* warning;
    };
    // Hidden and not in use are different states: a hidden tile is skipped silently and keeps its
    // entry, while one not in use loses it with a warning. An empty cell and an index off the
    // board end the same way, both reported as (NULL).
    const Case cases[] = {
        {Cell::InUse, true, true, nullptr},
        {Cell::Hidden, false, true, nullptr},
        {Cell::NotInUse, false, false, "(InUse: False)"},
        {Cell::Empty, false, false, "(NULL)"},
        {Cell::OffTheBoard, false, false, "(NULL)"},
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        log.Clear();
        animated = 0;
        IntTrio index(1, 4, 2);
        // Built anew for each case, because the case before may have spoiled a tile.
        Board(2);
        switch (c.cell) {
            case Cell::InUse:
                break;
            case Cell::Hidden:
                TileOf(index).IsHidden = true;
                break;
            case Cell::NotInUse:
                TileOf(index).IsInUse = false;
                break;
            case Cell::Empty:
                game::SmartBoard::TileBoard.SetItem(index, {});
                break;
            case Cell::OffTheBoard:
                index = IntTrio(1, 12, 2);
                break;
        }
        // Registering does not check the cell. Even an index off the board gets an entry, and the
        // pass is what throws it out.
        TileAnimator::Add(index, AnimType::Riser);
        TileAnimator::UpdateAnimation();
        int cellCase = static_cast<int>(c.cell);
        EXPECT_EQ(animated, c.animates ? 1 : 0) << cellCase;
        EXPECT_EQ(TileAnimator::Row(0).Length(), c.stays ? 1 : 0) << cellCase;
        if (c.warning) {
            EXPECT_EQ(log.Warnings("TLAN: Attempt to animate invalid Tile index " + index.ToString() +
                                   ". Removing tile from animation loop " + c.warning),
                      1)
                << cellCase;
        } else {
            EXPECT_EQ(log.Warnings("TLAN: Attempt to animate"), 0) << cellCase;
        }
    }
}

TEST_F(BoardPassTest, ASegmentThatLeftTheWindowDropsItsEntries) {
    TileAnimator::Add(IntTrio(0, 3, 1), AnimType::Riser);
    TileAnimator::Add(IntTrio(1, 3, 1), AnimType::Riser);
    game::SmartBoard::TileBoard.ShiftSegmentsDown();
    TileAnimator::UpdateAnimation();
    // The one call comes from the segment that stayed. Its entry still finds its tile by the old
    // segment number after the shift.
    EXPECT_EQ(animated, 1);
    EXPECT_TRUE(TileAnimator::Row(0).IsEmpty());
    // The emptied row keeps its place: the second entry's row is still number 1 and does not move
    // up.
    EXPECT_EQ(TileAnimator::Row(1).Length(), 1);
}

TEST_F(BoardPassTest, AVanishedSliderIsRetypedFirstAndDroppedTheFrameAfter) {
    IntTrio index(0, 5, 3);
    TileAnimator::Add(index, AnimType::RiserSlider);
    TileOf(index).IsInUse = false;
    TileAnimator::UpdateAnimation();
    ASSERT_EQ(TileAnimator::Row(0).Length(), 1);
    // The first pass warns and turns RiserSlider into Slider instead of removing it. The second
    // finds a plain slider on the same dead tile, warns again and drops it, hence the two
    // warnings.
    EXPECT_EQ(TileAnimator::Row(0)[0].animType, AnimType::Slider);
    TileAnimator::UpdateAnimation();
    EXPECT_TRUE(TileAnimator::Row(0).IsEmpty());
    EXPECT_EQ(log.Warnings("TLAN: Attempt to animate invalid Tile index 0, 5, 3"), 2);
}

TEST_F(BoardPassTest, KindsWithoutAnimationStayRegisteredAndStill) {
    // Takes the counting table out again, so that these kinds meet the regular dispatch.
    AnimDispatch::UseTableForTests(nullptr);
    const AnimType kinds[] = {AnimType::SuperJumper, AnimType::Null, AnimType::Wyrm, AnimType::Save,
                              AnimType::Enemy_1109_Level93};
    for (int column = 0; column < 5; ++column) TileAnimator::Add(IntTrio(0, 6, column), kinds[column]);
    const engine::Vector3 before = TileOf(IntTrio(0, 6, 2)).transform()->position();
    for (int frame = 0; frame < 3; ++frame) TileAnimator::UpdateAnimation();
    // All five columns belong to one board row and so share one animator row.
    EXPECT_EQ(TileAnimator::Row(0).Length(), 5);
    EXPECT_EQ(TileOf(IntTrio(0, 6, 2)).transform()->position(), before);
    EXPECT_EQ(log.Warnings("TLAN"), 0);

    // Their tiles gone, they are dropped like any other entry.
    for (int column = 0; column < 5; ++column) TileOf(IntTrio(0, 6, column)).IsInUse = false;
    // Dropping depends on the tile and not on the kind having a routine.
    TileAnimator::UpdateAnimation();
    EXPECT_TRUE(TileAnimator::Row(0).IsEmpty());
    EXPECT_EQ(log.Warnings("Removing tile from animation loop (InUse: False)"), 5);
}

TEST_F(BoardPassTest, AHiddenTilesCellCanBeRegisteredAgain) {
    IntTrio index(0, 2, 2);
    TileAnimator::Add(index, AnimType::Riser);
    TileOf(index).IsHidden = true;
    TileAnimator::Add(index, AnimType::Riser);
    // The new entry is added beside the old one, which is not replaced, and no duplicate is
    // reported.
    EXPECT_EQ(TileAnimator::Row(0).Length(), 2);
    EXPECT_EQ(log.Errors("Tried to add multiple coppies"), 0);
}

TEST_F(BoardPassTest, CollectingAPickupScoresItAndLeavesItsEntry) {
    IntTrio index(0, 2, 2);
    TileAnimator::Add(index, AnimType::Star);
    // StarCollect is not stored as an entry of its own: it marks the tile as scored and leaves the
    // Star in place.
    TileAnimator::Add(index, AnimType::StarCollect);
    EXPECT_TRUE(TileOf(index).IsScored);
    EXPECT_EQ(TileAnimator::Row(0)[0].animType, AnimType::Star);

    IntTrio jumped(0, 3, 2);
    TileAnimator::Add(jumped, AnimType::Pickup);
    // A jump scores the pickup too, but here the entry itself changes its kind to Jump.
    TileAnimator::Add(jumped, AnimType::Jump);
    EXPECT_TRUE(TileOf(jumped).IsScored);
    EXPECT_EQ(TileAnimator::Row(1)[0].animType, AnimType::Jump);
}

// A clip component with two clips on a tile's child, as the set-up leaves it.
engine::Ref<engine::Animation> GiveClips(game::Tile& tile) {
    auto part = engine::GameObject::Create("part1", tile.transform());
    auto animation = part->AddComponent<engine::Animation>();
    for (const char* clipName : {"Take 001", "Take 002"}) {
        auto clip = engine::MakeAsset<engine::AnimationClip>();
        clip->name = clipName;
        clip->length = 1;
        animation->AddClip(clip, clipName);
    }
    // The animator reaches the clips through this field; tiles without it are the ones with
    // nothing to pause or pose.
    tile.newAnimTrasFromAnimation = animation;
    return animation;
}

std::vector<float> Speeds(const engine::Ref<engine::Animation>& animation) {
    std::vector<float> speeds;
    for (const engine::AnimationState& state : animation->states()) speeds.push_back(state.speed);
    return speeds;
}

TEST_F(BoardPassTest, APauseStopsEveryClipAndTheResumeGivesEachItsOwnSpeed) {
    auto first = GiveClips(TileOf(IntTrio(0, 4, 0)));
    auto second = GiveClips(TileOf(IntTrio(1, 1, 3)));
    // A clip frozen on purpose (a creature posed at its row) stays frozen.
    second->states()[1].speed = 0;
    // Speeds of 2, 1 and 0 show that the pause has to remember each state's own value: a resume
    // that set everything to 1 would pass for neither component.
    first->states()[0].speed = 2;
    TileAnimator::Add(IntTrio(0, 4, 0), AnimType::Riser);
    TileAnimator::Add(IntTrio(1, 1, 3), AnimType::Riser);
    // A tile without clips, which pausing and resuming must step over without an error.
    TileAnimator::Add(IntTrio(1, 1, 4), AnimType::Riser);

    TileAnimator::AnimationPause(true);
    EXPECT_EQ(Speeds(first), (std::vector<float>{0, 0}));
    EXPECT_EQ(Speeds(second), (std::vector<float>{0, 0}));
    // A second pause does not take the paused speeds for the real ones.
    TileAnimator::AnimationPause(true);
    TileAnimator::AnimationPause(false);
    EXPECT_EQ(Speeds(first), (std::vector<float>{2, 1}));
    EXPECT_EQ(Speeds(second), (std::vector<float>{1, 0}));
    // A resume without a pause changes nothing.
    TileAnimator::AnimationPause(false);
    EXPECT_EQ(Speeds(second), (std::vector<float>{1, 0}));
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(BoardPassTest, ClearPosesAndHidesTheClipPartsInWorld17Only) {
    for (int world : {16, 17}) {
        TileAnimator::ResetForTests();
        Board(1);
        game::shared::GameManager::SetWorldNum(world);
        auto animation = GiveClips(TileOf(IntTrio(0, 4, 0)));
        TileAnimator::Add(IntTrio(0, 4, 0), AnimType::Riser);
        // This second tile has no clip part; Clear has to empty its row all the same.
        TileAnimator::Add(IntTrio(0, 5, 0), AnimType::Riser);
        TileAnimator::Clear();
        // In world 16 the rows are emptied too, but the part stays visible.
        EXPECT_EQ(animation->gameObject()->activeSelf(), world != 17) << world;
        EXPECT_TRUE(TileAnimator::Row(0).IsEmpty());
        EXPECT_TRUE(TileAnimator::Row(1).IsEmpty());
    }
}

TEST_F(BoardPassTest, ThePanFollowsTheAnimatedPartAcrossTheTrack) {
    game::Tile& tile = TileOf(IntTrio(0, 4, 2));
    tile.AnimTransform = engine::GameObject::Create("anim", tile.transform())->transform();
    TileAnimator::Add(IntTrio(0, 4, 2), AnimType::Riser);
    struct Case {
        float partX;
        float pan;
    };
    const Case cases[] = {{-1.0f, -1.0f}, {0.5f, -0.5f}, {2.0f, 0.0f},
                          {3.5f, 0.5f},   {5.0f, 1.0f},  {9.0f, 1.0f}};
    // With the ball at x 2 the pan is (partX - 2) / 3, held to -1..1: 3.5 gives 0.5, 5 gives
    // exactly 1, and 9 would give 2.33 and is cut to 1. The part's height of 4 does not enter into
    // it.
    TileAnimator::BallPos.x = 2;
    for (const Case& c : cases) {
        tile.AnimTransform->SetPosition(engine::Vector3(c.partX, 4, 0));
        EXPECT_FLOAT_EQ(TileAnimator::GetPan(0, 0, 3), c.pan) << c.partX;
    }
    // A routine asking for the pan of a tile without its part fails, and the
    // pass catches it.
    tile.AnimTransform = {};
    EXPECT_THROW(TileAnimator::GetPan(0, 0, 3), engine::NullRef);
}

}  // namespace
