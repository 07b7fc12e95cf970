#pragma once
// A fixture for the builder's passes over one segment grid made in code: the
// builder's working grid filled with tiles (components on plain objects,
// filled as the construction fills them) from a picture of the track, the
// engine's log recorded with the game's gate open.
//
// A picture lists the rows from the far end (the highest row) down to row
// 0, so that it reads as the track ahead: Top is the line above, Right the
// next character. '.' is an empty cell, '#' a plain ground tile, and any
// other character a ground tile the test then shapes through At.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Log.h"
#include "framework/Debuger.h"
#include "level/LevelDesigner.h"
#include "level_builder/LevelConstructor.h"
#include "state/GameManagerShared.h"
#include "tiles/Tile.h"

namespace builder_test {

class GridFixture : public ::testing::Test {
protected:
    static constexpr int kSegment = 3;

    void SetUp() override {
        game::Tile::ResetStaticsForTests();
        game::Debuger::EnableLog = true;
        game::shared::GameManager::SetWorldNum(12);
        game::shared::GameManager::WorldSmallNum = -1;
        game::LevelDesigner::Reset();
        ResetBuilder();
    }
    void TearDown() override {
        ResetBuilder();
        game::LevelDesigner::DropTables();
        game::shared::GameManager::SetWorldNum(1);
        game::Debuger::EnableLog = false;
        game::Tile::ResetStaticsForTests();
    }
    static void ResetBuilder() {
        using game::LevelConstructor;
        LevelConstructor::currentSegment = game::SegmentGrid();
        LevelConstructor::currentRow = 0;
        LevelConstructor::currentCol = 0;
        LevelConstructor::segmentHasMobiles = false;
        LevelConstructor::segmentHasRisers = false;
        LevelConstructor::segmentHasDangerSpreaders = false;
    }

    // The theme that new segments are built with.
    static game::LevelDesigner::Theme& GeneratingTheme() {
        auto& theme = game::LevelDesigner::CurrentWorldTheme();
        return theme.themes[static_cast<size_t>(theme.themeIndexGenerating)];
    }

    // A tile filled for cell (row, column) of the segment segmentNumber.
    engine::Ref<game::Tile> Make(int row, int column, game::Tile::Type type = game::Tile::Type::Ground,
                                 game::Tile::GroundType ground = game::Tile::GroundType::Standard,
                                 game::Tile::DangerType danger = game::Tile::DangerType::Null,
                                 int typeVal = 1) {
        auto tile = tree.Add<game::Tile>("Tile" + std::to_string(made++));
        tile->SetAttributes(tile->gameObject(), 0, segmentNumber, row, column, column + 0.5f, row + 0.5f, 0,
                            typeVal, false, type, ground, game::Tile::PickupType::Null, danger,
                            game::Tile::AnimType::Null, game::Direction::Null, game::Tile::Edge::Null,
                            std::nullopt);
        return tile;
    }

    // The working grid from a picture (rows far end first).
    void Grid(const std::vector<std::string>& picture) {
        const int rows = static_cast<int>(picture.size());
        const int columns = rows ? static_cast<int>(picture[0].size()) : 0;
        game::LevelConstructor::currentSegment = game::SegmentGrid(rows, columns);
        for (int line = 0; line < rows; ++line)
            for (int column = 0; column < columns; ++column) {
                const int row = rows - 1 - line;
                if (picture[static_cast<size_t>(line)][static_cast<size_t>(column)] == '.') continue;
                Cell(row, column) = Make(row, column);
            }
    }

    // Calls shape with each tile of the picture and its character.
    template <class Shape>
    static void ForEachTile(const std::vector<std::string>& picture, Shape shape) {
        const int rows = static_cast<int>(picture.size());
        for (int line = 0; line < rows; ++line)
            for (int column = 0; column < static_cast<int>(picture[static_cast<size_t>(line)].size());
                 ++column)
                if (const auto tile = At(rows - 1 - line, column))
                    shape(*tile, picture[static_cast<size_t>(line)][static_cast<size_t>(column)]);
    }
    // The working grid as a picture: '.' for an empty cell, else the letter
    // the test gives the tile.
    template <class Letter>
    static std::vector<std::string> Picture(Letter letter) {
        const auto& grid = game::LevelConstructor::currentSegment;
        std::vector<std::string> picture;
        for (int row = grid.Rows() - 1; row >= 0; --row) {
            std::string line;
            for (int column = 0; column < grid.Columns(); ++column) {
                const auto tile = At(row, column);
                line += tile ? letter(*tile) : '.';
            }
            picture.push_back(line);
        }
        return picture;
    }

    static engine::Ref<game::shared::Tile>& Cell(int row, int column) {
        return game::LevelConstructor::currentSegment.At(row, column);
    }
    static engine::Ref<game::Tile> At(int row, int column) {
        return game::LevelConstructor::currentSegment.At(row, column).As<game::Tile>();
    }
    static void Focus(int row, int column) {
        game::LevelConstructor::currentRow = row;
        game::LevelConstructor::currentCol = column;
    }
    // Sets up every tile of the grid, row 0 first, as the construction does.
    static void SetUpAll() {
        auto& grid = game::LevelConstructor::currentSegment;
        for (int row = 0; row < grid.Rows(); ++row)
            for (int column = 0; column < grid.Columns(); ++column) {
                if (!grid.At(row, column)) continue;
                Focus(row, column);
                game::LevelConstructor::SetupCurrentTile();
            }
    }

    engine::test::LogCapture log;
    engine::test::TreeBuilder tree;
    int made = 0;
    int segmentNumber = kSegment;
};

}  // namespace builder_test
