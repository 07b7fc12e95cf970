#pragma once
// A fixture for the segment builder's tests: a Root pool of tile roots
// (copies of a root template made in code), the
// run's "_World" object, the "FollowItem" template in a temporary resources
// folder, the level table that says which worlds place their crowns at
// random (world 1 does not, world 2 does), the crown pool and the random
// bag seeded, and the engine's log recorded with the game's gate open.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/CrownRandom.h"
#include "config/RandomTile.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Log.h"
#include "framework/QvLogic.h"
#include "level_builder/LevelConstructor.h"
#include "state/GameManagerShared.h"
#include "tests/config/ConfigTableFixture.h"
#include "tests/support/Hooks.h"
#include "tiles/Tile.h"
#include "track/BufferManager.h"
#include "track/GeoBuffer.h"

namespace builder_test {

using engine::Ref;
using engine::Vector3;
using game::LevelConstructor;
using game::Tile;

// The follow item's template: a QvFollowItem on a root placed, turned and
// scaled, so a test sees that the copy is set straight under its tile.
inline constexpr const char* kFollowItemTemplate = R"({"format":"tpl1","root":{"id":1,"name":"FollowItem",
  "transform":{"p":[3,4,5],"r":[10,20,30],"s":[2,2,2]},"components":[{"type":"QvFollowItem"}]}})";

class BuilderFixture : public test::ConfigTableFixture {
protected:
    test::HookReset hookReset;
    // The height at which the pool keeps its roots.
    static constexpr float kPoolHeight = 0.75f;
    static constexpr int kRandomCrownWorld = 2;
    static constexpr int kFixedCrownWorld = 1;

    void SetUp() override {
        test::ConfigTableFixture::SetUp();
        std::vector<game::Levels_levelTable> rows(2);
        rows[0].id = kFixedCrownWorld;
        rows[0].crowns_type = 1;
        rows[1].id = kRandomCrownWorld;
        rows[1].crowns_type = 2;
        PutRows(rows);
        Put("FollowItem.tpl.json", kFollowItemTemplate);
        Tile::ResetStaticsForTests();
        game::QvLogic::ResetForTests();
        game::BufferManager::ResetForTests();
        game::shared::GameManager::SetWorldNum(1);
        game::shared::Ball::TilePosition.y = 0;
        game::CrownRandom::answers.CurrentWorldNum = [this] { return world; };
        game::RandomTile::SeedSource(7);
        game::RandomTile::ResetCrownRandom();
        game::shared::GameManager::mOutTileDanger.clear();
        LevelConstructor::worldParent = tree.Add("_World")->transform();
        PoolRoots(8);
    }
    void TearDown() override {
        game::BufferManager::ResetForTests();
        LevelConstructor::worldParent = {};
        game::shared::GameManager::mOutTileDanger.clear();
        game::QvLogic::ResetForTests();
        Tile::ResetStaticsForTests();
        test::ConfigTableFixture::TearDown();
    }

    // A new Root pool of that many roots, handed out in turn and again from
    // the first once all are out, each kept by the pool at the height
    // kPoolHeight; its template's root has a tile unless told otherwise. A
    // pool of 0 roots is no pool at all.
    void PoolRoots(int count, bool withTile = true) {
        using game::BufferManager;
        BufferManager::ResetForTests();
        // This test's pools only, not the common list's.
        BufferManager::SetGeoBuffers({});
        roots.clear();
        if (count == 0) return;
        BufferManager::Prefabs = std::make_unique<BufferManager::TemplateSet>();
        if (!tree["Masters"]) tree.Add("Masters", {.active = false});
        const auto master = tree.Add("Masters/Root" + std::to_string(++templates));
        if (withTile) master->AddComponent<Tile>();
        (*BufferManager::Prefabs)[game::PrefabType::Root][game::PrefabName::Root] = master;
        const game::PrefabID id(game::PrefabType::Root, game::PrefabName::Root);
        const auto pool = std::make_shared<BufferManager::GeoBuffer>(id, count);
        BufferManager::geoBuffers().add(game::PrefabName::Root, pool);
        pool->Fill();
        for (const auto& root : *pool->StoredGeo()) {
            root->SetPosition(Vector3(-1000, -1000, kPoolHeight));
            roots.push_back(root);
        }
    }

    // The crown pool of the run, shuffled from a seed; its slots in order.
    std::vector<game::CrownRandom::CrownType> ShuffleCrowns(int seed) {
        auto& pool = game::shared::GameManager::m_CrownRandom;
        pool.SeedRandom(seed);
        pool.Initialize();
        pool.RandomPool();
        return {pool.Pool().begin(), pool.Pool().end()};
    }

    static std::string UnknownLine(int value) {
        return "Error DTY_UFK - unable to find TileVal number '" + std::to_string(value) + "'";
    }

    engine::test::LogCapture log;
    int world = kFixedCrownWorld;
    std::vector<Ref<engine::Transform>> roots;
    int templates = 0;
    engine::test::TreeBuilder tree;
};

}  // namespace builder_test
