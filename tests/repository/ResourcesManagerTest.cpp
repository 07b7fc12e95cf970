#include "repository/ResourcesManager.h"

#include "ResourceFolder.h"
#include "engine/Log.h"
#include "engine/TextAsset.h"

using game::ResourcesManager;

namespace {

// Another kind of asset, to ask a cached path for the wrong type.
class OtherAsset : public engine::AssetObject {
public:
    static constexpr const char* kResourceKind = "TextAsset";
};

using ResourcesManagerTest = test::ResourceFolder;

}  // namespace

TEST_F(ResourcesManagerTest, CachesByPathAndRetriesWhatIsMissingOrDestroyed) {
    engine::test::LogCapture log;  // the engine logs the missing file
    EXPECT_FALSE(ResourcesManager::Load<engine::TextAsset>("Base/ExcelData/Prop_prop"));

    Put("Base/ExcelData/Prop_prop.bytes", std::string("\0\0\0\0", 4));
    auto table = ResourcesManager::Load<engine::TextAsset>("Base/ExcelData/Prop_prop");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->bytes.size(), 4u);
    EXPECT_TRUE(ResourcesManager::Load<engine::TextAsset>("Base/ExcelData/Prop_prop") == table);
    EXPECT_FALSE(ResourcesManager::Load<OtherAsset>("Base/ExcelData/Prop_prop"));

    engine::Destroy(table);
    auto reloaded = ResourcesManager::Load<engine::TextAsset>("Base/ExcelData/Prop_prop");
    ASSERT_TRUE(reloaded);
    EXPECT_FALSE(reloaded == table);

    // Unloading only forgets the path: the next load asks the engine again.
    ResourcesManager::Unload({"Base/ExcelData/Prop_prop", "never/loaded"});
    EXPECT_TRUE(ResourcesManager::Load<engine::TextAsset>("Base/ExcelData/Prop_prop"));
    ResourcesManager::Unload({"Base/ExcelData/Prop_prop"});
}

TEST_F(ResourcesManagerTest, TexturesAreDecodedFromTheBytesOfAResource) {
    engine::Texture2D picture(3, 2);
    auto png = picture.EncodeToPNG();
    Put("Pack/Texture/UI/Picture.bytes", std::string(png.begin(), png.end()));
    Put("Pack/Texture/UI/NotAPicture.bytes", "text");
    engine::test::LogCapture log;

    auto texture = ResourcesManager::LoadTextureByBytes("Pack/Texture/UI/Picture");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->height(), 2);
    EXPECT_FALSE(ResourcesManager::LoadTextureByBytes("Pack/Texture/UI/NotAPicture"));
    EXPECT_TRUE(log.Contains("NotAPicture is not an image"));
    EXPECT_FALSE(ResourcesManager::LoadTextureByBytes("Pack/Texture/UI/Missing"));
    ResourcesManager::Unload({"Pack/Texture/UI/Picture", "Pack/Texture/UI/NotAPicture"});
}
