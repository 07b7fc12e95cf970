#pragma once
// The diamond shop (template "Prefab/UI/BuyDiamondUI"): the product table's
// diamond packs, bought through the store. When a bought pack brings the
// diamonds up to the pending diamond purchase's price, that purchase runs
// again (with its own callbacks) and the shop closes.
//
// Widgets by name, each may be missing: "label_diamond" (the diamonds held),
// "btn_close", and for the n-th pack (from 1) the button "btn_pack<n>" with
// the labels "label_pack<n>_count" and "label_pack<n>_price".

#include <string>
#include <vector>

#include "config/ConfigTables.h"
#include "engine/ui/Label.h"
#include "screen_registry/ViewModule.h"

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
    void PayFailed(int response);

private:
    void Refresh();

    engine::Ref<ui::Label> m_diamondLabel;
    std::vector<engine::Ref<ui::Label>> m_countLabels, m_priceLabels;
};

}  // namespace game
