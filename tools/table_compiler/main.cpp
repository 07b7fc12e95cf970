// table_compiler <source.json> <output folder>: writes the table's binary
// file, <output folder>/<file name>.bytes.
// table_compiler --worlds <worlds.json> <totals.json> <output folder>
// [downloaded world...]: writes the four world tables (WorldRows.h).
// Exit status 1 on a refused source.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string_view>

#include "TableCompiler.h"
#include "WorldRows.h"

namespace {

// Gives none only when the file cannot be opened; an empty file gives an empty string, left to the
// compiling step to judge.
std::optional<std::string> ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << path << ": cannot be read\n";
        return std::nullopt;
    }
    std::stringstream source;
    source << in.rdbuf();
    return source.str();
}

bool WriteTable(const char* folder, const tools::TableCompiler::Result& result) {
    // Opening a file does not create its folder, so the folder and any missing parents are made
    // first.
    std::filesystem::create_directories(folder);
    // The suffix is joined to the name as text, so a dot already in the name is kept.
    const auto output = std::filesystem::path(folder) / (result.file + ".bytes");
    std::ofstream out(output, std::ios::binary);
    out.write(reinterpret_cast<const char*>(result.bytes.data()),
              static_cast<std::streamsize>(result.bytes.size()));
    // A stream that failed to open stays failed through `write`, so a file that could not be
    // created is caught here too.
    if (!out) {
        std::cerr << output.string() << ": cannot be written\n";
        return false;
    }
    return true;
}

// Reads argv[2] to argv[4] unchecked and relies on `main` for at least five arguments. Nothing is
// written until all four tables have compiled.
int CompileWorlds(int argc, char** argv) {
    const auto source = ReadFile(argv[2]);
    const auto totals = ReadFile(argv[3]);
    // Both reads come before this test, so two unreadable files are both reported in one run.
    if (!source || !totals) return 1;
    std::set<int> downloaded;
    for (int i = 5; i < argc; ++i) {
        try {
            downloaded.insert(std::stoi(argv[i]));
        } catch (const std::exception&) {
            std::cerr << argv[i] << ": not a world number\n";
            // Status 2 marks a bad command line, as in `main`; 1 marks a refused source or a file
            // that cannot be read or written.
            return 2;
        }
    }
    std::string error;
    const auto results = tools::TableCompiler::CompileWorlds(*source, *totals, downloaded, error);
    if (!results) {
        std::cerr << argv[2] << ": " << error << "\n";
        return 1;
    }
    // A failed write stops the loop, and the tables written before it stay on the disk.
    for (const auto& result : *results)
        if (!WriteTable(argv[4], result)) return 1;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // `argc` is tested first, so argv[1] is read only when it exists.
    if (argc >= 5 && std::string_view(argv[1]) == "--worlds") return CompileWorlds(argc, argv);
    if (argc != 3) {
        std::cerr
            << "usage: table_compiler <source.json> <output folder>\n"
               "       table_compiler --worlds <worlds.json> <totals.json> <output folder> [downloaded...]\n";
        return 2;
    }
    const auto source = ReadFile(argv[1]);
    if (!source) return 1;
    std::string error;
    const auto result = tools::TableCompiler::Compile(*source, error);
    if (!result) {
        std::cerr << argv[1] << ": " << error << "\n";
        return 1;
    }
    return WriteTable(argv[2], *result) ? 0 : 1;
}
