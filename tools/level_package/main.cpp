// level_package <version> <server folder> <archive> <world>...: writes the
// resource server's files of the worlds that are not shipped and the
// repository archive built into the game (see LevelPackage.h). Exit status 1
// when something cannot be written, 2 on a bad command line.

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "LevelPackage.h"

int main(int argc, char** argv) {
    std::vector<int> worlds;
    for (int i = 4; i < argc; ++i) {
        std::string_view text = argv[i];
        int world = 0;
        auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), world);
        if (failed != std::errc() || end != text.data() + text.size() || world <= 0) {
            worlds.clear();
            break;
        }
        worlds.push_back(world);
    }
    if (argc < 4 || static_cast<int>(worlds.size()) != argc - 4) {
        std::fprintf(stderr, "usage: level_package <version> <server folder> <archive> <world>...\n");
        return 2;
    }
    std::string error;
    if (!tools::package::WritePackage(argv[1], argv[2], argv[3], worlds, error)) {
        std::fprintf(stderr, "level_package: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
