/*
 * Fills the language screen and keeps its highlight right. OnCreate makes one LanguageUIScript for
 * each table row and files it in languageDic under the row's id. A tap is handled by the item
 * itself, which announces CC_REFRESH_LANGUAGE; that event comes back here through HandleEvent, and
 * OnLanguageChange then repaints the title and the items.
 */
#include "shell/SelectLanguageViewModule.h"

#include "config/LanguageManager.h"
#include "config/LocalModelManager.h"
#include "dialogs/ViewTexts.h"
#include "engine/assets/Template.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"

namespace game {

std::string SelectLanguageViewModule::GetName() {
    return ViewsName::SelectLanguageViewModule;
}

void SelectLanguageViewModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

void SelectLanguageViewModule::HandleEvent(const EventObject& event) {
    if (event.m_eventId == static_cast<int32_t>(LocalMessageType::CC_REFRESH_LANGUAGE)) OnLanguageChange();
}

engine::Ref<engine::GameObject> SelectLanguageViewModule::OnCreate() {
    auto source = ResourcesManager::Load<engine::Template>(kTemplatePath);
    if (!source) {
        Debuger::LogError("SelectLanguageViewModule: no template " + kTemplatePath);
        return {};
    }
    m_gameObject = engine::Instantiate(source);
    const auto objects = ViewTools::CollectAllGameObjects(m_gameObject);
    m_closeButton = ViewTools::GetComponentOf<ui::Button>(objects, "CloseButton");
    LanguagesObject = ViewTools::GetObjectOf(objects, "LanguagesObject");
    TitleLabel = ViewTools::GetComponentOf<ui::Label>(objects, "TitleLabel");

    auto item = ResourcesManager::Load<engine::Template>(kItemTemplatePath);
    if (!item) Debuger::LogError("SelectLanguageViewModule: no template " + kItemTemplatePath);
    const auto& rows = Singleton<LocalModelManager>::GetSingleton()
                           .GetLanguage_logogramtableModelInstance()
                           .GetAllElements();
    // With the item template or the parent object missing the loop does not run, and the screen
    // still opens with its title and close button.
    for (size_t i = 0; item && LanguagesObject && i < rows.size(); ++i) {
        auto copy = engine::Instantiate(item, LanguagesObject->transform());
        copy->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        // Item 0 is at (0, 0), item 1 at (292, 0) and item 3 at (292, -137). The division i / 2 is
        // done on integers before the cast, which keeps both items of a pair at the same height.
        copy->transform()->SetLocalPosition(engine::Vector3(static_cast<float>(i % 2) * kColumnSpacing,
                                                            static_cast<float>(i / 2) * -kRowSpacing, 0));
        auto script = copy->AddComponent<LanguageUIScript>();
        script->Instantiate(rows[i]);
        // OnLanguageChange reaches the items only through this map. Ids must therefore be unique:
        // a repeated one would replace the earlier entry, and that item would stay on the screen
        // without its highlight being updated.
        languageDic[rows[i].id] = script;
    }
    if (m_closeButton)
        ViewTools::subscribeButtonEvent(m_closeButton->gameObject(), [this] { OnClickCloseButton(); });
    return m_gameObject;
}

void SelectLanguageViewModule::OnLanguageChange() {
    if (!m_gameObject) return;
    SetLabelText(TitleLabel, 1);
    // Rows are numbered one above their language.
    const int current = static_cast<int>(Singleton<LanguageManager>::GetSingleton().GetCurrentLanguage()) + 1;
    for (const auto& [id, script] : languageDic)
        if (script) script->SetLanguageSelect(id == current);
}

void SelectLanguageViewModule::OnClose() {
    TitleLabel = {};
    LanguagesObject = {};
    m_closeButton = {};
    // The scripts sit on objects below the root, so the map is emptied before the root is
    // destroyed and no entry outlives its item.
    languageDic.clear();
    if (m_gameObject) engine::Destroy(m_gameObject);
    m_gameObject = {};
    ResourcesManager::Unload({kTemplatePath});
    ResourcesManager::UnloadUnusedAssets();
}

void SelectLanguageViewModule::OnClickCloseButton() {
    Singleton<ViewModuleManager>::GetSingleton().CloseView(GetName());
}

}  // namespace game
