/*
 * Runs the texture managers against tiny PNG files in two temporary folders and reads pixels back
 * to learn which theme landed where. NativeScene writes the files and fills the lists before
 * Enable; the tests then let MaterialManager load, swap and show its two texture sets. ThemeIn
 * tells what a set holds, while Shows tells which set a material points at, and the two can
 * differ. The paths are static state, so SetUp saves them and TearDown puts them back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ThemeFixture.h"
#include "engine/assets/Resources.h"
#include "engine/io/ApplicationInfo.h"
#include "tests/support/TempFolder.h"
#include "themes/QvBackWorldImg.h"

namespace {

using game::LevelDesigner;
using game::LumManager;
using game::LumPathData;
using game::MaterialManager;
using MaterialName = game::MaterialName;

constexpr int kThemes = 8;
// The position in this table is the kind number: it picks the file list in NativeScene and goes
// into the green channel. File(7, 5) is therefore Worlds/Background_5.png, and reordering the
// names would send files to the wrong lists.
const char* const kKinds[] = {"BallQuad", "General",   "Fragile", "FragileActive",
                              "Mover",    "MoverAuto", "Enemy",   "Background"};

// Image files under the player's data folder whose first pixel names the
// theme (red) and the kind (green) they belong to.
class WorldTextures : public test::ThemeFixture {
protected:
    test::TempFolder device;
    test::TempFolder resources;
    std::string previousDevice;
    std::vector<std::string> previousRoots;
    engine::Ref<engine::Camera> camera;

    void SetUp() override {
        ThemeFixture::SetUp();
        previousDevice = engine::Application::persistentDataPath();
        engine::Application::SetPersistentDataPath(device.str());
        previousRoots = engine::Resources::roots();
        engine::Resources::SetRoot(resources.str());
        camera = MainCamera();
    }
    void TearDown() override {
        engine::Resources::UnloadUnusedAssets();
        engine::Resources::SetRoots(previousRoots);
        engine::Application::SetPersistentDataPath(previousDevice);
        ThemeFixture::TearDown();
    }

    // Every pixel gets the same colour, so a test may read any of them. Alpha is 1, which lets
    // ThemeIn tell a loaded picture from a blank one. Red and green must lie in 0 to 255 to come
    // back as the numbers given.
    static void WritePng(const std::filesystem::path& file, int red, int green) {
        engine::Texture2D image(2, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x)
                image.SetPixel(x, y, engine::Color(red / 255.0f, green / 255.0f, 0, 1));
        std::filesystem::create_directories(file.parent_path());
        auto bytes = image.EncodeToPNG();
        // The unnamed stream closes at the end of this statement, so the file is complete when the
        // function returns.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static std::string File(int kind, int theme) {
        return "Worlds/" + std::string(kKinds[kind]) + "_" + std::to_string(theme) + ".png";
    }

    // The native-loader scene: a file per kind and theme, and texture
    // arrays as long as the lists.
    void NativeScene() {
        BuiltInTextures(kThemes);
        auto lists = FileLists();
        for (int kind = 0; kind < 8; ++kind) {
            lists[static_cast<size_t>(kind)]->clear();
            for (int theme = 0; theme < kThemes; ++theme) {
                lists[static_cast<size_t>(kind)]->push_back(File(kind, theme) + "|2|2");
                WritePng(device / File(kind, theme), theme, kind);
            }
        }
        // The lists and arrays must be filled by now, since Enable settles which mode the manager
        // works in.
        Enable();
        ASSERT_TRUE(MaterialManager::bWorkInSpecTexture);
    }

    // The theme a native set's texture was last filled with; -1 for none.
    static int ThemeIn(int set, MaterialName name) {
        auto texture = MaterialManager::WorldTextures->Item(set)[name];
        auto* image = dynamic_cast<engine::Texture2D*>(texture.get());
        // The cast yields null for an empty slot or another texture type, and alpha 0 marks a
        // texture that exists but was not filled yet.
        if (!image || image->GetPixel(0, 0).a == 0) return -1;
        // Adding 0.5 before the cut to int rounds to nearest: theme 5 may come back as 4.9999,
        // which would otherwise read as 4.
        return static_cast<int>(image->GetPixel(0, 0).r * 255.0f + 0.5f);
    }
    // Compares the texture object, not its pixels, so it holds even for a set whose texture is
    // blank or carries an older theme.
    static bool Shows(MaterialName name, int set) {
        return Material(name)->mainTexture() == MaterialManager::WorldTextures->Item(set)[name];
    }
    // Moves the ball's theme cursor of world 1 (themes 0, 1, 2, 5, 0) on and
    // recolours to it, as the run does at a theme change.
    void ThemeChange(int cursor) {
        // The cursor is a position in the world's list, not a theme: cursor 3 means theme 5. It
        // must move first, because the next line asks for the theme it now points at.
        LevelDesigner::CurrentWorldTheme().themeIndexCurrent = cursor;
        MaterialManager::StartRecolorTo(LevelDesigner::CurrentWorldThemeIndex());
        MaterialManager::Recolor(1);
    }
};

// The two sets take turns. Initialize(1) shows theme 0 from set 1 and puts theme 1 in set 0.
// Cursor 1 shows set 0 and, a frame later, set 1 holds theme 2. Cursor 2 shows set 1 again, and
// set 0 receives theme 5. In these checks texSwitch is the number of the shown set.
TEST_F(WorldTextures, TheNativeSetsShowOneThemeWhileTheNextLoads) {
    NativeScene();
    MaterialManager::ApplyTexture(3);
    EXPECT_EQ(MaterialManager::GetCurrentBallIndex(), 0) << "nothing loaded yet: nothing changes";
    EXPECT_EQ(MaterialManager::curText, -1);

    MaterialManager::Initialize(1);
    EXPECT_EQ(ThemeIn(1, MaterialName::General), 0) << "the current theme, shown";
    EXPECT_EQ(ThemeIn(0, MaterialName::Background), 1) << "the next one, waiting";
    EXPECT_TRUE(Shows(MaterialName::General, 1));
    EXPECT_TRUE(Shows(MaterialName::Laser, 1));
    EXPECT_EQ(MaterialManager::texSwitch, 1);
    EXPECT_EQ(MaterialManager::curText, 0);

    ThemeChange(1);
    EXPECT_TRUE(Shows(MaterialName::Mover, 0));
    EXPECT_EQ(ThemeIn(1, MaterialName::General), 0) << "the following theme loads in the background";
    tree.Frame();
    EXPECT_EQ(ThemeIn(1, MaterialName::General), 2);
    EXPECT_EQ(MaterialManager::texSwitch, 0);
    // After the change curText names the theme just loaded into the hidden set, 2, while the ball
    // index stays with the one on show, 1.
    EXPECT_EQ(MaterialManager::curText, 2);
    EXPECT_EQ(MaterialManager::GetCurrentBallIndex(), 1);

    ThemeChange(2);
    tree.Frame();
    EXPECT_TRUE(Shows(MaterialName::Background, 1));
    EXPECT_EQ(ThemeIn(1, MaterialName::Background), 2);
    EXPECT_EQ(ThemeIn(0, MaterialName::Background), 5);
    EXPECT_EQ(ThemeIn(0, MaterialName::Pickup), 5) << "the scenery file serves the pickups too";
}

// General reads 0 in the first part although its own file for theme 5 exists, because one missing
// file sends the whole set back.
TEST_F(WorldTextures, AMissingFileLoadsTheFirstThemeInstead) {
    NativeScene();
    std::filesystem::remove(device / File(7, 5));
    MaterialManager::LoadAndApplyTexture(5, 1, false);
    EXPECT_EQ(ThemeIn(1, MaterialName::Background), 0);
    EXPECT_EQ(ThemeIn(1, MaterialName::General), 0) << "the whole set restarts from theme 0";
    EXPECT_TRUE(Shows(MaterialName::Background, 1));
    EXPECT_GE(log.Errors("no texture file at"), 1);

    // Theme 0 missing too: the walk stops and the later slots keep theirs.
    std::filesystem::remove(device / File(7, 0));
    // Emptying the slot shows how far the second load gets: it stays empty because the walk ends
    // before Background is assigned.
    Material(MaterialName::Background)->setMainTexture({});
    MaterialManager::LoadAndApplyTexture(5, 0, false);
    EXPECT_FALSE(Material(MaterialName::Background)->mainTexture());
    EXPECT_TRUE(Shows(MaterialName::Midground, 0)) << "the slots before it were walked";
}

TEST_F(WorldTextures, ABackdropLoadFetchesTwoFilesAndShowsTheWholeSet) {
    NativeScene();
    // With true as the last argument General is left blank, yet its material is still pointed at
    // set 0.
    MaterialManager::LoadAndApplyTexture(6, 0, true);
    EXPECT_EQ(ThemeIn(0, MaterialName::Background), 6);
    EXPECT_EQ(ThemeIn(0, MaterialName::Midground), 6);
    EXPECT_EQ(ThemeIn(0, MaterialName::General), -1) << "not fetched";
    for (MaterialName name : {MaterialName::BallQuad, MaterialName::General, MaterialName::Finish})
        EXPECT_TRUE(Shows(name, 0)) << game::EnumUtils::ToString(name, false);

    // The menu's cross-fade loads both worlds' backdrops into the two sets.
    MaterialManager::StartSmartLerping(0, 1, false);
    EXPECT_EQ(ThemeIn(0, MaterialName::Background), LevelDesigner::GetStartingThemeIndexFor(0));
    EXPECT_EQ(ThemeIn(1, MaterialName::Background), LevelDesigner::GetStartingThemeIndexFor(1));
    EXPECT_EQ(MaterialManager::curText, LevelDesigner::GetStartingThemeIndexFor(1));
    EXPECT_TRUE(Material(MaterialName::Background)->GetTexture("_AltTex") ==
                MaterialManager::WorldTextures->Item(1)[MaterialName::Background]);
}

TEST_F(WorldTextures, APlannedSkipLeavesTheSetsAsTheyAre) {
    NativeScene();
    // The flag works once: Initialize clears it and fills no texture, but still moves curText to
    // 0.
    MaterialManager::bIgnoreApplyTexture = true;
    MaterialManager::Initialize(1);
    EXPECT_FALSE(MaterialManager::bIgnoreApplyTexture);
    EXPECT_EQ(ThemeIn(1, MaterialName::General), -1);
    EXPECT_EQ(MaterialManager::curText, 0);
}

TEST_F(WorldTextures, PicturesLoadOnceAndLeaveTheCacheByName) {
    WritePng(device / "Show/3.png", 30, 0);
    auto record = std::make_shared<LumPathData>("Show/3.png|2|2");
    EXPECT_TRUE(LumManager::Exists(record));
    EXPECT_FALSE(LumManager::Exists(std::make_shared<LumPathData>("")));
    EXPECT_FALSE(LumManager::Exists(std::make_shared<LumPathData>("Show/4.png|2|2")));

    auto picture = LumManager::Load(record);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->name, "3.png");
    EXPECT_EQ(static_cast<engine::Texture2D&>(*picture).GetPixel(1, 1).r, 30 / 255.0f) << "filled at once";
    // The cache goes by path, so a record with other numbers after it, 9 and 9, gets the same
    // object and the count stays at one.
    EXPECT_TRUE(LumManager::Load(std::make_shared<LumPathData>("Show/3.png|9|9")) == picture);
    EXPECT_EQ(LumManager::m_objects.size(), 1u);
    EXPECT_FALSE(LumManager::Load(std::make_shared<LumPathData>(""))) << "no save path, no texture";

    // The empty entry is reported by position and count, 0 of 2, and does not stop the rest: the
    // second path is still removed.
    LumManager::Unload({"", "Show/3.png"});
    EXPECT_EQ(log.Errors("savePath 为空 很奇怪 看看哪里的问题 : 0/2"), 1);
    EXPECT_TRUE(LumManager::m_objects.empty());
}

TEST_F(WorldTextures, LevelTexturesComeFromFilesOrFromTheBuiltInSets) {
    manager->strWorldBackgrounds.assign(MaterialManager::ColorSetCount, "");
    // Theme numbers count from 1 and list positions from 0, hence the minus 1.
    const int theme = LevelDesigner::GetStartingThemeNumberFor(94) - 1;
    manager->strWorldBackgrounds[static_cast<size_t>(theme)] = "Worlds/back94.png|2|2";
    WritePng(device / "Worlds/back94.png", 94, 7);
    manager->WorldBackgroundTextures.pop_back();  // keep the built-in mode
    Enable();
    ASSERT_TRUE(manager->IsReadLum());
    auto picture = MaterialManager::GetTextureByLevelNumber(94, MaterialName::Background);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->name, "back94.png");
    EXPECT_FALSE(MaterialManager::GetTextureByLevelNumber(94, MaterialName::HudForeground)) << "no list";

    manager->WorldShowTextures = {engine::MakeAsset<engine::Texture2D>(1, 1)};
    EXPECT_EQ(MaterialManager::GetTextureByLevelNumber(1, MaterialName::Pickup)->name,
              "Fragile " + std::to_string(LevelDesigner::GetStartingThemeNumberFor(1) - 1));
    EXPECT_FALSE(MaterialManager::GetTextureByLevelNumber(500, MaterialName::General));
}

TEST_F(WorldTextures, StartUpTexturesReplaceTheSharedFragileAndTheBackdrop) {
    WritePng(resources / "Base/Texture/Fragile1.png", 1, 1);
    WritePng(resources / "Base/Texture/Background1.png", 2, 2);
    WritePng(resources / "world94.png", 94, 94);
    Enable();
    manager->SetinitialTextures(0);
    auto set = MaterialManager::WorldTextures->Item(0);
    auto fragile = set[MaterialName::Fragile];
    ASSERT_TRUE(fragile);
    EXPECT_EQ(fragile->name, "Fragile1");
    // Pickup and Midground share the very object loaded for Fragile, so these comparisons are by
    // identity.
    EXPECT_TRUE(set[MaterialName::Pickup] == fragile);
    EXPECT_TRUE(set[MaterialName::Midground] == fragile);
    EXPECT_TRUE(Material(MaterialName::Fragile)->mainTexture() == fragile);
    EXPECT_TRUE(Material(MaterialName::Background)->GetTexture("_AltTex") == set[MaterialName::Background]);

    EXPECT_FALSE(game::QvBackWorldImg::GetWorldOfLevel(93));
    ASSERT_TRUE(game::QvBackWorldImg::GetWorldOfLevel(94));
    EXPECT_EQ(game::QvBackWorldImg::GetWorldOfLevel(94)->name, "world94");
}

TEST(NativeTexturePlugin, PathsTravelAsZeroTerminatedLatin1) {
    // The text has five characters and takes five bytes, not its longer UTF-8 length: é becomes
    // 0xE9, and the character beyond Latin-1 becomes a single question mark. Ten more bytes
    // follow, of which the first and the last are checked to be zero.
    auto encoded = game::NativeTexturePlugin::EncodePath("a/é/猫");
    ASSERT_EQ(encoded.size(), 5u + 10u);
    EXPECT_EQ(encoded[2], 0xE9);
    EXPECT_EQ(encoded[4], '?');
    EXPECT_EQ(encoded[5], 0);
    EXPECT_EQ(encoded.back(), 0);
}

}  // namespace
