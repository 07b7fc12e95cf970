#pragma once
// Pools over templates made in code: each template is an object tree under
// an inactive "Masters" node, put straight into the catalogue, and each pool
// joins the set (empty at first, not read from the common list) unfilled. FakeTile stands for the tile model
// on tile roots: it records its resets and where its root hung at the time.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/media/ParticleSystem.h"
#include "framework/Debuger.h"
#include "framework/QvLogic.h"
#include "framework/QvTest.h"
#include "numeric/EnumUtils.h"
#include "state/GameManagerShared.h"
#include "state/TileShared.h"
#include "track/BufferManager.h"
#include "track/GeoBuffer.h"

namespace test {

class FakeTile : public game::shared::Tile {
public:
    int resets = 0;
    engine::Ref<engine::Transform> parentAtReset;
    bool ResetTile() override {
        ++resets;
        parentAtReset = transform()->parent();
        return game::shared::Tile::ResetTile();
    }
};

class PoolFixture : public ::testing::Test {
protected:
    using BufferManager = game::BufferManager;
    using GeoBuffer = game::BufferManager::GeoBuffer;
    using PrefabID = game::PrefabID;
    using PrefabName = game::PrefabName;
    using PrefabType = game::PrefabType;

    engine::test::LogCapture log;
    engine::test::TreeBuilder tree;

    void SetUp() override {
        BufferManager::ResetForTests();
        game::QvTest::ResetForTests();
        game::QvLogic::ResetForTests();
        game::Debuger::EnableLog = true;
        game::shared::GameManager::SetWorldNum(1);
        game::shared::Ball::TilePosition.y = 0;
        BufferManager::Prefabs = std::make_unique<BufferManager::TemplateSet>();
        // The pools of each test, not the common list's.
        BufferManager::SetGeoBuffers({});
        tree.Add("Masters", {.active = false});
    }
    void TearDown() override {
        BufferManager::ResetForTests();
        BufferManager::debugReuseWarnings = false;
        BufferManager::debugPreBuffering = false;
        game::shared::Ball::TilePosition.y = 0;
        game::Debuger::EnableLog = false;
    }

    // A template named after its template name, with children made by
    // `build` (given the template's path under the tree).
    engine::Ref<engine::GameObject> Template(PrefabType type, PrefabName name,
                                             const std::function<void(const std::string&)>& build = {}) {
        const std::string path = "Masters/" + game::EnumUtils::ToString(name, false);
        auto object = tree.Add(path);
        if (build) build(path);
        (*BufferManager::Prefabs)[type][name] = object;
        return object;
    }
    // A tile-root template with its tile.
    engine::Ref<engine::GameObject> RootTemplate() {
        auto root = Template(PrefabType::Root, PrefabName::Root);
        root->AddComponent<FakeTile>();
        return root;
    }
    std::shared_ptr<GeoBuffer> Pool(PrefabType type, PrefabName name, int size) {
        auto pool = std::make_shared<GeoBuffer>(PrefabID(type, name), size);
        BufferManager::geoBuffers().add(name, pool);
        return pool;
    }
    static engine::Ref<engine::Transform> Take(PrefabType type, PrefabName name) {
        return BufferManager::GetGeo(type, name);
    }
    // The message of the error a call raises, empty when it raises none.
    static std::string Raised(const std::function<void()>& call) {
        try {
            call();
        } catch (const std::exception& e) {
            return e.what();
        }
        return {};
    }
    static bool Parked(const engine::Ref<engine::Transform>& copy) {
        return copy->parent() == BufferManager::bufferedGeoParent &&
               copy->position() == BufferManager::bufferedGeoParentPos;
    }
};

}  // namespace test
