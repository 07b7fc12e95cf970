// level_package --bundle <world> <bundle>: writes one world's music bundle.
// level_package <version> <server folder> <archive> <bundle folder> <world>...
//               [--cards <world>...]:
// writes the resource server's files of the worlds that are not shipped,
// from their bundles in the bundle folder, and the repository archive built
// into the game (see LevelPackage.h), with the card pictures of the worlds
// after --cards (WorldCards.h). Exit status 1 when something cannot be
// written, 2 on a bad command line.

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "LevelPackage.h"
#include "WorldCards.h"

namespace {
std::optional<int> WorldOf(std::string_view text) {
    int world = 0;
    auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), world);
    if (failed != std::errc() || end != text.data() + text.size() || world <= 0) return std::nullopt;
    return world;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: level_package --bundle <world> <bundle>\n"
                 "       level_package <version> <server folder> <archive> <bundle folder> <world>... "
                 "[--cards <world>...]\n");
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
    std::vector<int> worlds, cardWorlds;
    bool cards = false;
    for (int i = 5; i < argc; ++i) {
        if (!cards && std::string_view(argv[i]) == "--cards") {
            cards = true;
            continue;
        }
        const auto world = WorldOf(argv[i]);
        if (!world) return Usage();
        (cards ? cardWorlds : worlds).push_back(*world);
    }
    if (argc < 5) return Usage();
    std::vector<tools::package::ArchiveFile> pictures;
    for (auto& card : tools::templates::WorldCards(cardWorlds))
        pictures.emplace_back(card.path + ".png", std::move(card.png));
    if (!tools::package::WritePackage(argv[1], argv[2], argv[3], argv[4], worlds, error, pictures)) {
        std::fprintf(stderr, "level_package: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
