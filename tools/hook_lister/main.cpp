// hook_lister <folder> <output .cpp> <table header> <namespace>: scans every
// header under the folder (the game's src/) for its upward hooks and writes
// a source file that reads each one (HookScan.h). The output is rewritten
// only when its text changes, so a header edit that adds no hook rebuilds
// nothing. Prints the count of hooks found.

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "HookScan.h"
#include "engine/core/Files.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: hook_lister <folder> <output .cpp> <table header> <namespace>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::vector<std::filesystem::path> headers;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->is_regular_file() && it->path().extension() == ".h") headers.push_back(it->path());
    if (error) {
        std::fprintf(stderr, "hook_lister: cannot read %s: %s\n", folder.string().c_str(),
                     error.message().c_str());
        return 2;
    }
    // A stable order, so the output changes only with the headers.
    std::sort(headers.begin(), headers.end());
    std::vector<hooks::Hook> found;
    for (const auto& path : headers) {
        const auto text = engine::fs::ReadText(path.string());
        if (!text) {
            std::fprintf(stderr, "hook_lister: cannot read %s: %s\n", path.string().c_str(),
                         text.error().message.c_str());
            return 2;
        }
        const auto own = hooks::ScanHeader(*text, std::filesystem::relative(path, folder).generic_string());
        found.insert(found.end(), own.begin(), own.end());
    }
    const std::string table = hooks::WriteTable(found, argv[3], argv[4]);
    const auto old = engine::fs::ReadText(argv[2]);
    if (!old || *old != table) {
        if (const auto written = engine::fs::WriteText(argv[2], table); !written) {
            std::fprintf(stderr, "hook_lister: cannot write %s: %s\n", argv[2],
                         written.error().message.c_str());
            return 2;
        }
    }
    std::printf("hook_lister: %zu hooks in %zu headers\n", found.size(), headers.size());
    return 0;
}
