// The world writer: the worlds it writes pass the layout check, keep the
// lane clear of every obstacle's reach as the game configures it, start
// small levels and checkpoints on plain ground, and come out the same for
// the same seed.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "Featured.h"
#include "KindCount.h"
#include "LayoutSource.h"
#include "Palette.h"
#include "WorldPlan.h"
#include "WorldTemplates.h"
#include "WorldText.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Files.h"
#include "level/LevelDesigner.h"
#include "level_builder/TileValTable.h"
#include "numeric/EnumUtils.h"
#include "numeric/Randomizer.h"
#include "state/GameManagerShared.h"
#include "tiles/Tile.h"

namespace {

using namespace tools::world;

class WorldWriterTest : public ::testing::Test {
protected:
    void TearDown() override {
        game::LevelDesigner::DropTables();
        game::shared::GameManager::SetWorldNum(1);
        game::Randomizer::SeedRandom(35);
    }

    static Plan PlanOf(int world, uint32_t seed,
                       const DescribedQuery& described = tools::templates::IsPlaceable) {
        const WorldDesign design = DesignOf(world);
        return MakePlan(design, seed, PaletteOf(design, described));
    }
};

// The cells a configured obstacle makes deadly beside its own in its row,
// by the danger spread the game gives it: columns to the left and right.
std::pair<int, int> SpreadOf(int world, int slot, const Kind* kind) {
    const game::TileValRow& row = game::TileValTable::Find(static_cast<int>(kind->value)).row;
    game::shared::GameManager::SetWorldNum(world);
    auto& themes = game::LevelDesigner::worldThemes()[static_cast<size_t>(world - 1)];
    themes.themeIndexCurrent = themes.themeIndexGenerating = slot;
    engine::test::TreeBuilder tree;
    auto tile = tree.Add<game::Tile>("Tile");
    tile->SetAttributes(tile->gameObject(), 0, 0, 0, 0, 0.5f, 0.5f, 0, static_cast<int>(kind->value), false,
                        row.kind, row.ground, row.pickup, row.danger, row.anim, row.direction, row.edge,
                        row.animValue);
    themes.Reset();
    if (!tile->IsDangerSpreader || tile->dangerSpreadLength < 1) return {0, 0};
    const int length = tile->dangerSpreadLength;
    if (tile->dangerSpreadType == game::Tile::DangerSpreadType::OneSide)
        return tile->direction == game::Direction::Left ? std::pair{length, 0} : std::pair{0, length};
    return {length, length};
}

// Worlds of each kind: small trees and slashers (3, written by hand, so
// only planned here), square ground and towers (5), the small levels (63),
// the tie-in's long world (57), a fast late one (50), one whose lane bends
// around its set pieces (65).
constexpr int kWorlds[] = {3, 5, 50, 57, 63, 65};

TEST_F(WorldWriterTest, WrittenWorldsPassTheLayoutCheckAndKeepTheLaneClear) {
    for (int world : kWorlds) {
        SCOPED_TRACE("world " + std::to_string(world));
        const Plan plan = PlanOf(world, 1);
        const WorldDesign& design = plan.design;
        std::vector<std::string> problems;
        const auto layout = tools::layout::ReadLayout(LayoutText(plan, 1), "written", problems);
        ASSERT_TRUE(layout) << problems.front();
        problems = tools::layout::CheckLayout(*layout, design.length, "written");
        EXPECT_TRUE(problems.empty()) << problems.front();
        // The board builds a segment in the theme of its first row: each
        // theme starts a segment.
        std::set<int> segmentStarts;
        for (const auto& row : tools::layout::InPlayOrder(layout->level))
            if (row.row == &row.segment->rows.back()) segmentStarts.insert(row.number);
        for (int start : design.themeStarts)
            EXPECT_TRUE(segmentStarts.contains(start)) << "theme on row " << start;
        EXPECT_EQ(plan.crowns, kCrowns);
        EXPECT_GT(plan.gems, design.length / 20);

        int obstacles = 0;
        for (int r = 0; r < design.length; ++r)
            for (int c = 0; c < kColumns; ++c) {
                const char cell = plan.rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
                const bool jumpGap =
                    cell == '.' && plan.rows[static_cast<size_t>(r)] == std::array{'.', '.', '.', '.', '.'};
                if (IsReserved(plan, r, c) && !jumpGap) {
                    EXPECT_NE(cell, '.') << "row " << r << " column " << c;
                }
                const Kind* kind = KindAt(plan, cell);
                if (!kind) continue;
                ++obstacles;
                const auto [left, right] = SpreadOf(world, SlotOf(design, r), kind);
                EXPECT_GE(kind->left, left) << cell;
                EXPECT_GE(kind->right, right) << cell;
                for (int dc = -left; dc <= right; ++dc)
                    for (int dr = -1; dr <= 1; ++dr) {
                        const int rr = r + dr, cc = c + dc;
                        if (rr >= 0 && rr < design.length && cc >= 0 && cc < kColumns) {
                            EXPECT_FALSE(IsReserved(plan, rr, cc))
                                << cell << " on row " << r << " column " << c;
                        }
                    }
            }
        EXPECT_GT(obstacles, design.length / 25);
        for (int start : design.smallLevelStarts) {
            EXPECT_EQ(plan.lane[static_cast<size_t>(start)], kStartColumn) << "small level on row " << start;
            for (int r = start; r < start + 6; ++r)
                for (char cell : plan.rows[static_cast<size_t>(r)])
                    EXPECT_TRUE(cell == '#' || cell == 'g') << r;
        }
    }
    EXPECT_EQ(DesignOf(63).smallLevelStarts.size(), 6u);
}

TEST_F(WorldWriterTest, TheSameSeedWritesTheSameWorld) {
    const std::string first = LayoutText(PlanOf(57, 4), 4);
    EXPECT_EQ(LayoutText(PlanOf(57, 4), 4), first);
    EXPECT_NE(LayoutText(PlanOf(57, 5), 5), first);
    EXPECT_EQ(SteeringText(PlanOf(57, 4), 4), SteeringText(PlanOf(57, 4), 4));
}

TEST_F(WorldWriterTest, OnlyKindsWithDescribedTemplatesArePlaced) {
    // Without a crusher's template no crusher is placed; with no template
    // at all the world is ground, holes, jumps and pickups.
    const auto noCrusher = [](game::PrefabName name) {
        return name != game::PrefabName::Crusher && tools::templates::IsDescribed(name);
    };
    const Plan plan = PlanOf(5, 1, noCrusher);
    for (const auto& row : plan.rows)
        for (char cell : row) EXPECT_NE(cell, 'c');
    // With no template at all only the tiles that show no addition (ground
    // and trigger tiles) are placed.
    const Plan bare = PlanOf(5, 1, [](game::PrefabName) { return false; });
    for (const auto& [key, kind] : bare.keys) EXPECT_TRUE(TemplatesOf(5, 0, 0, kind->value).empty()) << key;
    // Theme 12 (world 8's second) turns risers into its own small trees:
    // the riser is placed there only while both of them are described.
    const auto kinds = [](int world, int slot, const DescribedQuery& described) {
        std::set<char> keys;
        for (const Kind* kind : KindsFor(world, slot, {slot}, described)) keys.insert(kind->key);
        return keys;
    };
    const auto withoutSecondTree = [](game::PrefabName name) {
        return name != game::PrefabName::Lv8TreeSmall2 && tools::templates::IsDescribed(name);
    };
    EXPECT_TRUE(kinds(3, 0, tools::templates::IsDescribed).contains('i'));
    EXPECT_TRUE(kinds(8, 1, tools::templates::IsDescribed).contains('i'));
    EXPECT_FALSE(kinds(8, 1, withoutSecondTree).contains('i'));
    // Theme 52's columns (world 34's first) are read from the level
    // repository's bundles, which the package makes of their templates: the
    // writer places them.
    EXPECT_TRUE(kinds(34, 0, tools::templates::IsDescribed).contains('i'));
    EXPECT_TRUE(kinds(34, 0, tools::templates::IsPlaceable).contains('i'));
}

// With every template described, a world owning set pieces gives each of
// them its stretch, places no other world's, and still reads back within
// the characters a source has.
TEST_F(WorldWriterTest, AWorldPlacesItsOwnSetPiecesAndNoOtherWorlds) {
    const auto everything = [](game::PrefabName) { return true; };
    for (int world : {10, 40}) {
        SCOPED_TRACE("world " + std::to_string(world));
        const Plan plan = PlanOf(world, 1, everything);
        std::set<game::TileVal> own, placed;
        for (const Kind& kind : AllKinds())
            if (kind.world == world) own.insert(kind.value);
        std::map<game::TileVal, int> firstRow;
        for (int r = 0; r < plan.design.length; ++r)
            for (char cell : plan.rows[static_cast<size_t>(r)])
                if (const Kind* kind = KindAt(plan, cell)) {
                    EXPECT_TRUE(kind->world == 0 || kind->world == world) << kind->note;
                    if (kind->world == world) firstRow.try_emplace(kind->value, r);
                }
        EXPECT_GE(firstRow.size() * 10, own.size() * 9);
        // Each first shows in a stretch of its own along the track, not all
        // at its start.
        int earliest = plan.design.length, latest = 0;
        for (const auto& [value, row] : firstRow) {
            earliest = std::min(earliest, row);
            latest = std::max(latest, row);
        }
        EXPECT_LT(earliest, plan.design.length / 4);
        EXPECT_GT(latest, plan.design.length / 2);
        std::vector<std::string> problems;
        const auto layout = tools::layout::ReadLayout(LayoutText(plan, 1), "written", problems);
        ASSERT_TRUE(layout) << problems.front();
        problems = tools::layout::CheckLayout(*layout, plan.design.length, "written");
        EXPECT_TRUE(problems.empty()) << problems.front();
    }
}

// Each kind that no world owns and one world features shows in that world
// as the writer writes it.
TEST_F(WorldWriterTest, AWorldLaysEveryKindItFeatures) {
    std::map<int, std::set<game::TileVal>> featured;
    for (const Kind& kind : AllKinds())
        if (const int world = FeaturingWorldOf(kind.value)) {
            EXPECT_EQ(kind.world, 0) << kind.note << " is a set piece of its own world";
            featured[world].insert(kind.value);
        }
    EXPECT_FALSE(featured.empty());
    for (const auto& [world, values] : featured) {
        const Plan plan = PlanOf(world, PlanSeedOf(world, 1));
        std::set<game::TileVal> placed;
        for (const auto& row : plan.rows)
            for (char cell : row)
                if (const Kind* kind = KindAt(plan, cell)) placed.insert(kind->value);
        for (game::TileVal value : values)
            EXPECT_TRUE(placed.contains(value))
                << "world " << world << ": " << game::EnumUtils::ToString(value, false);
    }
}

// Every value a written world's source names takes templates a run copies
// from the build's own files, in every theme its row can be built in, and
// none is a value left out on purpose.
TEST_F(WorldWriterTest, ShippedWrittenWorldsNameOnlyKindsWithPlaceableTemplates) {
    tools::layout::Reasons leftOut;
    for (const char* file :
         {"tools/layout_author/KindsLeftOut.csv", "tools/world_templates/KindsLeftOut.csv"}) {
        std::vector<std::string> errors;
        if (const auto text = engine::fs::ReadText(file))
            leftOut.merge(tools::layout::ReadReasons(*text, file, errors));
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
    for (int world = 4; world <= game::LevelDesigner::WorldCount; ++world) {
        const std::string path = "tools/layout_author/worlds/World" + std::to_string(world) + ".layout";
        const auto text = engine::fs::ReadText(path);
        if (!text || !IsWrittenByTheWriter(*text)) continue;
        std::vector<std::string> errors;
        const auto layout = tools::layout::ReadLayout(*text, path, errors);
        ASSERT_TRUE(layout) << errors.front();
        const WorldDesign design = DesignOf(world);
        std::set<std::pair<int, int>> checked;
        for (const auto& played : tools::layout::InPlayOrder(layout->level))
            for (int value : played.row->values) {
                const Kind* kind = KindOfValue(static_cast<game::TileVal>(value));
                EXPECT_FALSE(leftOut.contains(value)) << path << " row " << played.number << ": " << value;
                if (!kind || !checked.insert({SlotOf(design, played.number), value}).second) continue;
                for (int ballSlot : BallSlotsOf(design, played.number))
                    for (game::PrefabName name :
                         TemplatesOf(world, SlotOf(design, played.number), ballSlot, kind->value))
                        EXPECT_TRUE(tools::templates::IsPlaceable(name))
                            << path << " row " << played.number << ": "
                            << game::EnumUtils::ToString(kind->value, false);
            }
    }
}

TEST_F(WorldWriterTest, SteeringFollowsTheLaneInRisingTimes) {
    const Plan plan = PlanOf(63, 1);
    const std::string text = SteeringText(plan, 1);
    double last = -1;
    size_t moves = 0;
    for (const auto& line : engine::text::Split(text, '\n')) {
        if (line.empty() || line.front() == '#') continue;
        const auto fields = engine::text::Split(line, ' ');
        ASSERT_EQ(fields.size(), 2u) << line;
        const double seconds = std::stod(std::string(fields[0]));
        EXPECT_GT(seconds, last);
        last = seconds;
        if (moves > 0) {
            EXPECT_EQ(std::stoi(std::string(fields[1])), plan.moves[moves - 1].column);
        }
        ++moves;
    }
    EXPECT_EQ(moves, plan.moves.size() + 1);
    // The last change comes before the ball reaches the goal.
    EXPECT_LT(last, game::LevelDesigner::worldData()[62].TimeOf(plan.design.length) * 1.25);
}

TEST_F(WorldWriterTest, HandWrittenSourcesAndCommonPoolsAreLeftAlone) {
    const auto hand = engine::fs::ReadText("tools/layout_author/worlds/World1.layout");
    ASSERT_TRUE(hand);
    EXPECT_FALSE(IsWrittenByTheWriter(*hand));
    const Plan plan = PlanOf(5, 1);
    EXPECT_TRUE(IsWrittenByTheWriter(LayoutText(plan, 1)));

    const std::vector<Pool> pools = {
        {game::PrefabID(game::PrefabType::Enemy, game::PrefabName::Riser), 7},
        {game::PrefabID(game::PrefabType::Ground, game::PrefabName::TileOD), 200}};
    const std::string riser = std::to_string(static_cast<int>(game::PrefabName::Riser));
    const std::string od = std::to_string(static_cast<int>(game::PrefabName::TileOD));
    EXPECT_EQ(PoolListText(pools, "1,0,20\r\n" + riser + ",4,5\n"), od + ",0,200\n");
    // A square-ground world lists its ground.
    bool ground = false;
    for (const Pool& pool : PoolsOf(plan)) ground = ground || pool.id.prefabName == game::PrefabName::TileOD;
    EXPECT_TRUE(ground);
}

// A laser lays its strip down its column over its row and the 14 before
// it as it fires: the lane stays out of that column there.
TEST_F(WorldWriterTest, TheLaneStaysOutOfALasersColumnWhereItFires) {
    int lasers = 0;
    const auto everything = [](game::PrefabName) { return true; };
    for (const auto& [world, described] : {std::pair<int, DescribedQuery>{5, tools::templates::IsPlaceable},
                                           {50, tools::templates::IsPlaceable},
                                           {57, everything},
                                           {63, everything}}) {
        const Plan plan = PlanOf(world, 1, described);
        for (int r = 0; r < plan.design.length; ++r)
            for (int c = 0; c < kColumns; ++c) {
                const Kind* kind = KindAt(plan, plan.rows[static_cast<size_t>(r)][static_cast<size_t>(c)]);
                const std::string name = kind ? game::EnumUtils::ToString(kind->value, false) : "";
                if (name.find("Laser") == std::string::npos || name.back() == 'H') continue;
                if (name.find("Trigger") != std::string::npos) continue;
                ++lasers;
                for (int strip = std::max(0, r - 14); strip <= r; ++strip)
                    EXPECT_FALSE(IsReserved(plan, strip, c))
                        << name << " in world " << world << ", row " << strip;
            }
    }
    EXPECT_GT(lasers, 0);
}

// World 60's end grounds take their tile over to the column their number
// gives as the ball comes, leaving their own cell without ground: the lane
// keeps clear of every column from the one to the other.
TEST_F(WorldWriterTest, TheLaneStaysOffTheColumnsAnEndGroundCrosses) {
    const Plan plan = PlanOf(60, 1);
    const int firstEnd = static_cast<int>(game::TileVal::Move_738_Level60_End1);
    std::set<int> targets;
    for (int r = 0; r < plan.design.length; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const Kind* kind = KindAt(plan, plan.rows[static_cast<size_t>(r)][static_cast<size_t>(c)]);
            if (!kind || kind->toColumn < 0) continue;
            EXPECT_EQ(kind->toColumn, static_cast<int>(kind->value) - firstEnd);
            targets.insert(kind->toColumn);
            for (int cc = std::min(c, kind->toColumn); cc <= std::max(c, kind->toColumn); ++cc)
                for (int rr = std::max(0, r - 1); rr <= std::min(plan.design.length - 1, r + 1); ++rr)
                    EXPECT_FALSE(IsReserved(plan, rr, cc))
                        << kind->note << " on row " << r << " column " << c;
        }
    EXPECT_EQ(targets.size(), 5u);
}

// A world whose lane keeps near the middle (world 65 heads for it before
// each of its small levels) leaves its wide set pieces no room by chance:
// the lane bends around them, still a column at a time, and the world as
// the writer writes it places nearly all of them.
TEST_F(WorldWriterTest, TheLaneBendsToMakeRoomForTheWorldsOwnSetPieces) {
    for (int world : {65, 71}) {
        SCOPED_TRACE("world " + std::to_string(world));
        const Plan plan = PlanOf(world, PlanSeedOf(world, 1));
        std::set<game::TileVal> own, placed;
        for (const Kind& kind : AllKinds())
            if (kind.world == world) own.insert(kind.value);
        for (const auto& row : plan.rows)
            for (char cell : row)
                if (const Kind* kind = KindAt(plan, cell); kind && kind->world == world)
                    placed.insert(kind->value);
        EXPECT_GE(placed.size() * 10, own.size() * 9);
        int column = kStartColumn, last = 0;
        for (const LaneMove& move : plan.moves) {
            EXPECT_EQ(std::abs(move.column - column), 1) << "row " << move.row;
            EXPECT_GT(move.row, last);
            EXPECT_EQ(plan.lane[static_cast<size_t>(move.row)], move.column);
            EXPECT_EQ(plan.lane[static_cast<size_t>(move.row - 1)], column);
            column = move.column;
            last = move.row;
        }
        for (int start : plan.design.smallLevelStarts)
            EXPECT_EQ(plan.lane[static_cast<size_t>(start)], kStartColumn) << "small level on row " << start;
    }
}

}  // namespace
