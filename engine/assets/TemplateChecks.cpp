#include "engine/assets/TemplateChecks.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/assets/Resources.h"
#include "engine/assets/SceneFile.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateNode.h"
#include "engine/core/Files.h"

namespace engine::TemplateChecks {

namespace {
std::map<std::string, std::vector<std::string>, std::less<>>& Requirements() {
    static std::map<std::string, std::vector<std::string>, std::less<>> requirements;
    return requirements;
}

bool ResourceExists(std::string_view path, std::string_view kindName) {
    for (const auto& kind : Resources::Kinds()) {
        if (!kindName.empty() && kind.name != kindName) continue;
        for (auto extension : kind.extensions)
            if (auto file = Resources::Locate(std::string(path) + std::string(extension));
                !file.empty() && fs::IsFile(file))
                return true;
    }
    return false;
}

std::unique_ptr<Template> ReadResourceTemplate(const std::string& path) {
    const std::string file = Resources::Locate(path + ".tpl.json");
    if (file.empty()) return nullptr;
    auto text = fs::ReadText(file);
    if (!text) return nullptr;
    std::string error;
    return Template::Read(*text, path, &error);
}

// The expansion of one template's includes: the templates being expanded,
// outermost first, the nodes visited, and what stopped it (the limits of
// a copy: a cycle, includes nested too deep, too many objects), and the
// included templates read so far.
struct Expansion {
    std::vector<std::string> including;
    int includeDepth = 0;
    int nodes = 0;
    std::string stopped;
    std::map<std::string, std::unique_ptr<Template>> read;  // each included file read once

    const Template* Included(const std::string& path) {
        auto [it, added] = read.try_emplace(path);
        if (added) it->second = ReadResourceTemplate(path);
        return it->second.get();
    }
};

// Every node path of the tree below `path`, included templates expanded.
void CollectPaths(const detail::TemplateNode& node, const std::string& path, Expansion& expansion,
                  std::set<std::string>& out) {
    out.insert(path);
    if (++expansion.nodes > Template::kMaxObjects && expansion.stopped.empty())
        expansion.stopped = "a copy makes more than " + std::to_string(Template::kMaxObjects) + " objects";
    for (const auto& child : node.children) {
        if (!expansion.stopped.empty()) return;
        std::string name = child.name.value_or(
            child.include.empty() ? "GameObject" : child.include.substr(child.include.rfind('/') + 1));
        const Template* included = nullptr;
        if (!child.include.empty() && !child.includeInBundle) {
            auto& including = expansion.including;
            if (std::find(including.begin(), including.end(), child.include) != including.end()) {
                expansion.stopped = "including " + child.include + " makes a cycle";
                return;
            }
            if (expansion.includeDepth >= Template::kMaxIncludeDepth) {
                expansion.stopped = "includes nest deeper than " +
                                    std::to_string(Template::kMaxIncludeDepth) + " at " + child.include;
                return;
            }
            included = expansion.Included(child.include);
            if (included && !child.name) name = included->rootName();
        }
        std::string childPath = path.empty() ? name : path + "/" + name;
        if (included) {
            expansion.including.push_back(child.include);
            ++expansion.includeDepth;
            CollectPaths(included->root(), childPath, expansion, out);
            --expansion.includeDepth;
            expansion.including.pop_back();
        } else if (child.include.empty()) {
            CollectPaths(child, childPath, expansion, out);
        } else {
            out.insert(childPath);
        }
    }
}

// The paths of a tree, or its expansion's stop as a problem.
bool CollectAllPaths(const detail::TemplateNode& root, Expansion&& expansion, const std::string& where,
                     std::set<std::string>& paths, std::vector<std::string>& problems) {
    CollectPaths(root, "", expansion, paths);
    if (expansion.stopped.empty()) return true;
    problems.push_back(where + ": " + expansion.stopped);
    return false;
}

void CheckNode(const detail::TemplateNode& node, const std::string& path, const std::string& where,
               const std::set<std::string>& paths, std::vector<std::string>& problems) {
    if (!node.include.empty() && !node.includeInBundle &&
        !ResourceExists(node.include, Template::kResourceKind))
        problems.push_back(where + ": " + (path.empty() ? "(root)" : path) +
                           " includes the missing template " + node.include);
    for (const auto& component : node.components) {
        for (const auto& value : component.values)
            for (const auto& asset : value.assets)
                if (!asset.path.empty() && !asset.inBundle && !ResourceExists(asset.path, asset.kind))
                    problems.push_back(where + ": " + component.type->name + "." + value.field->name +
                                       " names the missing resource " + asset.path);
        for (const auto& required : RequiredChildren(component.type->name)) {
            std::string wanted = path.empty() ? required : path + "/" + required;
            if (!paths.count(wanted))
                problems.push_back(where + ": " + component.type->name + " on " +
                                   (path.empty() ? "(root)" : path) + " needs the child " + required);
        }
    }
    for (const auto& child : node.children) {
        std::string name = child.name.value_or(child.include.empty() ? "GameObject" : "");
        if (name.empty()) {
            auto included = ReadResourceTemplate(child.include);
            name = included ? included->rootName() : child.include.substr(child.include.rfind('/') + 1);
        }
        CheckNode(child, path.empty() ? name : path + "/" + name, where, paths, problems);
    }
}
}  // namespace

void RequireChildren(std::string_view componentType, std::vector<std::string> paths) {
    Requirements()[std::string(componentType)] = std::move(paths);
}

const std::vector<std::string>& RequiredChildren(std::string_view componentType) {
    static const std::vector<std::string> none;
    auto it = Requirements().find(componentType);
    return it == Requirements().end() ? none : it->second;
}

std::vector<std::string> Check(std::string_view path, std::string_view text) {
    std::vector<std::string> problems;
    std::string error;
    auto source = Template::Read(text, std::string(path), &error, &problems);
    if (!source) {
        problems.push_back(std::string(path) + ": " + error);
        return problems;
    }
    std::set<std::string> paths;
    if (CollectAllPaths(source->root(), Expansion{{std::string(path)}, 0, 0, {}, {}}, std::string(path),
                        paths, problems))
        CheckNode(source->root(), "", std::string(path), paths, problems);
    return problems;
}

std::vector<std::string> CheckScene(std::string_view path, std::string_view text) {
    std::vector<std::string> problems;
    std::string error;
    auto scene = SceneFile::Read(text, std::string(path), &error, &problems);
    if (!scene) {
        problems.push_back(std::string(path) + ": " + error);
        return problems;
    }
    for (const auto& root : scene->roots()) {
        // Each root is checked as the root of a template of its own.
        std::set<std::string> paths;
        if (CollectAllPaths(root, Expansion{}, std::string(path), paths, problems))
            CheckNode(root, "", std::string(path), paths, problems);
    }
    return problems;
}

std::vector<std::string> CheckAll() {
    std::vector<std::string> problems;
    for (std::string extension : {".tpl.json", ".scene.json"}) {
        // Each path once, from the first folder that holds it (the one loads
        // read); a later folder's file of the same path is never read.
        std::map<std::string, std::string> files;
        for (const auto& root : Resources::roots()) {
            if (!fs::IsDirectory(root)) continue;
            auto listed = fs::List(root, "*" + extension, true);
            if (!listed) return {listed.error().message};
            const std::string prefix = root + "/";
            for (const auto& file : *listed) {
                std::string path = file.substr(prefix.size(), file.size() - prefix.size() - extension.size());
                auto [it, added] = files.try_emplace(path, file);
                if (!added)
                    problems.push_back(file + ": hidden by " + it->second + ", which has the same path");
            }
        }
        for (const auto& [path, file] : files) {
            auto text = fs::ReadText(file);
            if (!text) {
                problems.push_back(text.error().message);
                continue;
            }
            auto found = extension == ".tpl.json" ? Check(path, *text) : CheckScene(path, *text);
            for (auto& problem : found) problems.push_back(std::move(problem));
        }
    }
    return problems;
}

}  // namespace engine::TemplateChecks
