// ui_atlas OUT: draws the screens' atlases and pictures (UiAtlas.h) into the
// resource folder OUT (the build's generated resources):
//   <atlas>.png, <atlas>.atlas.json   each atlas and its sprites by name
//   <picture>.png                     each picture drawn alone
// Exit status 1 when the cells are wrong (two of one name in an atlas) or a
// file cannot be written, 2 on a bad command line.

#include <cstdio>
#include <filesystem>
#include <string>

#include "UiAtlas.h"
#include "engine/core/Files.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ui_atlas OUT\n");
        return 2;
    }
    const auto drawn = tools::ui_atlas::DrawAll();
    if (!drawn.error.empty()) {
        std::fprintf(stderr, "ui_atlas: %s\n", drawn.error.c_str());
        return 1;
    }
    for (const auto& files : drawn.files) {
        const std::string base = std::string(argv[1]) + "/" + files.path;
        if (!engine::fs::MakeDirectories(std::filesystem::path(base).parent_path().string()) ||
            !engine::fs::WriteBytes(base + ".png", files.png) ||
            (!files.json.empty() && !engine::fs::WriteText(base + ".atlas.json", files.json))) {
            std::fprintf(stderr, "ui_atlas: cannot write %s\n", base.c_str());
            return 1;
        }
    }
    return 0;
}
