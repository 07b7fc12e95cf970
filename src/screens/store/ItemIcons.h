#pragma once
// The picture of an item of the inventory and of a product of the product
// table: a sprite of the screens' common atlas (UI/Common/Shapes, which
// tools/ui_atlas draws), so that an offer, a shop row and a reward show
// the same picture for the same item.

#include <string>

#include "config/ConfigTables.h"

namespace game::ItemIcons {

// The atlas every sprite below is drawn in.
inline constexpr const char* kAtlas = "UI/Common/Shapes";

// The sprite of item `propId` (PropUtil's ids: lives, shields, diamonds,
// roles, fragments, tie-in levels...); a gift box for an id with no picture
// of its own (logged once per id).
std::string SpriteOf(int propId);

// The sprite of what the product gives: the play package's and the other
// gifts' own pictures, else its item's.
std::string SpriteOf(const Prop_product& product);

}  // namespace game::ItemIcons
