/*
 * Shows how many runs the player has entered against the number needed, with the rule in the
 * current language. OnCreate builds the object tree and fills its labels once, so the count is as
 * of creation; OnClose destroys the tree.
 */
#include "screens/catalogue/ExperienceRuleViewModule.h"

#include "config/LanguageManager.h"
#include "engine/ui/Label.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "repository/ResourcesManager.h"
#include "run/GameManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screens/store/StoreScreen.h"

namespace game {

namespace {
constexpr int kTitleText = 389, kRuleText = 390, kRuleTailText = 391, kKnowText = 30;

std::string Text(int id) {
    return Singleton<LanguageManager>::GetSingleton().GetInfoByID(id);
}
}  // namespace

engine::Ref<engine::GameObject> ExperienceRuleViewModule::OnCreate() {
    auto built = StoreScreen::Create(GetName(), "ExperienceRuleUI");
    m_root = built.root;
    StoreScreen::OnClick(built.objects, "btn_know",
                         [this] { Singleton<ViewModuleManager>::GetSingleton().CloseView(GetName()); });
    LanguageManager::SetUILabelText(kTitleText, StoreScreen::Find<ui::Label>(built.objects, "title"));
    // The inner Format puts kRunsNeeded into the rule text; the outer one sets the tail on a
    // second line.
    if (auto explain = StoreScreen::Find<ui::Label>(built.objects, "explain"))
        explain->SetText(TextFormat::Format(
            "{0}\n{1}",
            {TextFormat::Format(Text(kRuleText), {std::to_string(kRunsNeeded)}), Text(kRuleTailText)}));
    // The count is not capped here: 7 runs against a need of 5 would read "7/5".
    if (auto count = StoreScreen::Find<ui::Label>(built.objects, "label_play_num"))
        count->SetText(std::to_string(GameManager::EnterLevelNum()) + "/" + std::to_string(kRunsNeeded));
    LanguageManager::SetUILabelText(kKnowText, StoreScreen::Find<ui::Label>(built.objects, "label_know"));
    return m_root;
}

void ExperienceRuleViewModule::OnOpen() {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(LocalMessageType::CC_HIDE_GIF));
}

void ExperienceRuleViewModule::OnClose() {
    if (m_root) engine::Destroy(m_root);
    // Clearing the handle keeps a second OnClose from destroying the root again.
    m_root = {};
    ResourcesManager::Unload({kTemplate});
}

}  // namespace game
