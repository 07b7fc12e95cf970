// The template catalogue: path files, the loading of a level's templates,
// where a name loads from and the material pass of bundle templates.

#include "CatalogueFixture.h"
#include "engine/assets/Resources.h"
#include "engine/media/Material.h"
#include "engine/media/Renderer.h"
#include "engine/media/Texture.h"
#include "screen_registry/ViewTools.h"
#include "track/GeoBuffer.h"

using engine::LogSeverity;
using game::BufferManager;
using game::PrefabName;
using game::PrefabType;

namespace {

using CatalogueTest = test::CatalogueFixture;

// Covers the tolerance of the path reader: CRLF, lone CR and lone LF all end a line, blank lines
// are skipped, spaces round the number and a leading plus are accepted, and a third field is
// ignored.
TEST_F(CatalogueTest, PathFilesReadAlikeWhateverTheirLineEnds) {
    Put("PrefabInfo/prefabNameToPath.txt",
        "101,Core/00_root\r\n\r\n 208 ,Core/07_jump 1\r\n+209,Core/07_jump 1,extra\r\n");
    Put("PrefabInfo/prefabNameToPathNew.txt",
        "\n" + Value(PrefabName::EnemyPoker1) + ",Level23/Enemies/173_Level23Poker1\r" +
            Value(PrefabName::EnemyPoker2Left) + ",Level23/Enemies/174_Level23Poker2\n\n");
    BufferManager::LoadPrefabPathsOnLoad();
    const auto& paths = *BufferManager::prefabPathsOnLoad;
    // Three names come from the first file and two from the second. Had the lone CR not ended its
    // line, the two poker names would have been read as one entry and the count would be 4.
    ASSERT_EQ(paths.size(), 5u);
    EXPECT_EQ(paths.at(PrefabName::Root), "Core/00_root");
    EXPECT_EQ(paths.at(PrefabName::MoveJumpLeft), "Core/07_jump 1");
    EXPECT_EQ(paths.at(PrefabName::MoveJumpRight), "Core/07_jump 1");
    EXPECT_EQ(paths.at(PrefabName::EnemyPoker2Left), "Level23/Enemies/174_Level23Poker2");
    // The bundle table learns the paths it does not give itself.
    EXPECT_EQ(BufferManager::prefabPathsNew().at(PrefabName::EnemyPoker2Left),
              "Level23/Enemies/174_Level23Poker2");

    // Names that share a path share one template.
    PutTemplate("Base/World/Core/07_jump 1", "07_jump 1");
    // The table holds the path without its root folder. The lookup puts "Base/World/" in front,
    // which is why the template above is written there.
    auto left = BufferManager::GetRrefabByEnum(PrefabName::MoveJumpLeft);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->name, "07_jump 1");
    EXPECT_TRUE(BufferManager::GetRrefabByEnum(PrefabName::MoveJumpRight) == left);
    // A loaded template counts as inactive although its file says nothing about being active.
    EXPECT_FALSE(left->activeInHierarchy());
}

// A failed read throws, but the entries added before the bad line stay in the table. The message
// names the file without its extension, then the line, then the reason.
TEST_F(CatalogueTest, ABadPathFileStopsItsReadButKeepsWhatCameBefore) {
    struct Case {
        std::string text;
        std::string problem;
    };
    const Case cases[] = {
        {"101,Core/00_root\n0,Ground/01_X\n101,Core/00_root\n", "line 3: template Root has a path already"},
        {"101,Core/00_root\n0,Ground/01_X\nzero,Ground/01_X\n", "line 3: 'zero' is not a decimal integer"},
        {"101,Core/00_root\n0,Ground/01_X\n5000,Far\n", "line 3: '5000' is no template name"},
        {"101,Core/00_root\n0,Ground/01_X\n3\n", "line 3: needs 2 fields"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        // The texts of the path files are cached as resources. Each case rewrites the same file,
        // so without this the next read could still return the text of the case before.
        engine::Resources::UnloadUnusedAssets();
        Put("PrefabInfo/prefabNameToPath.txt", c.text);
        // The second file must exist even when it has nothing to add. An empty one is accepted,
        // while a missing one throws, as the end of this test shows.
        Put("PrefabInfo/prefabNameToPathNew.txt", "");
        std::string raised;
        // Caught by hand because both the message and the table left behind are checked. If
        // nothing is thrown, raised stays empty and the search below fails.
        try {
            BufferManager::LoadPrefabPathsOnLoad();
        } catch (const std::exception& e) {
            raised = e.what();
        }
        EXPECT_NE(raised.find("PrefabInfo/prefabNameToPath " + c.problem), std::string::npos) << raised;
        EXPECT_EQ(BufferManager::prefabPathsOnLoad->size(), 2u);
    }
    engine::Resources::UnloadUnusedAssets();
    // With the first file empty but present, the missing second file is what makes the load throw.
    std::filesystem::remove(folder / "PrefabInfo/prefabNameToPathNew.txt");
    Put("PrefabInfo/prefabNameToPath.txt", "");
    EXPECT_THROW(BufferManager::LoadPrefabPathsOnLoad(), std::runtime_error);
}

// Level 0 is the common list. Its templates go into one map per kind, and a second load of it must
// neither drop nor reload them.
TEST_F(CatalogueTest, TheCommonTemplatesLoadOnceInTheirKindsMaps) {
    // TileT and Speed are left out here on purpose: both are in the pool list below and give the
    // two error cases.
    PutPaths("prefabNameToPath",
             {{PrefabName::Root, "Core/00_root"},
              {PrefabName::TileX, "Ground/01_X"},
              {PrefabName::Particles_PickupBig, "Explosions/1A_pickupExplosion"},
              {PrefabName::Particles_PickupBigLight, "Explosions/1B_pickupExplosionLight"},
              {PrefabName::Particles_PickupStar, "Explosions/1A_pickupExplosion"}});
    PutPaths("prefabNameToPathNew", {});
    PutTemplate("Base/World/Core/00_root", "00_root");
    PutTemplate("Base/World/Ground/01_X", "01_X");
    PutTemplate("Base/World/Explosions/1A_pickupExplosion", "1A_pickupExplosion");
    PutTemplate("Base/World/Explosions/1B_pickupExplosionLight", "1B_pickupExplosionLight");
    PutList(0, {{PrefabName::Root, PrefabType::Root},
                {PrefabName::TileX, PrefabType::Ground},
                {PrefabName::TileT, PrefabType::Ground},
                {PrefabName::Speed, PrefabType::Speed},
                {PrefabName::Particles_PickupBig, PrefabType::Particles},
                {PrefabName::Particles_PickupStar, PrefabType::Particles}});
    BufferManager::LoadPrefabPathsOnLoad();
    BufferManager::LoadPrefabByLevel(0);

    ASSERT_TRUE(BufferManager::Prefabs);
    std::vector<PrefabType> kinds = BufferManager::Prefabs->keys();
    // The maps are made for a fixed set of kinds, in this order, whether or not the list names
    // anything of that kind. Speed is not among them, hence its error below.
    EXPECT_EQ(kinds, (std::vector<PrefabType>{PrefabType::Debug, PrefabType::Root, PrefabType::Pickup,
                                              PrefabType::Arrow, PrefabType::General, PrefabType::Ground,
                                              PrefabType::Jump, PrefabType::LaserTrigger, PrefabType::Bean,
                                              PrefabType::BackwardQuery, PrefabType::Midground,
                                              PrefabType::Particles, PrefabType::Save, PrefabType::Enemy}));
    EXPECT_EQ(Loaded(PrefabType::Root, PrefabName::Root)->name, "00_root");
    EXPECT_EQ(Loaded(PrefabType::Ground, PrefabName::TileX)->name, "01_X");
    // A name without a path leaves an empty entry; a kind without a map
    // loads nothing.
    EXPECT_EQ(log.Count(LogSeverity::Error, "qz === cannot find TileT"), 1);
    // Checked apart from the next line, because Loaded returns an empty template both for a
    // missing entry and for an entry that is itself empty.
    ASSERT_TRUE(BufferManager::Prefabs->at(PrefabType::Ground).contains(PrefabName::TileT));
    EXPECT_FALSE(Loaded(PrefabType::Ground, PrefabName::TileT));
    EXPECT_EQ(log.Count(LogSeverity::Error, "Cannot findSpeed:Speed"), 1);
    // Off the lowest quality both pickup explosions are the plain one.
    EXPECT_EQ(Loaded(PrefabType::Particles, PrefabName::Particles_PickupStar)->name, "1A_pickupExplosion");
    EXPECT_EQ(Loaded(PrefabType::Particles, PrefabName::Particles_PickupBig)->name, "1A_pickupExplosion");
    // Common templates are not recorded as belonging to a world, so a later change of world leaves
    // them alone.
    EXPECT_TRUE(BufferManager::levelPrefabs.empty());

    log.Clear();
    PutList(0, {});
    // Root survives although the list is now empty, and the log stays empty, so the errors for
    // TileT and Speed are not raised a second time.
    BufferManager::LoadPrefabByLevel(0);
    EXPECT_TRUE(Loaded(PrefabType::Root, PrefabName::Root));
    EXPECT_EQ(log.entries().size(), 0u);

    // On the lowest quality both take the light explosion.
    BufferManager::Prefabs.reset();
    // Pour is the lowest quality here, not the Low that the fixture sets. The maps had to be
    // dropped first, since common templates already loaded are not loaded again.
    game::DeviceQualityChecker::SetQuality(game::DeviceQualityChecker::Quality::Pour);
    PutList(0, {{PrefabName::Particles_PickupStar, PrefabType::Particles},
                {PrefabName::Particles_PickupBig, PrefabType::Particles}});
    BufferManager::LoadPrefabByLevel(0);
    EXPECT_EQ(Loaded(PrefabType::Particles, PrefabName::Particles_PickupStar)->name,
              "1B_pickupExplosionLight");
    EXPECT_EQ(Loaded(PrefabType::Particles, PrefabName::Particles_PickupBig)->name,
              "1B_pickupExplosionLight");
}

// The names loaded for a world are tracked in levelPrefabs. Loading another world removes exactly
// those from the kind maps before its own are added, and the common ones stay.
TEST_F(CatalogueTest, AWorldsTemplatesReplaceThePreviousWorlds) {
    PutPaths("prefabNameToPath", {{PrefabName::Root, "Core/00_root"},
                                  {PrefabName::Riser, "Enemies/01_enemyRiser"},
                                  {PrefabName::Crusher, "Enemies/02_enemyCrusher"},
                                  {PrefabName::Roller, "Enemies/03_enemyRoller"}});
    PutPaths("prefabNameToPathNew", {});
    PutTemplate("Base/World/Core/00_root", "00_root");
    PutTemplate("Base/World/Enemies/01_enemyRiser", "01_enemyRiser");
    PutTemplate("Base/World/Enemies/02_enemyCrusher", "02_enemyCrusher");
    PutTemplate("Base/World/Enemies/03_enemyRoller", "03_enemyRoller");
    PutList(0, {{PrefabName::Root, PrefabType::Root}});
    PutList(1, {{PrefabName::Riser, PrefabType::Enemy}, {PrefabName::Crusher, PrefabType::Enemy}});
    PutList(2, {{PrefabName::Roller, PrefabType::Enemy}});
    BufferManager::LoadPrefabPathsOnLoad();
    BufferManager::LoadPrefabByLevel(0);
    BufferManager::LoadPrefabByLevel(1);
    // This handle does not keep the template alive. It turns false once the template is freed,
    // which the check after the change of world relies on.
    auto riser = Loaded(PrefabType::Enemy, PrefabName::Riser);
    ASSERT_TRUE(riser);
    // Riser and Crusher are tracked; Root came with level 0 and is not.
    EXPECT_EQ(BufferManager::levelPrefabs.size(), 2u);
    EXPECT_EQ(log.Count(LogSeverity::Info, "qz === Remove2"), 0);

    BufferManager::LoadPrefabByLevel(2);
    EXPECT_TRUE(log.Contains("qz === Remove2Enemy Riser"));
    EXPECT_TRUE(log.Contains("qz === Remove2Enemy Crusher"));
    // Two removals for two tracked names. A third line would mean that a common template such as
    // Root had been taken out as well.
    EXPECT_EQ(log.Count(LogSeverity::Info, "qz === Remove2"), 2);
    EXPECT_FALSE(BufferManager::Prefabs->at(PrefabType::Enemy).contains(PrefabName::Riser));
    EXPECT_TRUE(Loaded(PrefabType::Enemy, PrefabName::Roller));
    EXPECT_TRUE(Loaded(PrefabType::Root, PrefabName::Root));
    EXPECT_EQ(BufferManager::levelPrefabs.keys(), std::vector<PrefabName>{PrefabName::Roller});
    // The previous world's templates are freed.
    EXPECT_FALSE(riser);

    // A world list naming a template already loaded stops the load there.
    PutList(3, {{PrefabName::Root, PrefabType::Root}, {PrefabName::Riser, PrefabType::Enemy}});
    // Root is already in its map from level 0, so the load throws at the first entry. Riser comes
    // after it in the list and is never reached, as the next line checks.
    EXPECT_THROW(BufferManager::LoadPrefabByLevel(3), std::runtime_error);
    EXPECT_FALSE(Loaded(PrefabType::Enemy, PrefabName::Riser));
}

// The same name is looked up in three states of the material manager: absent, holding a world
// picture, and holding an empty slot. The two sources carry different root names, so the name of
// the result tells where it came from.
TEST_F(CatalogueTest, BundleNamesLoadFromTheRepositoryOnlyWhenItServesTheWorldPictures) {
    const std::string poker = "Level23/Enemies/173_Level23Poker1";
    PutPaths("prefabNameToPath", {{PrefabName::Riser, "Enemies/01_enemyRiser"}});
    PutPaths("prefabNameToPathNew", {{PrefabName::EnemyPoker1, poker}});
    BufferManager::LoadPrefabPathsOnLoad();
    PutTemplate("Base/World/Enemies/01_enemyRiser", "Riser from the resources");
    PutTemplate("Pack/World/" + poker, "Poker from the resources");
    PutBundle("Pack/World/" + poker,
              R"({ "format": "tpl1", "root": { "id": 1, "name": "Poker from the bundle" } })", {});

    // No material manager yet: the app's resources.
    EXPECT_EQ(BufferManager::GetRrefabByEnum(PrefabName::EnemyPoker1)->name, "Poker from the resources");
    auto manager = tree.Add<game::MaterialManager>("Materials");
    game::MaterialManager::m_materialManager = manager;
    // One real texture in the list is enough to keep the lookup on the app's resources.
    manager->WorldShowTextures.push_back(engine::MakeAsset<engine::Texture2D>(2, 2));
    EXPECT_EQ(BufferManager::GetRrefabByEnum(PrefabName::EnemyPoker1)->name, "Poker from the resources");

    // The slot stays in the list but holds no texture. That alone turns IsReadLum true and moves
    // the lookup to the bundles.
    manager->WorldShowTextures.front() = {};
    EXPECT_TRUE(manager->IsReadLum());
    // The answer changes for a name already looked up twice, so the source is chosen anew on each
    // call and not remembered per name.
    EXPECT_EQ(BufferManager::GetRrefabByEnum(PrefabName::EnemyPoker1)->name, "Poker from the bundle");
    // The opened bundle is kept under its full path, with the "Pack/World/" prefix and without the
    // file extension.
    EXPECT_TRUE(game::AssetBundleManager::m_assetBundles().contains("Pack/World/" + poker));
    // A name outside the bundle table always comes from "Base/World/".
    EXPECT_EQ(BufferManager::GetRrefabByEnum(PrefabName::Riser)->name, "Riser from the resources");
    // A bundle that is not on the device gives nothing.
    BufferManager::prefabPathsOnLoad->add(PrefabName::EnemyPoker2Left, "Level23/Enemies/174_Level23Poker2");
    EXPECT_FALSE(BufferManager::GetRrefabByEnum(PrefabName::EnemyPoker2Left));
}

// After a bundle template loads, materials with certain names are swapped for the shared ones of
// the app. Where children share a name, the swap reaches the last of them and the earlier one
// keeps its bundle material.
TEST_F(CatalogueTest, BundleTemplatesTakeTheSharedMaterialsOfTheirSurvivingNamesakes) {
    const std::string poker = "Level23/Enemies/173_Level23Poker1";
    PutPaths("prefabNameToPath", {});
    PutPaths("prefabNameToPathNew", {{PrefabName::EnemyPoker1, poker}});
    BufferManager::LoadPrefabPathsOnLoad();
    // Builds the text of one child with a renderer. The bundle flag makes the material reference
    // point into the same bundle rather than to the app's resources.
    auto renderer = [](int id, const std::string& name, const std::string& material) {
        return R"({ "id": )" + std::to_string(id) + R"(, "name": ")" + name +
               R"(", "components": [ { "type": "MeshRenderer", "fields": { "sharedMaterial": { "$asset": ")" +
               material + R"(", "bundle": true } } } ] })";
    };
    // Five children: three materials that have a shared counterpart, one that has none, and a
    // second "blade" that repeats the name and material of the first.
    PutBundle("Pack/World/" + poker,
              R"({ "format": "tpl1", "root": { "id": 1, "name": "Poker", "children": [ )" +
                  renderer(2, "blade", "5_Enemy") + "," + renderer(3, "gem", "4_Pickups") + "," +
                  renderer(4, "cap", "15_mogu") + "," + renderer(5, "rim", "9_Other") + "," +
                  renderer(6, "blade", "5_Enemy") + " ] } }",
              {"5_Enemy", "4_Pickups", "15_mogu", "9_Other"});
    auto manager = tree.Add<game::MaterialManager>("Materials");
    game::MaterialManager::m_materialManager = manager;
    auto shared = [](const char* name) {
        auto material = engine::MakeAsset<engine::Material>(engine::Asset<engine::Shader>());
        material->name = name;
        return material;
    };
    // All three are made, but props is deliberately not added to the table below, which gives the
    // case of a shared material that is not there.
    const auto enemy = shared("Enemy"), pickup = shared("Pickup"), props = shared("Props");
    game::MaterialManager::Materials = std::make_shared<game::MaterialManager::MaterialTable>(false);
    game::MaterialManager::Materials->Add(game::MaterialName::Enemy, enemy);
    game::MaterialManager::Materials->Add(game::MaterialName::Pickup, pickup);

    // The manager's picture list is empty here, and that too sends the lookup to the bundle. No
    // such template exists in the resources, so a wrong source would give nothing.
    auto poker1 = BufferManager::GetRrefabByEnum(PrefabName::EnemyPoker1);
    ASSERT_TRUE(poker1);
    // Children are counted from 0 while the ids in the text start at 2, so material(0) is the
    // child with id 2 and material(4) the one with id 6.
    auto material = [&](int child) {
        return poker1->transform()
            ->GetChild(child)
            ->gameObject()
            ->GetComponent<engine::Renderer>()
            ->sharedMaterial;
    };
    // The first "blade" keeps the bundle's own material. Its namesake at index 4 has the same
    // material name and does get the shared one.
    EXPECT_EQ(material(0)->name, "5_Enemy");
    EXPECT_TRUE(material(1) == pickup);
    // No shared Props material: a warning and none.
    EXPECT_FALSE(material(2));
    EXPECT_TRUE(log.Contains("Props"));
    // A material name outside the swap rules is left as the bundle gave it, unlike "15_mogu",
    // which loses its material when the shared one is missing.
    EXPECT_EQ(material(3)->name, "9_Other");
    EXPECT_TRUE(material(4) == enemy);
}

// Adding the component runs its setup at once: the path files and the level 0 list are read
// without the explicit load calls that the other tests make.
TEST_F(CatalogueTest, TheFirstManagerSetsUpOnceAndLaterOnesStandDown) {
    PutPaths("prefabNameToPath", {{PrefabName::Root, "Core/00_root"}});
    PutPaths("prefabNameToPathNew", {});
    PutTemplate("Base/World/Core/00_root", "00_root");
    PutList(0, {{PrefabName::Root, PrefabType::Root}});

    auto first = tree.Add<BufferManager>("BufferManager");
    EXPECT_TRUE(BufferManager::setup);
    EXPECT_TRUE(BufferManager::m_bufferManager == first);
    EXPECT_TRUE(BufferManager::bufferManager == first->gameObject());
    EXPECT_TRUE(Loaded(PrefabType::Root, PrefabName::Root));

    // While the first manager lives, a newcomer has its whole object destroyed, not just the
    // component, so both the lookup by name and the handle come back empty.
    auto second = tree.Add<BufferManager>("Another");
    EXPECT_FALSE(tree["Another"]);
    EXPECT_FALSE(second);

    // Once the first has gone, a new one is registered but stays off.
    engine::Destroy(first->gameObject());
    // Here the registered manager is gone, so the newcomer keeps its object and takes over the
    // registration, but it ends up disabled.
    auto third = tree.Add<BufferManager>("Third");
    EXPECT_TRUE(BufferManager::m_bufferManager == third);
    EXPECT_FALSE(third->enabled);
}

TEST_F(CatalogueTest, PoolKindsComeFromTheWorldsBuiltInList) {
    EXPECT_EQ(BufferManager::GetPrefabTypeForPrefabName(PrefabName::Riser), PrefabType::Enemy);
    EXPECT_EQ(BufferManager::GetPrefabTypeForPrefabName(PrefabName::Particles_PickupStar),
              PrefabType::Particles);
    // TileX is a ground tile, yet the answer is Enemy, which is what a name missing from the
    // world's list gets. The Enemy answer for Riser therefore proves little by itself; the
    // Particles answer shows that the list is really read.
    EXPECT_EQ(BufferManager::GetPrefabTypeForPrefabName(PrefabName::TileX), PrefabType::Enemy);
    // The list is the one of the world asked first.
    game::shared::GameManager::SetWorldNum(5);
    EXPECT_EQ(BufferManager::GetPrefabTypeForPrefabName(PrefabName::Particles_PickupBig),
              PrefabType::Particles);
}

// Pins the size of the built-in tables, so adding or removing a path or a pool entry has to be
// matched by the counts here.
TEST_F(CatalogueTest, TheBuiltInTables) {
    EXPECT_EQ(BufferManager::prefabPaths().size(), 245u);
    EXPECT_EQ(BufferManager::prefabPathsNew().size(), 711u);
    EXPECT_EQ(BufferManager::prefabPaths().at(PrefabName::MoveJumpLeft), "Core/07_jump 1");
    EXPECT_EQ(BufferManager::prefabPathsNew().at(PrefabName::Mechanism_1112_TEST),
              "Level93/Enemies/1111_level_93_door");
    int inNeither = 0;
    // Relies on the names being numbered from 0 without gaps, with Null as the end mark. A gap
    // would be counted as a name in neither table.
    for (int value = 0; value < static_cast<int>(PrefabName::Null); ++value) {
        const auto name = static_cast<PrefabName>(value);
        const bool resources = BufferManager::prefabPaths().contains(name);
        const bool bundles = BufferManager::prefabPathsNew().contains(name);
        // The tables must not overlap: which one holds a name decides whether it may load from a
        // bundle, so a name in both would have two answers.
        EXPECT_FALSE(resources && bundles) << value;
        if (!resources && !bundles) ++inNeither;
    }
    // With no overlap, 245 + 711 + 30 = 986 values lie below Null, provided that neither table
    // holds Null or anything beyond it. A new name without a path raises the 30.
    EXPECT_EQ(inNeither, 30);
    for (PrefabName name : {PrefabName::Speed, PrefabName::Save, PrefabName::Color_Start})
        EXPECT_FALSE(BufferManager::prefabPaths().contains(name) ||
                     BufferManager::prefabPathsNew().contains(name));

    auto list0 = BufferManager::GetLevelBufferByLevel(0);
    EXPECT_EQ(list0.size(), 60u);
    EXPECT_EQ(list0.at(PrefabName::Root)->Size, 650);
    EXPECT_EQ(list0.at(PrefabName::TileO)->Type, game::PrefabID(PrefabType::Ground, PrefabName::TileO));
    // The list only describes the pools. Nothing has been loaded at this point, so an entry starts
    // unfilled.
    EXPECT_FALSE(list0.at(PrefabName::TileO)->IsFilled);
    EXPECT_EQ(BufferManager::GetLevelBufferByLevel(1).size(), 12u);
    // A level without a list gives an empty one instead of throwing.
    EXPECT_TRUE(BufferManager::GetLevelBufferByLevel(-1).empty());
}

}  // namespace
