#pragma once
// The pictures that screens load by path and that no shipped art provides:
// a plain badge each, written at build time (see main.cpp) so that a screen
// that shows one finds it.

#include <vector>

#include "WorldLook.h"

namespace tools::templates {

// Icon/smallactiv: the small-level activity's picture, which the main result
// screen's recommendation slot and the small-level screen's last reward show.
std::vector<TextureFile> ScreenIcons();

}  // namespace tools::templates
