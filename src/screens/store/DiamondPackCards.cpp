/*
 * Links the diamond packs of DiamondManager to numbered card widgets and runs their purchase. Bind
 * and Show both pair card n with pack n - 1 of the same list, so the tap and the displayed price
 * belong together as long as the list is unchanged between them. DiamondManager::Init must have
 * filled that list before Bind, or no tap is connected.
 */
#include "screens/store/DiamondPackCards.h"

#include <algorithm>
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "framework/Singleton.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/store/DiamondManager.h"
#include "screens/store/StoreScreen.h"
#include "services/monetisation/IAPManager.h"

namespace game::DiamondPackCards {

namespace {
// The cards a template may hold.
constexpr int kMaxCards = 8;
// Pictures drawn: heaps of one to four sizes.
constexpr int kPictures = 4;

const std::vector<int>& Packs() {
    return Singleton<DiamondManager>::GetSingleton().DiamondPacks();
}
ViewModuleManager& Views() {
    return Singleton<ViewModuleManager>::GetSingleton();
}
}  // namespace

std::string PictureOf(int n) {
    // The clamp keeps the name within the drawn pictures: pack 6 gives "diamond_pack_4", and 0
    // gives "diamond_pack_1".
    return "diamond_pack_" + std::to_string(std::clamp(n, 1, kPictures));
}

void Bind(const ViewTools::GameObjectsByName& objects, std::function<void(int productId)> buy) {
    const auto& packs = Packs();
    for (size_t i = 0; i < packs.size(); ++i) {
        const int productId = packs[i];
        // The product id is captured by value, so the tap keeps its product whatever happens to
        // the list later.
        StoreScreen::OnClick(objects, "btn_pack" + std::to_string(i + 1), [buy, productId] {
            if (buy) buy(productId);
        });
    }
}

void Show(const ViewTools::GameObjectsByName& objects) {
    const auto& packs = Packs();
    // Runs over every possible card rather than over the packs, because the cards left over must
    // be hidden: with 5 packs, cards 6 to 8 go.
    for (int n = 1; n <= kMaxCards; ++n) {
        const std::string card = "btn_pack" + std::to_string(n);
        // The bound is tested before the list is indexed. A pack whose product row is not found
        // also ends up as null, and its card is hidden like a surplus one.
        const Prop_product* product =
            n <= static_cast<int>(packs.size()) ? IAPManager::getProductInfo(packs[n - 1]) : nullptr;
        if (auto object = StoreScreen::Object(objects, card))
            ViewTools::SetActive(object, product != nullptr);
        if (!product) continue;
        if (auto icon = StoreScreen::Find<ui::Sprite>(objects, "icon_pack" + std::to_string(n)))
            icon->spriteName = PictureOf(n);
        if (auto count = StoreScreen::Find<ui::Label>(objects, "label_pack" + std::to_string(n) + "_count"))
            count->SetText(std::to_string(product->count));
        if (auto price = StoreScreen::Find<ui::Label>(objects, "label_pack" + std::to_string(n) + "_price"))
            price->SetText(IAPManager::GetProductPrice(*product));
    }
}

void Buy(int productId, std::function<void(const Prop_product& product)> paid) {
    // Opened before the store is asked, so that either answer finds an overlay to close.
    Views().OpenView(ViewsName::ProcessViewModule);
    IAPManager::PurchaseProduct(
        IAPManager::getProductInfo(productId),
        [paid = std::move(paid)](const Prop_product& product) {
            // The overlay closes and the lifetime count is updated before `paid` runs, so the
            // caller's code starts with both done.
            Views().CloseView(ViewsName::ProcessViewModule);
            DiamondManager::RecordBought(product.count);
            if (paid) paid(product);
        },
        [](int) { Views().CloseView(ViewsName::ProcessViewModule); });
}

}  // namespace game::DiamondPackCards
