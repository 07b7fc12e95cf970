/*
 * Tests the random draws for tiles and crowns. RandomTile keeps its bags, tables and positions in
 * static state, so its tests first call FreshTables and then check properties that hold for any
 * seed, or exact rotations. CrownRandom reaches the world number and the icons through replaceable
 * functions in `answers`, and the level table decides whether a world uses the pool. A pool is
 * seeded, initialised and filled by RandomPool before its entries are handed out one by one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ConfigTableFixture.h"
#include "config/CrownRandom.h"
#include "config/RandomTile.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Random.h"
#include "tests/support/Hooks.h"

using namespace game;
using Crown = CrownRandom::CrownType;

namespace {

// The process-wide tables back at their start values, with a fixed source.
void FreshTables(int seed) {
    // Draws use up and rotate these static lists, so without this a test would depend on those run
    // before it. The diamond row set here is the last of the three in the rotation and the jump
    // index is -1, so the first reset of each moves on to its first row.
    RandomTile::RandomList = {1, 2, 3, 4, 5};
    RandomTile::RandomColorList = {1, 2, 3};
    RandomTile::RandomBallList = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    RandomTile::mRandomDiamondsPos = {3, 1, 2, 3, 1};
    RandomTile::mIndex = 0;
    RandomTile::mInitRandomJumpIndex = -1;
    RandomTile::mRandomJumpIndex = 0;
    RandomTile::SeedSource(seed);
}

}  // namespace

TEST(RandomDrawsTest, BagsGiveEachValueOncePerFillAndVariantFiveComesFifth) {
    for (int seed = 0; seed < 20; ++seed) {
        FreshTables(seed);
        std::vector<int32_t> variants;
        // Five draws empty the bag. Value 5 has to come last, while the other four may come in any
        // order, hence the sort before the comparison.
        for (int i = 0; i < 5; ++i) variants.push_back(RandomTile::StartRandom());
        EXPECT_EQ(variants.back(), 5) << seed;
        std::sort(variants.begin(), variants.end());
        EXPECT_EQ(variants, (std::vector<int32_t>{1, 2, 3, 4, 5}));
        EXPECT_EQ(RandomTile::StartRandom() == 5, false) << "the sixth draw refills the bag";

        // Sets drop repeats, so nine different balls from nine draws mean that no value came twice
        // in one fill.
        std::set<int32_t> colours, balls;
        for (int i = 0; i < 3; ++i) colours.insert(RandomTile::StartColorRandom());
        for (int i = 0; i < 9; ++i) balls.insert(RandomTile::StartBallRandom());
        EXPECT_EQ(colours, (std::set<int32_t>{1, 2, 3}));
        EXPECT_EQ(balls.size(), 9u);
    }
}

TEST(RandomDrawsTest, DiamondAndJumpTablesRotatePerRun) {
    FreshTables(1);
    const std::array<std::array<int32_t, 5>, 3> diamonds = {
        {{1, 2, 3, 1, 2}, {2, 3, 1, 2, 3}, {3, 1, 2, 3, 1}}};
    // The loop has five entries and six are expected, so the last shows the wrap back to the
    // start. The second run begins one entry further on, at 2.
    const std::array<std::vector<int32_t>, 2> jumps = {{{0, 2, 4, 1, 3, 0}, {2, 4, 1, 3, 0, 2}}};
    for (size_t run = 0; run < 3; ++run) {
        RandomTile::ResetCrownRandom();
        RandomTile::ResetJumpTileRandom();
        for (int32_t expected : diamonds[run]) {
            EXPECT_EQ(RandomTile::mRandomDiamondsPos[static_cast<size_t>(RandomTile::mIndex)], expected);
            RandomTile::NextDiamonds();
        }
        // Five steps bring the position back to 0, so it never points past the five entries.
        EXPECT_EQ(RandomTile::mIndex, 0);
        if (run >= jumps.size()) continue;
        for (int32_t expected : jumps[run]) {
            EXPECT_EQ(RandomTile::mRandomJumpLoop[static_cast<size_t>(RandomTile::mRandomJumpIndex)],
                      expected);
            RandomTile::NextRandomJumpTile();
        }
    }
}

TEST(RandomDrawsTest, DrawsLeaveTheRunsSeededSourceAlone) {
    engine::Random::Seed(42);
    // A separate generator with the same seed gives the first value the shared source should still
    // have to offer. If a tile draw took from the shared source, that source would already be
    // further on.
    const float expected = engine::Rng(42).value();
    FreshTables(3);
    RandomTile::StartRandom();
    RandomTile::StartBallRandom();
    EXPECT_EQ(engine::Random::value(), expected);
}

class CrownRandomTest : public test::ConfigTableFixture {
protected:
    test::HookReset hookReset;
    void SetUp() override {
        test::ConfigTableFixture::SetUp();
        // Worlds 1 (fixed crowns) and 2 (random crowns); world 3 has no row.
        std::vector<Levels_levelTable> rows(2);
        rows[0].id = 1;
        rows[0].crowns_type = 1;
        rows[1].id = 2;
        rows[1].crowns_type = 2;
        PutRows(rows);
    }
    void TearDown() override { test::ConfigTableFixture::TearDown(); }
};

TEST_F(CrownRandomTest, OnlyWorldsThatAskForRandomCrownsUseThePool) {
    // The registry reads the level table once per process: this test is the
    // only one that asks it.
    for (int32_t world : {1, 3}) {
        // World 3 has no row and must behave like world 1: Initialize leaves the pool waiting, and
        // creating a crown gives NOTHING.
        CrownRandom::answers.CurrentWorldNum = [world] { return world; };
        EXPECT_FALSE(CrownRandom::getCrownRandomEanble()) << world;
        CrownRandom pool;
        pool.Initialize();
        EXPECT_TRUE(pool.CrownRandomNeedInit);
        pool.RandomPool();
        int32_t index = -1;
        EXPECT_EQ(pool.GetCrownTypeOnCreate(index), Crown::NOTHING);
    }

    CrownRandom::answers.CurrentWorldNum = [] { return 2; };
    EXPECT_TRUE(CrownRandom::getCrownRandomEanble());
    // The static switch overrides the table even for a world that asks for random crowns. It is
    // put back because the pools below need it on.
    CrownRandom::CrownRandomEnable = false;
    EXPECT_FALSE(CrownRandom::getCrownRandomEanble());
    CrownRandom::CrownRandomEnable = true;

    engine::test::TreeBuilder tree;
    std::vector<engine::Ref<engine::GameObject>> icons = {tree.Add("Hud/Move0"), tree.Add("Hud/Move1"),
                                                          tree.Add("Hud/Move2")};
    CrownRandom::answers.GetMoveIcon = [&](int32_t key) { return icons[static_cast<size_t>(key)]; };

    for (int seed = 0; seed < 30; ++seed) {
        CrownRandom pool;
        pool.SeedRandom(seed);
        pool.Initialize();
        EXPECT_FALSE(pool.CrownRandomNeedInit);
        pool.RandomPool();
        const auto& slots = pool.Pool();
        EXPECT_EQ(std::count(slots.begin(), slots.end(), Crown::CROWN), 3);
        EXPECT_EQ(std::count(slots.begin(), slots.end(), Crown::BOX), 2);
        // Whatever the seed, at least one of the three crowns lies in the last two of the ten
        // slots.
        EXPECT_TRUE(slots[8] == Crown::CROWN || slots[9] == Crown::CROWN) << seed;

        // Twelve crown slots: ten get their entries and indices, two get nothing.
        for (int32_t i = 0; i < 12; ++i) {
            // The index starts at -1 to show that the call sets it. Past the pool it stays at 10:
            // the eleventh and twelfth calls both report 10 and NOTHING.
            int32_t index = -1;
            const Crown crown = pool.GetCrownTypeOnCreate(index);
            EXPECT_EQ(index, std::min(i, 10));
            EXPECT_EQ(crown, i < 10 ? slots[static_cast<size_t>(i)] : Crown::NOTHING);
        }
        // Looking up by index still works after all entries were handed out; 10 is the first index
        // beyond the pool.
        EXPECT_EQ(pool.GetCrownType(9), slots[9]);
        EXPECT_EQ(pool.GetCrownType(10), Crown::NOTHING);
    }
    for (const auto& icon : icons) {
        EXPECT_FALSE(icon->activeSelf());
        EXPECT_EQ(icon->transform()->localScale(), engine::Vector3(10.0f, 10.0f, 1.0f));
        EXPECT_EQ(icon->transform()->localPosition(), engine::Vector3(0.0f, 0.0f, 1.0f));
    }

    CrownRandom pool;
    pool.SeedRandom(7);
    int shields = 0;
    for (int i = 0; i < 1000; ++i) shields += pool.GetRewardType() == CrownRandom::RewardType::SHIELD;
    // With a fixed seed the count is the same on each run. The limits lie evenly around 200, so
    // roughly one draw in five should be a shield.
    EXPECT_GT(shields, 120);
    EXPECT_LT(shields, 280);
}
