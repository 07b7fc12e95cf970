#pragma once
// Two segments of twelve rows on the run's board, a tile in every cell.

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Log.h"
#include "engine/media/Animation.h"
#include "engine/media/AnimationClip.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "framework/Debuger.h"
#include "level/LevelDesigner.h"
#include "persistence/UserSettings.h"
#include "state/GameManagerShared.h"
#include "tests/support/Hooks.h"
#include "tiles/Tile.h"
#include "track/BufferManager.h"
#include "track/GeoBuffer.h"
#include "track/SegmentGrid.h"
#include "track/SmartBoard.h"

using engine::Ref;
using game::SmartBoard;
using game::Tile;
using game::MathUtils::IntTrio;
using Danger = Tile::DangerType;
using Second = Tile::SecondDangerType;

namespace test_tiles {

constexpr int kRows = 12;

struct IndexOrder {
    bool operator()(const IntTrio& a, const IntTrio& b) const {
        return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
    }
};

// Two segments of twelve rows on the run's board, a tile in every cell; a
// tile's value is 1 unless the test gives another before the board is built.
class BoardTilesTest : public ::testing::Test {
protected:
    test::HookReset hookReset;
    engine::test::LogCapture log;
    engine::test::TreeBuilder tree;
    std::map<IntTrio, int, IndexOrder> values;
    std::map<IntTrio, Ref<Tile>, IndexOrder> tiles;

    void SetUp() override {
        game::Debuger::EnableLog = true;
        SmartBoard::CreateSegmentSource = [this](int number, float, std::optional<game::SegmentType>) {
            game::SegmentData data;
            data.Segment = game::SegmentGrid(kRows, SmartBoard::Width);
            for (int row = 0; row < kRows; ++row)
                for (int column = 0; column < SmartBoard::Width; ++column) {
                    const IntTrio index(number, row, column);
                    auto tile = tree.Add<Tile>("Tile " + std::to_string(number) + " " + std::to_string(row) +
                                               " " + std::to_string(column));
                    tile->Index = index;
                    tile->RootTransform = tile->transform();
                    tile->TypeVal = values.count(index) ? values[index] : 1;
                    tile->IsInUse = true;
                    data.Segment.At(row, column) = tile;
                    tiles[index] = tile;
                }
            data.Number = number;
            data.TilesHigh = kRows;
            data.TilesWide = SmartBoard::Width;
            return data;
        };
        auto& world = game::LevelDesigner::CurrentWorldData();
        world.IsEndless = true;
        world.IsNotEndless = false;
    }
    void TearDown() override {
        SmartBoard::TileBoard = SmartBoard();
        game::LevelDesigner::DropTables();
        game::Debuger::EnableLog = false;
    }
    // Two segments, none of their rows displayed: the board is built apart
    // (only the run's board shows rows as it is reset) and then becomes the
    // run's board.
    void Build() {
        SmartBoard board;
        board.Reset();
        board.AddSegment();
        board.AddSegment();
        SmartBoard::TileBoard = std::move(board);
        log.Clear();
    }
    Tile& At(int segment, int row, int column) { return *tiles.at(IntTrio(segment, row, column)); }
    static bool OnBoard(int segment, int row, int column) {
        return static_cast<bool>(SmartBoard::TileBoard.Item(segment, row, column));
    }
    Ref<engine::Animation> Animated(Tile& tile) {
        auto animation = tree.Add<engine::Animation>(tile.gameObject()->name + "/anim");
        auto clip = engine::MakeAsset<engine::AnimationClip>();
        clip->name = "shoot";
        clip->length = 1;
        animation->AddClip(clip, "shoot");
        animation->gameObject()->SetActive(false);
        tile.newAnimTrasFromAnimation = animation;
        return animation;
    }
};

}  // namespace test_tiles
