/*
 * Checks the sprite names in screen templates against the names held in atlas files. CheckSprites
 * lists the templates under each root, parses them and passes each to CheckTemplate, which first
 * flattens the node tree with Collect and then looks every name up through Atlases. One Atlases
 * object serves the whole run, so templates share what has been read. Findings come back as text:
 * atlas errors are problems at once, while names without an atlas are sorted by whether the
 * template is on the unfinished list.
 */
#include "SpriteCheck.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"

namespace tools::ui_atlas {

namespace {

using nlohmann::json;

constexpr const char* kButtonStates[] = {"normalSprite", "hoverSprite", "pressedSprite", "disabledSprite"};

// The sprite names of the atlases, read once each.
class Atlases {
public:
    explicit Atlases(const std::vector<std::string>& roots) : m_roots(roots) {}
    // None when no root holds a readable atlas of the path.
    const std::set<std::string>* Names(const std::string& path) {
        // The entry is made before any file is read and stays empty if nothing usable turns up, so
        // a failed lookup is remembered too. The returned pointer stays good while other atlases
        // are added, because a std::map does not move its elements.
        auto [it, added] = m_read.try_emplace(path);
        if (!added) return it->second ? &*it->second : nullptr;
        for (const auto& root : m_roots) {
            auto text = engine::fs::ReadText(root + "/" + path + ".atlas.json");
            if (!text) continue;
            const json doc = json::parse(*text, nullptr, false);
            // The first root that has the file decides. If its content does not parse or has
            // another format, the search stops there and later roots are not tried, so a broken
            // file is not hidden by another copy.
            if (doc.is_discarded() || !doc.is_object() || doc.value("format", "") != "atlas1") break;
            std::set<std::string> names;
            for (const auto& sprite : doc.value("sprites", json::array()))
                if (sprite.is_object() && sprite.contains("name") && sprite["name"].is_string())
                    names.insert(sprite["name"].get<std::string>());
            it->second = std::move(names);
            break;
        }
        return it->second ? &*it->second : nullptr;
    }

private:
    std::vector<std::string> m_roots;
    std::map<std::string, std::optional<std::set<std::string>>> m_read;
};

struct SpriteOnNode {
    std::string atlas;  // empty: none
    std::string name;
};

struct Node {
    std::string path;
    // Set for any node with a ui::Sprite, even one without a name, since a button may still draw
    // its state sprites from that sprite's atlas.
    std::optional<SpriteOnNode> sprite;
    std::vector<std::pair<std::string, std::string>> buttonSprites;  // field, name
    int buttonTarget = 0;                                            // 0: the node itself
};

std::string FieldString(const json& fields, const char* name) {
    auto it = fields.find(name);
    return it != fields.end() && it->is_string() ? it->get<std::string>() : "";
}

// Walks the tree depth first, parents before children, and builds paths such as
// "Root/Panel/Button". Each node goes into `all`; only those with an id other than 0 go into
// `byId`, since 0 stands for no id. If an id occurs twice, the later node replaces the earlier one
// there.
void Collect(const json& node, const std::string& parent, std::map<int, Node>& byId, std::vector<Node>& all) {
    if (!node.is_object()) return;
    Node out;
    out.path =
        parent.empty() ? node.value("name", "GameObject") : parent + "/" + node.value("name", "GameObject");
    for (const auto& component : node.value("components", json::array())) {
        if (!component.is_object()) continue;
        const std::string type = component.value("type", "");
        const json fields = component.value("fields", json::object());
        if (!fields.is_object()) continue;
        if (type == "ui::Sprite") {
            SpriteOnNode sprite;
            sprite.name = FieldString(fields, "spriteName");
            if (auto atlas = fields.find("atlas"); atlas != fields.end() && atlas->is_object())
                sprite.atlas = atlas->value("$asset", "");
            out.sprite = sprite;
        } else if (type == "ui::Button") {
            // Only states that name a sprite are kept, so an empty list means the button has
            // nothing to check.
            for (const char* state : kButtonStates)
                if (std::string name = FieldString(fields, state); !name.empty())
                    out.buttonSprites.push_back({state, name});
            if (auto target = fields.find("target"); target != fields.end() && target->is_object())
                out.buttonTarget = target->value("$ref", 0);
        }
    }
    const int id = node.value("id", 0);
    all.push_back(out);
    if (id != 0) byId[id] = out;
    for (const auto& child : node.value("children", json::array())) Collect(child, out.path, byId, all);
}

// Entries in `withoutAtlas` leave out the template's path, because the caller decides whether they
// become problems or one reported line.
struct TemplateFindings {
    std::vector<std::string> problems;
    std::vector<std::pair<std::string, std::string>> withoutAtlas;  // where and what, the name
};

TemplateFindings CheckTemplate(const std::string& path, const json& doc, Atlases& atlases) {
    TemplateFindings found;
    std::map<int, Node> byId;
    std::vector<Node> nodes;
    // The whole tree is gathered before any check, because a button may refer to a node that comes
    // later in it.
    Collect(doc.value("root", json::object()), "", byId, nodes);
    // The name is passed apart from the sprite because a button's state name is looked up in the
    // atlas of the sprite it draws on, while the message gives the path of the button's own node.
    auto check = [&](const Node& node, const SpriteOnNode& on, const std::string& name,
                     const std::string& what) {
        if (on.atlas.empty()) {
            found.withoutAtlas.push_back({node.path + ": " + what + " \"" + name + "\"", name});
            return;
        }
        const auto* names = atlases.Names(on.atlas);
        if (!names)
            found.problems.push_back(path + ": " + node.path + ": " + what + " \"" + name + "\" is from " +
                                     on.atlas + ", which no folder holds");
        else if (!names->count(name))
            found.problems.push_back(path + ": " + node.path + ": " + what + " \"" + name +
                                     "\" has no picture in " + on.atlas);
    };
    for (const Node& node : nodes) {
        if (node.sprite && !node.sprite->name.empty()) check(node, *node.sprite, node.sprite->name, "sprite");
        if (node.buttonSprites.empty()) continue;
        const Node* target = &node;
        // A reference to an id that the template does not hold gives no target, and the state
        // names are then skipped without a problem.
        if (node.buttonTarget != 0) {
            auto it = byId.find(node.buttonTarget);
            target = it == byId.end() ? nullptr : &it->second;
        }
        // A button without a sprite to draw on shows no state sprite.
        if (!target || !target->sprite) continue;
        for (const auto& [field, name] : node.buttonSprites)
            check(node, *target->sprite, name, "ui::Button." + field);
    }
    return found;
}

}  // namespace

std::vector<std::string> ReadTemplateList(const std::string& text) {
    std::vector<std::string> paths;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // Without a '#', find returns npos and substr keeps the whole line. "
        // Prefab/UI/ShoppingUI  # later" ends up as "Prefab/UI/ShoppingUI". Trimming '\r' as well
        // lets files with Windows line ends work.
        line = line.substr(0, line.find('#'));
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos) continue;
        paths.push_back(line.substr(first, line.find_last_not_of(" \t\r") - first + 1));
    }
    return paths;
}

SpriteCheckResult CheckSprites(const SpriteCheckInput& input) {
    SpriteCheckResult result;
    Atlases atlases(input.atlasRoots);
    std::set<std::string> unfinished(input.unfinished.begin(), input.unfinished.end()), seen;
    for (const auto& root : input.templateRoots) {
        // A root that cannot be listed is a problem of its own, and the remaining roots are still
        // checked.
        auto files = engine::fs::List(root, "*.tpl.json", true);
        if (!files) {
            result.problems.push_back(files.error().message);
            continue;
        }
        for (const auto& file : *files) {
            // Cuts off the root, one separator and the 9 characters of ".tpl.json". With the root
            // "res", "res/Prefab/UI/ShoppingUI.tpl.json" has 33 characters, and 33 - 3 - 1 - 9
            // leaves the 20 of "Prefab/UI/ShoppingUI". This needs listed files to start with the
            // root exactly as given, followed by a single separator.
            const std::string path = file.substr(root.size() + 1, file.size() - root.size() - 1 - 9);
            auto text = engine::fs::ReadText(file);
            const json doc = text ? json::parse(*text, nullptr, false) : json();
            if (!text || doc.is_discarded() || !doc.is_object()) {
                result.problems.push_back(path + ": not a readable template");
                continue;
            }
            ++result.templates;
            seen.insert(path);
            TemplateFindings found = CheckTemplate(path, doc, atlases);
            // Being on the unfinished list does not excuse these: a missing atlas or an unknown
            // name counts for every template.
            result.problems.insert(result.problems.end(), found.problems.begin(), found.problems.end());
            if (!unfinished.count(path)) {
                for (const auto& [where, name] : found.withoutAtlas)
                    result.problems.push_back(path + ": " + where + " has no atlas");
                continue;
            }
            if (found.withoutAtlas.empty()) {
                result.problems.push_back(
                    path + " names every sprite from an atlas: take it off the unfinished list");
                continue;
            }
            // The count covers every use, while the names after it appear once each: "coin" on
            // three nodes and "bar" on one give "4 without an atlas: coin bar".
            std::string line = path + ": " + std::to_string(found.withoutAtlas.size()) + " without an atlas:";
            std::set<std::string> listed;
            for (const auto& [where, name] : found.withoutAtlas)
                if (listed.insert(name).second) line += " " + name;
            result.reported.push_back(line);
        }
    }
    // Runs after all the roots, since a listed path may be found under any of them. It catches
    // entries left behind when a template is renamed or removed.
    for (const auto& path : input.unfinished)
        if (!seen.count(path))
            result.problems.push_back(path + " is on the unfinished list but is no template");
    return result;
}

}  // namespace tools::ui_atlas
