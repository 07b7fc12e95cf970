// template_checker [resources folder]: checks every template (.tpl.json)
// under the folder (the build's resources/ by default) and prints each
// problem on a line of its own. Exit status 1 when there is any, 2 on a bad
// command line.

#include <cstdio>
#include <string>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TemplateChecks.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: template_checker [resources folder]\n");
        return 2;
    }
    std::string root = argc == 2 ? argv[1] : ROLLING_RESOURCES_DIR;
    if (!engine::fs::IsDirectory(root)) {
        std::fprintf(stderr, "template_checker: %s is not a folder\n", root.c_str());
        return 2;
    }
    engine::Resources::SetRoot(root);
    engine::Log::SetQuiet(true);
    auto problems = engine::TemplateChecks::CheckAll();
    for (const auto& problem : problems) std::printf("%s\n", problem.c_str());
    std::printf("template_checker: %zu problem%s under %s\n", problems.size(),
                problems.size() == 1 ? "" : "s", root.c_str());
    return problems.empty() ? 0 : 1;
}
