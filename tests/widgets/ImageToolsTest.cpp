/*
 * Checks which picture a level gets from its completion mark, the built-in lists, the cached files
 * and the bundled resources. SetUp points the engine's data path at a temporary folder, resets the
 * static managers and fills both built-in lists. A test that calls UseCache empties those lists
 * and supplies path records with a few real files instead. Textures are told apart by name, so an
 * expectation such as "thumb 4" shows both the list and the level that served. The managers,
 * preferences and data path outlive a single test, which is why TearDown resets them again.
 */
#include "widgets/ImageTools.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/TreeBuilder.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/QvTest.h"
#include "platform/NativeTexture.h"
#include "state/LoginDataModuleShared.h"
#include "tests/repository/ResourceFolder.h"
#include "tests/support/Hooks.h"
#include "tests/support/LogGate.h"
#include "themes/LumManager.h"
#include "themes/MaterialManager.h"

namespace {

using game::LumManager;
using game::LumPathData;
using game::MaterialManager;
namespace ImageTools = game::ImageTools;

// A material manager of four worlds. Its built-in pictures are named
// "show <n>" and "thumb <n>"; in cache mode the repository folder holds the
// full picture of worlds 1 and 36 and the thumbnails of worlds 1, 2 and 36.
class ImageToolsTest : public test::ResourceFolder {
protected:
    test::HookReset hookReset;
    void SetUp() override {
        ResourceFolder::SetUp();
        // The data path belongs to the whole process, so the old value is kept here for TearDown
        // to put back.
        previousDevice = engine::Application::persistentDataPath();
        engine::Application::SetPersistentDataPath(device.str());
        engine::PlayerPrefs::DeleteAll();
        MaterialManager::ResetForTests();
        LumManager::m_objects.clear();
        platform::NativeTexture::Reset();
        game::QvTest::ResetForTests();
        // Written as real PNG files because the fallbacks load them as resources. The tests then
        // expect the last part of the path as the texture's name, for example "default_world".
        for (const char* name : {"Base/Texture/default_world", "Base/Texture/halloween_world", "world94"})
            Put(std::string(name) + ".png", Png());
        manager = tree.Add("Materials", {.active = false})->AddComponent<MaterialManager>();
        // This static reference is how the code under test reaches the manager. The last test
        // clears it to see what happens without one.
        MaterialManager::m_materialManager = manager;
        // World n sits at index n - 1, so forty entries serve levels 1 to 40 and level 41 is the
        // first one past the end.
        for (int n = 1; n <= 40; ++n) {
            manager->WorldShowTextures.push_back(Named("show " + std::to_string(n)));
            manager->WorldThumbnailTextures.push_back(Named("thumb " + std::to_string(n)));
        }
    }
    // Undoes the static state before the base class cleans up its own, in the reverse of the order
    // SetUp built them.
    void TearDown() override {
        MaterialManager::ResetForTests();
        LumManager::m_objects.clear();
        platform::NativeTexture::Reset();
        game::QvTest::ResetForTests();
        engine::PlayerPrefs::DeleteAll();
        engine::Application::SetPersistentDataPath(previousDevice);
        ResourceFolder::TearDown();
    }

    // Cache mode: no built-in pictures, the records of every world, and the
    // files of some.
    void UseCache() {
        // The built-in lists must be empty here, so that the pictures the tests get back can come
        // only from files or resources.
        manager->WorldShowTextures.clear();
        manager->WorldThumbnailTextures.clear();
        MaterialManager::m_worldShowLumPaths = std::make_shared<ArrayType>(40);
        MaterialManager::m_worldThumbnailLumPaths = std::make_shared<ArrayType>(40);
        for (int n = 1; n <= 40; ++n) {
            // Records are made for forty worlds but files for only a few. Level 3 therefore has
            // both records and neither file, which is the case that drives the fallback to a
            // resource.
            MaterialManager::m_worldShowLumPaths->SetItem(n - 1,
                                                          Record("Show/" + std::to_string(n) + ".png"));
            MaterialManager::m_worldThumbnailLumPaths->SetItem(n - 1,
                                                               Record("Thumb/" + std::to_string(n) + ".png"));
        }
        for (const char* file : {"Show/1.png", "Show/36.png", "Thumb/1.png", "Thumb/2.png", "Thumb/36.png"})
            WriteDevice(file);
        // A failed ASSERT returns from this helper only, and the calling test carries on after it.
        ASSERT_TRUE(manager->IsReadLum());
    }
    static void SetPerfect(int level) {
        game::shared::LoginDataModule::SetIsPerfectForLevelNumber(level, true);
    }
    // An empty handle becomes "none", so a missing picture can be compared like the others without
    // being dereferenced.
    static std::string NameOf(const engine::Asset<engine::Texture>& picture) {
        return picture ? picture->name : std::string("none");
    }

    using ArrayType = game::ArrayUtils::Array<std::shared_ptr<LumPathData>>;
    static std::shared_ptr<LumPathData> Record(const std::string& path) {
        // World 1's full picture gives "Show/1.png|2|2". The part before the first bar is the key
        // the tests later look up in LumManager::m_objects.
        return std::make_shared<LumPathData>(path + "|2|2");
    }
    // One pixel is enough, since the tests look only at a texture's name or identity.
    static engine::Asset<engine::Texture> Named(const std::string& name) {
        auto texture = engine::MakeAsset<engine::Texture2D>(1, 1);
        texture->name = name;
        return texture;
    }
    static std::string Png() {
        engine::Texture2D image(2, 2);
        auto bytes = image.EncodeToPNG();
        // Built from the byte range because PNG data contains zero bytes, which would cut a C
        // string short.
        return std::string(bytes.begin(), bytes.end());
    }
    void WriteDevice(const std::string& file) {
        // An ofstream does not create folders, so "Show" and "Thumb" have to exist before the file
        // is opened. The temporary stream closes at the end of its statement, so the file is
        // complete on return.
        std::filesystem::create_directories((device / file).parent_path());
        std::ofstream(device / file, std::ios::binary) << Png();
    }

    test::TempFolder device;
    std::string previousDevice;
    engine::test::TreeBuilder tree;
    engine::Ref<MaterialManager> manager;
};

TEST_F(ImageToolsTest, BuiltInPicturesAreTheFullOneForACompleteLevelElseTheThumbnail) {
    SetPerfect(3);
    EXPECT_EQ(NameOf(ImageTools::GetWorldNodeTexture(3, ImageTools::kDefaultWorldPath)), "show 3");
    EXPECT_EQ(NameOf(ImageTools::GetWorldNodeTexture(4, ImageTools::kDefaultWorldPath)), "thumb 4");
    // Level numbers below 1 take level 36's pictures.
    EXPECT_EQ(NameOf(ImageTools::GetWorldNodeTexture(0, ImageTools::kDefaultWorldPath)), "thumb 36");
    // Level -5 now gives the full picture because the completion mark is read for level 36, the
    // level that stands in, and not for the number passed.
    SetPerfect(36);
    EXPECT_EQ(NameOf(ImageTools::GetWorldNodeTexture(-5, ImageTools::kDefaultWorldPath)), "show 36");
    // Past the table's end: none, logged.
    test::OpenLog log;
    EXPECT_EQ(NameOf(ImageTools::GetWorldNodeTexture(41, ImageTools::kDefaultWorldPath)), "none");
    EXPECT_EQ(log.Errors("no built-in picture of level 41"), 1);
}

TEST_F(ImageToolsTest, Level94TakesItsReplacementPictureFirst) {
    // Growing the lists to 94 puts an entry at index 93, level 94's place. Without it, the
    // built-in picture could not compete with the replacement.
    manager->WorldShowTextures.resize(94, Named("show"));
    manager->WorldThumbnailTextures.resize(94, Named("thumb 94"));
    EXPECT_EQ(NameOf(ImageTools::GetWorldNodeTexture(94, ImageTools::kDefaultWorldPath)), "world94");
    // GetWorldOwnTexture passes over the replacement even while the switch is on.
    EXPECT_EQ(NameOf(ImageTools::GetWorldOwnTexture(94, ImageTools::kDefaultWorldPath)), "thumb 94");
    // With the switch off, the same call as before falls through to the built-in thumbnail, level
    // 94 not being marked complete.
    game::QvTest::Instance()->FIX_NEW_LEVEL_IMG = false;
    EXPECT_EQ(NameOf(ImageTools::GetWorldNodeTexture(94, ImageTools::kDefaultWorldPath)), "thumb 94");
}

TEST_F(ImageToolsTest, CachedPicturesFallBackToTheThumbnailThenToAResource) {
    UseCache();
    const std::string halloween = "Base/Texture/halloween_world";
    struct Case {
        int level;
        bool perfect;
        const char* picture;
    };
    const Case cases[] = {
        {1, true, "1.png"},            // the full picture's file
        {2, true, "2.png"},            // no full picture: the thumbnail
        {3, true, "halloween_world"},  // neither: the caller's path
        {1, false, "1.png"},           // not complete: the thumbnail
        {3, false, "default_world"},   // nor that: the default, whatever the caller passed
        {0, false, "36.png"},          // level 36's
    };
    for (const Case& c : cases) {
        // Clears the completion marks of earlier cases. Otherwise level 1, marked in the first
        // case, would still count as complete in the fourth.
        engine::PlayerPrefs::DeleteAll();
        if (c.perfect) SetPerfect(c.level);
        auto picture = ImageTools::GetWorldNodeTexture(c.level, halloween);
        EXPECT_EQ(NameOf(picture), c.picture) << c.level << " " << c.perfect;
    }
    // Both files give the name "1.png", so the names above cannot tell them apart. The two cache
    // keys show that the full picture and the thumbnail were each loaded.
    EXPECT_EQ(LumManager::m_objects.count("Show/1.png"), 1u);
    EXPECT_EQ(LumManager::m_objects.count("Thumb/1.png"), 1u);
}

TEST_F(ImageToolsTest, TheLargePictureFillsTheCallersTextureFromTheFilesWhenNoBuiltInOneServes) {
    SetPerfect(3);
    auto fill = Named("fill");
    EXPECT_EQ(NameOf(ImageTools::GetLevelPicture(3, fill)), "show 3");
    EXPECT_EQ(NameOf(ImageTools::GetLevelPicture(4, fill)), "thumb 4") << "built-ins, not complete";

    UseCache();
    struct Case {
        int level;
        bool perfect;
        const char* picture;
        bool filled;
    };
    const Case cases[] = {
        {1, true, "1.png", true},           // the full picture's file
        {2, true, "2.png", true},           // no full picture: the thumbnail's
        {3, true, "default_world", false},  // neither file
        {2, false, "2.png", true},          // not complete: the thumbnail's
    };
    for (const Case& c : cases) {
        engine::PlayerPrefs::DeleteAll();
        if (c.perfect) SetPerfect(c.level);
        // A new texture for each case, so that a name left by an earlier fill cannot satisfy the
        // check.
        auto texture = Named("fill");
        auto picture = ImageTools::GetLevelPicture(c.level, texture);
        EXPECT_EQ(NameOf(picture), c.picture) << c.level << " " << c.perfect;
        // Compares identity: a file's picture is written into the caller's texture and that same
        // object comes back, while the default resource is a different object.
        EXPECT_EQ(picture == texture, c.filled) << c.level << " " << c.perfect;
    }
    EXPECT_TRUE(LumManager::m_objects.empty()) << "the caller's texture, not the cache";
}

TEST_F(ImageToolsTest, UnloadDropsBothCachedPicturesOfTheLevel) {
    UseCache();
    SetPerfect(1);
    ImageTools::GetWorldNodeTexture(1, ImageTools::kDefaultWorldPath);
    ImageTools::GetWorldNodeTexture(2, ImageTools::kDefaultWorldPath);
    // Level 1 is complete and caches "Show/1.png"; level 2 is not and caches "Thumb/2.png".
    ASSERT_EQ(LumManager::m_objects.size(), 2u);
    ImageTools::UnLoadWorldTexture(0);
    EXPECT_EQ(LumManager::m_objects.size(), 2u);
    ImageTools::UnLoadWorldTexture(1);
    EXPECT_EQ(LumManager::m_objects.size(), 1u);
    EXPECT_EQ(LumManager::m_objects.count("Thumb/2.png"), 1u);
}

TEST_F(ImageToolsTest, WithoutAMaterialManagerTheResourceStandsIn) {
    // Only the static reference is emptied. The component itself still exists in the tree.
    MaterialManager::m_materialManager = {};
    SetPerfect(5);
    // A complete level takes the caller's path and an incomplete one the default, the same split
    // as when the cached files are absent.
    EXPECT_EQ(NameOf(ImageTools::GetWorldNodeTexture(5, "Base/Texture/halloween_world")), "halloween_world");
    EXPECT_EQ(NameOf(ImageTools::GetWorldNodeTexture(6, "Base/Texture/halloween_world")), "default_world");
}

}  // namespace
