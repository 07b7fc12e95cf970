/*
 * Checks asset bundles: zip archives whose manifest.json gives the bundle's name, main asset,
 * dependencies and the archive entry behind each asset. The tests write such archives to a
 * temporary folder, load them from a file, over several frames or from memory, and look at the
 * assets, the identity of the bundles and the logged errors. Loaded bundles are shared by the
 * whole process, so the fixture unloads them after each test. Loading over several frames moves on
 * only when a test runs the frame hooks and begins new frames.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "BundleFiles.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

class AssetBundleTest : public ::testing::Test {
protected:
    void TearDown() override {
        // A bundle left loaded would be found by later tests that use the same name. Passing true
        // destroys the assets taken from it as well.
        for (auto& bundle : AssetBundle::GetAllLoadedAssetBundles()) bundle->Unload(true);
        TimeControl::Reset();
    }

    // Maps entry names to their contents. A failed write is recorded without stopping the test,
    // and the path is returned all the same.
    std::string Write(const std::string& file, const std::map<std::string, std::string>& entries) {
        std::string path = (folder / file).string();
        EXPECT_TRUE(engine::test::WriteZip(path, entries));
        return path;
    }
    // The last two arguments are pieces of JSON that go into the manifest's lists as they are, so
    // callers supply the quotes and the commas between items. The tests of damaged bundles use
    // this to put in nested or oversized values.
    std::string Manifest(const std::string& name, const std::string& main, const std::string& dependencies,
                         const std::string& assets) {
        return engine::test::BundleManifestText(name, main, dependencies, assets);
    }

    ::test::TempFolder folder;
};

TEST_F(AssetBundleTest, ABundleServesItsAssetsAndThoseOfItsDependencies) {
    // The dependency is only written here. It is loaded further down, after a lookup has failed
    // without it.
    auto common =
        Write("Music_Common.ab",
              {{"manifest.json", Manifest("Pack/Music/Music_Common", "", "",
                                          R"({"name":"Shared","type":"TextAsset","entry":"t/Shared.txt"})")},
               {"t/Shared.txt", "shared"}});
    auto music =
        Write("Music5.ab",
              {{"manifest.json", Manifest("Pack/Music/Music5", "Music5", R"("Pack/Music/Music_Common")",
                                          R"({"name":"Music5","type":"TextAsset","entry":"a/Music5.txt"},)"
                                          R"({"name":"Notes","type":"TextAsset","entry":"a/Notes.json"})")},
               {"a/Music5.txt", "\xEF\xBB\xBFmusic"},
               {"a/Notes.json", "{}"}});

    auto bundle = AssetBundle::LoadFromFile(music);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->name(), "Pack/Music/Music5");
    EXPECT_TRUE(AssetBundle::LoadFromFile(music) == bundle) << "a loaded file gives the same bundle";
    // Another spelling of the same path, with "." in it, must also lead to the loaded bundle.
    EXPECT_TRUE(AssetBundle::LoadFromFile((folder / "." / "Music5.ab").string()) == bundle);
    EXPECT_TRUE(bundle->Contains("Notes"));
    EXPECT_FALSE(bundle->Contains("notes"));

    auto main = bundle->mainAsset().as<TextAsset>();
    ASSERT_TRUE(main);
    // The entry begins with the three-byte UTF-8 byte order mark, which is not part of the text
    // that comes back.
    EXPECT_EQ(main->text(), "music");
    EXPECT_EQ(main->name, "Music5");
    EXPECT_TRUE(bundle->LoadAsset<TextAsset>("Music5") == main) << "an asset is read once";

    {
        engine::test::LogCapture log;
        // Shared belongs to the dependency, which loading this bundle did not load along with it.
        // The lookup gives none and logs an error.
        EXPECT_FALSE(bundle->Resolve("Shared", "TextAsset"));
        EXPECT_EQ(log.Count(LogSeverity::Error, "which is not loaded"), 1);
    }
    ASSERT_TRUE(AssetBundle::LoadFromFile(common));
    // The same call now succeeds, so the earlier failure was not remembered. The caller has to
    // load dependencies, but may do so after the bundle that needs them.
    auto shared = bundle->Resolve("Shared", "TextAsset").as<TextAsset>();
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->text(), "shared");

    engine::test::LogCapture log;
    EXPECT_FALSE(bundle->LoadAsset<TextAsset>("Absent"));
    EXPECT_EQ(log.Count(LogSeverity::Error, "no asset Absent"), 1);
}

TEST_F(AssetBundleTest, LoadingAllAssetsReportsProgressFrameByFrame) {
    // The texture stands between the two texts, so a request for texts has to pass over it and
    // must not count it in its progress.
    auto path =
        Write("Pack.ab", {{"manifest.json", Manifest("Pack/Texts", "A", "",
                                                     R"({"name":"A","type":"TextAsset","entry":"A.txt"},)"
                                                     R"({"name":"P","type":"Texture","entry":"P.png"},)"
                                                     R"({"name":"B","type":"TextAsset","entry":"B.txt"})")},
                          {"A.txt", "a"},
                          {"B.txt", "b"},
                          {"P.png", "png"}});
    TimeControl::Reset();
    TimeControl::BeginFrame(Time::kDefaultStep);
    auto opening = AssetBundle::LoadFromFileAsync(path);
    // Run in the same frame as the request, the hook finishes nothing. The bundle is ready only
    // after a new frame has begun and the hook has run again.
    FrameHooks::Run(FrameStage::Services);
    EXPECT_FALSE(opening.isDone());
    TimeControl::BeginFrame(Time::kDefaultStep);
    FrameHooks::Run(FrameStage::Services);
    ASSERT_TRUE(opening.isDone());
    auto bundle = opening.assetBundle();
    ASSERT_TRUE(bundle);

    auto request = bundle->LoadAllAssetsAsync<TextAsset>();
    std::vector<float> progress;
    // The first round still belongs to the frame of the request and gives 0. The next loads A, 1
    // of 2, for 0.5, the third loads B for 1, and the fourth has nothing left to do and stays at
    // 1.
    for (int frame = 0; frame < 4; ++frame) {
        FrameHooks::Run(FrameStage::Services);
        progress.push_back(request.progress());
        TimeControl::BeginFrame(Time::kDefaultStep);
    }
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.5f, 1.0f, 1.0f})) << "one asset per frame, from the next";
    ASSERT_TRUE(request.isDone());
    ASSERT_EQ(request.allAssets().size(), 2u) << "only assets of the asked kind";
    // The single asset is the first of the list, which follows the order of the manifest.
    EXPECT_EQ(request.asset()->text(), "a");
    EXPECT_EQ(request.allAssets()[1]->text(), "b");
}

TEST_F(AssetBundleTest, UnloadingKeepsOrDestroysTheAssetsTaken) {
    auto path = Write("Level.ab",
                      {{"manifest.json", Manifest("Pack/World/Level23", "Row", "",
                                                  R"({"name":"Row","type":"TextAsset","entry":"Row.txt"})")},
                       {"Row.txt", "row"}});
    // With false, the text taken earlier outlives its bundle; with true, the handle to it reads
    // none. In both rounds the bundle's own handle reads none and its name is no longer found.
    for (bool destroyTaken : {false, true}) {
        SCOPED_TRACE(destroyTaken);
        auto bundle = AssetBundle::LoadFromFile(path);
        ASSERT_TRUE(bundle);
        auto row = bundle->LoadAsset<TextAsset>("Row");
        ASSERT_TRUE(row);
        bundle->Unload(destroyTaken);
        EXPECT_FALSE(bundle) << "the bundle itself reads none";
        EXPECT_FALSE(AssetBundle::FindLoaded("Pack/World/Level23"));
        EXPECT_EQ(bool(row), !destroyTaken);
        auto again = AssetBundle::LoadFromFile(path);
        ASSERT_TRUE(again) << "an unloaded file loads afresh";
        EXPECT_FALSE(again == bundle);
        // Unloaded again so that the next round really reads the file and is not handed a bundle
        // that is still loaded.
        again->Unload(true);
    }
}

TEST_F(AssetBundleTest, DamagedOrHostileBundlesGiveNoneAndOneError) {
    // A valid asset for the cases whose damage lies elsewhere. Those archives hold no A.txt, which
    // adds no error here, since a lacking entry is reported only when the asset itself is loaded.
    const std::string asset = R"({"name":"A","type":"TextAsset","entry":"A.txt"})";
    std::string hugeList;
    // Each pass adds a value and a comma. The case below appends a last "0", which makes 100,001
    // values with no comma left at the end.
    for (int i = 0; i < 100000; ++i) hugeList += "0,";
    struct Case {
        const char* name;
        std::map<std::string, std::string> entries;  // empty: not a zip at all
        const char* error;
    };
    // Each case expects words of its own in the error, so a bundle refused for a different reason
    // fails the test. The deeply nested manifest must be stopped by a depth limit, because a
    // reader that calls itself for each bracket could run out of stack at 200,000.
    const Case cases[] = {
        {"not an archive", {}, "not a bundle archive"},
        {"no manifest", {{"A.txt", "a"}}, "no readable manifest"},
        {"manifest not JSON", {{"manifest.json", "{\"format\":"}}, "not JSON"},
        {"newer format",
         {{"manifest.json", R"({"format":"ab2","name":"X","assets":[]})"}},
         "unknown bundle format \"ab2\""},
        {"no format", {{"manifest.json", R"({"name":"X","assets":[]})"}}, "missing \"format\""},
        {"entry climbs out",
         {{"manifest.json", Manifest("X", "", "", R"({"name":"A","type":"TextAsset","entry":"../A.txt"})")}},
         "bad entry name"},
        {"absolute entry",
         {{"manifest.json",
           Manifest("X", "", "", R"({"name":"A","type":"TextAsset","entry":"/etc/passwd"})")}},
         "bad entry name"},
        {"backslash entry",
         {{"manifest.json",
           Manifest("X", "", "", R"({"name":"A","type":"TextAsset","entry":"a\\..\\A.txt"})")}},
         "bad entry name"},
        {"bundle name climbs out", {{"manifest.json", Manifest("../X", "", "", asset)}}, "bad bundle name"},
        {"dependency climbs out",
         {{"manifest.json", Manifest("X", "", R"("../Y")", asset)}},
         "bad dependency"},
        {"unknown type",
         {{"manifest.json", Manifest("X", "", "", R"({"name":"A","type":"Script","entry":"A.dll"})")}},
         "unknown asset type \"Script\""},
        {"main missing", {{"manifest.json", Manifest("X", "B", "", asset)}}, "main asset \"B\""},
        {"assets not a list",
         {{"manifest.json", R"({"format":"ab1","name":"X","assets":{}})"}},
         "\"assets\""},
        {"dependency nested 200,000 deep",
         {{"manifest.json", Manifest("X", "", std::string(200000, '[') + std::string(200000, ']'), asset)}},
         "the manifest is nested deeper than 256"},
        {"dependency of 100,000 values",
         {{"manifest.json", Manifest("X", "", "[" + hugeList + "0]", asset)}},
         "bad dependency"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = (folder / "bad.ab").string();
        // An empty map stands for a file that starts like a zip but has no archive behind it. The
        // cases reuse one file name, which works because a failed load leaves no bundle registered
        // for that path.
        if (c.entries.empty())
            std::ofstream(path, std::ios::binary) << "PK\3\4 but nothing more";
        else
            Write("bad.ab", c.entries);
        engine::test::LogCapture log;
        EXPECT_FALSE(AssetBundle::LoadFromFile(path));
        // Exactly one entry: the failure is reported where it is found and not again on the way
        // out.
        EXPECT_EQ(log.entries().size(), 1u);
        EXPECT_EQ(log.Count(LogSeverity::Error, c.error), 1)
            << (log.entries().empty() ? "" : log.entries()[0].text.substr(0, 200));
        // The checks above do not stop the test, so the first entry may be read only when there is
        // one. The size limit matters for the case of 100,000 values, whose text must not be
        // copied whole into the log.
        if (!log.entries().empty()) {
            EXPECT_LT(log.entries()[0].text.size(), 300u);
        }
    }
    engine::test::LogCapture log;
    EXPECT_FALSE(AssetBundle::LoadFromFile((folder / "absent.ab").string()));
    EXPECT_EQ(log.Count(LogSeverity::Error, "missing bundle"), 1);
}

TEST_F(AssetBundleTest, BundlesLoadFromMemoryAndReportEntriesTheArchiveLacks) {
    // The manifest lists Gone but the archive has no Gone.txt. The bundle still loads and serves
    // A; the gap shows only when Gone is asked for.
    auto path = Write(
        "Mem.ab", {{"manifest.json", Manifest("Pack/Mem", "A", "",
                                              R"({"name":"A","type":"TextAsset","entry":"A.txt"},)"
                                              R"({"name":"Gone","type":"TextAsset","entry":"Gone.txt"})")},
                   {"A.txt", "from memory"}});
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    auto bundle = AssetBundle::LoadFromMemory(bytes);
    ASSERT_TRUE(bundle);
    // Bytes in memory have no path, so a repeated load is recognised by the bundle name in the
    // manifest.
    EXPECT_TRUE(AssetBundle::LoadFromMemory(bytes) == bundle) << "the same bundle by name";
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("A")->text(), "from memory");
    {
        engine::test::LogCapture log;
        // A file is treated differently: this path has not been loaded, so a name already in use
        // is an error and the loaded bundle is not handed out.
        EXPECT_FALSE(AssetBundle::LoadFromFile(path)) << "another file with a loaded bundle's name";
        EXPECT_EQ(log.Count(LogSeverity::Error, "is named Pack/Mem"), 1);
    }
    engine::test::LogCapture log;
    EXPECT_FALSE(bundle->LoadAsset<TextAsset>("Gone"));
    EXPECT_EQ(log.Count(LogSeverity::Error, "no entry Gone.txt"), 1);
    // A zip keeps its directory at the end, so half the bytes are no longer an archive. The load
    // fails although a bundle from the full bytes is still loaded.
    bytes.resize(bytes.size() / 2);
    EXPECT_FALSE(AssetBundle::LoadFromMemory(bytes));
}

}  // namespace
