/*
 * Sells diamond packs and then completes the purchase that sent the player here. Cards lead
 * through OnClickBuy to the store, whose success arrives in PaySuccess. That redraws the balance
 * and, once it covers the price in BuyDiamondDataModule, repeats the request through
 * DiamondManager.
 */
#include "screens/store/BuyDiamondViewModule.h"

#include "framework/Singleton.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/store/BuyDiamondDataModule.h"
#include "screens/store/DiamondManager.h"
#include "screens/store/DiamondPackCards.h"
#include "screens/store/StoreScreen.h"
#include "state/PropUtil.h"

namespace game {

namespace {
DiamondManager& Diamonds() {
    return Singleton<DiamondManager>::GetSingleton();
}
}  // namespace

std::string BuyDiamondViewModule::GetName() {
    return ViewsName::BuyDiamondViewModule;
}

engine::Ref<engine::GameObject> BuyDiamondViewModule::OnCreate() {
    auto built = StoreScreen::Create(GetName(), "BuyDiamondUI");
    m_objects = built.objects;
    m_diamondLabel = StoreScreen::Find<ui::Label>(m_objects, "label_diamond");
    StoreScreen::OnClick(m_objects, "btn_close", [this] { OnClickClose(); });
    DiamondPackCards::Bind(m_objects, [this](int productId) { OnClickBuy(productId); });
    return built.root;
}

void BuyDiamondViewModule::OnOpen() {
    Refresh();
}

void BuyDiamondViewModule::OnClose() {
    BuyDiamondDataModule::m_pending.reset();
}

void BuyDiamondViewModule::Refresh() {
    if (m_diamondLabel) m_diamondLabel->SetText(std::to_string(PropUtil::Get_Diamond()));
    DiamondPackCards::Show(m_objects);
}

void BuyDiamondViewModule::OnClickBuy(int productId) {
    DiamondPackCards::Buy(productId, [this](const Prop_product& product) { PaySuccess(product); });
}

void BuyDiamondViewModule::OnClickClose() {
    Views().CloseView(GetName());
}

void BuyDiamondViewModule::PaySuccess(const Prop_product&) {
    // The store may answer after the player has closed the shop, so the widgets are redrawn only
    // while it is open.
    if (Views().IsOpened(GetName())) Refresh();
    // A copy, since the repeated request or OnClose may replace or reset m_pending while its
    // callbacks are still needed.
    const auto pending = BuyDiamondDataModule::m_pending;
    // With a price of 120 and 100 diamonds held after the pack, the shop stays open and the
    // purchase keeps waiting for another pack.
    if (!pending || PropUtil::Get_Diamond() < pending->price) return;
    if (pending->level)
        Diamonds().BuyLevelWithDiamond(pending->id, pending->price, pending->success, pending->failure);
    else
        Diamonds().BuyGoodsWithDiamond(pending->id, pending->price, pending->success, pending->failure);
    Views().CloseView(GetName());
}

}  // namespace game
