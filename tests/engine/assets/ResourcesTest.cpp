#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ResourceFolder.h"
#include "engine/assets/MediaLoaders.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/media/Texture.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

// A stand-in for an asset kind whose real loader lives elsewhere.
class FakeTexture : public AssetObject {
public:
    // The same kind name SetUp registers the loader under; the cases below also expect it in the
    // error "is not a Texture".
    static constexpr const char* kResourceKind = "Texture";
    std::string name;
};

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The loader ignores the file's bytes and keeps only the name, so the tests can write
        // "png" as the content of a picture.
        Resources::RegisterLoader("Texture", [](const ResourceData& data) {
            auto texture = std::make_unique<FakeTexture>();
            texture->name = data.name;
            return AssetAny(Asset<FakeTexture>::Adopt(std::move(texture)));
        });
    }
    void Put(const std::string& name, const std::string& text) { folder.Put(name, text); }

    engine::test::ResourceFolder folder;
};

// Both.png and Both.txt share one path, so only the requested type can tell them apart. The table
// then goes through files of another kind, wrong case, a written-out extension, and path forms
// that are refused before they could name a file.
TEST_F(ResourcesTest, TheTypePicksTheFileAndOtherKindsAreRefused) {
    Put("Base/JsonData/ConfigManager.json", "\xEF\xBB\xBF{\"a\":1}");
    Put("Base/Texture/default_world.png", "png");
    // The length is given because the content starts with a zero byte; as a plain C string it
    // would be empty.
    Put("Levels/Level1.bytes", std::string("\0\1", 2));
    // A .tpl.json file is a kind of its own: although it ends in .json, loading Prefab/UI/Panel as
    // text must fail.
    Put("Prefab/UI/Panel.tpl.json", "{}");
    Put("Mixed/Both.png", "png");
    Put("Mixed/Both.txt", "text");

    struct Case {
        const char* path;
        bool asText;  // else as a texture
        bool found;
        const char* error;
    };
    const Case cases[] = {
        {"Base/JsonData/ConfigManager", true, true, nullptr},
        {"Levels/Level1", true, true, nullptr},
        {"Base/Texture/default_world", false, true, nullptr},
        {"Mixed/Both", true, true, nullptr},
        {"Mixed/Both", false, true, nullptr},
        {"Base/Texture/default_world", true, false, "is not a TextAsset"},
        {"Prefab/UI/Panel", true, false, "is not a TextAsset"},
        {"Base/JsonData/ConfigManager", false, false, "is not a Texture"},
        {"Base/JsonData/configmanager", true, false, "missing resource"},
        {"Base/JsonData/ConfigManager.json", true, false, "missing resource"},
        {"Nothing/Here", false, false, "missing resource"},
        {"../outside", true, false, "refused path"},
        {"/Base/JsonData/ConfigManager", true, false, "refused path"},
        {"Base\\JsonData\\ConfigManager", true, false, "refused path"},
        {"Base//JsonData/ConfigManager", true, false, "refused path"},
        {"Base/./JsonData/ConfigManager", true, false, "refused path"},
        {"", true, false, "refused path"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + (c.asText ? " as text" : " as texture"));
        // A fresh capture for each case, so the count of one line cannot include what an earlier
        // case logged.
        engine::test::LogCapture log;
        bool found =
            c.asText ? bool(Resources::Load<TextAsset>(c.path)) : bool(Resources::Load<FakeTexture>(c.path));
        EXPECT_EQ(found, c.found);
        if (c.error) {
            EXPECT_EQ(log.entries().size(), 1u) << "one line per failed load";
            EXPECT_EQ(log.Count(LogSeverity::Error, c.error), 1);
        } else {
            EXPECT_TRUE(log.entries().empty());
        }
    }
    engine::test::LogCapture log;
    // The path is 13 characters, a zero byte and an x, hence the length 15. Cut at the zero byte
    // it would name Levels/Level1, which exists, so the refusal shows that the whole string is
    // checked.
    EXPECT_FALSE(Resources::Load<TextAsset>(std::string("Levels/Level1\0x", 15)));
    EXPECT_EQ(log.Count(LogSeverity::Error, "refused path"), 1);
}

// The file is 10 bytes: the 3 of the UTF-8 byte order mark and the 7 of the JSON. bytes keeps all
// of them, while text() starts after the mark.
TEST_F(ResourcesTest, TextAssetsCarryNameBytesAndTextWithoutTheMark) {
    Put("Base/JsonData/ConfigManager.json", "\xEF\xBB\xBF{\"a\":1}");
    auto text = Resources::Load<TextAsset>("Base/JsonData/ConfigManager");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->name, "ConfigManager");
    EXPECT_EQ(text->text(), "{\"a\":1}");
    EXPECT_EQ(text->bytes.size(), 10u);
    auto any = Resources::LoadAny("Base/JsonData/ConfigManager");
    EXPECT_TRUE(any.is<TextAsset>());
    EXPECT_TRUE(any == text) << "the untyped load finds the cached asset";
}

// Follows one path through the cache: a shared hit, a sweep that spares held assets, a forced
// unload, a sweep that drops an unheld asset, and a change of root.
TEST_F(ResourcesTest, TheCacheKeepsOneAssetUntilUnloaded) {
    Put("a.txt", "first");
    auto first = Resources::Load<TextAsset>("a");
    EXPECT_TRUE(Resources::Load<TextAsset>("a") == first);

    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(Resources::Load<TextAsset>("a") == first) << "still held by the test";

    // Rewriting the file does not touch the asset in memory; the new text appears only because the
    // cached asset is unloaded before the next load.
    Put("a.txt", "second");
    Resources::UnloadAsset(first);
    EXPECT_FALSE(first) << "unloading destroys it for every holder";
    EXPECT_EQ(first, nullptr);
    auto second = Resources::Load<TextAsset>("a");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->text(), "second");

    int before = Resources::cachedCount();
    // This was the last handle, so the sweep may now drop the asset and the count falls by exactly
    // one.
    second = nullptr;
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(Resources::cachedCount(), before - 1);

    auto kept = Resources::Load<TextAsset>("a");
    // Constructing this folder makes it the resource root. It is destroyed at the end of the test,
    // before the fixture's folder, so the two restore the earlier roots in the right order.
    engine::test::ResourceFolder other;
    other.Put("a.txt", "elsewhere");
    auto moved = Resources::Load<TextAsset>("a");
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->text(), "elsewhere") << "another root is another set of files";
    EXPECT_EQ(kept->text(), "second") << "what was taken stays";
}

// Steps the frames by hand: both requests are made in one frame, that frame's Services stage
// leaves them pending, and the same stage of the next frame completes them.
TEST_F(ResourcesTest, AsyncLoadsFinishInALaterFramesServicesStage) {
    Put("Buckets/Level1.txt", "rows");
    TimeControl::Reset();
    TimeControl::BeginFrame(Time::kDefaultStep);
    auto request = Resources::LoadAsync<TextAsset>("Buckets/Level1");
    auto missing = Resources::LoadAsync<TextAsset>("Buckets/Missing");
    std::vector<std::string> finished;
    // The callbacks get the asset itself, which is none for a failed load; a missing file
    // therefore still finishes its request.
    request.OnDone([&](Asset<TextAsset> asset) { finished.push_back(asset ? asset->text() : "none"); });
    missing.OnDone([&](Asset<TextAsset> asset) { finished.push_back(asset ? asset->text() : "none"); });

    FrameHooks::Run(FrameStage::Services);
    EXPECT_FALSE(request.isDone()) << "never in the frame it was asked for";

    // Opened after the first Services run, so the single error counted below was logged by the run
    // that finished the requests.
    engine::test::LogCapture log;
    TimeControl::BeginFrame(Time::kDefaultStep);
    FrameHooks::Run(FrameStage::Services);
    EXPECT_TRUE(request.isDone());
    EXPECT_EQ(request.progress(), 1.0f);
    EXPECT_EQ(finished, (std::vector<std::string>{"rows", "none"}));
    EXPECT_EQ(log.Count(LogSeverity::Error, "missing resource"), 1);
    // An asynchronous load ends in the same cache: the ordinary load returns the very asset the
    // request holds.
    EXPECT_TRUE(request.asset() == Resources::Load<TextAsset>("Buckets/Level1"));

    bool late = false;
    request.OnDone([&](Asset<TextAsset>) { late = true; });
    EXPECT_TRUE(late) << "a callback added after the end runs at once";
    TimeControl::Reset();
}

// Destroys the asset through an untyped handle and looks at it through two typed ones. Both turn
// false and compare equal, as two empty handles do, and using one throws NullAsset after logging
// an error.
TEST_F(ResourcesTest, ADestroyedAssetReadsNoneEverywhere) {
    Put("t.txt", "x");
    auto a = Resources::Load<TextAsset>("t");
    Asset<TextAsset> b = a;
    AssetAny c = a;
    Destroy(c);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(a == b);
    engine::test::LogCapture log;
    EXPECT_THROW((void)a->text(), NullAsset);
    EXPECT_EQ(log.Count(LogSeverity::Error, "destroyed asset"), 1);
    EXPECT_TRUE(Resources::Load<TextAsset>("t")) << "the cache loads it afresh";
}

TEST_F(ResourcesTest, FoldersAreSearchedInOrderAndTheFirstWithTheFileAnswers) {
    // As the build's own: resources/, then the content the build makes.
    ::test::TempFolder generated;
    // The order of the list is the order of the search. Put writes into the first folder, the
    // local put into the second.
    Resources::SetRoots({folder.str(), generated.str()});
    Put("Both/Text.txt", "first");
    Put("Kinds/Mixed.png", "png");
    auto put = [&](const std::string& name, const std::string& text) {
        std::filesystem::create_directories((std::filesystem::path(generated.str()) / name).parent_path());
        std::ofstream(std::filesystem::path(generated.str()) / name, std::ios::binary) << text;
    };
    put("Both/Text.txt", "second");
    put("Made/Table.bytes", "made");
    // The first folder has only Mixed.png under this path. That is no text, so a text load goes on
    // to the second folder, while a texture load stops at the first.
    put("Kinds/Mixed.txt", "text");

    EXPECT_EQ(Resources::Load<TextAsset>("Both/Text")->text(), "first");
    EXPECT_EQ(Resources::Load<TextAsset>("Made/Table")->text(), "made");
    EXPECT_EQ(Resources::Load<TextAsset>("Kinds/Mixed")->text(), "text")
        << "a later folder's file of the kind";
    EXPECT_TRUE(Resources::Load<FakeTexture>("Kinds/Mixed"));
    // Locate takes names as they are on disk, with the extension, and finds folders too. It
    // answers with the full path, or with an empty string when nothing matches or the path is
    // refused.
    EXPECT_EQ(Resources::Locate("Made"), generated.str() + "/Made");
    EXPECT_EQ(Resources::Locate("Both/Text.txt"), folder.str() + "/Both/Text.txt");
    EXPECT_EQ(Resources::Locate("Nowhere"), "");
    EXPECT_EQ(Resources::Locate("../Both"), "") << "paths are checked";
    EXPECT_EQ(Resources::root(), folder.str());

    // SetRoot replaces the whole list. Made/Table loaded a moment ago, yet it must now be missing:
    // an asset found under the old roots does not answer for the new ones.
    Resources::SetRoot(folder.str());
    EXPECT_EQ(Resources::roots(), std::vector<std::string>{folder.str()});
    engine::test::LogCapture log;
    EXPECT_FALSE(Resources::Load<TextAsset>("Made/Table")) << "one folder only";
    EXPECT_EQ(log.Count(LogSeverity::Error, "missing resource Made/Table"), 1);
}

// Loads of a kind mostly find the extension and folder of the load before,
// which the lookup tries first; the first candidate file must still answer.
TEST(ResourcesLookupTest, TheFileThatAnsweredLastNeverOvertakesAnEarlierOne) {
    // Sets the second root itself, because this test does not use the fixture. The folder's
    // destructor puts the earlier roots back.
    engine::test::ResourceFolder folder;
    ::test::TempFolder generated;
    Resources::SetRoots({folder.str(), generated.str()});
    auto put = [](const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    };
    const std::filesystem::path made = generated.path() / "Tables";
    put(made / "A.bytes", "a");
    std::filesystem::create_directories(made / "D.bytes");  // a folder, not a file
    put(made / "D.csv", "d csv");
    put(made / "E.bytes", "e");
    // B has two text files in one folder, and the .txt comes first in the search. The load before
    // it, E, was answered by a .bytes file, so trying that extension first must not let B.bytes
    // win.
    put(made / "B.txt", "b text");
    put(made / "B.bytes", "b bytes");
    put(made / "F.bytes", "f");
    // C is the same trap across folders: F was answered by the second folder's .bytes, but the
    // first folder has C.csv, and the earlier folder wins over the extension.
    put(folder / "Tables/C.csv", "c csv");
    put(made / "C.bytes", "c bytes");

    struct Case {
        const char* path;
        const char* text;
    };
    // In this order: each load is tried first as the one before answered.
    const Case cases[] = {
        {"Tables/A", "a"}, {"Tables/D", "d csv"}, {"Tables/E", "e"},        {"Tables/B", "b text"},
        {"Tables/F", "f"}, {"Tables/C", "c csv"}, {"Tables/Gone", nullptr}, {"Tables/A", "a"},
    };
    engine::test::LogCapture log;
    // Keeps the loaded assets alive to the end, so that the second load of Tables/A must give the
    // same asset as the first.
    std::vector<Asset<TextAsset>> held;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        held.push_back(Resources::Load<TextAsset>(c.path));
        if (!c.text) {
            EXPECT_FALSE(held.back());
            continue;
        }
        ASSERT_TRUE(held.back());
        EXPECT_EQ(held.back()->text(), c.text);
    }
    EXPECT_EQ(log.Count(LogSeverity::Error, "missing resource Tables/Gone"), 1);
    EXPECT_EQ(log.entries().size(), 1u);
    EXPECT_TRUE(held.front() == held.back()) << "a held asset is the cached one";
}

// A device that draws nothing reads only the head of a picture's file as it
// loads (its size), and the rest when the pixels are first used: what the
// file holds then, or clear pixels with one error when it is gone or is no
// longer the picture its head showed.
TEST(PictureFilesTest, APictureFileIsReadWholeOnlyWhenItsPixelsAreFirstUsed) {
    for (const auto& [kind, loader] : MediaLoaders())
        for (const auto& [headKind, head] : MediaHeadSizes())
            if (kind == "Texture" && headKind == kind) Resources::RegisterLoader(kind, loader, head);
    engine::test::ResourceFolder folder;
    // Makes a real PNG file of the given size. Only pixel (0, 0) is set, and it is the one pixel
    // the cases compare.
    const auto png = [](int w, int h, Color c) {
        Texture2D t(w, h);
        t.SetPixel(0, 0, c);
        const std::vector<uint8_t> bytes = t.EncodeToPNG();
        return std::string(bytes.begin(), bytes.end());
    };
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> meanwhile;  // before the first use
        Color first;
        int errors;
    } cases[] = {
        {"Kept", [](const std::filesystem::path&) {}, Color::red(), 0},
        {"Redrawn",
         [&](const std::filesystem::path& file) {
             // Still 3 by 2, as the head said at load time, so the new pixels are accepted and
             // blue is read instead of red.
             std::ofstream(file, std::ios::binary) << png(3, 2, Color::blue());
         },
         Color::blue(), 0},
        {"Gone", [](const std::filesystem::path& file) { std::filesystem::remove(file); }, Color::clear(), 1},
        {"Resized",
         [&](const std::filesystem::path& file) {
             // Now 4 by 4 while the loaded head said 3 by 2. The file no longer fits the picture,
             // so its pixels read clear and one error is logged.
             std::ofstream(file, std::ios::binary) << png(4, 4, Color::red());
         },
         Color::clear(), 1},
    };
    for (const auto& c : cases) {
        folder.Put(std::string("Pics/") + c.name + ".png", png(3, 2, Color::red()));
        const Asset<Texture2D> picture = Resources::Load<Texture2D>(std::string("Pics/") + c.name);
        ASSERT_TRUE(picture) << c.name;
        EXPECT_EQ(picture->width(), 3) << c.name;
        EXPECT_EQ(picture->height(), 2) << c.name;
        c.meanwhile(folder / (std::string("Pics/") + c.name + ".png"));
        // Opened after the load, so it counts only what the first use of the pixels logs.
        engine::test::LogCapture log;
        EXPECT_EQ(picture->GetPixel(0, 0), c.first) << c.name;
        // 3 * 2 = 6 also holds for the files that are gone or resized: the picture keeps the size
        // it was loaded with.
        EXPECT_EQ(picture->pixels().size(), 6u) << c.name;
        EXPECT_EQ(log.Count(LogSeverity::Error, c.name), c.errors) << c.name;
    }
}

}  // namespace
