/*
 * Turns the anchoring description into a map from object path to anchor, then writes that map into
 * a template's JSON. ParseDescription checks the text line by line; AnchorsOf merges what Walk
 * derives from positions with the explicit lines; WithAnchors strips the old components and adds
 * the new ones. The object path ties the two halves together: Walk builds it and Find resolves it,
 * so a change to how one spells a path must be made in the other.
 */
#include "ScreenAnchors.h"

#include <cmath>
#include <set>
#include <sstream>

namespace screen_anchors {

namespace {

using Json = nlohmann::ordered_json;

// Both limits are inclusive: an object at exactly 440 is in the band, and one at exactly 200 off
// the middle is at the corner.
constexpr float kBand = 440;      // a band's inner edge, from the centre
constexpr float kCorner = 200;    // off the middle: a corner
constexpr int kFrameWidth = 720;  // the design frame
constexpr int kFrameHeight = 1280;
constexpr const char* kComponent = "ui::ScreenAnchor";

// The exact spellings a description line may use. The names SideAt puts together are among them.
const std::set<std::string>& Sides() {
    static const std::set<std::string> sides = {"BottomLeft", "Left",        "TopLeft", "Top",   "TopRight",
                                                "Right",      "BottomRight", "Bottom",  "Center"};
    return sides;
}

// The transform's position ("p", else 0) or scale ("s", else 1) on the axis.
float TransformValue(const Json& node, const char* key, size_t axis, float none) {
    // Whatever is missing, too short or not a number gives `none`, so an object without a usable
    // transform sits at its parent's origin at the parent's scale.
    const auto t = node.find("transform");
    if (t == node.end() || !t->is_object()) return none;
    const auto p = t->find(key);
    if (p == t->end() || !p->is_array() || p->size() <= axis || !(*p)[axis].is_number()) return none;
    return (*p)[axis].get<float>();
}

bool HasAny(const Json& node, std::initializer_list<const char*> types) {
    const auto components = node.find("components");
    if (components == node.end() || !components->is_array()) return false;
    for (const auto& c : *components)
        for (const char* type : types)
            if (c.is_object() && c.value("type", "") == type) return true;
    return false;
}

// Null means the object has no such component; a component without fields gives a shared empty
// object instead, so IsBackdrop still sees a sprite and falls back to its default size. The
// pointer otherwise leads into `node` and lasts only as long as that is unchanged.
const Json* Fields(const Json& node, const std::string& type) {
    const auto components = node.find("components");
    if (components == node.end() || !components->is_array()) return nullptr;
    for (const auto& c : *components)
        if (c.is_object() && c.value("type", "") == type) {
            const auto f = c.find("fields");
            static const Json none = Json::object();
            return f != c.end() && f->is_object() ? &*f : &none;
        }
    return nullptr;
}

// A sprite covering the design frame at its centre: a mask or a backdrop.
bool IsBackdrop(const Json& node, float x, float y, float scale) {
    // One unit of slack absorbs rounding. A 360 x 640 sprite at an accumulated scale of 2 measures
    // 720 x 1280 and counts as a backdrop.
    const Json* sprite = Fields(node, "ui::Sprite");
    if (!sprite || std::fabs(x) > 1 || std::fabs(y) > 1) return false;
    return sprite->value("width", 100) * scale >= kFrameWidth - 1 &&
           sprite->value("height", 100) * scale >= kFrameHeight - 1;
}

// An empty string means neither band, whatever x is: (300, 0) gives "", (-250, 500) gives
// "TopLeft" and (150, -440) gives "Bottom".
std::string SideAt(float x, float y) {
    const bool top = y >= kBand, bottom = y <= -kBand;
    if (!top && !bottom) return "";
    const std::string vertical = top ? "Top" : "Bottom";
    if (x <= -kCorner) return vertical + "Left";
    if (x >= kCorner) return vertical + "Right";
    return vertical;
}

const Json* Children(const Json& node) {
    const auto c = node.find("children");
    return c != node.end() && c->is_array() ? &*c : nullptr;
}

// Positions and sizes in the design frame: each object's is its parent's
// plus its own position at the parent's scale.
void Walk(const Json& node, const std::string& path, float x, float y, float scale, bool screen,
          const std::map<std::string, Anchor>& explicitAnchors, std::map<std::string, Anchor>& out) {
    // The position is in the parent's units, so it is added before the object's own scale is
    // multiplied in. Under a parent at the origin with scale 2, a child at y 230 lands at 460,
    // inside the top band. The one scale carried down is the second element of "s", used for both
    // axes.
    x += TransformValue(node, "p", 0, 0) * scale;
    y += TransformValue(node, "p", 1, 0) * scale;
    scale *= TransformValue(node, "s", 1, 1);
    // An explicit entry replaces what would be derived here and ends the descent, so nothing below
    // gets a derived anchor. A default entry (Center, no stretch, no margin) writes nothing but
    // still stops the walk, which is how a line keeps a whole group with the centre.
    if (const auto e = explicitAnchors.find(path); e != explicitAnchors.end()) {
        if (e->second != Anchor{}) out[path] = e->second;
        return;
    }
    // Backdrops are looked for in every template, the bands only in `screen` ones. The root is
    // never matched against the bands, as that would end the walk before its children.
    if (IsBackdrop(node, x, y, scale)) {
        out[path] = Anchor{"Center", "Both", 0};
    } else if (screen && path != ".") {
        if (const std::string side = SideAt(x, y); !side.empty()) {
            // Returning here keeps the children from being anchored a second time on top of their
            // parent.
            out[path] = Anchor{side, "None", 0};
            return;
        }
    }
    // A widget, a list or a grid moves as one with what is below it; only
    // plain groups are looked into.
    if (path != "." &&
        HasAny(node, {"ui::Sprite", "ui::Label", "ui::TextureWidget", "ui::ScrollView", "ui::Grid"}))
        return;
    if (const Json* children = Children(node))
        for (const auto& child : *children)
            if (child.is_object()) {
                const std::string name = child.value("name", "");
                // The root's children drop the "." prefix, so a path reads "Group/Button", as in
                // the description.
                Walk(child, path == "." ? name : path + "/" + name, x, y, scale, screen, explicitAnchors,
                     out);
            }
}

Json* Find(Json& node, const std::string& path) {
    if (path == ".") return &node;
    Json* at = &node;
    std::istringstream names(path);
    for (std::string name; std::getline(names, name, '/');) {
        Json* next = nullptr;
        auto c = at->find("children");
        if (c == at->end() || !c->is_array()) return nullptr;
        // The first child of that name is taken, so siblings need distinct names to be told apart.
        for (auto& child : *c)
            if (child.is_object() && child.value("name", "") == name) {
                next = &child;
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

// Clears the whole tree, not just the paths about to be anchored, so anchors the description no
// longer gives disappear too. The other components keep their order, and a list that held only an
// anchor stays as an empty list.
void RemoveAnchors(Json& node) {
    if (auto c = node.find("components"); c != node.end() && c->is_array()) {
        Json kept = Json::array();
        for (auto& component : *c)
            if (!(component.is_object() && component.value("type", "") == kComponent))
                kept.push_back(component);
        *c = kept;
    }
    if (auto c = node.find("children"); c != node.end() && c->is_array())
        for (auto& child : *c) RemoveAnchors(child);
}

}  // namespace

std::optional<Description> ParseDescription(const std::string& text, std::string* error) {
    Description d;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& why) -> std::optional<Description> {
        if (error) *error = "line " + std::to_string(number) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(lines, line)) {
        ++number;
        // The comment is cut before the line is split, and words part at white space, so neither
        // "#" nor a blank can be part of a template name or path.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream fields(line);
        std::vector<std::string> words;
        for (std::string word; fields >> word;) words.push_back(word);
        if (words.empty()) continue;
        if (words[0] == "screen" && words.size() == 2) {
            d.screens.push_back(words[1]);
            continue;
        }
        // Five words are refused because "stretch" would lack its axis; this is also what makes
        // words[5] valid below. A "screen" line with the wrong number of words ends up here as
        // well.
        if (words[0] != "anchor" || (words.size() != 4 && words.size() != 6 && words.size() != 7))
            return fail(
                "it takes \"screen TEMPLATE\" or \"anchor TEMPLATE PATH SIDE [stretch AXIS [MARGIN]]\"");
        Anchor a;
        a.side = words[3];
        if (!Sides().contains(a.side)) return fail("no side \"" + a.side + "\"");
        if (words.size() > 4) {
            if (words[4] != "stretch") return fail("after the side comes \"stretch AXIS\"");
            a.stretch = words[5];
            if (a.stretch != "Horizontal" && a.stretch != "Vertical" && a.stretch != "Both")
                return fail("a stretch is Horizontal, Vertical or Both");
            if (words.size() == 7) {
                try {
                    // std::stoi throws both when there is no number and when it exceeds int;
                    // either becomes the line's error. Negative margins are accepted.
                    a.margin = std::stoi(words[6]);
                } catch (...) {
                    return fail("a margin is whole pixels");
                }
            }
        }
        // A later line for the same template and path replaces the earlier one.
        d.anchors[words[1]][words[2]] = a;
    }
    return d;
}

std::map<std::string, Anchor> AnchorsOf(const Json& tpl, const std::string& name,
                                        const Description& description) {
    std::map<std::string, Anchor> out;
    const auto root = tpl.find("root");
    if (root == tpl.end() || !root->is_object()) return out;
    static const std::map<std::string, Anchor> none;
    const auto e = description.anchors.find(name);
    const auto& explicitAnchors = e != description.anchors.end() ? e->second : none;
    const bool screen =
        std::find(description.screens.begin(), description.screens.end(), name) != description.screens.end();
    Walk(*root, ".", 0, 0, 1, screen, explicitAnchors, out);
    // Explicit anchors below an object already anchored count too.
    for (const auto& [path, anchor] : explicitAnchors)
        if (anchor != Anchor{}) out[path] = anchor;
    return out;
}

Json WithAnchors(Json tpl, const std::map<std::string, Anchor>& anchors, std::vector<std::string>* missing) {
    auto root = tpl.find("root");
    if (root == tpl.end() || !root->is_object()) return tpl;
    // Old anchors go first, so running the tool again does not stack a second component on an
    // object.
    RemoveAnchors(*root);
    for (const auto& [path, anchor] : anchors) {
        Json* node = Find(*root, path);
        if (!node) {
            if (missing) missing->push_back(path);
            continue;
        }
        // Only values that differ from the defaults are written: a backdrop's fields hold just
        // "stretch": "Both", and a plain Center anchor would have no fields at all. The order of
        // the keys matters, since the tool compares the result with the template key by key.
        Json fields = Json::object();
        if (anchor.side != "Center") fields["side"] = anchor.side;
        if (anchor.stretch != "None") fields["stretch"] = anchor.stretch;
        if (anchor.margin != 0) fields["margin"] = anchor.margin;
        Json component = {{"type", kComponent}};
        if (!fields.empty()) component["fields"] = fields;
        if (!node->contains("components") || !(*node)["components"].is_array())
            (*node)["components"] = Json::array();
        (*node)["components"].push_back(component);
    }
    return tpl;
}

}  // namespace screen_anchors
