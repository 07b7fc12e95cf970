/*
 * Writes bundle files into a temporary persistent folder and loads them through the static
 * AssetBundleManager, both at once and over several frames. A bundle's key doubles as its path
 * below the bundle folder, so a test places a file, asks for its key and then looks at the asset,
 * the map of open bundles, the file on disk and the log. A unit's common bundle, when present, has
 * to open before the unit's other bundles do. A file that cannot be opened is deleted, so Exists
 * then reports it as missing.
 */
#include "repository/AssetBundleManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/assets/TextAsset.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Log.h"
#include "engine/io/ApplicationInfo.h"
#include "repository/FileUrl.h"
#include "repository/PathManager.h"
#include "tests/engine/assets/BundleFiles.h"
#include "tests/support/TempFolder.h"

using game::AssetBundleManager;

namespace {

// Another kind of asset, to ask a bundle's main asset as the wrong kind.
class OtherAsset : public engine::AssetObject {
public:
    // Read through the loader's requires-expression only, which clang does not count as a use.
    [[maybe_unused]] static constexpr const char* kResourceKind = "Template";
};

// The persistent path and the manager's open bundles are shared by the whole process. Both have to
// be put back after a test, or a bundle left open could answer for a key that the next test has
// not written.
class AssetBundleManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = engine::Application::persistentDataPath();
        engine::Application::SetPersistentDataPath(device.str());
    }
    void TearDown() override {
        AssetBundleManager::Unload("");
        engine::Application::SetPersistentDataPath(previous);
    }
    // A bundle of one text asset, its main asset, in the device's bundle
    // folder under its key.
    void PutBundle(const std::string& key, const std::string& text) {
        // The key Pack/Music/Music3 becomes Pack/Music/Music3.ab below the bundle folder. Keys
        // contain slashes, so the parent folders have to exist before the archive is written.
        const std::string file = game::PathManager::m_localAssetBundlePath() + key + ".ab";
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        // A failed ASSERT leaves this helper only; the calling test goes on and fails at its own
        // checks.
        ASSERT_TRUE(engine::test::WriteZip(
            file, {{"manifest.json",
                    engine::test::BundleManifestText(
                        key, "Main", "", R"({"name":"Main","type":"TextAsset","entry":"a/Main.txt"})")},
                   {"a/Main.txt", text}}));
    }
    static const std::string& Text(const engine::Asset<engine::TextAsset>& asset) { return asset->text(); }

    // Records from the start of the test, so a test that counts errors case by case has to clear
    // it first.
    engine::test::LogCapture log;
    test::TempFolder device;
    std::string previous;
};

TEST_F(AssetBundleManagerTest, TheBundleFolderLiesInThePersistentFolder) {
    EXPECT_EQ(game::PathManager::m_localAssetBundlePath(), device.str() + "/Repositorys/ANDROID/Resources/");
}

TEST_F(AssetBundleManagerTest, AUnitsBundlesOpenAfterItsCommonBundle) {
    const std::string poker = "Pack/World/Level23/Enemies/173_Level23Poker1";
    PutBundle(poker, "poker");
    // Without the unit's common bundle on the device the bundle opens alone.
    EXPECT_EQ(AssetBundleManager::GetCommonPathName(poker), "");
    auto first = AssetBundleManager::Load<engine::TextAsset>(poker);
    ASSERT_TRUE(first);
    EXPECT_EQ(Text(first), "poker");
    // The second load returns the very same asset, not a new copy with equal text.
    EXPECT_TRUE(AssetBundleManager::Load<engine::TextAsset>(poker) == first);
    // The text may stand anywhere in the key. The bundle has to be closed here so that the load
    // after the common bundle arrives opens it afresh and brings the common bundle along.
    AssetBundleManager::Unload("Level23");
    EXPECT_TRUE(AssetBundleManager::m_assetBundles().empty());

    PutBundle("Pack/World/Level23/Level23_Common", "common");
    EXPECT_EQ(AssetBundleManager::GetCommonPathName(poker), "Pack/World/Level23/Level23_Common");
    EXPECT_TRUE(AssetBundleManager::Load<engine::TextAsset>(poker));
    // Only the poker bundle was asked for; the second entry is the common bundle opened ahead of
    // it.
    EXPECT_EQ(AssetBundleManager::m_assetBundles().size(), 2u);
    EXPECT_TRUE(AssetBundleManager::m_assetBundles().contains("Pack/World/Level23/Level23_Common"));

    // Unloading by a text drops every bundle whose key holds it; the assets
    // already taken stay.
    AssetBundleManager::Unload("Pack/World/Level25/");
    // No open key contains Level25, so nothing is dropped.
    EXPECT_EQ(AssetBundleManager::m_assetBundles().size(), 2u);
    AssetBundleManager::Unload("Pack/World/Level23/");
    EXPECT_TRUE(AssetBundleManager::m_assetBundles().empty());
    // The asset taken before the first Unload still holds its text, since the handle keeps it
    // alive without its bundle.
    EXPECT_EQ(Text(first), "poker");
}

TEST_F(AssetBundleManagerTest, ACommonBundleThatDoesNotOpenKeepsTheUnitsBundlesShut) {
    const std::string poker = "Pack/World/Level23/Enemies/173_Level23Poker1";
    PutBundle(poker, "poker");
    const std::string common =
        game::PathManager::m_localAssetBundlePath() + "Pack/World/Level23/Level23_Common.ab";
    // Here the common bundle exists but is no archive. That differs from a missing one, which does
    // not stop the unit's bundles from opening.
    std::filesystem::create_directories(std::filesystem::path(common).parent_path());
    { std::ofstream(common) << "not a zip"; }
    EXPECT_FALSE(AssetBundleManager::Load<engine::TextAsset>(poker));
    EXPECT_TRUE(AssetBundleManager::m_assetBundles().empty());
    EXPECT_FALSE(std::filesystem::exists(common)) << "a bundle that does not open is deleted as damaged";
    // Only the common file is deleted. The poker bundle is intact and merely could not be opened
    // without it, so it must not be thrown away.
    EXPECT_TRUE(AssetBundleManager::Exists(poker));
}

// A bundle file the loader refuses is damaged whatever its checksum: it goes,
// so the level's presence check fails and the repair download brings it
// again; a bundle that opens stays.
TEST_F(AssetBundleManagerTest, ABundleThatDoesNotOpenIsDeletedAsDamaged) {
    const std::string key = "Pack/Music/Music3";
    const std::string file = game::PathManager::m_localAssetBundlePath() + key + ".ab";
    const struct {
        const char* name;
        std::map<std::string, std::string> entries;  // empty: not an archive
    } cases[] = {
        {"not an archive", {}},
        {"a manifest naming a folder above",
         {{"manifest.json",
           engine::test::BundleManifestText("../" + key, "Main", "",
                                            R"({"name":"Main","type":"TextAsset","entry":"a/Main.txt"})")},
          {"a/Main.txt", "text"}}},
        {"no manifest", {{"a/Main.txt", "text"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case has to write the file anew, because the load of the case before deleted it.
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        if (c.entries.empty())
            std::ofstream(file) << "not a zip";
        else
            ASSERT_TRUE(engine::test::WriteZip(file, c.entries));
        ASSERT_TRUE(AssetBundleManager::Exists(key));
        // Without this, the count of 1 below would also include the errors of earlier cases.
        log.Clear();
        EXPECT_FALSE(AssetBundleManager::Load<engine::TextAsset>(key));
        EXPECT_FALSE(AssetBundleManager::Exists(key));
        EXPECT_EQ(log.Count(engine::LogSeverity::Error, "deleted as damaged"), 1);
    }
    bool called = false;
    std::ofstream(file) << "not a zip";
    // No frame runs between this call and the check, so the callback has to run inside LoadAsync
    // when the bundle fails to open. The flag turns true only if the callback is called and gets
    // no asset.
    AssetBundleManager::LoadAsync<engine::TextAsset>(
        key, [&](const std::string&, engine::Asset<engine::TextAsset> asset) { called = !asset; }, nullptr,
        3);
    EXPECT_TRUE(called);
    EXPECT_FALSE(AssetBundleManager::Exists(key)) << "the asynchronous load counts it damaged too";
    PutBundle(key, "music");
    // The same key opens once a good file is in place: an earlier failure is not remembered
    // against it.
    EXPECT_TRUE(AssetBundleManager::Load<engine::TextAsset>(key));
    EXPECT_TRUE(AssetBundleManager::Exists(key));
}

TEST_F(AssetBundleManagerTest, MissingBundlesAndOtherKindsGiveNothing) {
    EXPECT_FALSE(AssetBundleManager::Exists("Pack/Music/Music5"));
    EXPECT_FALSE(AssetBundleManager::Load<engine::TextAsset>("Pack/Music/Music5"));
    // Outside every unit there is no common bundle to wait for.
    PutBundle("Pack/Other/Thing", "thing");
    EXPECT_TRUE(AssetBundleManager::Exists("Pack/Other/Thing"));
    EXPECT_EQ(AssetBundleManager::GetCommonPathName("Pack/Other/Thing"), "");
    EXPECT_EQ(Text(AssetBundleManager::Load<engine::TextAsset>("Pack/Other/Thing")), "thing");
    // The bundle is there and its main asset is a TextAsset. Asking for it as another kind has to
    // give an empty handle, not an asset read as the wrong type.
    EXPECT_FALSE(AssetBundleManager::Load<OtherAsset>("Pack/Other/Thing"));
    // Pins the size and the last entry of the unit table, so adding or removing a unit means
    // changing these two lines as well.
    EXPECT_EQ(game::AssetBundleBase::m_allBuildUnits().size(), 37u);
    EXPECT_EQ(game::AssetBundleBase::m_allBuildUnits().back().second.m_directory, "Pack/World/Level93/");
}

}  // namespace

namespace {

// Bundles with several text assets, to load them over several frames.
void PutBigBundle(const std::string& key, int assets) {
    const std::string file = game::PathManager::m_localAssetBundlePath() + key + ".ab";
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::map<std::string, std::string> entries;
    std::string list;
    for (int i = 0; i < assets; ++i) {
        const std::string name = "T" + std::to_string(i);
        // Puts a comma before every entry but the first, which keeps the joined list valid inside
        // a JSON array.
        if (i) list += ",";
        list += R"({"name":")" + name + R"(","type":"TextAsset","entry":"a/)" + name + R"(.txt"})";
        entries["a/" + name + ".txt"] = name;
    }
    // Built after the loop because the manifest needs the finished list. The map orders the
    // archive by entry name, whatever the order of insertion.
    entries["manifest.json"] = engine::test::BundleManifestText(key, "T0", "", list);
    ASSERT_TRUE(engine::test::WriteZip(file, entries));
}

}  // namespace

TEST_F(AssetBundleManagerTest, AsynchronousLoadsReportTheirProgressOnce) {
    engine::test::TreeBuilder tree;
    PutBigBundle("Pack/Music/Music5", 3);
    std::vector<float> progress;
    std::string loaded;
    AssetBundleManager::LoadAsync<engine::TextAsset>(
        "Pack/Music/Music5",
        [&](const std::string&, engine::Asset<engine::TextAsset> text) { loaded = text->text(); },
        [&](float value) { progress.push_back(value); }, 5);
    // Eight frames are more than three assets need, so a progress value or a final callback sent
    // twice would show up.
    tree.Frames(8);
    EXPECT_EQ(loaded, "T0");
    // With three assets the steps are 0/3, 1/3, 2/3 and 3/3, reported rounded to two decimals.
    // That rounding is what lets the floats be compared exactly: an unrounded 1/3 would not equal
    // 0.33f.
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.33f, 0.67f, 1.0f}));

    // A bundle that does not open finishes at once with none.
    bool none = false;
    AssetBundleManager::LoadAsync<engine::TextAsset>(
        "Pack/Music/Music6", [&](const std::string&, engine::Asset<engine::TextAsset> text) { none = !text; },
        nullptr, 6);
    // No Music6 file was written, and no frame has run since the call.
    EXPECT_TRUE(none);

    // Stopped loads call nothing.
    loaded.clear();
    AssetBundleManager::LoadAsync<engine::TextAsset>(
        "Pack/Music/Music5",
        [&](const std::string&, engine::Asset<engine::TextAsset> text) { loaded = text->text(); }, nullptr,
        7);
    // The number given as the last argument of LoadAsync is what stops a load, here 7. The
    // callback must not have run before this line, even though the bundle is still open from the
    // first load.
    AssetBundleManager::UnLoadAsync(7);
    tree.Frames(8);
    EXPECT_TRUE(loaded.empty());

    // This overload takes several texts, and each one works like a single Unload: both the
    // bundle's key and this text contain Pack/Music/.
    AssetBundleManager::Unload(std::vector<std::string>{"Pack/Music/"});
    EXPECT_TRUE(AssetBundleManager::m_assetBundles().empty());
}

TEST_F(AssetBundleManagerTest, BundleKeysOfAddressesAndTheThumbnailTable) {
    const std::string folder = game::PathManager::m_localAssetBundlePath();
    EXPECT_EQ(AssetBundleManager::GetPathByAssetBundlePath("file://" + folder + "Pack/Music/Music5.ab"),
              "Pack/Music/Music5");
    // An address that is not below the bundle folder comes back unchanged. The dot in "v1.2" must
    // not be taken for the start of a file extension.
    EXPECT_EQ(AssetBundleManager::GetPathByAssetBundlePath("Pack/v1.2/Music"), "Pack/v1.2/Music");
    // The address of a bundle in a folder of unusual characters, as built.
    engine::Application::SetPersistentDataPath((device / "games #2 %41").string());
    EXPECT_EQ(AssetBundleManager::GetPathByAssetBundlePath(
                  game::FileUrl(game::PathManager::m_localAssetBundlePath() + "Pack/Music/Music5.ab")),
              "Pack/Music/Music5");
    const auto& thumbnails = game::AssetBundleBase::m_thumbnailLevelDataPaths();
    ASSERT_EQ(thumbnails.size(), 2u);
    // at() throws when 16 is missing, and gtest reports that as a failure of this test.
    EXPECT_EQ(thumbnails.at(16), std::vector<std::string>{"Pack/Texture/RewardLevelGuide/RewardGuide16"});
}
