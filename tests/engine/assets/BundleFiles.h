#pragma once
// Writes bundle archives for tests: a zip file of the given entries.

#include <map>
#include <string>

namespace engine::test {

// False when libzip refused an entry or the file.
bool WriteZip(const std::string& path, const std::map<std::string, std::string>& entries);

// An ab1 manifest text; `dependencies` and `assets` are the JSON list items.
std::string BundleManifestText(const std::string& name, const std::string& main,
                               const std::string& dependencies, const std::string& assets);

}  // namespace engine::test
