#pragma once
// The pictures that screens load by path and that no shipped art provides,
// written at build time (see main.cpp) so that a screen that shows one finds
// it drawn as what it names.

#include <vector>

#include "WorldLook.h"

namespace tools::templates {

// Icon/smallactiv: the small-level activity's picture (a gold disc with a
// white flight of steps, as the home page's small-level button shows them),
// which the main result screen's recommendation slot and the small-level
// screen's last reward show.
std::vector<TextureFile> ScreenIcons();

}  // namespace tools::templates
