/*
 * Binds the view pool's dialog object and answers its yes, no and close controls. OnCreate finds
 * the widgets by name and connects them; the setters and ChangeStyle then alter those widgets in
 * place and skip one that was not found. Yes and no run their stored callback before closing,
 * while the close control just closes. OnOpen and OnClose keep the shared isDialogShow flag in
 * step with the screen.
 */
#include "dialogs/DialogViewModule.h"

#include "framework/Singleton.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"
#include "state/GameManagerShared.h"

namespace game {

namespace {
// The two layouts: the buttons' local positions, the message's and the
// background's heights.
// The close button stays at the background's top-right corner as the
// background grows.
struct DialogStyle {
    engine::Vector3 yes, no, close;
    // Only heights differ between the layouts; ChangeStyle leaves the widths as the object has
    // them.
    int messageHeight, backgroundHeight;
};
// From small to big the background grows by 300 (300 to 600) and the close button rises by 150
// (120 to 270). Half the growth is enough because a centred background gains as much below as
// above. The message grows by the same 300, from 130 to 430.
constexpr DialogStyle kSmall{{160, -80, 0}, {-160, -80, 0}, {250, 120, 0}, 130, 300};
constexpr DialogStyle kBig{{160, -220, 0}, {-160, -220, 0}, {250, 270, 0}, 430, 600};

}  // namespace

std::string DialogViewModule::GetName() {
    return ViewsName::DialogViewModule;
}

engine::Ref<engine::GameObject> DialogViewModule::OnCreate() {
    auto pool = Views().GetViewPool();
    // The root belongs to the pool, so this module neither creates nor destroys it. With no pool
    // or no dialog object the result is empty and nothing is bound.
    engine::Ref<engine::GameObject> root = pool ? pool->m_Dialog : engine::Ref<engine::GameObject>();
    if (!root) return {};
    auto objects = ViewTools::CollectAllGameObjects(root);
    message = ViewTools::GetComponentOf<ui::Label>(objects, "getfreeleabel");
    yesBtn = ViewTools::GetComponentOf<ui::Button>(objects, "yesButton");
    noBtn = ViewTools::GetComponentOf<ui::Button>(objects, "noButton");
    yesLabel = ViewTools::GetComponentOf<ui::Label>(objects, "yesLabel");
    noLabel = ViewTools::GetComponentOf<ui::Label>(objects, "noLabel");
    mCloseButton = ViewTools::GetObjectOf(objects, "All_close");
    mBg = ViewTools::GetComponentOf<ui::Sprite>(objects, "bg");
    if (yesBtn) ViewTools::subscribeButtonEvent(yesBtn->gameObject(), [this] { OnYes(); });
    if (noBtn) ViewTools::subscribeButtonEvent(noBtn->gameObject(), [this] { OnNo(); });
    // The close control is bound as a plain object, not as a button component, so its click is
    // taken straight from the listener.
    if (mCloseButton) ui::Listener::Get(mCloseButton)->onClick = [this] { close(); };
    return root;
}

void DialogViewModule::OnOpen() {
    shared::GameManager::isDialogShow = true;
}

void DialogViewModule::OnClose() {
    shared::GameManager::isDialogShow = false;
}

void DialogViewModule::SetMessage(const std::string& t) {
    if (message) message->SetText(t);
}

void DialogViewModule::SetYesText(const std::string& t) {
    if (yesLabel) yesLabel->SetText(t);
}

void DialogViewModule::SetNoText(const std::string& t) {
    if (noLabel) noLabel->SetText(t);
}

void DialogViewModule::SetShowClose(bool isClose) {
    ViewTools::SetActive(mCloseButton, isClose);
}

void DialogViewModule::SetYesBtnBg(bool show_yellow_bg) {
    if (!yesBtn) return;
    // The resting and the pressed sprite change together, or the button would switch colour while
    // held down.
    yesBtn->normalSprite = show_yellow_bg ? "btn_yellow" : "btn_white";
    yesBtn->pressedSprite = show_yellow_bg ? "btn_yellow_press" : "btn_white_press";
    // The new sprite shows at once, in whatever state the button is.
    yesBtn->SetState(yesBtn->state(), true);
}

void DialogViewModule::ChangeStyle(bool isBig) {
    // Both layouts set the same five values, so switching either way leaves nothing behind from
    // the other.
    const DialogStyle& style = isBig ? kBig : kSmall;
    if (yesBtn) yesBtn->transform()->SetLocalPosition(style.yes);
    if (noBtn) noBtn->transform()->SetLocalPosition(style.no);
    if (mCloseButton) mCloseButton->transform()->SetLocalPosition(style.close);
    if (message) message->SetHeight(style.messageHeight);
    if (mBg) mBg->SetHeight(style.backgroundHeight);
}

void DialogViewModule::close() {
    // Both buttons and the close control end here, so OnClose clears the shared flag whichever was
    // used.
    Views().CloseView(GetName());
}

// A copy runs: the callback may make a new request, which replaces the
// stored one while it runs.
void DialogViewModule::OnYes() {
    if (Callback callback = m_yesCallback) callback();
    close();
}

void DialogViewModule::OnNo() {
    // Copied as in OnYes: replacing a std::function while it runs would destroy the captures it is
    // still using.
    if (Callback callback = m_noCallback) callback();
    close();
}

}  // namespace game
