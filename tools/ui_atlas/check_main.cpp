// ui_sprite_check --templates DIR --unfinished LIST [--stamp FILE] ROOT...:
// checks that every sprite the templates under DIR name has a picture in an
// atlas of the resource folders ROOT (searched in order), SpriteCheck.h.
// Prints each problem on a line, then what the unfinished templates of LIST
// still name without an atlas; writes FILE when there is no problem (the
// build's record that the check passed). Exit status 1 on any problem, 2 on
// a bad command line.

#include <cstdio>
#include <string>

#include "SpriteCheck.h"
#include "engine/core/Files.h"

int main(int argc, char** argv) {
    tools::ui_atlas::SpriteCheckInput input;
    std::string list, stamp;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--templates" || arg == "--unfinished" || arg == "--stamp") && i + 1 < argc) {
            const std::string value = argv[++i];
            if (arg == "--templates")
                input.templateRoots.push_back(value);
            else
                (arg == "--unfinished" ? list : stamp) = value;
        } else if (!arg.starts_with("-")) {
            input.atlasRoots.push_back(arg);
        } else {
            input.atlasRoots.clear();
            break;
        }
    }
    if (input.templateRoots.empty() || input.atlasRoots.empty()) {
        std::fprintf(stderr,
                     "usage: ui_sprite_check --templates DIR [--unfinished LIST] [--stamp FILE] ROOT...\n");
        return 2;
    }
    if (!list.empty()) {
        auto text = engine::fs::ReadText(list);
        if (!text) {
            std::fprintf(stderr, "ui_sprite_check: cannot read %s\n", list.c_str());
            return 2;
        }
        input.unfinished = tools::ui_atlas::ReadTemplateList(*text);
    }
    const auto result = tools::ui_atlas::CheckSprites(input);
    for (const auto& line : result.reported) std::printf("unfinished %s\n", line.c_str());
    for (const auto& problem : result.problems) std::printf("ui_sprite_check: %s\n", problem.c_str());
    std::printf("ui_sprite_check: %d templates, %zu problem%s, %zu unfinished\n", result.templates,
                result.problems.size(), result.problems.size() == 1 ? "" : "s", result.reported.size());
    if (!result.problems.empty()) return 1;
    if (!stamp.empty() && !engine::fs::WriteText(stamp, "checked\n")) {
        std::fprintf(stderr, "ui_sprite_check: cannot write %s\n", stamp.c_str());
        return 1;
    }
    return 0;
}
