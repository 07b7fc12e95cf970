// ui_atlas OUT: writes the screens' common atlas (UiAtlas.h) into the
// resource folder OUT (the build's generated resources):
//   UI/Common/Shapes.png         the picture
//   UI/Common/Shapes.atlas.json  its sprites by name
// Exit status 1 when a file cannot be written, 2 on a bad command line.

#include <cstdio>
#include <filesystem>
#include <string>

#include "UiAtlas.h"
#include "engine/Files.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ui_atlas OUT\n");
        return 2;
    }
    const std::string base = std::string(argv[1]) + "/" + tools::ui_atlas::kAtlasPath;
    const auto files = tools::ui_atlas::MakeAtlas();
    if (!engine::fs::MakeDirectories(std::filesystem::path(base).parent_path().string()) ||
        !engine::fs::WriteBytes(base + ".png", files.png) || !engine::fs::WriteText(base + ".atlas.json", files.json)) {
        std::fprintf(stderr, "ui_atlas: cannot write %s\n", base.c_str());
        return 1;
    }
    return 0;
}
