// The bundle templates in the level package: each template a world's pool
// list names goes into its bundle, described once with its digest and size
// under every world that needs it, the downloaded worlds' on the server and
// the shipped worlds' in the built-in archive; a missing template, a bad
// path file or a common list naming one stops the package.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "LevelPackage.h"
#include "TemplateBundles.h"
#include "downloads/ThemeJson.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Template.h"
#include "persistence/SystemSafety.h"
#include "repository/Zip.h"
#include "tests/support/TempFolder.h"

namespace {
namespace fs = std::filesystem;
using tools::package::TemplateSource;

constexpr const char* kTemplate = R"({ "format": "tpl1", "root": { "id": 1, "name": "Main" } })";

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Put(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Two bundle templates: 900 only world 3's (downloaded), 901 world 3's and
// world 2's (shipped); 5 is a template of the resources.
class TemplatePackageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Put(resources / "PrefabInfo/prefabNameToPathNew.txt",
            "900,Level23/Enemies/Tower\r\n901,Enemies/Wheel\n");
        Put(resources / "Pack/World/Level23/Enemies/Tower.tpl.json", kTemplate);
        Put(resources / "Pack/World/Enemies/Wheel.tpl.json", kTemplate);
        Put(lists / "geoBuffer0.txt", "5,4,10\n");
        Put(lists / "geoBuffer2.txt", "901,4,2\n5,4,3\n");
        Put(lists / "geoBuffer3.txt", "900,4,2\n901,4,2\n900,4,1\n");
        Put(bundles / "Music3.ab", "music three");
        source = {resources.path(), lists.path(), {2}};
    }
    bool Package(std::string& error) {
        return tools::package::WritePackage("1.1.0", server.path(), archive, bundles.path(), {3}, error, {},
                                            &source);
    }
    test::TempFolder resources, lists, bundles, server, device;
    fs::path archive = server / "Repositorys.mz";
    TemplateSource source;
};

TEST_F(TemplatePackageTest, EachWorldsBundleTemplatesAreDescribedAndCarried) {
    std::string error;
    ASSERT_TRUE(Package(error)) << error;
    const fs::path repository = server / "1_1_0/Repositorys/ANDROID";
    auto data =
        game::ThemeJson::GetRepositorysDataByJson(Read(repository / "Repository.maggic").substr(3), true);
    ASSERT_TRUE(data);
    std::set<std::string> world3, world2;
    for (const auto& file : data->m_assetBundleData.GetFileDatasByLevel(3)) {
        world3.insert(file.m_path);
        const fs::path onServer = repository / "Resources" / file.m_path;
        ASSERT_TRUE(fs::exists(onServer)) << file.m_path;
        EXPECT_EQ(file.m_md5, game::SystemSafety::PathEncryptToStringByMD5(onServer.string(), 16384));
        EXPECT_EQ(file.m_scale, static_cast<int>(fs::file_size(onServer)));
    }
    EXPECT_EQ(world3, (std::set<std::string>{"Pack/Music/Music3.ab", "Pack/World/Level23/Enemies/Tower.ab",
                                             "Pack/World/Enemies/Wheel.ab"}));
    for (const auto& file : data->m_assetBundleData.GetFileDatasByLevel(2)) world2.insert(file.m_path);
    EXPECT_EQ(world2, (std::set<std::string>{"Pack/World/Enemies/Wheel.ab"}));
    // The shared template is one file of the description.
    EXPECT_EQ(data->m_assetBundleData.m_asseteBundleFiles.size(), 3u);

    // The bundle holds the template as its main asset, under its path.
    auto bundle =
        engine::AssetBundle::LoadFromFile((repository / "Resources/Pack/World/Enemies/Wheel.ab").string());
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->name(), "Pack/World/Enemies/Wheel");
    EXPECT_TRUE(bundle->mainAsset().as<engine::Template>());
    bundle->Unload(true);

    // The archive carries the shipped world's bundle, the same bytes, and
    // not the downloaded world's.
    ASSERT_TRUE(game::Zip::UnZip(archive.string(), device.str() + "/"));
    const fs::path installed = device / "Repositorys/ANDROID/Resources/Pack/World";
    EXPECT_EQ(Read(installed / "Enemies/Wheel.ab"),
              Read(repository / "Resources/Pack/World/Enemies/Wheel.ab"));
    EXPECT_FALSE(fs::exists(installed / "Level23"));
}

TEST_F(TemplatePackageTest, AMissingTemplateOrABadListStopsThePackage) {
    struct Case {
        const char* name;
        fs::path file;
        const char* text;  // nullptr: the file removed
        const char* error;
    };
    const Case cases[] = {
        {"a template missing", resources / "Pack/World/Enemies/Wheel.tpl.json", nullptr,
         "Enemies/Wheel.tpl.json is missing"},
        {"a path leaving the folder", resources / "PrefabInfo/prefabNameToPathNew.txt", "900,../Tower\n",
         "no path inside"},
        {"an absolute path", resources / "PrefabInfo/prefabNameToPathNew.txt", "900,/Tower\n",
         "no path inside"},
        {"a line without a path", resources / "PrefabInfo/prefabNameToPathNew.txt", "900\n",
         "no template value and path"},
        {"a value given twice", resources / "PrefabInfo/prefabNameToPathNew.txt", "900,A\n900,B\n",
         "has a path already"},
        {"the common list naming one", lists / "geoBuffer0.txt", "5,4,10\n901,4,1\n",
         "common pool list names the bundle template Enemies/Wheel"},
        {"a world's list unreadable", lists / "geoBuffer2.txt", nullptr, "geoBuffer2.txt"},
        {"a list line without a value", lists / "geoBuffer3.txt", "tower,4,2\n", "names no template value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        fs::remove_all(server.path() / "1_1_0");
        fs::remove(server / "versionBase.maggic");
        if (c.text)
            Put(c.file, c.text);
        else
            fs::remove(c.file);
        std::string error;
        EXPECT_FALSE(Package(error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_FALSE(fs::exists(server / "versionBase.maggic"));
    }
}

}  // namespace
