#include "screens/store/BuyDiamondViewModule.h"

#include "framework/Singleton.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/store/BuyDiamondDataModule.h"
#include "screens/store/DiamondManager.h"
#include "screens/store/StoreScreen.h"
#include "services/monetisation/IAPManager.h"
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
    const auto& objects = built.objects;
    m_diamondLabel = StoreScreen::Find<ui::Label>(objects, "label_diamond");
    StoreScreen::OnClick(objects, "btn_close", [this] { OnClickClose(); });
    m_countLabels.clear();
    m_priceLabels.clear();
    const auto& packs = Diamonds().DiamondPacks();
    for (size_t i = 0; i < packs.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        const int productId = packs[i];
        StoreScreen::OnClick(objects, "btn_pack" + n, [this, productId] { OnClickBuy(productId); });
        m_countLabels.push_back(StoreScreen::Find<ui::Label>(objects, "label_pack" + n + "_count"));
        m_priceLabels.push_back(StoreScreen::Find<ui::Label>(objects, "label_pack" + n + "_price"));
    }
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
    const auto& packs = Diamonds().DiamondPacks();
    for (size_t i = 0; i < packs.size() && i < m_countLabels.size(); ++i) {
        const Prop_product* product = IAPManager::getProductInfo(packs[i]);
        if (!product) continue;
        if (m_countLabels[i]) m_countLabels[i]->SetText(std::to_string(product->count));
        if (m_priceLabels[i]) m_priceLabels[i]->SetText(IAPManager::GetProductPrice(*product));
    }
}

void BuyDiamondViewModule::OnClickBuy(int productId) {
    Views().OpenView(ViewsName::ProcessViewModule);
    IAPManager::PurchaseProduct(
        IAPManager::getProductInfo(productId), [this](const Prop_product& product) { PaySuccess(product); },
        [this](int response) { PayFailed(response); });
}

void BuyDiamondViewModule::OnClickClose() {
    Views().CloseView(GetName());
}

void BuyDiamondViewModule::PaySuccess(const Prop_product& product) {
    Views().CloseView(ViewsName::ProcessViewModule);
    DiamondManager::RecordBought(product.count);
    if (Views().IsOpened(GetName())) Refresh();
    const auto pending = BuyDiamondDataModule::m_pending;
    if (!pending || PropUtil::Get_Diamond() < pending->price) return;
    if (pending->level)
        Diamonds().BuyLevelWithDiamond(pending->id, pending->price, pending->success, pending->failure);
    else
        Diamonds().BuyGoodsWithDiamond(pending->id, pending->price, pending->success, pending->failure);
    Views().CloseView(GetName());
}

void BuyDiamondViewModule::PayFailed(int /*response*/) {
    Views().CloseView(ViewsName::ProcessViewModule);
}

}  // namespace game
