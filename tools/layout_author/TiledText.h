#pragma once
// The layout files the game reads: the text export of the Tiled map editor,
// one layer (one difficulty bucket, which serves every difficulty of the
// world), five tile values a row, the rows of the segments from the last in
// play to the first, and each segment's entry row (its bottom row) carrying
// a segment marker in its first cell that has a marker form.

#include <string>
#include <vector>

#include "LayoutSource.h"

namespace tools::layout {

// The layout text of the segments (the Level file before it is enciphered,
// or the End file as it ships).
std::string TiledText(const std::vector<Segment>& segments, std::string_view layerType);

// A one-line description of each segment and checkpoint and the counts of
// the tile values used, for the people who design worlds.
std::string Summary(const Layout& layout);

}  // namespace tools::layout
