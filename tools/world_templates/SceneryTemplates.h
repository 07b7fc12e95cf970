#pragma once
// The templates of the scenery blocks beside and below the track: one
// description per family of blocks, each block a column standing up from
// its origin (the depth the scenery places it at) to just below the track's
// surface, or above it for the families that stand clear of the track.

#include <vector>

#include "TemplateParts.h"

namespace tools::templates {

std::vector<TemplateEntry> SceneryEntries();

}  // namespace tools::templates
