// Pictures the screens load by path, beside the ones shipped under
// resources/Icon (and Icon/smallactiv, which tools/world_templates draws):
// the result's role-fragment entry.

#include "Family.h"
#include "Look.h"

namespace tools::ui_atlas {

using namespace look;

UI_ATLAS_PICTURES(icons, "Icon") {
    return {
        {{"frag"}, 128, 128, 0, Icon(engine::Color32(132, 84, 206, 255), PieceSign, kGold)},
    };
}

}  // namespace tools::ui_atlas
