#pragma once
// The cells of the screens' atlases, in families. A family is one source
// file under families/ that holds the cells of one group of screens and
// names the atlas they go into:
//
//   UI_ATLAS_FAMILY(shop, "UI/Common/Shapes") {
//       return {
//           {{"shop_row", "shop_row_sale"}, 160, 64, 18, look::ListRow(look::kPanelFace)},
//           ...
//       };
//   }
//
// Each cell is drawn once and every name in its list points at it. The
// atlas is made of all the families that name it (in family-name order), so
// a new family adds cells without touching another's file; two cells of one
// atlas with the same name stop the tool. A family may also draw pictures:
// cells written as a picture of their own at a resource path (textures the
// screens load by path, such as "Icon/frag"), see UI_ATLAS_PICTURES.

#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"

namespace tools::ui_atlas {

// A cell's frame: maps fractions of the cell (0..1, y down) to canvas pixels.
struct Frame {
    float x, y, w, h;
    Point At(float u, float v) const { return {x + u * w, y + v * h}; }
    float Side(float f) const;  // a fraction of the shorter side
    // The square at the frame's left end, for a sign beside a label.
    Frame Left() const { return {x + h * 0.2f, y, h, h}; }
    // The frame shrunk by `inset` pixels on every side.
    Frame Inset(float inset) const { return {x + inset, y + inset, w - 2 * inset, h - 2 * inset}; }
};

using Painter = std::function<void(Canvas&, const Frame&)>;

struct Cell {
    std::vector<std::string> names;
    int width = 0, height = 0;
    int border = 0;  // kept unstretched on each side when a widget slices the cell
    Painter paint;
};

struct Family {
    std::string name;
    std::string atlas;  // the atlas's resource path; for pictures, the folder they go into
    std::function<std::vector<Cell>()> cells;
    bool pictures = false;  // each name of each cell is a picture <atlas>/<name>
};

// Every family linked into the program, by atlas, then by name.
std::vector<Family> Families();
bool RegisterFamily(Family family);

}  // namespace tools::ui_atlas

#define UI_ATLAS_FAMILY_(id, path, asPictures)                                   \
    static std::vector<::tools::ui_atlas::Cell> id##_cells();                    \
    [[maybe_unused]] static const bool id##_registered =                         \
        ::tools::ui_atlas::RegisterFamily({#id, path, &id##_cells, asPictures}); \
    static std::vector<::tools::ui_atlas::Cell> id##_cells()

// A family of cells of the atlas at `path`.
#define UI_ATLAS_FAMILY(id, path) UI_ATLAS_FAMILY_(id, path, false)
// A family of pictures, each name written to `folder`/<name>.png.
#define UI_ATLAS_PICTURES(id, folder) UI_ATLAS_FAMILY_(id, folder, true)
