// The pool lists: pool description files, the set made of the common list,
// the built-in lists, and the merge and split of a world's object set.

#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "CatalogueFixture.h"
#include "engine/assets/Template.h"
#include "themes/MaterialManager.h"
#include "track/GeoBuffer.h"

using engine::LogSeverity;
using game::BufferManager;
using game::PrefabID;
using game::PrefabName;
using game::PrefabType;

namespace {

using Pools = BufferManager::GeoBufferSet;

// One pool of a list in a form that is easy to compare. The name comes before the type, as in the
// description files, whereas PrefabID takes the type first.
struct PoolRow {
    PrefabName name;
    PrefabType type;
    int size;
};

class PoolListsTest : public test::CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        game::shared::Ball::TilePosition.y = 0;
    }

    // Writes a world's pool description, with level 0 as the common list. Each row becomes one
    // line of name value, type value and size: TileO, Ground, 120 gives "14,0,120".
    void PutPools(int level, const std::vector<PoolRow>& rows) {
        std::string text;
        for (const PoolRow& row : rows)
            text += Value(row.name) + "," + Value(row.type) + "," + std::to_string(row.size) + "\n";
        Put("BufferInfo/geoBuffer" + std::to_string(level) + ".txt", text);
    }
    // Keeps the set's own order, which the tests compare, and checks on the way that each pool is
    // stored under the name it carries.
    static std::vector<PoolRow> Rows(const Pools& pools) {
        std::vector<PoolRow> rows;
        for (const auto& [name, pool] : pools) {
            EXPECT_EQ(pool->Type.prefabName, name);
            rows.push_back({name, pool->Type.prefabType, pool->Size});
        }
        return rows;
    }
    // The size assertion only leaves this helper and does not stop the calling test. It is there
    // so that the loop cannot index past the end of the expected rows.
    static void ExpectRows(const Pools& pools, const std::vector<PoolRow>& expected) {
        const auto rows = Rows(pools);
        ASSERT_EQ(rows.size(), expected.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(rows[i].name, expected[i].name);
            EXPECT_EQ(rows[i].type, expected[i].type);
            EXPECT_EQ(rows[i].size, expected[i].size);
        }
    }
    // Calling this is not neutral: if the set is absent, asking for it reads the common list, and
    // that read throws when the list is missing.
    static std::vector<PrefabName> SetNames() { return BufferManager::geoBuffers().keys(); }

    // A common list of the tile root and the O ground, and two worlds: world
    // 1 with a riser and a crusher, world 2 with a crusher and a roller.
    void PutTwoWorlds() {
        PutPaths("prefabNameToPath", {{PrefabName::Root, "Core/00_root"},
                                      {PrefabName::TileO, "Ground/15_O"},
                                      {PrefabName::Riser, "Enemies/01_enemyRiser"},
                                      {PrefabName::Crusher, "Enemies/02_enemyCrusher"},
                                      {PrefabName::Roller, "Enemies/03_enemyRoller"}});
        PutPaths("prefabNameToPathNew", {});
        PutTemplate("Base/World/Core/00_root", "00_root");
        PutTemplate("Base/World/Ground/15_O", "15_O");
        PutTemplate("Base/World/Enemies/01_enemyRiser", "01_enemyRiser");
        PutTemplate("Base/World/Enemies/02_enemyCrusher", "02_enemyCrusher");
        PutTemplate("Base/World/Enemies/03_enemyRoller", "03_enemyRoller");
        // The crusher is listed by both worlds but with different sizes, 3 in world 1 and 1 in
        // world 2, so the two merges compete for one name.
        PutPools(0, {{PrefabName::Root, PrefabType::Root, 1}, {PrefabName::TileO, PrefabType::Ground, 1}});
        PutPools(1, {{PrefabName::Riser, PrefabType::Enemy, 2}, {PrefabName::Crusher, PrefabType::Enemy, 3}});
        PutPools(2,
                 {{PrefabName::Crusher, PrefabType::Enemy, 1}, {PrefabName::Roller, PrefabType::Enemy, 1}});
        // The paths have to be known before templates can be loaded by level. Only level 0 is
        // loaded here, which leaves the worlds' templates for the merge to bring in.
        BufferManager::LoadPrefabPathsOnLoad();
        BufferManager::LoadPrefabByLevel(0);
    }
    // mergeBuffers takes no argument and works on the current world, so the number has to be set
    // first. It stays set even if the merge throws.
    static void Merge(int world) {
        game::shared::GameManager::SetWorldNum(world);
        BufferManager::mergeBuffers();
    }
    // Slots can be empty, so the size of the store says nothing about copies. One live copy is
    // enough for true, and a store with none gives false.
    static bool Copies(const BufferManager::GeoBuffer& pool) {
        for (const auto& copy : *pool.StoredGeo())
            if (copy) return true;
        return false;
    }
};

TEST_F(PoolListsTest, APoolDescriptionMakesOneUnfilledPoolPerLine) {
    // The two files spell the same list differently. This one has Windows line ends, a blank line,
    // spaces, a plus sign and a fourth field, so " +17 , 4 , 41 ,extra" must read as Riser, Enemy,
    // 41. The next one has plain line ends and no line end after its last row.
    Put("BufferInfo/geoBuffer3.txt",
        "14,0,120\r\n\r\n +17 , 4 , 41 ,extra\r\n" + Value(PrefabName::Root) + ",8,650\r\n");
    Put("BufferInfo/geoBuffer4.txt", "\n14,0,120\n17,4,41\n\n" + Value(PrefabName::Root) + ",8,650");
    const std::vector<PoolRow> expected = {{PrefabName::TileO, PrefabType::Ground, 120},
                                           {PrefabName::Riser, PrefabType::Enemy, 41},
                                           {PrefabName::Root, PrefabType::Root, 650}};
    for (int level : {3, 4}) {
        SCOPED_TRACE(level);
        const Pools pools = BufferManager::GetLevelBufferByLevelOnLoad(level);
        ExpectRows(pools, expected);
        for (const auto& [name, pool] : pools) {
            // Reading only describes the pools; no copies are made until a pool is filled.
            EXPECT_FALSE(pool->IsFilled);
            EXPECT_FALSE(pool->HasWorldRestrictions);
            EXPECT_FALSE(pool->Type.IsNull);
        }
        EXPECT_TRUE(pools.at(PrefabName::Root)->IsRootBuffer);
    }
}

TEST_F(PoolListsTest, ABadPoolDescriptionStopsTheRead) {
    struct Case {
        std::string text;
        std::string problem;
    };
    const Case cases[] = {
        {"14,0,120\n17,4\n", "geoBuffer5 line 2: needs 3 fields"},
        {"14,0,120\n17,4,many\n", "geoBuffer5 line 2: 'many' is not a decimal integer"},
        {"14,0,120\n17,99,1\n", "geoBuffer5 line 2: '99' is no template kind"},
        {"14,0,120\n17,4,1\n14,0,2\n", "geoBuffer5 line 3: template TileO is listed twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        // Each case rewrites the same file, so the text loaded for the case before has to be
        // dropped or it would be read again.
        engine::Resources::UnloadUnusedAssets();
        Put("BufferInfo/geoBuffer5.txt", c.text);
        std::string raised;
        try {
            BufferManager::GetLevelBufferByLevelOnLoad(5);
        } catch (const std::exception& e) {
            raised = e.what();
        }
        // If nothing was thrown, the string is still empty and the search fails, so a missing
        // error is caught here too.
        EXPECT_NE(raised.find(c.problem), std::string::npos) << raised;
    }
    // No file was put for level 6: a missing description is an error, not an empty list.
    EXPECT_THROW(BufferManager::GetLevelBufferByLevelOnLoad(6), std::runtime_error);
}

TEST_F(PoolListsTest, TheSetIsTheCommonListFromItsFirstRead) {
    // A failed first read leaves the set absent, and the next read tries
    // again.
    EXPECT_THROW(BufferManager::geoBuffers(), std::runtime_error);
    EXPECT_FALSE(BufferManager::_geoBuffers);
    // The pool stage fills nothing then.
    BufferManager::Initialize();
    // Initialize reports the failed read as a single logged error and does not let the exception
    // out.
    EXPECT_EQ(
        log.Count(
            LogSeverity::Error,
            "BFMN: ERROR: No geoBuffers to fill: BFMN: ERROR: Missing text asset BufferInfo/geoBuffer0"),
        1);
    EXPECT_FALSE(BufferManager::_geoBuffers);
    PutPools(0, {{PrefabName::Root, PrefabType::Root, 3}, {PrefabName::TileX, PrefabType::Ground, 2}});
    // This call performs the second attempt at the first read, which succeeds now that the file
    // exists.
    EXPECT_EQ(SetNames(), (std::vector<PrefabName>{PrefabName::Root, PrefabName::TileX}));
    // Read once: a changed file changes nothing.
    engine::Resources::UnloadUnusedAssets();
    PutPools(0, {{PrefabName::TileO, PrefabType::Ground, 3}});
    // The text asset was unloaded before the file changed, so the old names can only come from the
    // set itself and not from cached text.
    EXPECT_EQ(SetNames(), (std::vector<PrefabName>{PrefabName::Root, PrefabName::TileX}));

    // In build mode the built-in list is read instead.
    BufferManager::ResetForTests();
    // The flag matters only when the set is read, so the reset above has to drop the existing set
    // first. No list file needs to match the 60 pools.
    BufferManager::IsBuildMode = true;
    EXPECT_EQ(BufferManager::geoBuffers().size(), 60u);
    EXPECT_EQ(SetNames().front(), PrefabName::Root);
}

TEST_F(PoolListsTest, TheBuiltInListsOfTheCommonPoolsAndTheFirstWorld) {
    // The built-in lists need no description file, and none is put in this test.
    ExpectRows(BufferManager::GetLevelBufferByLevel(1),
               {
                   {PrefabName::Riser, PrefabType::Enemy, 41},
                   {PrefabName::Crusher, PrefabType::Enemy, 18},
                   {PrefabName::Roller, PrefabType::Enemy, 6},
                   {PrefabName::Pounder, PrefabType::Enemy, 5},
                   {PrefabName::BinaryMini, PrefabType::Enemy, 13},
                   {PrefabName::Floater, PrefabType::Enemy, 10},
                   {PrefabName::TreeTall, PrefabType::Enemy, 35},
                   {PrefabName::TreeSmall1, PrefabType::Enemy, 20},
                   {PrefabName::TreeSmall2, PrefabType::Enemy, 15},
                   {PrefabName::Spotlight, PrefabType::Enemy, 10},
                   {PrefabName::Particles_PickupBig, PrefabType::Particles, 15},
                   {PrefabName::Particles_PickupStar, PrefabType::Particles, 2},
               });
    // List 0 by kind: the pools of each kind and their slots.
    const auto rows = Rows(BufferManager::GetLevelBufferByLevel(0));
    // Stops here on a wrong count, as the checks by index and on the last row below rely on these
    // entries being there.
    ASSERT_EQ(rows.size(), 60u);
    // For each kind, the first number counts the pools and the second adds up their sizes.
    std::map<PrefabType, std::pair<int, int>> byKind;
    for (const PoolRow& row : rows) {
        ++byKind[row.type].first;
        byKind[row.type].second += row.size;
    }
    // The pool counts add up to the 60 rows: 1 + 15 + 4 + 6 + 5 + 1 + 4 + 2 + 22. A pool moved to
    // another kind changes two entries.
    const std::map<PrefabType, std::pair<int, int>> expected = {
        {PrefabType::Root, {1, 650}},     {PrefabType::Ground, {15, 640}}, {PrefabType::Pickup, {4, 37}},
        {PrefabType::Particles, {6, 36}}, {PrefabType::General, {5, 55}},  {PrefabType::Jump, {1, 60}},
        {PrefabType::Enemy, {4, 45}},     {PrefabType::Arrow, {2, 90}},    {PrefabType::Midground, {22, 880}},
    };
    EXPECT_EQ(byKind, expected);
    EXPECT_EQ(rows[15].name, PrefabName::TileO);
    EXPECT_EQ(rows[15].size, 120);
    EXPECT_EQ(rows.back().name, PrefabName::Them14TreeSmall2);
    // A level without a built-in list gives an empty set, where the reader of description files
    // throws.
    for (int level : {-1, 2, 97, 960})
        EXPECT_TRUE(BufferManager::GetLevelBufferByLevel(level).empty()) << level;
}

TEST_F(PoolListsTest, AMergeLoadsTheWorldsTemplatesAndAddsItsPoolsUnfilled) {
    PutTwoWorlds();
    Merge(1);
    EXPECT_TRUE(Loaded(PrefabType::Enemy, PrefabName::Riser));
    EXPECT_TRUE(Loaded(PrefabType::Enemy, PrefabName::Crusher));
    ASSERT_TRUE(BufferManager::levGeoBuffers);
    ExpectRows(*BufferManager::levGeoBuffers,
               {{PrefabName::Riser, PrefabType::Enemy, 2}, {PrefabName::Crusher, PrefabType::Enemy, 3}});
    EXPECT_EQ(SetNames(), (std::vector<PrefabName>{PrefabName::Root, PrefabName::TileO, PrefabName::Riser,
                                                   PrefabName::Crusher}));
    // Both sets share one pool object, so a fill through the world's list shows up in the common
    // set, as the checks below rely on.
    EXPECT_TRUE(BufferManager::geoBuffers().at(PrefabName::Riser) ==
                BufferManager::levGeoBuffers->at(PrefabName::Riser));
    EXPECT_FALSE(BufferManager::geoBuffers().at(PrefabName::Riser)->IsFilled);

    // Filled on request, each pool once.
    BufferManager::LoadLevelBuffer(*BufferManager::levGeoBuffers);
    EXPECT_TRUE(BufferManager::geoBuffers().at(PrefabName::Crusher)->IsFilled);
    EXPECT_EQ(BufferManager::geoBuffers().at(PrefabName::Crusher)->TotalAvailable, 3);
    BufferManager::LoadLevelBuffer(*BufferManager::levGeoBuffers);
    // A pool already filled is skipped: the total stays at 3 and does not become 6.
    EXPECT_EQ(BufferManager::geoBuffers().at(PrefabName::Crusher)->TotalAvailable, 3);
    EXPECT_FALSE(log.Contains("reundantly"));
    // Only the pools of the set passed in are filled, so the common root pool is left alone.
    EXPECT_FALSE(BufferManager::geoBuffers().at(PrefabName::Root)->IsFilled);
}

TEST_F(PoolListsTest, AMergeOverAnotherWorldKeepsThatWorldsPoolsForSharedNames) {
    PutTwoWorlds();
    Merge(1);
    const auto firstCrusher = BufferManager::geoBuffers().at(PrefabName::Crusher);
    // Leaves only the second merge's messages to be counted below.
    log.Clear();
    Merge(2);
    EXPECT_EQ(log.Count(LogSeverity::Error, "Buffer Conflict:"), 1);
    // Together with the count above, this shows that the crusher is the only conflict. The pool of
    // size 3 from world 1 stays, and world 2's pool of size 1 does not enter the set.
    EXPECT_EQ(log.Count(LogSeverity::Error, "Buffer Conflict:Crusher"), 1);
    EXPECT_TRUE(BufferManager::geoBuffers().at(PrefabName::Crusher) == firstCrusher);
    // There was no split between the merges, so world 1's riser is still in the set and only the
    // roller is added at the end.
    EXPECT_EQ(SetNames(), (std::vector<PrefabName>{PrefabName::Root, PrefabName::TileO, PrefabName::Riser,
                                                   PrefabName::Crusher, PrefabName::Roller}));
    // The earlier world's templates are dropped first.
    EXPECT_EQ(log.Count(LogSeverity::Info, "qz === Remove2"), 2);
}

TEST_F(PoolListsTest, ASplitTakesTheWorldDownAndAMergeBuildsItAfresh) {
    PutTwoWorlds();
    Merge(1);
    BufferManager::LoadLevelBuffer(*BufferManager::levGeoBuffers);
    // Holding the pool here keeps it alive after the split takes it out of the set, so its reset
    // state can still be examined.
    const auto riser = BufferManager::geoBuffers().at(PrefabName::Riser);
    auto template_ = Loaded(PrefabType::Enemy, PrefabName::Riser);
    // Without copies to begin with, the check after the split that none are left would prove
    // nothing.
    ASSERT_TRUE(Copies(*riser));

    BufferManager::splitBuffers();
    EXPECT_EQ(SetNames(), (std::vector<PrefabName>{PrefabName::Root, PrefabName::TileO}));
    EXPECT_FALSE(riser->IsFilled);
    EXPECT_FALSE(Copies(*riser));
    EXPECT_FALSE(BufferManager::Prefabs->at(PrefabType::Enemy).contains(PrefabName::Riser));
    EXPECT_TRUE(BufferManager::levelPrefabs.empty());
    // The reference taken before the split now tests false: the template object itself is gone,
    // not just its catalogue entry.
    EXPECT_FALSE(template_);
    // The reset pools stay listed until the next merge.
    ASSERT_TRUE(BufferManager::levGeoBuffers);
    EXPECT_TRUE(BufferManager::levGeoBuffers->at(PrefabName::Riser) == riser);
    EXPECT_TRUE(Loaded(PrefabType::Root, PrefabName::Root));

    // A second split resets them again and removes nothing more.
    BufferManager::splitBuffers();
    // The pools are still listed for the world but no longer in the set, so the split has to cope
    // with names it cannot find there.
    EXPECT_EQ(SetNames(), (std::vector<PrefabName>{PrefabName::Root, PrefabName::TileO}));

    Merge(1);
    const auto again = BufferManager::geoBuffers().at(PrefabName::Riser);
    // The old pool is still held by the test, so the new one cannot happen to have the same
    // address, and the comparison is reliable.
    EXPECT_FALSE(again == riser);
    EXPECT_FALSE(again->IsFilled);
    EXPECT_TRUE(Loaded(PrefabType::Enemy, PrefabName::Riser));
}

TEST_F(PoolListsTest, ACommonNameInAWorldListKeepsTheCommonPool) {
    PutTwoWorlds();
    // World 3 lists the O ground under another kind and size, so its row clashes with the common
    // pool by name alone.
    PutPools(3, {{PrefabName::TileO, PrefabType::Enemy, 4}, {PrefabName::Roller, PrefabType::Enemy, 1}});
    // This also makes the set read the common list before the merge.
    const auto common = BufferManager::geoBuffers().at(PrefabName::TileO);
    Merge(3);
    EXPECT_EQ(log.Count(LogSeverity::Error, "Buffer Conflict:TileO"), 1);
    EXPECT_TRUE(BufferManager::geoBuffers().at(PrefabName::TileO) == common);
    BufferManager::splitBuffers();
    // Only the world's own pools leave the set.
    EXPECT_EQ(SetNames(), (std::vector<PrefabName>{PrefabName::Root, PrefabName::TileO}));
    // Both lists hold TileO, so a split that removed pools by name alone would take the common
    // pool out as well.
    EXPECT_TRUE(BufferManager::geoBuffers().at(PrefabName::TileO) == common);
}

TEST_F(PoolListsTest, ASplitUnloadsTheWorldsBundlesOnlyWhenTemplatesComeFromThem) {
    const std::string poker = "Level23/Enemies/173_Level23Poker1";
    const std::string other = "Level32/Enemies/276_Level32_AirWheel";
    PutPaths("prefabNameToPath", {{PrefabName::Root, "Core/00_root"}});
    PutPaths("prefabNameToPathNew", {{PrefabName::EnemyPoker1, poker}});
    PutTemplate("Base/World/Core/00_root", "00_root");
    PutTemplate("Pack/World/" + poker, "Poker from the resources");
    // The poker template now exists both as a resource and in a bundle, so either source can serve
    // the merge. The other key belongs to a different world and shows whether unloading stays
    // within world 23.
    for (const std::string& key : {poker, other})
        PutBundle("Pack/World/" + key, R"({ "format": "tpl1", "root": { "id": 1, "name": "Main" } })", {});
    PutPools(0, {{PrefabName::Root, PrefabType::Root, 1}});
    // The second poker card has no known path.
    PutPools(23, {{PrefabName::EnemyPoker1, PrefabType::Enemy, 1},
                  {PrefabName::EnemyPoker2Left, PrefabType::Enemy, 1}});
    BufferManager::LoadPrefabPathsOnLoad();
    BufferManager::LoadPrefabByLevel(0);
    const auto kept = [](const std::string& key) {
        return game::AssetBundleManager::m_assetBundles().contains("Pack/World/" + key);
    };

    // Templates from the app's resources: no bundle is unloaded.
    ASSERT_TRUE(game::AssetBundleManager::Load<engine::Template>("Pack/World/" + poker));
    // The bundle was loaded by hand just before, so there is something the split could unload by
    // mistake.
    Merge(23);
    BufferManager::splitBuffers();
    EXPECT_TRUE(kept(poker));

    // From the repository: the world's bundle goes, and only it.
    auto manager = tree.Add<game::MaterialManager>("Materials");
    game::MaterialManager::m_materialManager = manager;
    // The registered manager is what switches the template source, so this is confirmed before the
    // second round depends on it.
    ASSERT_TRUE(manager->IsReadLum());
    // The poker bundle is still loaded from the first round, so only the other one has to be
    // loaded here.
    ASSERT_TRUE(game::AssetBundleManager::Load<engine::Template>("Pack/World/" + other));
    Merge(23);
    EXPECT_TRUE(Loaded(PrefabType::Enemy, PrefabName::EnemyPoker1));
    BufferManager::splitBuffers();
    EXPECT_FALSE(kept(poker));
    EXPECT_TRUE(kept(other));
    EXPECT_EQ(SetNames(), std::vector<PrefabName>{PrefabName::Root});
}

TEST_F(PoolListsTest, AFailedMergeLeavesTheSetAsItWas) {
    PutTwoWorlds();
    Merge(1);
    BufferManager::splitBuffers();
    // After the split the world's list still names the riser and the crusher, which gives the
    // failed merge something it could wrongly replace.
    const auto listed = BufferManager::levGeoBuffers->keys();
    // World 4 has no pool description.
    EXPECT_THROW(Merge(4), std::runtime_error);
    EXPECT_EQ(SetNames(), (std::vector<PrefabName>{PrefabName::Root, PrefabName::TileO}));
    // The new description has to be read successfully before the world's list is replaced,
    // otherwise the error would leave it empty or half changed.
    EXPECT_EQ(BufferManager::levGeoBuffers->keys(), listed);
}

}  // namespace
