// layer_checker <repository root> <library manifest> [<tier table>]: checks
// the libraries of the game, the engine and the platform against the tier
// tables (src/README.md by default) and the includes of their files; prints
// every problem and exits with 1 when there is one. The build writes the
// manifest (libraries.txt in the build folder); the layering test runs this
// over the repository.

#include <cstdio>
#include <fstream>
#include <sstream>

#include "LayerCheck.h"

namespace {
bool ReadFile(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: layer_checker <repository root> <library manifest> [<tier table>]\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const std::filesystem::path table =
        argc == 4 ? std::filesystem::path(argv[3]) : root / "src" / "README.md";
    std::string manifestText, tableText;
    if (!ReadFile(argv[2], manifestText)) {
        std::fprintf(stderr, "layer_checker: cannot read the manifest %s\n", argv[2]);
        return 2;
    }
    if (!ReadFile(table, tableText)) {
        std::fprintf(stderr, "layer_checker: cannot read the tier table %s\n", table.string().c_str());
        return 2;
    }
    std::vector<std::string> problems;
    const auto libraries = layering::ReadManifest(manifestText, problems);
    const auto rows = layering::ReadTierTable(tableText);
    const std::string tableName = std::filesystem::relative(table, root).generic_string();
    const auto found = layering::Check(root, libraries, rows, tableName);
    problems.insert(problems.end(), found.begin(), found.end());
    for (const std::string& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
    if (!problems.empty()) {
        std::fprintf(stderr, "layer_checker: %zu problem%s; the rules are in %s\n", problems.size(),
                     problems.size() == 1 ? "" : "s", tableName.c_str());
        return 1;
    }
    std::printf("layer_checker: %zu libraries follow the %zu rows of %s\n", libraries.size(), rows.size(),
                tableName.c_str());
    return 0;
}
