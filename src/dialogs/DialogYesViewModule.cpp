/*
 * Binds the view pool's one-button dialog, lets callers fill it through setters and runs the
 * stored callback when the button is pressed. OnOpen may ask for the dialog to be closed again
 * straight away, depending on a flag shared with the main menu. The widgets stay bound after
 * closing, because the root belongs to the pool.
 */
#include "dialogs/DialogYesViewModule.h"

#include "framework/Singleton.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"
#include "state/LoginViewModuleShared.h"

namespace game {

std::string DialogYesViewModule::GetName() {
    return ViewsName::DialogYesViewModule;
}

engine::Ref<engine::GameObject> DialogYesViewModule::OnCreate() {
    auto pool = Views().GetViewPool();
    engine::Ref<engine::GameObject> root = pool ? pool->m_dialogYes : engine::Ref<engine::GameObject>();
    // With no pool or no dialog object nothing is bound, and the setters then do nothing.
    if (!root) return {};
    auto objects = ViewTools::CollectAllGameObjects(root);
    m_message = ViewTools::GetComponentOf<ui::Label>(objects, "getfreeleabel");
    m_yesBtn = ViewTools::GetComponentOf<ui::Button>(objects, "yesButton");
    m_yesLabel = ViewTools::GetComponentOf<ui::Label>(objects, "yesLabel");
    m_bg = ViewTools::GetComponentOf<ui::Sprite>(objects, "bg");
    if (m_yesBtn) ViewTools::subscribeButtonEvent(m_yesBtn->gameObject(), [this] { OnYes(); });
    return root;
}

void DialogYesViewModule::OnOpen() {
    if (!shared::LoginViewModule::mIsOpenLoginView) Views().CloseView(GetName());
}

void DialogYesViewModule::SetMessage(const std::string& info) {
    if (m_message) m_message->SetText(info);
}

void DialogYesViewModule::SetYesText(const std::string& t) {
    if (m_yesLabel) m_yesLabel->SetText(t);
}

void DialogYesViewModule::ChangeStyle(bool isBig) {
    // Each value is set for both layouts, since the same object serves one request after another
    // and would otherwise keep the size of the last one.
    if (m_bg) m_bg->SetHeight(isBig ? 750 : 290);
    if (m_message) {
        m_message->SetHeight(isBig ? 500 : 145);
        // The big message is anchored top left where it stands; the small one
        // is centred at a fixed place.
        m_message->pivot = isBig ? ui::Pivot::TopLeft : ui::Pivot::Center;
        // A local position says where the pivot lies. With the centre as pivot, this puts the
        // middle of the message 57 units above its parent's origin.
        if (!isBig) m_message->transform()->SetLocalPosition(engine::Vector3(0, 57, 0));
    }
    // The button drops from 67 to 280 units below the origin to stay under the taller message.
    if (m_yesBtn) m_yesBtn->transform()->SetLocalPosition(engine::Vector3(0, isBig ? -280.0f : -67.0f, 0));
}

// A copy runs: the callback may make a new request, which replaces the
// stored one while it runs.
void DialogYesViewModule::OnYes() {
    if (Callback callback = m_yesCallback) callback();
    // Runs after the callback, so the dialog is still open while the callback works.
    Views().CloseView(GetName());
}

}  // namespace game
