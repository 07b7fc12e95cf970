// world_writer WORLD [--seed S] [--root DIR]: writes a world's layout source
// (tools/layout_author/worlds/World<N>.layout), its pool list
// (resources/BufferInfo/geoBuffer<N>.txt) and its steering file
// (tests/app/World<N>.steer) under the source tree DIR (the current folder
// by default), from the world's design data and the beats of its music.
// The same world and seed write the same files. A source written by hand
// (without the writer's first line) is never written over. The source is
// checked as the build checks it before anything is written. The values
// of the reason files (tools/layout_author/KindsLeftOut.csv and
// tools/world_templates/KindsLeftOut.csv, each where it exists) are left
// out of every world. Prints the
// world's rows, gems, crowns and checkpoints. Exit status 1 when the world
// cannot be written, 2 on a bad command line.

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "KindCount.h"
#include "LayoutSource.h"
#include "Palette.h"
#include "WorldPlan.h"
#include "WorldTemplates.h"
#include "WorldText.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "level/LevelDesigner.h"

namespace {

using namespace tools::world;

int Usage() {
    std::fprintf(stderr, "usage: world_writer WORLD [--seed S] [--root DIR]\n");
    return 2;
}

bool Write(const std::string& path, const std::string& text) {
    if (engine::fs::WriteText(path, text)) return true;
    std::fprintf(stderr, "world_writer: cannot write %s\n", path.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const auto world = engine::text::ParseInt(argv[1]);
    uint32_t seed = 1;
    std::string root = ".";
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc) return Usage();
        if (arg == "--seed") {
            const auto value = engine::text::ParseInt(argv[++i]);
            if (!value || *value < 0) return Usage();
            seed = static_cast<uint32_t>(*value);
        } else if (arg == "--root") {
            root = argv[++i];
        } else {
            return Usage();
        }
    }
    if (!world || *world < 1 || *world > game::LevelDesigner::WorldCount) {
        std::fprintf(stderr, "world_writer: the design has worlds 1 to %d\n",
                     game::LevelDesigner::WorldCount);
        return 2;
    }
    const std::string source =
        root + "/tools/layout_author/worlds/World" + std::to_string(*world) + ".layout";
    if (std::filesystem::exists(source)) {
        const auto text = engine::fs::ReadText(source);
        if (!text || !IsWrittenByTheWriter(*text)) {
            std::fprintf(stderr, "world_writer: %s is written by hand; it is left as it is\n",
                         source.c_str());
            return 1;
        }
    }
    const std::string commonPath = root + "/resources/BufferInfo/geoBuffer0.txt";
    const auto common = engine::fs::ReadText(commonPath);
    if (!common) {
        std::fprintf(stderr, "world_writer: cannot read %s\n", commonPath.c_str());
        return 1;
    }

    std::set<game::TileVal> leftOut;
    for (const char* reasonFile :
         {"/tools/layout_author/KindsLeftOut.csv", "/tools/world_templates/KindsLeftOut.csv"}) {
        const std::string path = root + reasonFile;
        if (!std::filesystem::exists(path)) continue;
        const auto text = engine::fs::ReadText(path);
        std::vector<std::string> problems;
        if (!text) problems.push_back("world_writer: cannot read " + path);
        const auto reasons =
            text ? tools::layout::ReadReasons(*text, path, problems) : tools::layout::Reasons{};
        for (const auto& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
        if (!problems.empty()) return 1;
        for (const auto& [value, reason] : reasons) leftOut.insert(static_cast<game::TileVal>(value));
    }

    const WorldDesign design = DesignOf(*world);
    const KindsOfRow kinds = PaletteOf(design, tools::templates::IsPlaceable, leftOut);
    const Plan plan = MakePlan(design, PlanSeedOf(*world, seed), kinds);
    const std::string layout = LayoutText(plan, seed);

    std::vector<std::string> problems;
    const auto read = tools::layout::ReadLayout(layout, source, problems);
    if (read) problems = tools::layout::CheckLayout(*read, design.length, source);
    for (const auto& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
    if (!problems.empty()) return 1;

    const std::string pools = PoolListText(PoolsOf(plan), *common);
    const std::string poolPath = root + "/resources/BufferInfo/geoBuffer" + std::to_string(*world) + ".txt";
    const std::string steerPath = root + "/tests/app/World" + std::to_string(*world) + ".steer";
    if (!Write(source, layout) || !Write(poolPath, pools) || !Write(steerPath, SteeringText(plan, seed)))
        return 1;
    std::printf("world %d: %d rows, %d gems, %d crowns, %zu lane changes, %zu jumps, checkpoints on rows",
                *world, design.length, plan.gems, plan.crowns, plan.moves.size(), plan.jumps.size());
    for (int row : plan.checkpoints) std::printf(" %d", row);
    std::printf("\n");
    return 0;
}
