// template_checker [--content-fields LIST] [resource folder...]: checks every
// template (.tpl.json) and scene under the folders, searched in order as the
// engine searches them (by default the build's own: resources/, then its
// generated content), and prints each problem on a line of its own; with
// --content-fields, instead that content sets every reference field of the
// component types it carries but those LIST names with a reason
// (ContentFields.h). Exit status 1 when there is any problem, 2 on a bad
// command line.

#include <cstdio>
#include <string>
#include <vector>

#include "ContentFields.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateChecks.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    std::vector<std::string> roots(argv + 1, argv + argc);
    std::string fieldList;
    if (!roots.empty() && roots.front() == "--content-fields") {
        if (roots.size() < 2) {
            std::fprintf(stderr, "usage: template_checker --content-fields LIST [resource folder...]\n");
            return 2;
        }
        fieldList = roots[1];
        roots.erase(roots.begin(), roots.begin() + 2);
    }
    if (roots.empty()) roots = engine::Resources::roots();
    for (const auto& root : roots) {
        if (root.starts_with("-") || !engine::fs::IsDirectory(root)) {
            std::fprintf(stderr, "usage: template_checker [resource folder...]\n");
            std::fprintf(stderr, "template_checker: %s is not a folder\n", root.c_str());
            return 2;
        }
    }
    if (!fieldList.empty()) {
        auto list = engine::fs::ReadText(fieldList);
        if (!list) {
            std::fprintf(stderr, "template_checker: cannot read %s\n", fieldList.c_str());
            return 2;
        }
        const auto problems = tools::checker::CheckContentFields(roots, *list);
        for (const auto& problem : problems) std::printf("%s\n", problem.c_str());
        std::printf("template_checker: %zu field problem%s\n", problems.size(),
                    problems.size() == 1 ? "" : "s");
        return problems.empty() ? 0 : 1;
    }
    engine::Resources::SetRoots(roots);
    engine::Log::SetQuiet(true);
    auto problems = engine::TemplateChecks::CheckAll();
    for (const auto& problem : problems) std::printf("%s\n", problem.c_str());
    std::string folders;
    for (const auto& root : roots) folders += (folders.empty() ? "" : ", ") + root;
    std::printf("template_checker: %zu problem%s under %s\n", problems.size(),
                problems.size() == 1 ? "" : "s", folders.c_str());
    return problems.empty() ? 0 : 1;
}
