// layout_author SOURCE LEVEL_OUT END_OUT: reads a world's layout source
// (LayoutSource.h), checks it against the world's design data, and writes its
// Level and End layout texts (the Level text still to be enciphered: the
// build runs layout_cipher on it). layout_author --summary SOURCE prints the
// segments, checkpoints and tile counts instead. layout_author --checkpoints
// OUT SOURCE... writes the checkpoint asset of all the worlds' sources
// (CheckpointAsset.h). layout_author --totals OUT SOURCE... writes the gem and
// crown totals of the worlds' sources (WorldTotals.h). layout_author --kinds
// [--reasons FILE]... SOURCE... prints how many of the tile values the
// sources place and which they place nowhere, with the reasons of the
// reason files (KindsLeftOut.csv beside this tool and beside the templates'
// tool, then each FILE; KindCount.h). Exit status 1 when a source has
// problems or a file cannot be written, 2 on a bad command line.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "CheckpointAsset.h"
#include "KindCount.h"
#include "LayoutSource.h"
#include "TiledText.h"
#include "WorldTotals.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "level/LevelDesigner.h"

namespace {

// The folder made first; the engine writes through a temporary file, so a
// build stopped mid-write never leaves half a layout.
bool WriteFile(const std::string& path, const std::string& text) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (!folder.empty() && !engine::fs::MakeDirectories(folder)) return false;
    return static_cast<bool>(engine::fs::WriteText(path, text));
}

int Usage() {
    std::fprintf(stderr,
                 "usage: layout_author SOURCE LEVEL_OUT END_OUT\n       layout_author --summary SOURCE\n"
                 "       layout_author --checkpoints OUT SOURCE...\n"
                 "       layout_author --totals OUT SOURCE...\n"
                 "       layout_author --kinds [--reasons FILE]... SOURCE...\n");
    return 2;
}

// The source read and checked against its world's design data; none, with
// its problems printed, when it has any.
std::optional<tools::layout::Layout> ReadChecked(const char* sourcePath) {
    const auto text = engine::fs::ReadText(sourcePath);
    if (!text) {
        std::fprintf(stderr, "layout_author: cannot read %s\n", sourcePath);
        return std::nullopt;
    }
    std::vector<std::string> problems;
    auto layout = tools::layout::ReadLayout(*text, sourcePath, problems);
    if (layout) {
        if (layout->world > game::LevelDesigner::WorldCount) {
            problems.push_back(std::string(sourcePath) + ":1: the design has no world " +
                               std::to_string(layout->world));
        } else {
            const auto& design = game::LevelDesigner::worldData()[static_cast<size_t>(layout->world - 1)];
            problems = tools::layout::CheckLayout(*layout, design.Length, sourcePath);
        }
    }
    for (const auto& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
    if (!problems.empty()) return std::nullopt;
    return layout;
}

// The reasons of the reason files that exist among the build's own and of
// each one named; none, with the problems printed, when one has any.
std::optional<tools::layout::Reasons> ReadAllReasons(const std::vector<std::string>& named) {
    std::vector<std::string> paths;
    for (std::string_view path : engine::text::Split(ROLLING_KIND_REASONS, '|'))
        if (std::filesystem::exists(path)) paths.emplace_back(path);
    paths.insert(paths.end(), named.begin(), named.end());
    tools::layout::Reasons reasons;
    std::vector<std::string> problems;
    for (const auto& path : paths) {
        const auto text = engine::fs::ReadText(path);
        if (!text) {
            problems.push_back("layout_author: cannot read " + path);
            continue;
        }
        reasons.merge(tools::layout::ReadReasons(*text, path, problems));
    }
    for (const auto& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
    if (!problems.empty()) return std::nullopt;
    return reasons;
}

int Kinds(int argc, char** argv) {
    std::vector<std::string> named;
    std::vector<tools::layout::Layout> layouts;
    for (int i = 2; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--reasons") {
            if (++i >= argc) return Usage();
            named.emplace_back(argv[i]);
            continue;
        }
        auto layout = ReadChecked(argv[i]);
        if (!layout) return 1;
        layouts.push_back(std::move(*layout));
    }
    if (layouts.empty()) return Usage();
    const auto reasons = ReadAllReasons(named);
    if (!reasons) return 1;
    std::fputs(tools::layout::KindsReport(tools::layout::CountKinds(layouts), *reasons).c_str(), stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string_view(argv[1]) == "--kinds") return Kinds(argc, argv);
    const bool checkpoints = argc >= 4 && std::string_view(argv[1]) == "--checkpoints";
    if (checkpoints || (argc >= 4 && std::string_view(argv[1]) == "--totals")) {
        std::vector<tools::layout::Layout> layouts;
        std::vector<tools::layout::Totals> totals;
        for (int i = 3; i < argc; ++i) {
            auto layout = ReadChecked(argv[i]);
            if (!layout) return 1;
            totals.push_back(tools::layout::CountTotals(*layout));
            layouts.push_back(std::move(*layout));
        }
        const std::string text =
            checkpoints ? tools::layout::CheckpointAssetText(layouts) : tools::layout::TotalsText(totals);
        if (!WriteFile(argv[2], text)) {
            std::fprintf(stderr, "layout_author: cannot write %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    const bool summary = argc == 3 && std::string_view(argv[1]) == "--summary";
    if (!summary && argc != 4) return Usage();
    const auto layout = ReadChecked(summary ? argv[2] : argv[1]);
    if (!layout) return 1;
    if (summary) {
        std::fputs(tools::layout::Summary(*layout).c_str(), stdout);
        return 0;
    }
    const std::string world = std::to_string(layout->world);
    for (const auto& [path, segments, type] : {std::tuple{argv[2], &layout->level, "Level" + world},
                                               std::tuple{argv[3], &layout->end, "End" + world}}) {
        if (!WriteFile(path, tools::layout::TiledText(*segments, type))) {
            std::fprintf(stderr, "layout_author: cannot write %s\n", path);
            return 1;
        }
    }
    return 0;
}
