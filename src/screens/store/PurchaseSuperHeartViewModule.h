#pragma once
// The super-heart offer (template "Prefab/UI/PurchaseSuperHeartUI"): buying
// product 17 pays an in-place continue (in a tower climb, one tower health).
// Its record KEY_PURCHASE_SUPER_HEART_VIEW_MESSAGE is "1,0" once bought, else
// "0,<closes>": a close without a purchase, with no super heart held, counts
// up to 3, after which the end of a run offers the checkpoint instead.
// Closing in a tower climb asks the retain pop-up (event 83, ClimbTower);
// otherwise the checkpoint offer follows when a checkpoint was reached, else
// the result screen.
//
// Widgets by name, each may be missing: "label_title" (text 485), the
// product's picture, amount and price (OfferScreen::ShowProduct), "btn_buy",
// "btn_close".

#include "screens/store/OfferScreen.h"

namespace game {

class PurchaseSuperHeartViewModule : public OfferScreen {
public:
    static constexpr int kSuperHeartProduct = 17;
    // Closes counted; the record's count stops there.
    static constexpr int kMaxCloses = 3;

    PurchaseSuperHeartViewModule();

    void OnOpen() override;
    void OnClickBuy();
    void OnClickClose();
    void PaySuccess();

protected:
    void Bind(const ViewTools::GameObjectsByName& objects) override;
};

}  // namespace game
