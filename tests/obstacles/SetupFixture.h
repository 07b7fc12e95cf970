#pragma once
// The tile set-up over the running board: every cell holds a tile in use,
// and a test dresses one of them with an addition built from part paths
// ("anim", "nani/part1"), optionally entered in the pools' part cache as the
// geometry pools enter the copies they make.

#include <initializer_list>
#include <string>
#include <string_view>

#include "AnimatorBoardFixture.h"
#include "engine/core/Quaternion.h"
#include "framework/QvLog.h"
#include "obstacles/TileSetup.h"
#include "services/bridge/DeviceQualityChecker.h"
#include "track/BufferManager.h"
#include "track/TilePool.h"

namespace test {

class SetupFixture : public AnimatorBoardFixture {
protected:
    using Tile = game::Tile;
    using Danger = game::TileTypes::DangerType;
    using SecondDanger = game::TileTypes::SecondDangerType;
    using Ref = engine::Ref<engine::Transform>;

    int additions = 0;

    void SetUp() override {
        AnimatorBoardFixture::SetUp();
        game::BufferManager::additionDic.clear();
        game::QvLog::LOG_SOUND_ERROR = false;
        Board(2);
        for (auto& tile : made) tile->dangerType = Danger::Null;
    }
    void TearDown() override {
        game::BufferManager::additionDic.clear();
        game::QvLog::LOG_SOUND_ERROR = false;
        game::DeviceQualityChecker::RefreshQuality();
        AnimatorBoardFixture::TearDown();
    }

    // The ball in world theme `number`.
    static void UseTheme(int number) {
        auto& theme =
            game::LevelDesigner::worldThemes()[static_cast<size_t>(game::shared::GameManager::WorldIndex())];
        theme = game::LevelDesigner::WorldTheme({game::LevelDesigner::Theme(0, number, 1.0f)});
    }

    // A new addition object whose descendants are the given paths.
    Ref Addition(std::initializer_list<std::string_view> parts = {}) {
        const std::string name = "Addition" + std::to_string(additions++);
        tree.Add(name);
        for (std::string_view part : parts) tree.Add(name + "/" + std::string(part));
        return tree[name]->transform();
    }
    engine::Ref<engine::GameObject> PartOf(const Ref& addition, std::string_view path) {
        return tree[addition->gameObject()->name + "/" + std::string(path)];
    }
    // Enters the addition in the pools' part cache, as an obstacle copy.
    static game::TilePool& Pool(const Ref& addition) {
        game::BufferManager::AddTilePool(addition,
                                         game::PrefabID(game::PrefabType::Enemy, game::PrefabName::TileX));
        return *game::BufferManager::additionDic.at(addition);
    }

    // The board tile at the index, of that kind, showing the addition.
    static Tile& Dressed(IntTrio index, AnimType kind, const Ref& addition = {}) {
        Tile& tile = TileOf(index);
        tile.animType = kind;
        tile.SetAdditionTransform(addition);
        return tile;
    }
    static Tile& SetUpTile(IntTrio index, AnimType kind, const Ref& addition = {}) {
        Tile& tile = Dressed(index, kind, addition);
        game::TileSetup::CreateAnimator(tile);
        return tile;
    }

    static bool Turned(const Ref& part, float x, float y, float z) {
        return part->rotation() == engine::Quaternion::Euler(x, y, z);
    }
    static bool LocallyTurned(const Ref& part, float x, float y, float z) {
        return part->localRotation() == engine::Quaternion::Euler(x, y, z);
    }
    static bool At(const Ref& part, float x, float y, float z) {
        return engine::Vector3::Distance(part->localPosition(), {x, y, z}) < 1e-5f;
    }
    // Whether the registry holds the tile, under its kind.
    static bool Registered(const Tile& tile) {
        for (int r = 0; r < TileAnimator::animatedRows.Length(); ++r) {
            auto& row = RowAt(r);
            for (int t = 0; t < row.Length(); ++t)
                if (row[t].index == tile.Index && row[t].animType == tile.animType) return true;
        }
        return false;
    }
};

}  // namespace test
