#pragma once
// The templates of the theme forms that move or fire: the tesla tower that
// grows out of the floor and discharges, the flood laser and flood light,
// the turret that fires its beam along the row, the themes' own lasers,
// floaters, crushers, masts and slashers, and the rollers of the themes.

#include <vector>

#include "TemplateParts.h"

namespace tools::templates {

std::vector<TemplateEntry> MoverFormEntries();

}  // namespace tools::templates
