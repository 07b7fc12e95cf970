/*
 * Carries what the offer screens have in common: building the root, filling text and product
 * widgets, and buying behind a busy overlay. OnCreate builds the template and lets the derived
 * screen bind its widgets; opening and closing go through the view manager by the screen's name.
 * Purchase reports back through callbacks, so the code after it runs without knowing the outcome.
 */
#include "screens/store/OfferScreen.h"

#include "config/LanguageManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "numeric/Helpers.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/store/ItemIcons.h"
#include "screens/store/OfferTexts.h"
#include "services/monetisation/IAPManager.h"

namespace game {

engine::Ref<engine::GameObject> OfferScreen::OnCreate() {
    auto built = StoreScreen::Create(m_name, m_template);
    // Stored before Bind, so an override may already use Objects().
    m_objects = built.objects;
    Bind(m_objects);
    return built.root;
}

bool OfferScreen::IsOpen() const {
    return Views().IsOpened(m_name);
}

void OfferScreen::Close() {
    Views().CloseView(m_name);
}

void OfferScreen::ShowText(const ViewTools::GameObjectsByName& objects, std::string_view label, int textId) {
    const auto widget = StoreScreen::Find<ui::Label>(objects, label);
    if (widget)
        widget->SetText(
            Singleton<LanguageManager>::GetSingleton().GetInfoByIDOr(textId, "", "OfferScreen: "));
}

const Prop_product* OfferScreen::ShowProduct(const ViewTools::GameObjectsByName& objects, int productId) {
    const Prop_product* product = IAPManager::getProductInfo(productId);
    // Checked before any widget is touched, so a missing row leaves the previous content in place,
    // and callers must handle the null.
    if (!product) {
        Debuger::LogError("OfferScreen: the product table has no product " + std::to_string(productId));
        return nullptr;
    }
    if (auto icon = StoreScreen::Find<ui::Sprite>(objects, "icon_item"))
        icon->spriteName = ItemIcons::SpriteOf(*product);
    ViewTools::SetTextOrHide(StoreScreen::Find<ui::Label>(objects, "label_amount"),
                             OfferTexts::Amount(*product));
    if (auto price = StoreScreen::Find<ui::Label>(objects, "label_price"))
        price->SetText(IAPManager::GetProductPrice(*product));
    return product;
}

void OfferScreen::Purchase(int productId, std::function<void()> paid, bool* backKeyFlag) {
    // Shown before the store is asked, so both answers have an overlay to close.
    ShowBusy(true);
    // Cleared only when online. Both callbacks set it back to true whatever it was before, and
    // they hold the raw pointer, so the flag must outlive the purchase.
    if (backKeyFlag && Helpers::HasInternetConnection()) *backKeyFlag = false;
    IAPManager::PurchaseProduct(
        IAPManager::getProductInfo(productId),
        [paid = std::move(paid), backKeyFlag](const Prop_product&) {
            // The overlay is gone and the back key restored before `paid` runs, so that callback
            // can close this screen or open another.
            ShowBusy(false);
            if (backKeyFlag) *backKeyFlag = true;
            if (paid) paid();
        },
        [backKeyFlag](int) {
            ShowBusy(false);
            if (backKeyFlag) *backKeyFlag = true;
        });
}

void OfferScreen::ShowBusy(bool busy) {
    if (busy)
        Views().OpenView(ViewsName::ProcessViewModule);
    else
        Views().CloseView(ViewsName::ProcessViewModule);
}

}  // namespace game
