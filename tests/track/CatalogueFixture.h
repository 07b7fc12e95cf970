#pragma once
// The catalogue over files made in code: a resources folder for the path
// files, the pool descriptions and the templates of the app's resources, and
// a persistent folder for the asset bundles of the repository.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Log.h"
#include "engine/io/ApplicationInfo.h"
#include "framework/Debuger.h"
#include "framework/QvLogic.h"
#include "framework/QvTest.h"
#include "repository/AssetBundleManager.h"
#include "repository/PathManager.h"
#include "services/bridge/DeviceQualityChecker.h"
#include "state/GameManagerShared.h"
#include "tests/engine/assets/BundleFiles.h"
#include "tests/repository/ResourceFolder.h"
#include "themes/MaterialManager.h"
#include "track/BufferManager.h"

namespace test {

class CatalogueFixture : public ResourceFolder {
protected:
    using BufferManager = game::BufferManager;
    using PrefabName = game::PrefabName;
    using PrefabType = game::PrefabType;

    engine::test::LogCapture log;
    engine::test::TreeBuilder tree;
    TempFolder device;
    std::string previousDevice;

    void SetUp() override {
        ResourceFolder::SetUp();
        previousDevice = engine::Application::persistentDataPath();
        engine::Application::SetPersistentDataPath(device.str());
        BufferManager::ResetForTests();
        game::QvTest::ResetForTests();
        game::QvLogic::ResetForTests();
        game::Debuger::EnableLog = true;
        game::shared::GameManager::SetWorldNum(1);
        game::DeviceQualityChecker::SetQuality(game::DeviceQualityChecker::Quality::Low);
    }
    void TearDown() override {
        BufferManager::ResetForTests();
        game::AssetBundleManager::Unload("");
        game::MaterialManager::m_materialManager = {};
        game::MaterialManager::Materials.reset();
        game::DeviceQualityChecker::RefreshQuality();
        game::Debuger::EnableLog = false;
        game::shared::GameManager::SetWorldNum(1);
        game::ResourcesManager::Unload(templatePaths);
        engine::Application::SetPersistentDataPath(previousDevice);
        ResourceFolder::TearDown();
    }

    static std::string Value(PrefabName name) { return std::to_string(static_cast<int>(name)); }
    static std::string Value(PrefabType type) { return std::to_string(static_cast<int>(type)); }

    // A path file line per (name, path).
    void PutPaths(const std::string& file, std::initializer_list<std::pair<PrefabName, std::string>> lines) {
        std::string text;
        for (const auto& [name, path] : lines) text += Value(name) + "," + path + "\n";
        Put("PrefabInfo/" + file + ".txt", text);
    }
    // A pool description of (name, type) lines with ring size 1.
    void PutList(int index, std::initializer_list<std::pair<PrefabName, PrefabType>> lines) {
        std::string text;
        for (const auto& [name, type] : lines) text += Value(name) + "," + Value(type) + ",1\n";
        Put("BufferInfo/geoBuffer" + std::to_string(index) + ".txt", text);
    }
    // A template of the app's resources whose root has that name.
    void PutTemplate(const std::string& path, const std::string& rootName) {
        Put(path + ".tpl.json",
            R"({ "format": "tpl1", "root": { "id": 1, "name": ")" + rootName + R"(" } })");
        templatePaths.push_back(path);
    }
    // The resource cache lives as long as the process: the next test's files
    // must be read afresh.
    std::vector<std::string> templatePaths;
    // A bundle of the repository holding one template (the main asset) and
    // the materials it names.
    void PutBundle(const std::string& key, const std::string& templateText,
                   std::initializer_list<std::string> materials) {
        std::string assets = R"({"name":"Main","type":"Template","entry":"a/Main.tpl.json"})";
        std::map<std::string, std::string> entries{{"a/Main.tpl.json", templateText}};
        for (const std::string& material : materials) {
            assets += R"(,{"name":")" + material + R"(","type":"Material","entry":"m/)" + material +
                      R"(.mat.json"})";
            entries["m/" + material + ".mat.json"] = R"({ "format": "mat1", "name": ")" + material + R"(" })";
        }
        entries["manifest.json"] = engine::test::BundleManifestText(key, "Main", "", assets);
        const std::filesystem::path file = game::PathManager::m_localAssetBundlePath() + key + ".ab";
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(engine::test::WriteZip(file.string(), entries));
    }
    // The loaded template of a name, none when there is none.
    static BufferManager::Template Loaded(PrefabType type, PrefabName name) {
        if (!BufferManager::Prefabs) return {};
        const auto* inner = BufferManager::Prefabs->find(type);
        const auto* entry = inner ? inner->find(name) : nullptr;
        return entry ? *entry : BufferManager::Template();
    }
};

}  // namespace test
