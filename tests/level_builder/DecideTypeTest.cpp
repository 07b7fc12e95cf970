#include <gtest/gtest.h>

#include <vector>

#include "tests/level_builder/BuilderFixture.h"

using builder_test::BuilderFixture;
using engine::Ref;
using game::CrownRandom;
using game::Direction;
using game::LevelConstructor;
using game::Tile;
using Crown = CrownRandom::CrownType;
using Danger = Tile::DangerType;
using Pickup = Tile::PickupType;

class DecideTypeTest : public BuilderFixture {
protected:
    // Decides one cell of segment 2 (offset 20 rows), row 1, column 3.
    static Ref<Tile> Decide(int value) { return LevelConstructor::DecideType(value, 20, 2, 1, 3, false); }
    int Errors() const { return log.Count(engine::LogSeverity::Error); }
};

TEST_F(DecideTypeTest, EmptyCellsAndPlainTiles) {
    EXPECT_FALSE(Decide(0));
    EXPECT_EQ(log.entries().size(), 0u);

    const Ref<Tile> ground = Decide(1);
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->TypeVal, 1);
    EXPECT_EQ(ground->type, Tile::Type::Ground);
    EXPECT_EQ(ground->Index, game::MathUtils::IntTrio(2, 1, 3));
    EXPECT_EQ(ground->GetPosition().y, 21.5f);
    EXPECT_EQ(Errors(), 0);
}

// Members, gaps and control values alike: no row gives no tile and one line.
TEST_F(DecideTypeTest, ValuesWithoutARowAreLogged) {
    for (int value : {48, 207, 334, 538, 707, 749, 761, 767, 901, 182, 589, 1090, -1, 1114}) {
        log.Clear();
        EXPECT_FALSE(Decide(value)) << value;
        ASSERT_EQ(log.entries().size(), 1u) << value;
        EXPECT_EQ(log.entries()[0].severity, engine::LogSeverity::Error);
        EXPECT_EQ(log.entries()[0].text, UnknownLine(value));
    }
}

// 1020 is the first decoder's last value and 1021 the second's first; 1090
// has no row between 1089 and 1091. The second decoder answers nothing of
// its own for what it has no row for.
TEST_F(DecideTypeTest, TheTwoDecodersMeetAt1021) {
    const struct {
        int value;
        Danger danger;
        Direction direction;
    } cases[] = {
        {1020, Danger::Enemy_1019_Level85, Direction::Null},
        {1021, Danger::Enemy_1020_Level87, Direction::Null},
        {1089, Danger::Enemy_851_Level71_zhuzi, Direction::Left},
        {1091, Danger::Enemy_1090_Level91, Direction::Null},
        {1113, Danger::DT_Mechanism_1112_Level93_TEST, Direction::Null},
    };
    for (const auto& c : cases) {
        const Ref<Tile> tile = Decide(c.value);
        ASSERT_TRUE(tile) << c.value;
        EXPECT_EQ(tile->type, Tile::Type::Enemy) << c.value;
        EXPECT_EQ(tile->dangerType, c.danger) << c.value;
        EXPECT_EQ(tile->direction, c.direction) << c.value;
        EXPECT_EQ(tile->TypeVal, c.value);
    }
    for (int value : {0, 1, 1020, 1090, 1114})
        EXPECT_FALSE(LevelConstructor::DecideForALotCase(value, 0, 0, 0, 0, false)) << value;
    EXPECT_TRUE(LevelConstructor::DecideForALotCase(1112, 0, 0, 0, 0, false));
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "DTY_UFK"), 0);
}

TEST_F(DecideTypeTest, PostStepsOnTheMadeTile) {
    const Ref<Tile> hidden = Decide(433);
    ASSERT_TRUE(hidden);
    EXPECT_TRUE(hidden->IsHidden);
    EXPECT_FALSE(hidden->gameObject()->activeSelf());

    const Ref<Tile> upper = Decide(586);
    ASSERT_TRUE(upper);
    EXPECT_TRUE(upper->IsSecondFloor);
    const Ref<Tile> notUpper = Decide(621);
    ASSERT_TRUE(notUpper);
    EXPECT_FALSE(notUpper->IsSecondFloor);
    EXPECT_TRUE(game::shared::GameManager::mOutTileDanger.empty());

    // Each outside wall adds its own place, once.
    const Ref<Tile> left = LevelConstructor::DecideType(459, 20, 2, 4, 0, false);
    const Ref<Tile> right = LevelConstructor::DecideType(460, 20, 2, 4, 4, false);
    ASSERT_TRUE(left && right);
    const auto& walls = game::shared::GameManager::mOutTileDanger;
    ASSERT_EQ(walls.size(), 2u);
    EXPECT_EQ(walls[0], left->GetPosition());
    EXPECT_EQ(walls[0].x, 0.5f);
    EXPECT_EQ(walls[1], right->GetPosition());
    EXPECT_EQ(walls[1].x, 4.5f);
}

TEST_F(DecideTypeTest, CrownSlotsHaveTheirStarWhileCrownsAreFixed) {
    PoolRoots(9);
    const struct {
        int value;
        Pickup pickup;
    } cases[] = {{261, Pickup::Star},       {262, Pickup::Star}, {263, Pickup::StarSlider},
                 {264, Pickup::StarSlider}, {265, Pickup::Star}, {266, Pickup::Star},
                 {438, Pickup::Star},       {439, Pickup::Star}, {615, Pickup::Star}};
    world = kFixedCrownWorld;
    for (const auto& c : cases) {
        const Ref<Tile> tile = Decide(c.value);
        ASSERT_TRUE(tile) << c.value;
        EXPECT_EQ(tile->pickupType, c.pickup) << c.value;
        EXPECT_EQ(tile->CrownIndex, 0) << c.value;
        EXPECT_EQ(tile->TypeVal, c.value);
    }
}

// Successive crown-slot cells take successive slots of the run's pool,
// whatever each holds; past the last slot every cell gets its no-star row.
TEST_F(DecideTypeTest, RandomCrownsTakeThePoolSlotBySlot) {
    world = kRandomCrownWorld;
    const std::vector<Crown> slots = ShuffleCrowns(3);
    const int values[] = {261, 262, 263, 264, 265, 266, 438, 439, 615};
    const int cells = CrownRandom::m_PoolSize + 3;
    PoolRoots(cells);
    for (int i = 0; i < cells; ++i) {
        const int value = values[i % std::size(values)];
        const Ref<Tile> tile = LevelConstructor::DecideType(value, 0, 0, i / 5, i % 5, false);
        ASSERT_TRUE(tile) << i;
        const bool star = i < CrownRandom::m_PoolSize && slots[static_cast<size_t>(i)] != Crown::NOTHING;
        const bool slider = value == 263 || value == 264;
        EXPECT_EQ(tile->pickupType, star ? (slider ? Pickup::StarSlider : Pickup::Star) : Pickup::Null) << i;
        EXPECT_EQ(tile->CrownIndex, star ? i : 0) << i;
        if (slider) {
            EXPECT_EQ(tile->animType == Tile::AnimType::Slider, !star) << i;
        }
        EXPECT_EQ(tile->IsHidden, value == 438 || value == 439) << i;
        EXPECT_EQ(tile->IsSecondFloor, value == 615) << i;
    }
}

// Five random-variant cells between two refills of the bag take the five
// variants once each, in the bag's order; the value stays.
TEST_F(DecideTypeTest, RandomVariantsDrawFromTheBag) {
    const struct {
        int value;
        Danger first;
    } cases[] = {{795, Danger::Enemy_794_Level67_dikuai_1}, {998, Danger::Enemy_997_Level83_1}};
    PoolRoots(5);
    for (const auto& c : cases) {
        game::RandomTile::SeedSource(11);
        game::RandomTile::ResetCrownRandom();
        std::vector<int> draws;
        for (int i = 0; i < 5; ++i) draws.push_back(game::RandomTile::StartRandom());
        game::RandomTile::SeedSource(11);
        game::RandomTile::ResetCrownRandom();
        for (int i = 0; i < 5; ++i) {
            const Ref<Tile> tile = LevelConstructor::DecideType(c.value, 0, 0, 0, i, false);
            ASSERT_TRUE(tile);
            EXPECT_EQ(tile->TypeVal, c.value);
            EXPECT_EQ(static_cast<int>(tile->dangerType), static_cast<int>(c.first) + draws[i] - 1)
                << c.value;
            tile->ResetTile();
        }
        std::sort(draws.begin(), draws.end());
        EXPECT_EQ(draws, (std::vector<int>{1, 2, 3, 4, 5}));
    }
}

// A failure while a tile is made empties that cell only: the line is the
// unknown-value one, and the next cells are decided.
TEST_F(DecideTypeTest, AFailureWhileMakingLeavesTheCellEmpty) {
    // No Root pool: the pool raises its error.
    PoolRoots(0);
    EXPECT_FALSE(Decide(81));
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, UnknownLine(81)), 1);

    // Roots without their tile, in both decoders.
    PoolRoots(2, false);
    log.Clear();
    EXPECT_FALSE(Decide(1));
    EXPECT_FALSE(Decide(1112));
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, UnknownLine(1)), 1);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, UnknownLine(1112)), 1);

    PoolRoots(2);
    EXPECT_TRUE(Decide(1));
    EXPECT_TRUE(Decide(1112));
}
