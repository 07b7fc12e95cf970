#pragma once
// The screens' common atlas, UI/Common/Shapes: plain white shapes that the
// widgets tint with their own colours (buttons with a dark sign of what
// they do, round icons, arrows, crowns, gems, bars, badges), one cell per
// shape and every sprite name of the screens that draws that shape pointing
// at its cell. The menu, the run's screens and the result screen name their
// sprites from it.

#include <cstdint>
#include <string>
#include <vector>

namespace tools::ui_atlas {

inline constexpr const char* kAtlasPath = "UI/Common/Shapes";

struct AtlasFiles {
    std::vector<uint8_t> png;
    std::string json;  // the atlas description ("atlas1")
};

AtlasFiles MakeAtlas();

// Every sprite name the atlas holds.
std::vector<std::string> SpriteNames();

}  // namespace tools::ui_atlas
