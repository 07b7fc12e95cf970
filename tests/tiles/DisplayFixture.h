/*
 * Sets up what a tile needs to be displayed and offers helpers to make tiles and inspect the
 * result. SetUp clears the static state, fills the material table, builds the templates and then
 * registers a pool for each of them. A test then calls NewTile, may attach an addition with Add,
 * displays the tile directly or through Raised, and reads materials back with MaterialOf. Pools,
 * templates, materials and world numbers are static and shared by all tests in the process, so
 * they are reset before and after a test.
 */
#pragma once
// Tiles displayed from pools over templates made in code. The ground
// template TileX has a renderer, two "state" frames and a "beam" with two
// frames; the addition templates are a riser (Enemy: "shadow" parts, a
// "base", a "Sound" source and two "state" frames), an arrow (Arrow) and a
// gem (Pickup). Each pool has eight copies, filled on first take. The
// shared materials are named after their MaterialName; the follow logic is
// off unless a test turns it on.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Log.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Material.h"
#include "engine/media/Renderer.h"
#include "framework/Debuger.h"
#include "framework/QvLog.h"
#include "framework/QvLogic.h"
#include "numeric/EnumUtils.h"
#include "numeric/Randomizer.h"
#include "state/FinishManagerShared.h"
#include "state/GameManagerShared.h"
#include "tests/support/Hooks.h"
#include "themes/MaterialManager.h"
#include "tiles/Tile.h"
#include "track/BufferManager.h"
#include "track/GeoBuffer.h"

namespace tiles_test {

class DisplayFixture : public ::testing::Test {
protected:
    // As a member it is built before SetUp runs and destroyed after TearDown, so it spans the
    // whole test.
    test::HookReset hookReset;
    using BufferManager = game::BufferManager;
    using PrefabName = game::PrefabName;
    using PrefabType = game::PrefabType;
    using MaterialName = game::MaterialName;
    using Tile = game::Tile;

    engine::test::LogCapture log;
    engine::test::TreeBuilder tree;
    // Number of tiles made so far; it gives the next tile its name and its column.
    int made = 0;

    void SetUp() override {
        BufferManager::ResetForTests();
        BufferManager::SetGeoBuffers({});
        // Template writes through this pointer, so the set must exist before the first template is
        // made.
        BufferManager::Prefabs = std::make_unique<BufferManager::TemplateSet>();
        Tile::ResetStaticsForTests();
        game::Randomizer::ResetForTests();
        game::QvLogic::ResetForTests();
        game::QvLogic::Instance()->FOLLOW_ITEM_LOGIC = false;
        game::Debuger::EnableLog = true;
        game::shared::GameManager::SetWorldNum(1);
        game::shared::GameManager::WorldSmallNum = -1;
        game::shared::Ball::TilePosition.y = 0;
        // A new table for each test, holding just the five names added below; a test that needs
        // another material has to add it itself.
        game::MaterialManager::Materials = std::make_shared<game::MaterialManager::MaterialTable>(false);
        for (MaterialName name : {MaterialName::General, MaterialName::Fragile, MaterialName::FragileActive,
                                  MaterialName::Mover, MaterialName::MoverAuto})
            game::MaterialManager::Materials->Add(name, NamedMaterial(Text(name)));

        // The templates are added below this switched-off root, apart from the tiles under
        // "Track".
        tree.Add("Masters", {.active = false});
        // state2 is added before state1, the reverse of the other templates, so the order of
        // adding and the order of names differ here.
        Template(PrefabType::Ground, PrefabName::TileX, [&](const std::string& path) {
            Renders(path);
            tree.Add(path + "/state2");
            tree.Add(path + "/state1");
            tree.Add(path + "/beam/beam1");
            tree.Add(path + "/beam/beam2");
        });
        // The two shadow parts sit at different depths and have different names, and the root
        // itself has no renderer.
        Template(PrefabType::Enemy, PrefabName::Riser, [&](const std::string& path) {
            Renders(path + "/shadow");
            Renders(path + "/anim/shadowB");
            Renders(path + "/base");
            tree.Add<engine::AudioSource>(path + "/Sound");
            tree.Add(path + "/state1");
            tree.Add(path + "/state2");
        });
        Template(PrefabType::Arrow, PrefabName::ArrowMover, [&](const std::string& path) {
            tree.Add(path + "/state1");
            tree.Add(path + "/state2");
        });
        // The empty builder is allowed: Template tests it before the call and registers a bare
        // object.
        Template(PrefabType::Pickup, PrefabName::PickupBig, {});
        // A pool is added under the name alone; the type travels inside the PrefabID and must
        // match the one given to Template.
        for (auto [type, name] : {std::pair{PrefabType::Ground, PrefabName::TileX},
                                  std::pair{PrefabType::Enemy, PrefabName::Riser},
                                  std::pair{PrefabType::Arrow, PrefabName::ArrowMover},
                                  std::pair{PrefabType::Pickup, PrefabName::PickupBig}})
            BufferManager::geoBuffers().add(
                name, std::make_shared<BufferManager::GeoBuffer>(game::PrefabID(type, name), 8));
    }
    // Also clears flags that SetUp never sets, such as LOG_SOUND_ERROR and
    // DisableMaterialSwitching, so a test may turn them on without restoring them.
    void TearDown() override {
        BufferManager::ResetForTests();
        Tile::ResetStaticsForTests();
        game::Randomizer::ResetForTests();
        game::MaterialManager::Materials.reset();
        game::QvLog::LOG_SOUND_ERROR = false;
        game::shared::GameManager::DisableMaterialSwitching = false;
        game::shared::GameManager::debugBallKilled = false;
        game::shared::GameManager::SetWorldNum(1);
        game::shared::GameManager::WorldSmallNum = -1;
        game::Debuger::EnableLog = false;
    }

    // Gives both the material names and the template paths, so a test can compare MaterialOf(node)
    // with Text(name).
    static std::string Text(MaterialName name) { return game::EnumUtils::ToString(name, false); }
    static engine::Asset<engine::Material> NamedMaterial(const std::string& name) {
        auto material = engine::MakeAsset<engine::Material>();
        material->name = name;
        return material;
    }
    static engine::Asset<engine::Material> Shared(MaterialName name) {
        return (*game::MaterialManager::Materials)[name];
    }
    // A renderer with the template's own material.
    void Renders(const std::string& path) {
        // The name "template" differs from the shared materials' names, so MaterialOf shows
        // whether a renderer still has its first material or was given another.
        tree.Add<engine::MeshRenderer>(path)->sharedMaterial = NamedMaterial("template");
    }
    // Makes the root object first, lets the builder add children by path, and then enters the root
    // in the template set by type and name.
    void Template(PrefabType type, PrefabName name, const std::function<void(const std::string&)>& build) {
        const std::string path = "Masters/" + game::EnumUtils::ToString(name, false);
        auto object = tree.Add(path);
        if (build) build(path);
        (*BufferManager::Prefabs)[type][name] = object;
    }
    // Looks at the node itself, not its children; a missing renderer and a missing material both
    // give "none".
    static std::string MaterialOf(const engine::Ref<engine::Transform>& node) {
        auto renderer = node->gameObject()->GetComponent<engine::Renderer>();
        return renderer && renderer->sharedMaterial ? renderer->sharedMaterial->name : "none";
    }

    // A tile on its own root at a place of the track, in use and with a
    // TileX ground of the material.
    engine::Ref<Tile> NewTile(MaterialName material = MaterialName::General, float rotations = 0) {
        auto tile = tree.Add<Tile>("Track/Tile" + std::to_string(made));
        // Columns repeat after five tiles: the seventh has made = 6, so x = 6 % 5 + 0.5 = 1.5 and
        // column 1 in Index. The name uses the full count and stays unique.
        tile->transform()->SetPosition(engine::Vector3(made % 5 + 0.5f, 10.5f, 0));
        tile->RootTransform = tile->transform();
        tile->Index = game::MathUtils::IntTrio(0, 0, made % 5);
        tile->IsInUse = true;
        tile->animType = Tile::AnimType::Null;
        tile->CreateTile(PrefabType::Ground, PrefabName::TileX, material, rotations);
        // Raised last, because the name, the position and Index must all use the same number.
        ++made;
        return tile;
    }
    // Sets the two fields and displays nothing itself, so call it before Display or Raised.
    static void Add(Tile& tile, PrefabType type, PrefabName name) {
        tile.AdditionPrefabID = game::PrefabID(type, name);
        tile.HasAddition = true;
    }
    // The message Display raises, empty when it raises none.
    static std::string Raised(Tile& tile) {
        // An exception with an empty message would look like none at all, and one not derived from
        // std::exception passes through to the test.
        try {
            tile.Display();
        } catch (const std::exception& e) {
            return e.what();
        }
        return {};
    }
};

}  // namespace tiles_test
