#pragma once
// The layout of the main result's recommendation list: the toolkit's grid
// with room at the top for a native advert. In the vertical arrangement with
// the advert, the first slot of a column (the advert) sits at
// −0.25 · mNativeHeight and every later one a half cell, the advert's height
// and the interval lower, a cell apart: with the values below the advert at
// −87.5 and the next slot at −267.5 − 0.5 · cellHeight. The pivot's shift
// allows for that room too. Everything else is the grid's own.

#include <vector>

#include "engine/ui/Grid.h"

namespace game {

class UIResultRecommendGrid : public ui::Grid {
public:
    // Whether the list's first slot is the native advert; the list sets it
    // again at every rebuild, and it keeps its value in between.
    bool mHasNativeAd = true;
    float mNativeHeight = 350;
    float mInterval = 10;

protected:
    void Layout(std::vector<engine::Ref<engine::Transform>>& children) override;

private:
    // Where the child at place x of line y goes, keeping its depth.
    engine::Vector3 PlaceOf(const engine::Transform& child, int x, int y) const;
    // The shift the pivot asks for, for the last place maxX of the last line maxY.
    engine::Vector2 PivotShift(int maxX, int maxY) const;
};

}  // namespace game
