// world_cards OUT WORLD...: writes both card pictures of every given world
// (WorldCards.h) under the folder OUT, which it empties first, at the paths
// the material manager's lists name: OUT/Repositorys/ANDROID/Resources/
// Cards/Show<N>.png and Thumbnail<N>.png. Exit status 1 when a file cannot
// be written, 2 on a bad command line.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "WorldCards.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"

int main(int argc, char** argv) {
    std::vector<int> worlds;
    for (int i = 2; i < argc; ++i) {
        const auto world = engine::text::ParseInt(argv[i]);
        if (!world || *world < 1) {
            std::fprintf(stderr, "world_cards: '%s' is no world number\n", argv[i]);
            return 2;
        }
        worlds.push_back(*world);
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: world_cards OUT WORLD...\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    try {
        std::error_code ignored;
        std::filesystem::remove_all(out, ignored);
        for (const auto& card : tools::templates::WorldCards(worlds)) {
            const std::filesystem::path file = out / (card.path + ".png");
            if (!engine::fs::MakeDirectories(file.parent_path().string()) ||
                !engine::fs::WriteBytes(file.string(), card.png)) {
                std::fprintf(stderr, "world_cards: cannot write %s\n", file.string().c_str());
                return 1;
            }
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "world_cards: %s\n", e.what());
        return 1;
    }
}
