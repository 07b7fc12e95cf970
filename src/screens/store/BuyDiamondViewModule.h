#pragma once
// The diamond shop (template "Prefab/UI/BuyDiamondUI"): the product table's
// diamond packs as cards (DiamondPackCards), bought through the store. When
// a bought pack brings the diamonds up to the pending diamond purchase's
// price, that purchase runs again (with its own callbacks) and the shop
// closes.
//
// Widgets by name, each may be missing: "label_diamond" (the diamonds held),
// "btn_close" and the pack cards.

#include <string>

#include "config/ConfigTables.h"
#include "engine/ui/Label.h"
#include "screen_registry/ViewModule.h"
#include "screen_registry/ViewTools.h"

namespace game {

class BuyDiamondViewModule : public ViewModule {
public:
    std::string GetName() override;
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    // The pending purchase is dropped with the shop: a pack bought later
    // never runs an old purchase.
    void OnClose() override;

    // Buys the product row's pack, with the busy overlay until the store
    // answers.
    void OnClickBuy(int productId);
    void OnClickClose();
    void PaySuccess(const Prop_product& product);

private:
    void Refresh();

    ViewTools::GameObjectsByName m_objects;
    engine::Ref<ui::Label> m_diamondLabel;
};

}  // namespace game
