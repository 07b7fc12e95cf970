// The scenery of the 116 themes: the one source of their block
// descriptions, by theme index.

#include <iterator>

#include "scenery/MidgroundManager.h"

namespace game {

namespace {

using P = PrefabName;

// Themes first to last share one description: height, rise, lateral range
// minX..maxX, blank chances, objects.
struct BlockRow {
    // Both bounds are inclusive: {7, 8} covers two themes, {0, 0} just one.
    int first, last;
    float height, rise, minX, maxX;
    int blankChances;
    // The first object is always present; an empty second one gives a description with a single
    // object.
    P prefab0;
    std::optional<P> prefab1;
};

// Rows must ascend from theme 0 without gap or overlap, because a description's position in the
// finished table is its theme index. A theme that needs its own values splits a range, as 53 does
// between 40 to 52 and 54 to 101.
const BlockRow kRows[] = {
    {0, 0, 5, 15, 0, 12, 4, P::Block1, {}},
    {1, 1, 8, 15, 2, 7, 2, P::Block2, {}},
    {2, 2, 7.5f, 27, 4, 9, 0, P::Block3L, P::Block3R},
    {3, 3, 7.75f, 21, 0, 10, 12, P::Block4L, P::Block4R},
    {4, 4, 5, 15, 0, 12, 2, P::Block1, {}},
    {5, 5, 8, 15, 2, 7, 2, P::Block2, {}},
    {6, 6, 5, 15, 0, 12, 2, P::Block1, {}},
    {7, 8, 8, 15, 2, 7, 2, P::Block5, {}},
    {9, 10, 5, 15, 0, 12, 4, P::Block1, {}},
    {11, 11, 8, 12, 2, 12, 6, P::Block8L, P::Block8R},
    {12, 13, 8, 12, 2, 12, 6, P::midground9, P::midground9},
    {14, 14, 8, 12, 2, 12, 6, P::midground10L, P::midground10R},
    {15, 15, 8, 12, 2, 12, 6, P::midground11L, P::midground11R},
    {16, 16, 8, 12, 2, 12, 6, P::midground12L, P::midground12R},
    {17, 19, 8, 12, 2, 12, 6, P::midground13L, P::midground13R},
    {20, 20, 5, 15, 0, 12, 2, P::Block1, {}},
    {21, 21, 14, 12, 2, 12, 6, P::midground14, {}},
    {22, 23, 12, 12, 2, 12, 6, P::midground15, {}},
    {24, 25, 8, 12, 2, 12, 6, P::midground16, {}},
    {26, 27, 12, 12, 2, 12, 6, P::midground15, {}},
    {28, 28, 8, 12, 2, 12, 6, P::midground13L, P::midground13R},
    {29, 32, 12, 12, 2, 12, 6, P::midground13L, P::midground13R},
    {33, 35, 8, 12, 2, 12, 6, P::midground19, P::midground19},
    {36, 37, 8, 12, 2, 12, 6, P::midground16, {}},
    {38, 38, 8, 12, 2, 12, 6, P::midground10L, P::midground10R},
    {39, 39, 5, 15, 0, 12, 4, P::Block1, {}},
    {40, 52, 8, 12, 2, 12, 6, P::midground16, {}},
    {53, 53, 7.75f, 21, 0, 10, 12, P::Block4L, P::Block4R},
    {54, 101, 8, 12, 2, 12, 6, P::midground16, {}},
    {102, 103, 12, 12, 2, 12, 6, P::midground15, {}},
    {104, 115, 8, 12, 2, 12, 6, P::midground16, {}},
};

}  // namespace

// The table is built on the first call and shared by reference afterwards.
const std::vector<MidgroundManager::BlockData>& MidgroundManager::blockData() {
    static const std::vector<BlockData> table = [] {
        std::vector<BlockData> data;
        // Reserves capacity only; the number of entries comes from the rows.
        data.reserve(ThemeCount);
        for (const BlockRow& row : kRows)
            for (int theme = row.first; theme <= row.last; ++theme) {
                // A fresh list for each theme, as it is moved into the entry below. Naming the
                // same prefab twice, as for themes 12 and 13, yields two entries, not one.
                std::vector<PrefabName> prefabs{row.prefab0};
                if (row.prefab1) prefabs.push_back(*row.prefab1);
                // Appends without an index: the rows before {7, 8} leave seven entries, so its two
                // passes land at 7 and 8.
                data.emplace_back(row.height, row.rise, row.minX, row.maxX, row.blankChances,
                                  std::move(prefabs));
            }
        return data;
    }();
    return table;
}

}  // namespace game
