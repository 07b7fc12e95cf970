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
