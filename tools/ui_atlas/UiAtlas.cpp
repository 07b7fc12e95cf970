/*
 * Draws the families' cells into PNG images held in memory, with a JSON description for each
 * atlas. DrawAll either paints a family's cells as separate pictures or gathers them by atlas
 * path; DrawAtlas then checks, packs, paints and describes each gathered list. Errors travel back
 * as text, with an empty string for success, and the first one ends the run. SpriteNames walks the
 * same families in the same order without painting.
 */
#include "UiAtlas.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "Canvas.h"
#include "Family.h"

namespace tools::ui_atlas {

namespace {

constexpr int kAtlasWidth = 1024;
constexpr int kMaxHeight = 4096;
// Pixels between cells: each cell's edges run into its half of them, so a
// cell filtered at its edges samples its own colours, never a neighbour's
// or an empty pixel.
constexpr int kGap = 2;

// Points into the vector given to Pack, which must outlive the placements and not be resized while
// they are used.
struct Placed {
    const Cell* cell;
    int x, y;
};

// Cells in shelves, left to right, a new shelf when a row is full; the
// height is the next power of two.
int Pack(const std::vector<Cell>& cells, std::vector<Placed>& placed) {
    int x = kGap, y = kGap, shelf = 0;
    for (const Cell& cell : cells) {
        // Five cells 180 wide start at x = 2, 184, 366, 548 and 730; a sixth at 912 would need
        // 1094 columns, so it opens a new shelf.
        if (x + cell.width + kGap > kAtlasWidth) {
            x = kGap;
            y += shelf + kGap;
            shelf = 0;
        }
        placed.push_back({&cell, x, y});
        x += cell.width + kGap;
        shelf = std::max(shelf, cell.height);
    }
    // Counts the last shelf, still open here, and the gap under it: two shelves 66 high end at 70
    // + 66 + 2 = 138, giving 256.
    int height = 1;
    while (height < y + shelf + kGap) height *= 2;
    return height;
}

Frame FrameOf(const Placed& p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.cell->width),
            static_cast<float>(p.cell->height)};
}

std::string DrawAtlas(const std::string& path, const std::vector<Cell>& cells, AtlasFiles& out) {
    std::set<std::string> names;
    for (const Cell& cell : cells) {
        // Pack wraps a row but cannot split a cell, so one wider than 1020 would run past the
        // right edge even on an empty shelf.
        if (cell.width <= 0 || cell.height <= 0 || cell.width + 2 * kGap > kAtlasWidth)
            return path + ": the cell of " + (cell.names.empty() ? "(no name)" : cell.names[0]) +
                   " has a bad size";
        for (const std::string& name : cell.names)
            if (!names.insert(name).second) return path + ": two cells are named " + name;
    }
    std::vector<Placed> placed;
    const int height = Pack(cells, placed);
    if (height > kMaxHeight)
        return path + ": the cells need more than " + std::to_string(kMaxHeight) + " rows";
    Canvas canvas(kAtlasWidth, height);
    nlohmann::ordered_json sprites = nlohmann::ordered_json::array();
    for (const Placed& p : placed) {
        p.cell->paint(canvas, FrameOf(p));
        canvas.Extrude(p.x, p.y, p.x + p.cell->width, p.y + p.cell->height, kGap / 2);
        // Names of one cell share its rectangle, so aliases cost no extra pixels.
        for (const std::string& name : p.cell->names) {
            nlohmann::ordered_json entry = {{"name", name},
                                            {"rect", {p.x, p.y, p.cell->width, p.cell->height}}};
            const int b = p.cell->border;
            if (b > 0) entry["border"] = {b, b, b, b};
            sprites.push_back(entry);
        }
    }
    nlohmann::ordered_json doc = {{"format", "atlas1"}, {"texture", path}, {"sprites", sprites}};
    // Filled only on success; an early return leaves the caller's value untouched.
    out = {path, canvas.EncodePng(), doc.dump(1) + "\n"};
    return "";
}

}  // namespace

Drawn DrawAll() {
    Drawn drawn;
    std::map<std::string, std::vector<Cell>> atlases;
    std::set<std::string> pictures;
    for (const Family& family : Families()) {
        std::vector<Cell> cells = family.cells();
        if (!family.pictures) {
            // Families with the same path share one atlas, their cells in family order.
            auto& all = atlases[family.atlas];
            all.insert(all.end(), cells.begin(), cells.end());
            continue;
        }
        for (const Cell& cell : cells) {
            Canvas canvas(cell.width, cell.height);
            cell.paint(canvas, {0, 0, static_cast<float>(cell.width), static_cast<float>(cell.height)});
            const auto png = canvas.EncodePng();
            for (const std::string& name : cell.names) {
                const std::string path = family.atlas + "/" + name;
                // Returns a fresh result, dropping the files gathered so far.
                if (!pictures.insert(path).second) return {{}, "two pictures are named " + path};
                drawn.files.push_back({path, png, ""});
            }
        }
    }
    for (const auto& [path, cells] : atlases) {
        // Both would claim the same resource path.
        if (pictures.count(path)) return {{}, "a picture and an atlas are named " + path};
        AtlasFiles files;
        if (std::string error = DrawAtlas(path, cells, files); !error.empty()) return {{}, error};
        drawn.files.push_back(std::move(files));
    }
    // Pictures were added before atlases, so the list needs sorting; the checks above keep paths
    // unique.
    std::sort(drawn.files.begin(), drawn.files.end(),
              [](const AtlasFiles& a, const AtlasFiles& b) { return a.path < b.path; });
    return drawn;
}

std::map<std::string, std::vector<std::string>> SpriteNames() {
    std::map<std::string, std::vector<std::string>> names;
    for (const Family& family : Families()) {
        // Pictures are files of their own, not sprites of an atlas.
        if (family.pictures) continue;
        auto& list = names[family.atlas];
        for (const Cell& cell : family.cells()) list.insert(list.end(), cell.names.begin(), cell.names.end());
    }
    return names;
}

}  // namespace tools::ui_atlas
