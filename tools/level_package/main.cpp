// level_package --bundle <world> <bundle>: writes one world's music bundle.
// level_package <version> <server folder> <archive> <bundle folder> <world>...
//               [--files <folder>] [--templates <resources> <pool lists> [--shipped <world>...]]:
// writes the resource server's files of the worlds that are not shipped,
// from their bundles in the bundle folder, and the repository archive built
// into the game (see LevelPackage.h), which also holds every file under the
// folder after --files at its path there (the worlds' card pictures). With
// --templates, the bundle templates (TemplateBundles.h) written under the
// generated resources that the pool lists of those worlds and of the
// shipped ones name go into their bundles: the downloaded worlds' on the
// server, the shipped worlds' in the archive. Exit
// status 1 when something cannot be read or written, 2 on a bad command
// line.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "LevelPackage.h"
#include "TemplateBundles.h"

namespace {
std::optional<int> WorldOf(std::string_view text) {
    int world = 0;
    auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), world);
    if (failed != std::errc() || end != text.data() + text.size() || world <= 0) return std::nullopt;
    return world;
}

// Every file under the folder, at its path relative to it, in path order.
bool FilesUnder(const std::filesystem::path& folder, std::vector<tools::package::ArchiveFile>& files,
                std::string& error) {
    std::error_code failed;
    for (std::filesystem::recursive_directory_iterator it(folder, failed), end; !failed && it != end;
         it.increment(failed)) {
        if (!it->is_regular_file()) continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (!in.good() && !in.eof()) {
            error = "cannot read " + it->path().string();
            return false;
        }
        files.emplace_back(std::filesystem::relative(it->path(), folder).generic_string(), std::move(bytes));
    }
    if (failed) {
        error = "cannot read the folder " + folder.string() + ": " + failed.message();
        return false;
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return true;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: level_package --bundle <world> <bundle>\n"
                 "       level_package <version> <server folder> <archive> <bundle folder> <world>... "
                 "[--files <folder>] [--templates <resources> <pool lists> [--shipped <world>...]]\n");
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    std::string error;
    if (argc >= 2 && std::string_view(argv[1]) == "--bundle") {
        const auto world = argc == 4 ? WorldOf(argv[2]) : std::nullopt;
        if (!world) return Usage();
        if (!tools::package::WriteWorldBundle(argv[3], *world, error)) {
            std::fprintf(stderr, "level_package: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    std::vector<int> worlds;
    std::vector<tools::package::ArchiveFile> files;
    std::optional<tools::package::TemplateSource> templates;
    bool shipped = false;
    for (int i = 5; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--templates") {
            if (i + 2 >= argc) return Usage();
            templates = tools::package::TemplateSource{argv[i + 1], argv[i + 2], {}};
            i += 2;
            continue;
        }
        if (std::string_view(argv[i]) == "--shipped") {
            if (!templates) return Usage();
            shipped = true;
            continue;
        }
        if (std::string_view(argv[i]) == "--files") {
            if (++i == argc) return Usage();
            if (!FilesUnder(argv[i], files, error)) {
                std::fprintf(stderr, "level_package: %s\n", error.c_str());
                return 1;
            }
            continue;
        }
        const auto world = WorldOf(argv[i]);
        if (!world) return Usage();
        (shipped ? templates->shipped : worlds).push_back(*world);
    }
    if (argc < 5) return Usage();
    if (!tools::package::WritePackage(argv[1], argv[2], argv[3], argv[4], worlds, error, files,
                                      templates ? &*templates : nullptr)) {
        std::fprintf(stderr, "level_package: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
