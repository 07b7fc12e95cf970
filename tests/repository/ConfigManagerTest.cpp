/*
 * Feeds configuration texts to ConfigManager and checks which version, release flag and server
 * base it settles on, then checks the folder strings PathManager builds from the engine's folders
 * and a remote base. A text reaches RefreshConfigManager either as its argument or, in the call
 * without one, from an asset placed in the resource folder. The results land in static members, so
 * the fixture puts them back around its tests and the cases read them straight after a refresh.
 */
#include "repository/ConfigManager.h"

#include <gtest/gtest.h>

#include "ResourceFolder.h"
#include "engine/io/ApplicationInfo.h"
#include "framework/DebugConfig.h"
#include "repository/PathManager.h"
#include "tests/support/LogGate.h"

using game::ConfigManager;
using game::PathManager;

namespace {

class ConfigManagerTest : public test::ResourceFolder {
protected:
    void SetUp() override {
        ResourceFolder::SetUp();
        Defaults();
    }
    void TearDown() override {
        // Defaults leaves DebugConfig::IsRelease alone although a refresh can write it, so it is
        // put back separately here. The asset is unloaded while the resource folder still stands,
        // so the base's TearDown comes last.
        Defaults();
        game::DebugConfig::IsRelease = true;
        ResourcesManager::Unload({ConfigManager::kConfigAssetPath});
        ResourceFolder::TearDown();
    }
    static void Defaults() {
        ConfigManager::m_version = "";
        // "default/" matches none of the bases in the test texts, so finding it after a refresh
        // proves that no base was assigned.
        ConfigManager::m_httpBasePath = "default/";
        ConfigManager::m_isRelease = false;
        ConfigManager::m_httpBasePathOverride.reset();
    }
    using ResourcesManager = game::ResourcesManager;
};

TEST_F(ConfigManagerTest, TheReleaseFlagPicksTheServerBase) {
    struct Case {
        const char* isRelease;
        bool release;
        const char* base;
        bool noInteger;
    };
    // The number 1 and the string "1" both mean release. 0 and 2 quietly mean no release, while
    // "x" and 1.5 mean the same but log one error each.
    const Case cases[] = {
        {"1", true, "https://release/ov/", false}, {"\"1\"", true, "https://release/ov/", false},
        {"0", false, "http://test/ov/", false},    {"2", false, "http://test/ov/", false},
        {"\"x\"", false, "http://test/ov/", true}, {"1.5", false, "http://test/ov/", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.isRelease);
        // Without this, a case that failed to set its base could pass on the value left by the
        // case before it.
        Defaults();
        test::OpenLog log;
        // The case's text is pasted in raw, so its own quotes decide the JSON type: "\"1\"" yields
        // "isRelease":"1", a string, and "1" yields a number.
        ConfigManager::RefreshConfigManager(
            std::string(R"({"resourcesVersion":"1.2.3","isRelease":)") + c.isRelease +
            R"(,"httpBasePath":"https://release/ov/","httpTestPath":"http://test/ov/"})");
        EXPECT_EQ(ConfigManager::m_version, "1.2.3");
        EXPECT_EQ(ConfigManager::m_isRelease, c.release);
        EXPECT_EQ(game::DebugConfig::IsRelease, c.release);
        EXPECT_EQ(ConfigManager::m_httpBasePath, c.base);
        EXPECT_EQ(log.Errors("not an integer"), c.noInteger ? 1 : 0);
    }
}

TEST_F(ConfigManagerTest, MissingKeysAndBrokenTextsKeepTheDefaults) {
    test::OpenLog log;
    test::LogGate closed(false);  // faults are logged with the gate closed
    ConfigManager::RefreshConfigManager("");
    EXPECT_EQ(log.Errors("the configuration is empty"), 1);
    ConfigManager::RefreshConfigManager("{ not json");
    ConfigManager::RefreshConfigManager("[1, 2]");
    // Text that doesn't parse and valid JSON that is an array end in the same message, hence two.
    EXPECT_EQ(log.Errors("not a JSON object"), 2);
    EXPECT_EQ(ConfigManager::m_httpBasePath, "default/");

    // The two flags start out different, true here and false in m_isRelease, so a missing key that
    // wrote either of them would show.
    game::DebugConfig::IsRelease = true;
    ConfigManager::RefreshConfigManager(R"({"httpBasePath":"https://release/ov/"})");
    EXPECT_EQ(ConfigManager::m_version, "");
    EXPECT_FALSE(ConfigManager::m_isRelease);
    EXPECT_TRUE(game::DebugConfig::IsRelease);
    // With the flag still false the test server's key is the one looked up. It is missing, and the
    // release base in the text is not used in its place.
    EXPECT_EQ(ConfigManager::m_httpBasePath, "default/");
    EXPECT_EQ(log.Errors("no \"resourcesVersion\""), 1);
    EXPECT_EQ(log.Errors("no \"isRelease\""), 1);
    EXPECT_EQ(log.Errors("no \"httpTestPath\""), 1);
}

TEST_F(ConfigManagerTest, TheLauncherReadsTheBuiltInText) {
    // The text starts with a UTF-8 byte order mark, which has to be skipped before the JSON is
    // parsed.
    Put("Base/JsonData/ConfigManager.json",
        "\xEF\xBB\xBF"
        R"({"resourcesVersion":"2.0.1","isRelease":"1","httpBasePath":"https://r/ov/"})");
    ConfigManager::RefreshConfigManager();
    EXPECT_EQ(ConfigManager::m_version, "2.0.1");
    EXPECT_EQ(ConfigManager::m_httpBasePath, "https://r/ov/");
    EXPECT_EQ(ConfigManager::m_needMem, 50);

    // A server named at run time stands over the text's, read after read.
    ConfigManager::m_httpBasePathOverride = "http://127.0.0.1:8000/";
    ConfigManager::RefreshConfigManager();
    EXPECT_EQ(ConfigManager::m_httpBasePath, "http://127.0.0.1:8000/");
    EXPECT_EQ(ConfigManager::m_version, "2.0.1");
    // An empty one asks no server at all, whatever the text names.
    ConfigManager::m_httpBasePathOverride = "";
    ConfigManager::RefreshConfigManager();
    EXPECT_EQ(ConfigManager::m_httpBasePath, "");
    // An unset override differs from an empty one: only now does the text's own base come back.
    ConfigManager::m_httpBasePathOverride.reset();
    ConfigManager::RefreshConfigManager();
    EXPECT_EQ(ConfigManager::m_httpBasePath, "https://r/ov/");
}

// The paths are worked out at each call, so they follow a change of m_httpBasePath at once. That
// member is static and this test has no fixture, so the body clears it again itself.
TEST(PathManagerTest, FoldersFollowTheEngineAndTheRemoteBase) {
    const std::string base = engine::Application::persistentDataPath() + "/";
    const std::string stream = engine::Application::streamingAssetsPath() + "/";
    EXPECT_EQ(PathManager::m_localBasePath(), base);
    EXPECT_EQ(PathManager::m_localBaseMZpath(), base + "Repositorys.mz");
    EXPECT_EQ(PathManager::m_streamAssetsMZpath(), stream + "Repositorys.mz");
    EXPECT_EQ(PathManager::m_localRepositorysDataPath(), base + "Repositorys/ANDROID/Repository.maggic");
    EXPECT_EQ(PathManager::m_localAssetBundlePath(), base + "Repositorys/ANDROID/Resources/");
    EXPECT_EQ(game::FilePathDef::m_pagePath(), base + "ANDROID/Resources/");

    PathManager::m_httpBasePath = "";
    EXPECT_EQ(PathManager::m_httpRepositorysDataPath(), "Repositorys/ANDROID/Repository.maggic");
    PathManager::m_httpBasePath = "https://r/ov/1_2_3/";
    EXPECT_EQ(PathManager::m_httpRepositorysDataPath(),
              "https://r/ov/1_2_3/Repositorys/ANDROID/Repository.maggic");
    EXPECT_EQ(PathManager::m_httpAssetBundlePath(), "https://r/ov/1_2_3/Repositorys/ANDROID/Resources/");
    PathManager::m_httpBasePath = "";
    EXPECT_TRUE(game::BuildSettings::RESOURCE_BASE_URL.ends_with("/ov/"));
}

}  // namespace
