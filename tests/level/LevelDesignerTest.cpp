/*
 * Checks the world tables and the speed, segment and colour lookups that LevelDesigner builds on
 * them. The fixture picks a world through GameManager's static fields, and LevelDesigner's static
 * calls then answer for that world. The selection, the tables and the flag for a maxed speed
 * outlive a single call, so the order of calls inside a test matters and the fixture puts the
 * state back afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "level/LevelDesigner.h"
#include "run/GameManager.h"
#include "services/bridge/DeviceQualityChecker.h"

namespace game {
namespace {

class LevelDesignerTest : public ::testing::Test {
protected:
    void SetUp() override { Select(1, -1); }
    void TearDown() override {
        GameManager::SetWorldNum(1);
        GameManager::WorldSmallNum = -1;
        GameManager::StartOffset = 0;
        LevelDesigner::DropTables();
    }
    // Reset comes last so that LevelDesigner starts over with both numbers already set. A small
    // level of -1 stands for the whole world; other values used here count from 1.
    static void Select(int world, int smallLevel) {
        GameManager::SetWorldNum(world);
        GameManager::WorldSmallNum = smallLevel;
        LevelDesigner::Reset();
    }
};

TEST_F(LevelDesignerTest, WorldRecordsFollowTheTableInSinglePrecision) {
    struct Case {
        int world;
        int length;
        float minimum, maximum;
        // The row at which the ramp reaches its maximum. It can lie inside the world (585 of 1170
        // for world 5) or on its last row (1108 of 1108 for world 50). For a static world the
        // minimum equals the maximum, so the row changes nothing.
        int rowOfMax;
        bool isStatic;
        float beat;
    } cases[] = {
        {1, 500, 5.98125f, 5.98125f, 500, true, 6},  {5, 1170, 7.3625f, 8.0f, 585, false, 6},
        {7, 1150, 7.3625f, 7.575f, 1035, false, 6},  {8, 914, 7.55375f, 7.575f, 776, false, 6},
        {23, 1150, 7.3625f, 7.575f, 1035, false, 6}, {27, 1130, 7.15f, 7.15f, 960, true, 6},
        {42, 1180, 7.4475f, 7.575f, 1062, false, 6}, {50, 1108, 7.575f, 8.425f, 1108, false, 7},
        {61, 990, 6.40625f, 6.40625f, 990, true, 6}, {88, 889, 6.3f, 6.5125f, 889, false, 6},
        {95, 995, 6.725f, 6.9375f, 995, false, 6},
    };
    for (const Case& c : cases) {
        // World numbers start at 1 and the table at 0, so world 95 is the last of the 95 records.
        const LevelDesigner::WorldData& record = LevelDesigner::worldData()[static_cast<size_t>(c.world - 1)];
        EXPECT_EQ(record.Name, std::to_string(c.world));
        EXPECT_EQ(record.Length, c.length) << c.world;
        EXPECT_FLOAT_EQ(record.VelocityMin(), c.minimum) << c.world;
        EXPECT_FLOAT_EQ(record.VelocityMax(), c.maximum) << c.world;
        EXPECT_EQ(record.RowOfMaxVelocity, c.rowOfMax) << c.world;
        EXPECT_EQ(record.VelocityIsStatic, c.isStatic) << c.world;
        EXPECT_EQ(record.BeatLength, c.beat) << c.world;
        EXPECT_FALSE(record.IsEndless);
        EXPECT_TRUE(record.DifficultyIsMaxed);
    }
    EXPECT_EQ(LevelDesigner::worldData().size(), 95u);
    EXPECT_EQ(LevelDesigner::MaxDifficultyAsChar(), "MAX");
}

TEST_F(LevelDesignerTest, RampedSpeedMaxesOnlyPastItsRowAndStaysMaxedUntilReset) {
    Select(5, -1);
    // Acceleration() gives the mean of the two speeds, (7.3625 + 8.0) / 2 = 7.68125. The time to
    // the end of the ramp follows from it: 585 / 7.68125 is about 76.159.
    EXPECT_FLOAT_EQ(LevelDesigner::Acceleration(), 7.68125f);
    EXPECT_NEAR(LevelDesigner::TimeOf(585), 76.15948f, 1e-3f);
    LevelDesigner::Reset();
    EXPECT_FLOAT_EQ(LevelDesigner::GetVelocity(0), 7.3625f);
    // The ramp is linear in the row: 7.3625 + 0.6375 * 292 / 585 is about 7.680705.
    EXPECT_NEAR(LevelDesigner::GetVelocity(292), 7.680705f, 1e-5f);
    EXPECT_FLOAT_EQ(LevelDesigner::GetVelocity(585), 8.0f);
    EXPECT_FALSE(LevelDesigner::VelocityIsMaxed());
    // Row 585 already has the full speed but does not set the flag; the first row beyond it does.
    // From then on even row 0 answers 8.0, so a lower row can't be queried for its ramp speed
    // until Reset.
    EXPECT_FLOAT_EQ(LevelDesigner::GetVelocity(586), 8.0f);
    EXPECT_TRUE(LevelDesigner::VelocityIsMaxed());
    EXPECT_FLOAT_EQ(LevelDesigner::GetVelocity(0), 8.0f);
    LevelDesigner::Reset();
    EXPECT_FALSE(LevelDesigner::VelocityIsMaxed());
}

TEST_F(LevelDesignerTest, ConstantSpeedTimesAndRows) {
    // Row 700 lies beyond the 500 rows of world 1, yet a static speed doesn't set the maxed flag.
    EXPECT_FLOAT_EQ(LevelDesigner::GetVelocity(700), 5.98125f);
    EXPECT_FALSE(LevelDesigner::VelocityIsMaxed());
    EXPECT_NEAR(LevelDesigner::TimeOf(500), 83.59457f, 1e-4f);
    // 60 * 5.98125 is 358.875, so RowOf is not just the product cut to a whole row: the expected
    // result lies a little over two rows further on.
    EXPECT_EQ(LevelDesigner::RowOf(60), 361);
}

TEST_F(LevelDesignerTest, EndlessRecordStartsRandomly) {
    // Leaving out the length is what makes a record endless; Length then reads -1, which must not
    // be used as a row count.
    LevelDesigner::WorldData record("x", std::nullopt, 0.5f, 0.6f, 1.0f, 6.0f);
    EXPECT_EQ(record.Length, -1);
    EXPECT_TRUE(record.IsEndless);
    EXPECT_TRUE(record.HasRandomStart);
    EXPECT_FALSE(record.IsNotEndless);
}

TEST_F(LevelDesignerTest, SegmentChoiceIsLevelOfTheWorldIndexAndMarksSpeedAhead) {
    LevelDesigner::InitWorldRhythms();
    Select(12, -1);
    EXPECT_EQ(LevelDesigner::GetSegmentChoice(0, 0), SegmentID(SegmentType::Level, 11));
    EXPECT_FALSE(LevelDesigner::VelocityIsMaxed());
    Select(5, -1);
    // Choosing a segment also has a side effect on the speed state: row 600 is past row 585, where
    // world 5 reaches its maximum, so the flag is set without a call to GetVelocity here.
    EXPECT_EQ(LevelDesigner::GetSegmentChoice(7, 600), SegmentID(SegmentType::Level, 4));
    EXPECT_TRUE(LevelDesigner::VelocityIsMaxed());
}

TEST_F(LevelDesignerTest, SingleKindPeriodDrawsNothingAndSeveralKindsDraw) {
    LevelDesigner::Period single(100, {SegmentType::Level});
    // With one kind there is nothing to draw, so no choices object exists and code that reads the
    // pointer must allow for null.
    EXPECT_EQ(single.choices, nullptr);
    EXPECT_EQ(single.ChooseSegmentType(), SegmentType::Level);
    LevelDesigner::Period several(100, {SegmentType::Level, SegmentType::End});
    ASSERT_NE(several.choices, nullptr);
    SegmentType first = several.ChooseSegmentType();
    EXPECT_NE(several.ChooseSegmentType(), first);  // the last pick is avoided

    std::vector<LevelDesigner::Period> periods;
    periods.emplace_back(10, std::vector<SegmentType>{SegmentType::End});
    periods.emplace_back(20, std::vector<SegmentType>{SegmentType::Start});
    periods.emplace_back(30, std::vector<SegmentType>{SegmentType::Level});
    LevelDesigner::WorldRhythm rhythm(std::move(periods));
    // Starts as true to show that the call writes the flag in both cases, not only when the period
    // changes.
    bool moved = true;
    EXPECT_EQ(rhythm.ChooseSegmentType(5, moved), SegmentType::End);
    EXPECT_FALSE(moved);
    // The periods' numbers act as end positions, not as lengths to add up: 25 is past both 10 and
    // 20 and lands in the third period. Added up, the second would have run to 30 and given Start.
    EXPECT_EQ(rhythm.ChooseSegmentType(25, moved), SegmentType::Level);
    EXPECT_TRUE(moved);
    EXPECT_TRUE(rhythm.inLastPeriod);
    // The rhythm only moves forward, so going back to position 0 stays in the last period.
    EXPECT_EQ(rhythm.ChooseSegmentType(0, moved), SegmentType::Level);
}

TEST_F(LevelDesignerTest, SmallLevelTableCoversEachWorldEndToEnd) {
    const std::pair<int, int> goals[] = {{32, 947},  {61, 990}, {63, 1149}, {64, 1055},
                                         {65, 1034}, {3, 827},  {66, 1094}, {67, 1116}};
    ASSERT_EQ(LevelDesigner::SmallLevel().Length(), 8);
    for (int i = 0; i < 8; ++i) {
        auto [world, goal] = goals[i];
        EXPECT_EQ(LevelDesigner::SmallLevel().GetKeyByIndex(i), world);
        int sum = 0;
        // The parts of a world must add up to its goal, which is also the Length in the world
        // table. Changing one part means adjusting another or both totals.
        for (const SmallLevelData& level : LevelDesigner::SmallLevel()[world]) sum += level.LevelLength;
        EXPECT_EQ(sum, goal) << world;
        EXPECT_EQ(LevelDesigner::worldData()[static_cast<size_t>(world - 1)].Length, goal);
    }
    auto world3 = LevelDesigner::SmallLevel()[3];
    EXPECT_FLOAT_EQ(world3[5].StartMusicTime, 79.73701f);
    EXPECT_EQ(world3[5].LevelLength, 144);
    EXPECT_EQ(LevelDesigner::SmallLevel()[65][0].MaxDiam, 0);
    Select(3, 6);
    // Small level 6 is entry 5 of the list. It starts after the parts before it, and 683 + 144 =
    // 827 is the goal of world 3.
    EXPECT_EQ(LevelDesigner::SmallLevelStartRow(), 683);
}

TEST_F(LevelDesignerTest, ResetSmallLevelRebuildsOnlyTheListedWorlds) {
    Select(67, 1);
    LevelDesigner::CurrentWorldData().ResetSmallLevel();
    const LevelDesigner::WorldData& small = LevelDesigner::CurrentWorldData();
    EXPECT_EQ(small.Length, 185);
    EXPECT_FLOAT_EQ(small.VelocityMin(), 7.3625f);
    EXPECT_FLOAT_EQ(small.VelocityMax(), 7.575f);
    // The shortened record gets its own ramp: 90 percent of 185 rows is 166.5, and the fraction is
    // dropped.
    EXPECT_EQ(small.RowOfMaxVelocity, 166);

    Select(61, -1);
    LevelDesigner::CurrentWorldData().ResetSmallLevel();
    EXPECT_EQ(LevelDesigner::CurrentWorldData().Length, 990);
    EXPECT_FLOAT_EQ(LevelDesigner::CurrentWorldData().VelocityMax(), 6.40625f);
    // With no small level selected the length and speed stay as they are, but the beat still
    // changes from the table's 6 to 7.
    EXPECT_EQ(LevelDesigner::CurrentWorldData().BeatLength, 7.0f);
    Select(66, 2);
    LevelDesigner::CurrentWorldData().ResetSmallLevel();
    EXPECT_EQ(LevelDesigner::CurrentWorldData().Length, 185);
    EXPECT_EQ(LevelDesigner::CurrentWorldData().BeatLength, 5.0f);

    // World 12 is not among the eight worlds of the small level table, so selecting part 3 doesn't
    // shorten it.
    Select(12, 3);
    LevelDesigner::CurrentWorldData().ResetSmallLevel();
    EXPECT_EQ(LevelDesigner::CurrentWorldData().Length, 1100);
    EXPECT_EQ(LevelDesigner::CurrentWorldData().RowOfMaxVelocity, 1100);
}

TEST_F(LevelDesignerTest, ColourTablesFallBackToTheirDefault) {
    auto lookup = [](LevelDesigner::ColorTable& table, int key) {
        // Entry -1 holds the default colour. The key is tested first so that a missing one reads
        // that entry.
        return table.ContainsKey(key) ? table[key] : table[-1];
    };
    auto rgba = [](int r, int g, int b, int a) {
        // Dividing by a float matters: with whole numbers each channel below 255 would become 0.
        return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
    };
    EXPECT_EQ(lookup(LevelDesigner::crownBackData(), 2), rgba(208, 209, 211, 56));
    EXPECT_EQ(lookup(LevelDesigner::crownBackData(), 63), rgba(255, 255, 255, 120));
    EXPECT_EQ(lookup(LevelDesigner::crownFrontData(), 40), rgba(250, 177, 0, 255));
    EXPECT_EQ(LevelDesigner::ExtendTileColorFor(51), rgba(130, 68, 98, 255));
    EXPECT_EQ(LevelDesigner::ExtendTileColorFor(35), rgba(12, 246, 0, 255));
    EXPECT_EQ(LevelDesigner::ExtendTileColorFor(7), rgba(0, 162, 255, 255));
}

}  // namespace
}  // namespace game
