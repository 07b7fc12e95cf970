/*
 * Shows the one-time update notice and hands out its gift when the player confirms. OnCreate finds
 * the labels and wires the button, OnLanguageChange fills the texts, CloseBtn pays and records the
 * gift, and OnClose drops the objects. CloseBtn and CheckisNewUser both write the stored flag
 * through MarkServed.
 */
#include "downloads/UpdateTipsViewModules.h"

#include "dialogs/ViewTexts.h"
#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "framework/Singleton.h"
#include "persistence/EncodeConfig.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"
#include "screens/menu/LoginViewModule.h"
#include "state/PropUtil.h"

namespace game {

namespace {
void MarkServed() {
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_UPDATE_TIPS_REWARD, "1");
}
}  // namespace

std::string UpdateTipsViewModules::GetName() {
    return ViewsName::UpdateTipsViewModule;
}

engine::Ref<engine::GameObject> UpdateTipsViewModules::OnCreate() {
    auto source = ResourcesManager::Load<engine::Template>(kTemplatePath);
    if (!source) return {};
    // Reached only with a loaded template; a failed load returns an empty handle and leaves the
    // members as they were.
    m_root = engine::Instantiate(source);
    auto objects = ViewTools::CollectAllGameObjects(m_root);
    m_message = ViewTools::GetComponentOf<ui::Label>(objects, "message");
    m_iknow = ViewTools::GetComponentOf<ui::Label>(objects, "iknow");
    if (auto button = ViewTools::GetObjectOf(objects, "button"))
        ui::Listener::Get(button)->onClick = [this] { CloseBtn(); };
    return m_root;
}

void UpdateTipsViewModules::OnLanguageChange() {
    SetLabelText(m_iknow, kButtonText);
    SetLabelText(m_message, kMessageText);
}

void UpdateTipsViewModules::CloseBtn() {
    PropUtil::addProp(kGiftItem, kGiftCount);
    // The flag is stored only after the gift was added, so an interruption between the two cannot
    // record a gift that was not given.
    MarkServed();
    Singleton<ViewModuleManager>::GetSingleton().CloseView(GetName());
}

void UpdateTipsViewModules::OnClose() {
    engine::Destroy(m_root);
    // The handles are emptied before the unloading below, so this module no longer refers to the
    // destroyed objects.
    m_root = {};
    m_message = m_iknow = {};
    ResourcesManager::Unload({kTemplatePath});
    ResourcesManager::UnloadUnusedAssets();
}

void UpdateTipsViewModules::CheckisNewUser(bool isDebug) {
    if (isDebug) return;
    // GameLaunger.m_Is_New_User, through the menu's hook.
    if (LoginViewModule::answers.IsNewUserSource && LoginViewModule::answers.IsNewUserSource()) MarkServed();
}

}  // namespace game
