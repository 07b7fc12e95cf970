#pragma once
// The frame of the store's small offer screens: a screen of a given name
// built from its template (StoreScreen), whose buttons each screen binds by
// name, and the busy overlay around a purchase.

#include <functional>
#include <string>
#include <string_view>

#include "config/ConfigTables.h"
#include "screen_registry/ViewModule.h"
#include "screens/store/StoreScreen.h"

namespace game {

class OfferScreen : public ViewModule {
public:
    OfferScreen(std::string name, std::string templateName)
        : m_name(std::move(name)), m_template(std::move(templateName)) {}

    std::string GetName() override { return m_name; }
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override {}
    void OnClose() override {}

    bool IsOpen() const;
    void Close();

    // The title every continue offer shows: "Revive and keep going?".
    static constexpr int kContinueTitleText = 485;

protected:
    // The named label of the template shows the text of that id; nothing
    // when the template has no such label.
    static void ShowText(const ViewTools::GameObjectsByName& objects, std::string_view label, int textId);
    // The product's widgets of the template: "icon_item" shows its picture
    // (ItemIcons), "label_amount" what it gives (OfferTexts::Amount, hidden
    // when that is nothing to count) and "label_price" its price. The
    // product's row; none (logged) when the table has none, and the widgets
    // are left as they are.
    static const Prop_product* ShowProduct(const ViewTools::GameObjectsByName& objects, int productId);
    // Binds the buttons and widgets of a fresh root.
    virtual void Bind(const ViewTools::GameObjectsByName& objects) = 0;
    // Buys the product with the busy overlay until the store answers; `paid`
    // runs after the product's items were granted. While the store is asked
    // the back key flag, when given, is cleared (a failure sets it again;
    // offline nothing is asked).
    static void Purchase(int productId, std::function<void()> paid, bool* backKeyFlag = nullptr);
    static void ShowBusy(bool busy);

    // The objects of the root by name, from its creation on.
    const ViewTools::GameObjectsByName& Objects() const { return m_objects; }

private:
    std::string m_name, m_template;
    ViewTools::GameObjectsByName m_objects;
};

}  // namespace game
