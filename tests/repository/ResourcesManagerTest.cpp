/*
 * Tests the path cache in front of the engine's resources: direct loads, textures decoded from
 * bytes and loads that finish in later frames. Files are put into the fixture's temporary folder
 * with an extension and asked for without it. The manager's cache is static and the fixture does
 * not empty it, so the tests unload the paths they used.
 */
#include "repository/ResourcesManager.h"

#include "ResourceFolder.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Log.h"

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
    // This miss must not be remembered, as the same path has to load once the file is put there
    // below.
    EXPECT_FALSE(ResourcesManager::Load<engine::TextAsset>("Base/ExcelData/Prop_prop"));

    // The explicit length keeps the four zero bytes; built from the literal alone, the string
    // would end at the first one and be empty.
    Put("Base/ExcelData/Prop_prop.bytes", std::string("\0\0\0\0", 4));
    auto table = ResourcesManager::Load<engine::TextAsset>("Base/ExcelData/Prop_prop");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->bytes.size(), 4u);
    EXPECT_TRUE(ResourcesManager::Load<engine::TextAsset>("Base/ExcelData/Prop_prop") == table);
    // The path is cached as a text asset, so asking for another type gives none instead of the
    // object under a wrong type.
    EXPECT_FALSE(ResourcesManager::Load<OtherAsset>("Base/ExcelData/Prop_prop"));

    // The cache may still know the path after this, so the next load has to notice that the object
    // is gone and fetch a new one.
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
    // Width and height differ so that a decoder swapping them would be caught.
    engine::Texture2D picture(3, 2);
    auto png = picture.EncodeToPNG();
    Put("Pack/Texture/UI/Picture.bytes", std::string(png.begin(), png.end()));
    // This resource loads as bytes but does not decode, which is a different failure from the
    // missing file further down: it logs its own message.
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

TEST_F(ResourcesManagerTest, AsynchronousLoadsRunUnderTheirKey) {
    engine::test::TreeBuilder tree;
    Put("Base/Music/Music1.txt", "one");
    Put("Base/Music/Music2.txt", "two");
    std::vector<std::string> finished;
    auto record = [&](const std::string& path, engine::Asset<engine::TextAsset> text) {
        finished.push_back(path + "=" + (text ? text->text() : "none"));
    };
    ResourcesManager::LoadAsync<engine::TextAsset>("Base/Music/Music1", record, 5);
    ResourcesManager::LoadAsync<engine::TextAsset>("Base/Music/Music2", record, 6);
    // The loads deliver in later frames, which leaves time to stop key 6 before it has reported.
    EXPECT_TRUE(finished.empty());
    ResourcesManager::UnLoadAsync(6);  // stops that load: no callback
    tree.Frames(3);
    EXPECT_EQ(finished, std::vector<std::string>{"Base/Music/Music1=one"});

    // The loaded object is cached: a second request answers at once.
    auto cached = ResourcesManager::Load<engine::TextAsset>("Base/Music/Music1");
    ResourcesManager::LoadAsync<engine::TextAsset>("Base/Music/Music1", record, 5);
    // No frame has run since the call, so the callback must have come from inside LoadAsync.
    ASSERT_EQ(finished.size(), 2u);
    EXPECT_EQ(finished.back(), "Base/Music/Music1=one");
    EXPECT_TRUE(ResourcesManager::Load<engine::TextAsset>("Base/Music/Music1") == cached);

    // A missing resource finishes with none and is tried again next time.
    engine::test::LogCapture log;
    ResourcesManager::LoadAsync<engine::TextAsset>("Base/Music/Music3", record, 5);
    tree.Frames(3);
    // The callback still comes for a missing file, with an empty asset that the recorder writes as
    // "none".
    EXPECT_EQ(finished.back(), "Base/Music/Music3=none");
    Put("Base/Music/Music3.txt", "three");
    EXPECT_TRUE(ResourcesManager::Load<engine::TextAsset>("Base/Music/Music3"));
    ResourcesManager::Unload({"Base/Music/Music1", "Base/Music/Music3"});
}
