#pragma once
// The spring-sale screen: the player's fragments against 200, the tier's
// offer with its sale and regular price, a buy and a quit button, and the
// three-phase animation of SpringSaleMono. It shows the sale that
// RoleFragCollectDataModule::OpenSpringSaleUI started (tier and start
// stored first). It closes by its quit button, after a purchase or when the
// sale ends (event 68), and closing it always opens the role collection
// screen. Built from "Prefab/UI/SpringSaleUI" at every opening.

#include <string>

#include "config/ConfigTables.h"
#include "engine/ui/Label.h"
#include "screen_registry/ViewModule.h"
#include "screen_registry/ViewTools.h"
#include "screens/rewards/RoleFragCollectDataModule.h"

namespace game {

class SpringSaleMono;

class SpringSaleViewModule : public ViewModule {
public:
    static constexpr const char* kTemplate = "Prefab/UI/SpringSaleUI";
    static constexpr int kTextQuit = 110, kTextTitle = 314, kTextSubTitle = 315;

    // The products of a tier by the fragments it sells: the sale product
    // and the regular one.
    struct TierProducts {
        int sale = 0, regular = 0;
    };
    static TierProducts ProductsOf(int fragNum);

    std::string GetName() override { return "SpringSaleViewModule"; }
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& eventObject) override;
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    void OnClickPurchase();
    void PaySuccess(const Prop_product& product);
    void PayFail(int response);
    void OnClickQuit();

    ViewTools::GameObjectsByName mDic;
    engine::Ref<SpringSaleMono> mMono;
    engine::Ref<engine::GameObject> mGo;
    RoleFragCollectDataModule* mData = nullptr;
    std::string strSaleNum;
    std::optional<RoleFragCollectDataModule::SpringSaleMessage> mSpringSaleMessage;
    engine::Ref<engine::GameObject> mGoBtnPurchase, mGoBtnQuit;
    engine::Ref<ui::Label> mLabelFragNum, mLabelNowPrice, mLabelPreviousPrice, mLabelQuit, mLabelNeedNum,
        mLabelTitle, mLabelSubTitle;
    const Prop_product* mPropProductSale = nullptr;
    const Prop_product* mPropProductNormal = nullptr;
};

}  // namespace game
