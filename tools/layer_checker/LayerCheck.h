#pragma once
// The layering check of the game's libraries. It reads three things: the
// libraries with their listed dependencies (the manifest that game_library
// writes at configure time), the tier table of src/README.md, and every
// quoted #include of the files under src/. It reports, naming the files:
// cycles among the game libraries, includes of a library sitting at or above
// the includer in the table, includes of libraries the target does not list,
// dependencies listed PUBLIC or PRIVATE against what headers and sources
// include, listed dependencies nothing includes, backend, test and tool
// headers in the game, libraries missing from the table, and a library
// whose folder lies inside another library's.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace layering {

struct Library {
    std::string target;  // game_level
    std::string folder;  // src/level, relative to the repository root
    std::vector<std::string> publicDeps;
    std::vector<std::string> privateDeps;
};

struct TierRow {
    int tier = 0;
    std::string target;
    int line = 0;  // in the table's file, 1-based
};

// "<target> <folder> PUBLIC <deps...> PRIVATE <deps...>" per line. A line
// that does not have that shape is a problem.
std::vector<Library> ReadManifest(std::string_view text, std::vector<std::string>& problems);

// The rows "| <tier> | `<target>` | ..." of a markdown table, in file order.
std::vector<TierRow> ReadTierTable(std::string_view markdown);

// Every problem of the libraries under root against the table, one line
// each, in a stable order; empty when the layering holds.
std::vector<std::string> Check(const std::filesystem::path& root, const std::vector<Library>& libraries,
                               const std::vector<TierRow>& table, const std::string& tableName);

}  // namespace layering
