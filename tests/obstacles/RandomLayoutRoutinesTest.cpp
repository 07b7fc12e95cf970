// The set pieces of worlds 57, 63 and 91 that draw their layout: the danger
// types they write, the pose and default clip they take, and their clip's
// show, start, restore and reset.

#include <gtest/gtest.h>

#include <deque>

#include "RoutineFixture.h"
#include "engine/core/Random.h"
#include "engine/media/Animation.h"
#include "tests/support/Hooks.h"

namespace {

using AnimType = game::TileAnimator::AnimType;
using DangerType = game::TileTypes::DangerType;
using IntTrio = game::MathUtils::IntTrio;
using game::TileAnimator;

class RandomLayoutRoutinesTest : public test::RoutineFixture {
protected:
    std::deque<int32_t> draws;
    std::vector<int32_t> counts;

    void SetUp() override {
        RoutineFixture::SetUp();
        Restart();
    }
    // An empty registry, every cell of no danger, and the layouts taking the
    // draws queued, in order, with their counts recorded.
    void Restart() {
        TileAnimator::ResetForTests();
        for (const auto& tile : made) tile->dangerType = DangerType::Null;
        TileAnimator::LayoutDrawSource = [this](int32_t count) {
            counts.push_back(count);
            if (draws.empty()) return 1;
            int32_t next = draws.front();
            draws.pop_front();
            return next;
        };
    }

    // The piece at the cell, dressed with the clips of its layouts and
    // registered.
    Parts Piece(IntTrio index, AnimType kind, std::initializer_list<std::string_view> clips) {
        Parts parts = Dress(index, clips);
        // Clip k (counted from 1) starts at local z = k.
        float first = 1;
        for (auto& state : parts.clip->states())
            state.clip->SetCurve("", "localPosition.z", engine::AnimationCurve::Linear(0, first++, 1, 50));
        TileAnimator::Add(index, kind);
        return parts;
    }
    static DangerType DangerAt(IntTrio index) { return TileOf(index).dangerType; }
    static std::string DefaultOf(const Parts& parts) {
        return parts.clip->clip ? parts.clip->clip->name : "";
    }
};

TEST_F(RandomLayoutRoutinesTest, TheSuijiLeavesOneOfItsThreeColumnsSafeByItsClip) {
    struct Case {
        int32_t drawn;
        int column;
        DangerType left, own, right;
    };
    const DangerType D = DangerType::Danger;
    const DangerType S = DangerType::EnemyLv34Snow;
    const DangerType N = DangerType::Null;
    // At the track's edge the missing side is skipped: drawn 4 or 6 in
    // column 0 (and 2 or 5 in column 4) leaves no cell safe.
    const Case cases[] = {{1, 2, D, S, D}, {3, 2, D, S, D}, {2, 2, D, D, S}, {5, 2, D, D, S},
                          {4, 2, S, D, D}, {6, 2, S, D, D}, {4, 0, N, D, D}, {5, 4, D, D, N}};
    for (const Case& c : cases) {
        Restart();
        draws = {c.drawn};
        const IntTrio own(0, 3, c.column);
        Parts parts = Piece(own, AnimType::Enemy_705_Level57_suiji, {"1", "2", "3", "4", "5", "6"});
        PassAt(30, 3);
        ASSERT_FALSE(counts.empty());
        EXPECT_EQ(counts.back(), 6);
        EXPECT_EQ(DefaultOf(parts), std::to_string(c.drawn));
        if (c.column > 0) {
            EXPECT_EQ(DangerAt(IntTrio(0, 3, c.column - 1)), c.left) << c.drawn;
        }
        EXPECT_EQ(DangerAt(own), c.own) << c.drawn;
        if (c.column < 4) {
            EXPECT_EQ(DangerAt(IntTrio(0, 3, c.column + 1)), c.right) << c.drawn;
        }
    }
}

TEST_F(RandomLayoutRoutinesTest, ThePieceIsPosedAtItsClipsFirstFrameAndPlaysItOnceWithinReach) {
    draws = {3};
    Parts parts = Piece(IntTrio(0, 3, 2), AnimType::Enemy_705_Level57_suiji, {"1", "2", "3", "4", "5", "6"});
    PassAt(30, 3);
    // Posed at the first key of clip "3" (a z of 3), shown, not playing.
    EXPECT_NEAR(Pose(parts.clip).z, 3, 1e-5f);
    EXPECT_TRUE(Shown(parts.clip));
    EXPECT_FALSE(parts.clip->isPlaying());
    EXPECT_EQ(RowAt(0)[0].GetRecordCount(), 1);
    PassAt(8, 3);
    EXPECT_FALSE(parts.clip->isPlaying());
    PassAt(7.9f, 3);
    EXPECT_TRUE(parts.clip->IsPlaying("3"));
    EXPECT_EQ(RowAt(0)[0].GetRecordCount(), 2);
    // The layout is drawn once per registration.
    PassAt(2, 3);
    EXPECT_EQ(counts.size(), 1u);
    PassAt(-15, 3);
    EXPECT_TRUE(Shown(parts.clip));
    PassAt(-15.1f, 3);
    EXPECT_FALSE(Shown(parts.clip));
    EXPECT_TRUE(Near(Pose(parts.clip), Vector3()));
}

TEST_F(RandomLayoutRoutinesTest, APieceWithoutItsClipPartWaitsAndWritesNothing) {
    draws = {1};
    Piece(IntTrio(0, 3, 2), AnimType::Enemy_705_Level57_suiji, {"1"});
    auto clip = TileOf(IntTrio(0, 3, 2)).newAnimTrasFromAnimation;
    TileOf(IntTrio(0, 3, 2)).newAnimTrasFromAnimation = {};
    PassAt(5, 3);
    EXPECT_TRUE(counts.empty());
    EXPECT_EQ(DangerAt(IntTrio(0, 3, 1)), DangerType::Null);
    EXPECT_EQ(RowAt(0)[0].GetRecordCount(), 0);
    EXPECT_EQ(RowAt(0).Length(), 1);
    // Once the part is there, the layout is drawn and, within reach, played.
    TileOf(IntTrio(0, 3, 2)).newAnimTrasFromAnimation = clip;
    PassAt(5, 3);
    EXPECT_EQ(DangerAt(IntTrio(0, 3, 2)), DangerType::EnemyLv34Snow);
    EXPECT_TRUE(clip->IsPlaying("1"));
}

TEST_F(RandomLayoutRoutinesTest, TheFirstFrameAfterAResumeInPlaceRestartsClipsBetweenSixAndReach) {
    struct Case {
        float d;
        bool restarts;
    };
    for (Case c : {Case{7, true}, Case{5, false}}) {
        Restart();
        draws = {1};
        Parts parts = Piece(IntTrio(0, 3, 2), AnimType::Enemy_770_Level63_qiuyuan, {"1"});
        PassAt(c.d, 3);
        parts.clip->Stop();
        game::shared::GameManager::restoreAnimInSitu = true;
        PassAt(c.d, 3);
        EXPECT_EQ(parts.clip->IsPlaying("1"), c.restarts) << c.d;
        EXPECT_FALSE(game::shared::GameManager::restoreAnimInSitu);
        PassAt(c.d, 3);
        EXPECT_EQ(parts.clip->IsPlaying("1"), c.restarts) << c.d;
    }
}

TEST_F(RandomLayoutRoutinesTest, TheQiuyuanTakesTheFirstFreePlaceFromItsDrawRoundToItsOwnTile) {
    struct Case {
        int32_t drawn;
        IntTrio own;
        std::string clip;
        IntTrio taken;
    };
    // Place 5 (a row back, a column right) does not exist on a segment's
    // first row: 6 is taken. A draw of 9 in column 0 wraps round to 1.
    const Case cases[] = {{4, {0, 3, 2}, "4", {0, 3, 3}},
                          {5, {0, 0, 2}, "6", {0, 1, 3}},
                          {9, {0, 3, 0}, "1", {0, 3, 0}},
                          {8, {0, 3, 2}, "8", {0, 2, 1}}};
    for (const Case& c : cases) {
        Restart();
        draws = {c.drawn};
        Parts parts = Piece(c.own, AnimType::Enemy_770_Level63_qiuyuan, {"1", "4", "6", "8"});
        PassAt(30, c.own.y);
        ASSERT_FALSE(counts.empty());
        EXPECT_EQ(counts.back(), 9);
        EXPECT_EQ(DefaultOf(parts), c.clip) << c.drawn;
        EXPECT_EQ(DangerAt(c.taken), DangerType::Enemy_770_Level63_qiuyuan) << c.drawn;
        if (!IntTrio::AreEqual(c.taken, c.own)) {
            EXPECT_EQ(DangerAt(c.own), DangerType::EnemyLv34Snow) << c.drawn;
        }
    }
}

TEST_F(RandomLayoutRoutinesTest, AQiuyuanSurroundedByOthersStaysOnItsOwnTile) {
    const IntTrio own(0, 3, 2);
    for (int row = 2; row <= 4; ++row)
        for (int column = 1; column <= 3; ++column)
            TileOf(IntTrio(0, row, column)).dangerType = DangerType::Enemy_770_Level63_qiuyuan;
    draws = {2};
    Parts parts = Piece(own, AnimType::Enemy_770_Level63_qiuyuan, {"1"});
    PassAt(30, 3);
    EXPECT_EQ(DefaultOf(parts), "1");
    EXPECT_EQ(DangerAt(own), DangerType::Enemy_770_Level63_qiuyuan);
}

TEST_F(RandomLayoutRoutinesTest, TheWuShiWritesItsPatternAndNeverDrawsTheLastNumberAgain) {
    struct Case {
        std::deque<int32_t> draws;
        int32_t last;
        int32_t pattern;
        std::string clip;
        std::vector<IntTrio> cells;
        DangerType own;
    };
    const IntTrio own(0, 3, 2);
    // A draw equal to the last pattern is drawn again.
    const Case cases[] = {
        {{1}, 0, 1, "Take 001", {{0, 3, 1}, {0, 3, 2}, {0, 3, 3}}, DangerType::Enemy_1084_Level91},
        {{2, 2, 3}, 2, 3, "Take 001 (2)", {{0, 2, 2}, {0, 2, 1}, {0, 2, 3}}, DangerType::Null},
        {{2}, 0, 2, "Take 001 (1)", {{0, 2, 1}, {0, 4, 3}}, DangerType::Null},
        {{4}, 0, 4, "Take 001 (3)", {{0, 2, 2}, {0, 5, 1}, {0, 5, 3}}, DangerType::EnemyLv34Snow},
        {{5}, 0, 5, "Take 001 (4)", {{0, 2, 3}, {0, 4, 1}}, DangerType::Null},
    };
    for (const Case& c : cases) {
        Restart();
        TileAnimator::nLv91WuShiRandom = c.last;
        draws = c.draws;
        Parts parts = Piece(own, AnimType::Enemy_1084_Level91,
                            {"Take 001", "Take 001 (1)", "Take 001 (2)", "Take 001 (3)", "Take 001 (4)"});
        PassAt(30, 3);
        EXPECT_TRUE(draws.empty()) << c.clip;
        EXPECT_EQ(DefaultOf(parts), c.clip);
        for (const IntTrio& cell : c.cells)
            EXPECT_EQ(DangerAt(cell), DangerType::Enemy_1084_Level91) << c.clip;
        EXPECT_EQ(DangerAt(own), c.own) << c.clip;
        EXPECT_EQ(TileAnimator::nLv91WuShiRandom, c.pattern);
    }
}

TEST_F(RandomLayoutRoutinesTest, AWuShiSearchesOnFromAPatternThatDoesNotFitAndStartsLaterInWorld92) {
    // On a segment's first row, patterns 2 to 5 need the row before: a draw
    // of 3 goes on round to 1.
    const IntTrio own(0, 0, 2);
    draws = {3};
    Parts parts = Piece(own, AnimType::Enemy_1084_Level91, {"Take 001"});
    game::shared::GameManager::SetWorldNum(92);
    PassAt(9.5f, 0);
    EXPECT_EQ(DefaultOf(parts), "Take 001");
    EXPECT_EQ(TileAnimator::nLv91WuShiRandom, 1);
    EXPECT_FALSE(parts.clip->isPlaying());
    PassAt(8.9f, 0);
    EXPECT_TRUE(parts.clip->IsPlaying("Take 001"));
}

TEST_F(RandomLayoutRoutinesTest, AWuShiAtTheEdgeTakesItsDrawnPatternWithTheCellsItHasAndSaysSo) {
    const IntTrio own(0, 3, 0);
    draws = {2};
    Parts parts = Piece(own, AnimType::Enemy_1084_Level91, {"Take 001 (1)"});
    PassAt(30, 3);
    EXPECT_EQ(log.Warnings("TLAN: WARNING: No WuShi pattern fits tile"), 1);
    EXPECT_EQ(DefaultOf(parts), "Take 001 (1)");
    EXPECT_EQ(TileAnimator::nLv91WuShiRandom, 2);
    // Pattern 2: (r - 1, c - 1) is off the track, (r, c) and (r + 1, c + 1)
    // are written; the own cell is then cleared.
    EXPECT_EQ(DangerAt(IntTrio(0, 4, 1)), DangerType::Enemy_1084_Level91);
    EXPECT_EQ(DangerAt(own), DangerType::Null);
    EXPECT_EQ(counts.size(), 1u);
}

TEST_F(RandomLayoutRoutinesTest, TheClockSeededDrawLeavesTheSharedSourceAlone) {
    test::RestoreDefault(TileAnimator::LayoutDrawSource);
    engine::Random::Seed(35);
    float expected = engine::Random::value();
    engine::Random::Seed(35);
    Parts parts = Piece(IntTrio(0, 3, 2), AnimType::Enemy_770_Level63_qiuyuan,
                        {"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    PassAt(30, 3);
    int clip = std::stoi(DefaultOf(parts));
    EXPECT_GE(clip, 1);
    EXPECT_LE(clip, 9);
    EXPECT_FLOAT_EQ(engine::Random::value(), expected);
}

}  // namespace
