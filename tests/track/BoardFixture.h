#pragma once
// A board over segments made in code: the segment construction's source is
// replaced by one that builds grids of the asked row counts (10 rows when
// none is queued) with a live tile in every cell, records every call, and
// gives the End segment its own row count. The world is set to have an end
// at `worldLength` rows, or none.

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Log.h"
#include "framework/Debuger.h"
#include "level/LevelDesigner.h"
#include "state/FinishManagerShared.h"
#include "state/GameManagerShared.h"
#include "state/TileShared.h"
#include "tests/support/Hooks.h"
#include "track/SmartBoard.h"

namespace test {

struct SegmentCall {
    int number;
    float offset;
    std::optional<game::SegmentType> forced;
};

class BoardFixture : public ::testing::Test {
protected:
    test::HookReset hookReset;
    engine::test::LogCapture log;
    engine::test::TreeBuilder tree;
    game::SmartBoard board;
    std::deque<int> rowCounts;
    int endRows = 5;
    std::vector<SegmentCall> calls;
    // What the board told the finish and the portal, in order.
    std::vector<std::string> events;
    std::vector<engine::Ref<game::shared::Tile>> made;

    void SetUp() override {
        game::Debuger::EnableLog = true;
        game::SmartBoard::CreateSegmentSource = [this](int number, float offset,
                                                       std::optional<game::SegmentType> forced) {
            calls.push_back({number, offset, forced});
            int rows = 10;
            if (forced == game::SegmentType::End) {
                rows = endRows;
            } else if (!rowCounts.empty()) {
                rows = rowCounts.front();
                rowCounts.pop_front();
            }
            game::SegmentData data;
            data.Segment = game::SegmentGrid(rows, game::SmartBoard::Width);
            for (int row = 0; row < rows; ++row)
                for (int column = 0; column < game::SmartBoard::Width; ++column) {
                    auto tile = tree.Add<game::shared::Tile>("Tile" + std::to_string(made.size()));
                    tile->IsInUse = true;
                    data.Segment.At(row, column) = tile;
                    made.push_back(tile);
                }
            data.Number = number;
            data.TilesHigh = rows;
            data.TilesWide = game::SmartBoard::Width;
            return data;
        };
        game::shared::FinishManager::answers.ShowFinishAtHandler = [this](int at) {
            events.push_back("finish " + std::to_string(at));
        };
        game::shared::GameManager::answers.CreatePortalHandler = [this](bool ending, int row) {
            events.push_back(std::string(ending ? "end" : "start") + " portal " + std::to_string(row));
        };
        SetWorldLength(std::nullopt);
    }
    void TearDown() override {
        game::shared::GameManager::WorldEndLength = 0;
        game::LevelDesigner::DropTables();
        game::Debuger::EnableLog = false;
    }

    static void SetWorldLength(std::optional<int> length) {
        auto& world = game::LevelDesigner::CurrentWorldData();
        world.Length = length.value_or(0);
        world.IsEndless = !length;
        world.IsNotEndless = length.has_value();
    }
    // An empty window, then one segment per row count.
    void Fill(std::initializer_list<int> rows) {
        board.Reset();
        for (int count : rows) {
            rowCounts.push_back(count);
            board.AddSegment();
        }
    }
};

}  // namespace test
