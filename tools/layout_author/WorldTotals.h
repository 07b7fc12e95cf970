#pragma once
// What a world's Level layout holds for the player to collect: its gems and
// its crown slots, counted as the segment builder makes the tile values. The
// level table's totals are these counts, so a world's row follows its layout.
// The End layout is left out: the run's gems and crowns are stored at the
// finish wall, before the ball rolls onto it.

#include <string>
#include <vector>

#include "LayoutSource.h"

namespace tools::layout {

struct Totals {
    int world = 0;
    int gems = 0;
    int crowns = 0;  // crown slots; a world with random crowns fills three of them
};

Totals CountTotals(const Layout& layout);

// The totals file the table compiler reads, for the worlds in the order given:
//   {"format": "world-totals", "version": 1,
//    "worlds": [{"world": 1, "gems": 66, "crowns": 3}, ...]}
std::string TotalsText(const std::vector<Totals>& totals);

}  // namespace tools::layout
