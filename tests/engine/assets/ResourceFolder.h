#pragma once
// A temporary resources/ folder for tests: the resource root points at it
// while the object lives, and the cache drops what only it held afterwards.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "tests/support/TempFolder.h"

namespace engine::test {

class ResourceFolder {
public:
    ResourceFolder() : m_previousRoots(Resources::roots()) { Resources::SetRoot(m_folder.str()); }
    ~ResourceFolder() {
        Resources::UnloadUnusedAssets();
        Resources::SetRoots(m_previousRoots);
    }
    ResourceFolder(const ResourceFolder&) = delete;
    ResourceFolder& operator=(const ResourceFolder&) = delete;

    // Writes a file under the folder, making its folders.
    void Put(const std::string& name, const std::string& content) {
        std::filesystem::create_directories((m_folder / name).parent_path());
        std::ofstream(m_folder / name, std::ios::binary) << content;
    }
    std::string str() const { return m_folder.str(); }
    std::filesystem::path operator/(const std::string& name) const { return m_folder / name; }

private:
    ::test::TempFolder m_folder;
    std::vector<std::string> m_previousRoots;
};

}  // namespace engine::test
