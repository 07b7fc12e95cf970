#pragma once
// The animator over the running board: the segment construction's source is
// replaced by one that builds segments of ten rows with a tile in use in
// every cell (each knowing its board index), the world has no end, and the
// segment tracker places segment n at 10 x n rows.

#include <utility>
#include <vector>

#include "AnimatorFixture.h"
#include "level/LevelDesigner.h"
#include "tests/support/Hooks.h"
#include "tiles/Tile.h"
#include "track/SmartBoard.h"

namespace test {

class AnimatorBoardFixture : public AnimatorFixture {
protected:
    test::HookReset hookReset;
    static constexpr int rowsPerSegment = 10;
    std::vector<engine::Ref<game::Tile>> made;

    void SetUp() override {
        AnimatorFixture::SetUp();
        game::SmartBoard::CreateSegmentSource = [this](int number, float offset,
                                                       std::optional<game::SegmentType>) {
            game::SegmentData data;
            data.Segment = game::SegmentGrid(rowsPerSegment, game::SmartBoard::Width);
            for (int row = 0; row < rowsPerSegment; ++row)
                for (int column = 0; column < game::SmartBoard::Width; ++column) {
                    // A new name each: made at once, without a search of
                    // the scene's roots for it.
                    auto tile = tree.Add("Tile" + std::to_string(made.size()))->AddComponent<game::Tile>();
                    tile->IsInUse = true;
                    tile->Index = IntTrio(number, row, column);
                    data.Segment.At(row, column) = tile;
                    made.push_back(tile);
                }
            data.Number = number;
            data.TilesHigh = rowsPerSegment;
            data.TilesWide = game::SmartBoard::Width;
            game::SegmentTracker::AddSegment(number, game::SegmentType::Level, 0, 0, rowsPerSegment, offset,
                                             1, false);
            return data;
        };
        auto& world = game::LevelDesigner::CurrentWorldData();
        world.Length = 0;
        world.IsEndless = true;
        world.IsNotEndless = false;
    }
    void TearDown() override {
        game::SmartBoard::TileBoard = game::SmartBoard();
        game::LevelDesigner::DropTables();
        AnimatorFixture::TearDown();
    }

    // A fresh board of that many segments, none of its rows displayed: it is
    // built apart (only the run's board shows rows as it is reset) and then
    // becomes the run's board.
    static void Board(int segments) {
        game::SmartBoard board;
        board.Reset();
        for (int s = 0; s < segments; ++s) board.AddSegment();
        game::SmartBoard::TileBoard = std::move(board);
    }
    static game::Tile& TileOf(IntTrio index) {
        auto tile = game::SmartBoard::TileBoard.Item(index).As<game::Tile>();
        EXPECT_TRUE(tile) << index.ToString();
        return *tile;
    }
};

}  // namespace test
