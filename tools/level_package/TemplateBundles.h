#pragma once
// The bundles of the track templates that the catalogue reads from the level
// repository (the names of its bundle table): world_templates writes each
// such template at Pack/World/<path>.tpl.json of the generated resources and
// lists "<name value>,<path>" in PrefabInfo/prefabNameToPathNew.txt; a world
// whose pool list names one needs the bundle Pack/World/<path>.ab, holding
// that template as its main asset, which the package carries for it.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tools::package {

// Where the package finds the bundle templates and which worlds they serve.
struct TemplateSource {
    std::filesystem::path templates;  // the generated resources
    std::filesystem::path lists;      // the pool lists' folder (geoBuffer<N>.txt)
    std::vector<int> shipped;         // the worlds built into the game: their bundles go into the archive
};

// The bundle path file's lines: name value to path. False with the file,
// line and reason on a line that is no "<value>,<path>", a value given twice,
// or a path that is empty, absolute, or leaves its folder ("..", "\").
bool ReadBundlePaths(const std::string& text, const std::string& file, std::map<int, std::string>& paths,
                     std::string& error);

// The paths of the bundle templates the pool list names, each once, in list
// order. False on a line without a leading name value.
bool BundleTemplatesOf(const std::string& list, const std::string& file,
                       const std::map<int, std::string>& paths, std::vector<std::string>& found,
                       std::string& error);

// Writes the bundle Pack/World/<path> holding the template's JSON as its
// main asset, named as the path's last part, with a fixed time stamp.
bool WriteTemplateBundle(const std::filesystem::path& bundle, const std::string& path,
                         const std::vector<uint8_t>& templateJson, std::string& error);

}  // namespace tools::package
