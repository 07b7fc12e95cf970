// A set piece the catalogue reads from the level repository: world 23's
// first card soldier, written as world_templates writes it and packed into its
// bundle as level_package packs it, lies in the device's bundle folder; with
// the world pictures read from the repository the catalogue loads it from
// that bundle, and on the board its tile's routine plays its clip as the
// ball comes, logging nothing.

#include <gtest/gtest.h>

#include <filesystem>

#include "FormFixture.h"
#include "TemplateBundles.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/media/Animation.h"
#include "engine/media/Texture.h"
#include "repository/AssetBundleManager.h"
#include "repository/PathManager.h"
#include "tests/support/TempFolder.h"

namespace {

using game::PrefabName;

class BundleTemplateTest : public content_test::FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        previousDevice = engine::Application::persistentDataPath();
        engine::Application::SetPersistentDataPath(device.str());
    }
    void TearDown() override {
        game::AssetBundleManager::Unload(std::string("Pack/World/"));
        game::MaterialManager::m_materialManager = {};
        engine::Application::SetPersistentDataPath(previousDevice);
        FormFixture::TearDown();
    }
    test::TempFolder device;
    std::string previousDevice;
};

TEST_F(BundleTemplateTest, ASetPieceLoadsFromItsBundleAndPlaysItsClip) {
    const content_test::Form form{23, 0, game::TileVal::EnemyPoker1, PrefabName::EnemyPoker1};
    ASSERT_TRUE(BufferManager::prefabPathsNew().contains(form.name)) << "a name of the bundle table";
    const std::string path = "Level23/Enemies/173_Level23Poker1";
    const auto described = tools::templates::DescribedTemplate(form.name);
    ASSERT_TRUE(described);
    const std::string json = described->TemplateJson().dump(1);
    std::string error;
    ASSERT_TRUE(tools::package::WriteTemplateBundle(
        game::PathManager::m_localAssetBundlePath() + "Pack/World/" + path + ".ab", path,
        {json.begin(), json.end()}, error))
        << error;

    // No world pictures of the game's own: the catalogue reads the bundle.
    auto manager = tree.Add<game::MaterialManager>("Materials");
    game::MaterialManager::m_materialManager = manager;
    ASSERT_TRUE(manager->IsReadLum());
    // The manager's own start-up line (its shaders) is no part of the load.
    log.Clear();
    BufferManager::prefabPathsOnLoad.emplace();
    BufferManager::prefabPathsOnLoad->add(form.name, path);
    const auto loaded = BufferManager::GetRrefabByEnum(form.name);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(game::AssetBundleManager::m_assetBundles().contains("Pack/World/" + path));
    (*BufferManager::Prefabs)[PrefabType::Enemy][form.name] = loaded;
    BufferManager::geoBuffers().add(form.name, std::make_shared<BufferManager::GeoBuffer>(
                                                   game::PrefabID(PrefabType::Enemy, form.name), 2));

    game::Tile& tile = Shown(form);
    ASSERT_NO_THROW(tile.Display());
    ASSERT_TRUE(tile.AdditionTransform());
    bool played = false;
    for (float d = 20; d >= -5; d -= 0.25f) {
        ASSERT_NO_THROW(PassAt(d, kRow)) << "at " << d;
        const auto addition = tile.AdditionTransform()->gameObject();
        for (const auto& clip : addition->GetComponentsInChildren<engine::Animation>())
            played = played || clip->isPlaying();
        for (const auto& clip : addition->GetComponentsInChildren<engine::Animator>())
            played = played || clip->isPlaying();
    }
    EXPECT_TRUE(played) << "its routine plays the soldier's clip";
    ExpectNoProblemLogged();
}

}  // namespace
