#pragma once
// The count of the tile values the worlds' layouts place: how many of the
// values a layout can name (every value of the tile-value table that makes a
// row) some layout holds, which none holds, each with the reason where it is
// left out on purpose, and for each world that owns set pieces (values whose
// names carry its number) how many of them its own layout places.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "LayoutSource.h"

namespace tools::layout {

// The world a tile value's name carries ("Lv10", "LV14", "Level48",
// "Level_71"); 0 for a name that carries none.
int WorldOfName(std::string_view name);

// Why a value is placed by no layout, by value.
using Reasons = std::map<int, std::string>;

// Reads "<value name>,<reason>" lines ('#' starts a comment line); a line
// naming no tile value is added to `errors` as "<source>:<line>: <problem>".
Reasons ReadReasons(std::string_view text, std::string_view sourceName, std::vector<std::string>& errors);

struct KindCount {
    std::vector<int> values;  // the values a layout can name, ascending
    std::vector<int> placed;  // those some layout holds
    // Per world that owns set pieces: its own values and those its layout holds.
    struct Owned {
        int own = 0;
        int placed = 0;
        bool counted = false;  // the world's layout was among those counted
    };
    std::map<int, Owned> worlds;
};

KindCount CountKinds(const std::vector<Layout>& layouts);

// The printed report: the count and share placed, each world's own set
// pieces, then every value placed nowhere, with its reason when it has one.
std::string KindsReport(const KindCount& count, const Reasons& reasons);

}  // namespace tools::layout
