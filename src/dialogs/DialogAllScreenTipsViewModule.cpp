/*
 * Builds the hint from a template, binds its widgets by object name and closes it through the
 * screen manager when OK is pressed. OnCreate loads and instantiates, OnOpen fills the texts and
 * places the icon, and OnClose undoes OnCreate. A language event leads to the same text step as an
 * opening.
 */
#include "dialogs/DialogAllScreenTipsViewModule.h"

#include "dialogs/ViewTexts.h"
#include "engine/assets/Template.h"
#include "framework/LocalMessageType.h"
#include "framework/Singleton.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "state/LoginViewModuleShared.h"

namespace game {

std::string DialogAllScreenTipsViewModule::GetName() {
    return ViewsName::DialogAllScreenTipsViewModule;
}

void DialogAllScreenTipsViewModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

void DialogAllScreenTipsViewModule::HandleEvent(const EventObject& event) {
    if (event.m_eventId == static_cast<int32_t>(LocalMessageType::CC_REFRESH_LANGUAGE) &&
        Views().IsOpened(ViewsName::ShoppingViewModule))
        OnLanguageChange();
}

engine::Ref<engine::GameObject> DialogAllScreenTipsViewModule::OnCreate() {
    auto source = ResourcesManager::Load<engine::Template>(kTemplatePath);
    // An empty result means there is no root; the widget references then stay unbound.
    if (!source) return {};
    mGo = engine::Instantiate(source);
    mObjects = ViewTools::CollectAllGameObjects(mGo);
    mTips = ViewTools::GetComponentOf<ui::Label>(mObjects, "Label_Tips");
    mIcon = ViewTools::GetComponentOf<ui::Sprite>(mObjects, "Leaderboard");
    mTipsOk = ViewTools::GetComponentOf<ui::Button>(mObjects, "Button_OK");
    mTipsOkLabel = ViewTools::GetComponentOf<ui::Label>(mObjects, "Label_ok");
    // The handler captures this, so the module has to outlive the button, which belongs to the
    // root destroyed in OnClose.
    if (mTipsOk)
        ViewTools::subscribeButtonEvent(mTipsOk->gameObject(), [this] { Views().CloseView(GetName()); });
    return mGo;
}

void DialogAllScreenTipsViewModule::OnOpen() {
    OnLanguageChange();
    // Checked after the texts are set, so a missing icon costs only the placement.
    if (!mIcon) return;
    switch (shared::LoginViewModule::GetSelectType()) {
        case shared::LoginViewModule::SelectType::ListIn:
            // The two known ways in differ only in height: DefaultIn puts the icon 108 units
            // lower, at -188 instead of -80. Other values leave it where the template has it.
            mIcon->transform()->SetLocalPosition(engine::Vector3(-80, -80, 0));
            break;
        case shared::LoginViewModule::SelectType::DefaultIn:
            mIcon->transform()->SetLocalPosition(engine::Vector3(-80, -188, 0));
            break;
        default:
            break;
    }
}

void DialogAllScreenTipsViewModule::OnClose() {
    mObjects.clear();
    mTips = {};
    mIcon = {};
    mTipsOk = {};
    mTipsOkLabel = {};
    engine::Destroy(mGo);
    // Comes after the destroy, so the template is given back once its instance is done with, and
    // the sweep for unused assets runs last.
    ResourcesManager::Unload({kTemplatePath});
    ResourcesManager::UnloadUnusedAssets();
}

void DialogAllScreenTipsViewModule::OnLanguageChange() {
    if (!mGo) return;
    SetLabelText(mTips, kTipsTextId);
    SetLabelText(mTipsOkLabel, kOkTextId);
}

}  // namespace game
