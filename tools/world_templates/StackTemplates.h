#pragma once
// The templates of the theme forms that stand on their tile: the pillars
// and the pillars that topple into a beam, the shrine gates, the switchers,
// the stepped pyramid, the palm tree, the building, and the themes' own
// risers and trees.

#include <vector>

#include "TemplateParts.h"

namespace tools::templates {

std::vector<TemplateEntry> StackFormEntries();

}  // namespace tools::templates
