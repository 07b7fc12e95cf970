#pragma once
// A temporary resources folder for one test: the engine's resource root
// points at it while the fixture lives, and files are put there by name
// (with their extension, under their resource path).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "repository/ResourcesManager.h"
#include "tests/support/TempFolder.h"

namespace test {

class ResourceFolder : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoots = engine::Resources::roots();
        engine::Resources::SetRoot(folder.str());
    }
    void TearDown() override {
        engine::Resources::UnloadUnusedAssets();
        engine::Resources::SetRoots(previousRoots);
    }
    void Put(const std::string& file, const std::string& bytes) {
        std::filesystem::create_directories((folder / file).parent_path());
        std::ofstream(folder / file, std::ios::binary) << bytes;
    }

    TempFolder folder;
    std::vector<std::string> previousRoots;
};

}  // namespace test
