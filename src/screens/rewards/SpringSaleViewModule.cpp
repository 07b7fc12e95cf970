/*
 * Resolves the stored sale tier into a sale product and a regular one, shows both prices and
 * starts the purchase. OnCreate does the lookup and OnOpen writes the texts from its results, so
 * OnCreate has to run first. Quitting, paying and the end of the sale all lead to CloseView, while
 * OnClose does the teardown and hands over to the collection screen. A failed payment takes down
 * just the processing view, so the offer stays up for another try.
 */
#include "screens/rewards/SpringSaleViewModule.h"

#include "config/LanguageManager.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "persistence/DataNames.h"
#include "persistence/EncodeConfig.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/rewards/SpringSaleMono.h"
#include "screens/store/StoreScreen.h"
#include "services/monetisation/IAPManager.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"

namespace game {

namespace {

// A null label is skipped, so OnOpen can set its texts without testing each widget.
void SpringSaleSetText(const engine::Ref<ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Without a stored tier the product is null and the price text comes out empty.
std::string PriceText(const Prop_product* product) {
    return product ? IAPManager::GetProductPrice(*product) : std::string();
}
}  // namespace

// The default covers the third tier and any other number, giving 1017 and 1014. The sale ids 1019
// and 1018 are compared again in OnClickPurchase and PayFail, so a changed id has to be changed
// there too.
SpringSaleViewModule::TierProducts SpringSaleViewModule::ProductsOf(int fragNum) {
    switch (fragNum) {
        case RoleFragCollectDataModule::SaleNum1:
            return {1019, 1016};
        case RoleFragCollectDataModule::SaleNum2:
            return {1018, 1015};
        default:
            return {1017, 1014};
    }
}

void SpringSaleViewModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_ROLE_FRAG_TIME_OVER, this);
}

void SpringSaleViewModule::HandleEvent(const EventObject& eventObject) {
    // The event can arrive while the screen is closed; it is then ignored.
    if (static_cast<LocalMessageType>(eventObject.m_eventId) == LocalMessageType::CC_ROLE_FRAG_TIME_OVER &&
        Views().IsOpened(GetName()))
        Views().CloseView(GetName());
}

engine::Ref<engine::GameObject> SpringSaleViewModule::OnCreate() {
    auto built = StoreScreen::Create(GetName(), "SpringSaleUI");
    mGo = built.root;
    mDic = built.objects;
    mMono = mGo->GetComponent<SpringSaleMono>();
    mData = Singleton<DataModuleManager>::GetSingleton().GetDataModule<RoleFragCollectDataModule>(
        DataNames::RoleFragCollectDataModule);
    strSaleNum = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_SPRING_SALE_CURRENT_NUM, "");
    // These members outlive an opening and OnClose leaves them as they are. Without this reset, a
    // failed lookup below would show the previous opening's offer.
    mSpringSaleMessage.reset();
    mPropProductSale = mPropProductNormal = nullptr;
    if (!strSaleNum.empty() && mData) {
        if (auto found = mData->mSpringSaleMessageDic.find(strSaleNum);
            found != mData->mSpringSaleMessageDic.end())
            mSpringSaleMessage = found->second;
    }
    if (mSpringSaleMessage) {
        const auto products = ProductsOf(mSpringSaleMessage->mFragNum);
        mPropProductSale = IAPManager::getProductInfo(products.sale);
        mPropProductNormal = IAPManager::getProductInfo(products.regular);
    } else {
        Debuger::LogError("SpringSaleViewModule: no sale tier is stored (\"" + strSaleNum +
                          "\"); the screen shows no offer");
    }
    if (mDic.contains("btn_purchase")) mGoBtnPurchase = ViewTools::GetObjectOf(mDic, "btn_purchase");
    if (mDic.contains("btn_abandon")) mGoBtnQuit = ViewTools::GetObjectOf(mDic, "btn_abandon");
    mLabelFragNum = StoreScreen::Find<ui::Label>(mDic, "label_frag_num");
    mLabelNowPrice = StoreScreen::Find<ui::Label>(mDic, "label_now_price");
    mLabelPreviousPrice = StoreScreen::Find<ui::Label>(mDic, "label_previous_price");
    mLabelQuit = StoreScreen::Find<ui::Label>(mDic, "label_quit");
    mLabelNeedNum = StoreScreen::Find<ui::Label>(mDic, "label_need_num");
    mLabelTitle = StoreScreen::Find<ui::Label>(mDic, "label_title");
    mLabelSubTitle = StoreScreen::Find<ui::Label>(mDic, "label_sub_title");
    StoreScreen::OnClick(mDic, "btn_purchase", [this] { OnClickPurchase(); });
    StoreScreen::OnClick(mDic, "btn_abandon", [this] { OnClickQuit(); });
    return mGo;
}

void SpringSaleViewModule::OnOpen() {
    SpringSaleSetText(mLabelFragNum, std::to_string(RoleFragCollectDataModule::FragNum()) + "/" +
                                         std::to_string(RoleFragCollectDataModule::kSaleTarget));
    SpringSaleSetText(mLabelNeedNum,
                      mSpringSaleMessage ? std::to_string(mSpringSaleMessage->mFragNum) : std::string());
    SpringSaleSetText(mLabelNowPrice, PriceText(mPropProductSale));
    SpringSaleSetText(mLabelPreviousPrice, PriceText(mPropProductNormal));
    LanguageManager::SetUILabelText(kTextQuit, mLabelQuit);
    LanguageManager::SetUILabelText(kTextTitle, mLabelTitle);
    LanguageManager::SetUILabelText(kTextSubTitle, mLabelSubTitle);
}

// Both callbacks capture this, so the module has to stay alive until the purchase has answered.
void SpringSaleViewModule::OnClickPurchase() {
    if (!mPropProductSale) return;  // no offer to buy without a stored tier
    // Opened ahead of the request because PaySuccess and PayFail are what close it. If a callback
    // ran inside the request, a later opening would leave the processing view up.
    Views().OpenView(ViewsName::ProcessViewModule);
    // Copied before the request, so the report below does not depend on what a callback does to
    // the member.
    const int sale = mPropProductSale->id;
    IAPManager::PurchaseProduct(
        mPropProductSale, [this](const Prop_product& product) { PaySuccess(product); },
        [this](int response) { PayFail(response); });
    // Sent on the tap, whatever the outcome: sale 1018, for example, reports ptype=5.
    const int ptype = sale == 1019 ? 4 : sale == 1018 ? 5 : 6;
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ROLECHIPS,
                              "scenes=1&action=2&ptype=" + std::to_string(ptype), true);
}

void SpringSaleViewModule::PaySuccess(const Prop_product&) {
    // Stored before the closing, which opens the collection screen, so the mark is already there
    // for whatever reads it next.
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_PAYED_SPRING_SALE, "1");
    Views().CloseView(GetName());
    Views().CloseView(ViewsName::ProcessViewModule);
}

void SpringSaleViewModule::PayFail(int) {
    Views().CloseView(ViewsName::ProcessViewModule);
    // Without a product the id is 0, which falls through to scene 79 like the third tier; 1019
    // gives 77 and 1018 gives 78.
    const int sale = mPropProductSale ? mPropProductSale->id : 0;
    const int scene = sale == 1019 ? 77 : sale == 1018 ? 78 : 79;
    TabrelUtils::ReportTabrel(
        TabrelTable::ORVANTA_GAMES_NEIGOU,
        "scenes=" + std::to_string(scene) + "&action=4&purchaseTime=0&purchasetoken=0&signature=0", true);
}

void SpringSaleViewModule::OnClickQuit() {
    Views().CloseView(GetName());
}

void SpringSaleViewModule::OnClose() {
    // No event 62: the collection screen opens with its last request.
    Views().OpenView(ViewsName::RoleFragCollectViewModule);
    if (mGo) engine::Destroy(mGo);
    // Emptied so that a repeated close has nothing left to destroy.
    mGo = {};
    mDic.clear();
    ResourcesManager::Unload({kTemplate});
}

}  // namespace game
