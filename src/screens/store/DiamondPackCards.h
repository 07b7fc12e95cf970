#pragma once
// The product table's diamond packs as cards of a screen (the shop and the
// diamond shop show the same cards): for the n-th pack (from 1) the card
// "btn_pack<n>", whose tap buys it, its picture "icon_pack<n>" (a bigger
// heap for a bigger pack), "label_pack<n>_count" (the diamonds) and
// "label_pack<n>_price" (the store's price). A card the screen has no pack
// for is hidden. Each widget may be missing.

#include <functional>

#include "config/ConfigTables.h"
#include "screen_registry/ViewTools.h"

namespace game::DiamondPackCards {

// Binds the cards' taps to `buy` with the pack's product id.
void Bind(const ViewTools::GameObjectsByName& objects, std::function<void(int productId)> buy);
// Fills the cards from the product table.
void Show(const ViewTools::GameObjectsByName& objects);
// The picture of the n-th pack (from 1): "diamond_pack_<n>", the last one
// for every pack after it.
std::string PictureOf(int n);

// Buys the pack with the busy overlay until the store answers; paid, the
// diamonds bought are recorded and `paid` runs. A purchase that does not go
// through closes the overlay (the store's toast says why).
void Buy(int productId, std::function<void(const Prop_product& product)> paid);

}  // namespace game::DiamondPackCards
