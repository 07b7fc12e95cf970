/*
 * Turns an atlas file's text into named pixel rectangles over one texture, then answers lookups by
 * name and as texture coordinates. A fault in the document as a whole gives null, while a bad
 * sprite costs only its own entry. Rectangles stay in top-left pixels until UvOf flips them.
 */
#include "engine/ui/Atlas.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace ui {

// Scans in file order, so the first of two equal names wins. The pointer is into `sprites` and
// dangles once that vector reallocates.
const AtlasSprite* Atlas::GetSprite(std::string_view spriteName) const {
    for (const auto& s : sprites)
        if (s.name == spriteName) return &s;
    return nullptr;
}

engine::Rect Atlas::UvOf(const AtlasSprite& s) const {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return {0, 0, 1, 1};
    float w = float(texture->width()), h = float(texture->height());
    // The rectangle's y becomes its bottom edge: y 10, height 30 in a 200 high texture gives 1 -
    // 40/200 = 0.8, with height 0.15.
    return {float(s.x) / w, 1.0f - float(s.y + s.height) / h, float(s.width) / w, float(s.height) / h};
}

namespace {

// An absent key succeeds and leaves `out` alone, so the caller's zeros are the defaults. On
// failure `out` may be partly written.
bool ReadFour(const nlohmann::json& entry, const char* key, int out[4]) {
    auto it = entry.find(key);
    if (it == entry.end()) return true;
    if (!it->is_array() || it->size() != 4) return false;
    for (int i = 0; i < 4; ++i) {
        const auto number = engine::jsontext::Int((*it)[i]);
        if (!number) return false;
        out[i] = *number;
    }
    return true;
}

}  // namespace

std::unique_ptr<Atlas> Atlas::Parse(std::string_view name, std::string_view json) {
    // With exceptions off, bad text comes back as a discarded value.
    auto doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::Error("Atlas " + std::string(name) + ": not JSON");
        return nullptr;
    }
    if (!engine::jsontext::HasFormat(doc, "atlas1")) {
        engine::Log::Error("Atlas " + std::string(name) + ": unknown format (expected \"atlas1\")");
        return nullptr;
    }
    auto atlas = std::make_unique<Atlas>();
    atlas->name = std::string(name);
    if (auto t = doc.find("texture"); t != doc.end() && t->is_string())
        atlas->texture = engine::Resources::Load<engine::Texture>(t->get<std::string>());
    auto list = doc.find("sprites");
    if (list == doc.end() || !list->is_array()) return atlas;
    for (const auto& entry : *list) {
        AtlasSprite s;
        int rect[4] = {0, 0, 0, 0}, border[4] = {0, 0, 0, 0}, padding[4] = {0, 0, 0, 0};
        // The order matters: entry["name"] on a const object needs the key to exist. ReadFour
        // accepts a missing "rect", hence the separate contains.
        bool ok = entry.is_object() && entry.contains("name") && entry["name"].is_string() &&
                  entry.contains("rect") && ReadFour(entry, "rect", rect) &&
                  ReadFour(entry, "border", border) && ReadFour(entry, "padding", padding) && rect[2] >= 0 &&
                  rect[3] >= 0;
        if (!ok) {
            engine::Log::Error("Atlas " + atlas->name + ": skipped a bad sprite entry");
            continue;
        }
        s.name = entry["name"].get<std::string>();
        s.x = rect[0], s.y = rect[1], s.width = rect[2], s.height = rect[3];
        s.borderLeft = border[0], s.borderBottom = border[1], s.borderRight = border[2],
        s.borderTop = border[3];
        s.paddingLeft = padding[0], s.paddingBottom = padding[1], s.paddingRight = padding[2],
        s.paddingTop = padding[3];
        atlas->sprites.push_back(std::move(s));
    }
    return atlas;
}

}  // namespace ui
