#pragma once
// The layering check of the project's libraries: the game's (game_<folder>,
// under src/) and the layers below it (the engine's parts, its UI toolkit
// and backends, the platform stand-in). It reads three things: the libraries
// with their listed dependencies (the manifest that folder_library writes at
// configure time), the tier tables of src/README.md, and every quoted
// #include of the files under the libraries' top folders (src/, engine/,
// platform/). It reports, naming the files: cycles among the libraries,
// includes of a library in a later row than the includer's (the game's rows
// and the layers' rows each in their own order), includes of libraries the
// target does not list, dependencies listed PUBLIC or PRIVATE against what
// headers and sources include, listed dependencies nothing includes, backend,
// test and tool headers where they do not belong, game headers below the
// game, libraries missing from the tables, rows out of order or longer than
// kMaxRowWidth, a library (or a program of app/ or tools/) whose
// CMakeLists.txt does not open with its description (for a game library,
// one that names who answers its hooks), and a library whose folder lies
// inside another library's.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace layering {

struct Library {
    std::string target;  // game_level, engine_core
    std::string folder;  // src/level, engine/core: relative to the repository root
    std::vector<std::string> publicDeps;
    std::vector<std::string> privateDeps;
};

struct TierRow {
    int tier = 0;
    std::string target;
    int line = 0;   // in the table's file, 1-based
    int width = 0;  // of that line, in characters
};

// A row of a tier table says in one line what its library is for; the
// library's own CMakeLists.txt holds the rest.
inline constexpr int kMaxRowWidth = 160;

// "<target> <folder> PUBLIC <deps...> PRIVATE <deps...>" per line. A line
// that does not have that shape is a problem.
std::vector<Library> ReadManifest(std::string_view text, std::vector<std::string>& problems);

// The rows "| <tier> | `<target>` | ..." of the markdown tables, in file
// order. A target named game_... is a row of the game's table; any other is
// a row of the layers below the game.
std::vector<TierRow> ReadTierTable(std::string_view markdown);

// Every problem of the libraries under root against the table, one line
// each, in a stable order; empty when the layering holds.
std::vector<std::string> Check(const std::filesystem::path& root, const std::vector<Library>& libraries,
                               const std::vector<TierRow>& table, const std::string& tableName);

}  // namespace layering
