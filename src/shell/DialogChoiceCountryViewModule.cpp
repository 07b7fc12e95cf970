/*
 * Builds the list of countries and carries one choice back to the name dialog. OnCreate binds the
 * frame, and OnOpen fills the scroll view with one CountryCodeItem for each row of the country
 * table. SelectItem keeps the selected row in m_ClickCountryCodeItem, and OnClickOk takes the code
 * from there and gives it to the name dialog's ChangeCountryCode. The rows hang below the root, so
 * OnClose removes them with it.
 */
#include "shell/DialogChoiceCountryViewModule.h"

#include "config/LocalModelManager.h"
#include "dialogs/ViewTexts.h"
#include "engine/assets/Template.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "persistence/EncodeConfig.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"
#include "shell/DialogChangeNameViewModule.h"

namespace game {

std::string DialogChoiceCountryViewModule::GetName() {
    return ViewsName::DialogChoiceCountryViewModule;
}

void DialogChoiceCountryViewModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

void DialogChoiceCountryViewModule::HandleEvent(const EventObject& event) {
    if (event.m_eventId != static_cast<int32_t>(LocalMessageType::CC_REFRESH_LANGUAGE)) return;
    if (Views().IsOpened(ViewsName::ShoppingViewModule)) OnLanguageChange();
}

engine::Ref<engine::GameObject> DialogChoiceCountryViewModule::OnCreate() {
    auto source = ResourcesManager::Load<engine::Template>(kTemplatePath);
    if (!source) {
        Debuger::LogError("DialogChoiceCountryViewModule: no template " + kTemplatePath);
        return {};
    }
    m_root = engine::Instantiate(source);
    const auto objects = ViewTools::CollectAllGameObjects(m_root);
    m_Close = ViewTools::GetObjectOf(objects, "All_close");
    m_OkButton = ViewTools::GetComponentOf<ui::Button>(objects, "yesButton");
    m_OkButtonLabel = ViewTools::GetComponentOf<ui::Label>(objects, "yesLabel");
    m_UIScrollView = ViewTools::GetComponentOf<ui::ScrollView>(objects, "Scroll View");
    if (m_OkButton) ViewTools::subscribeButtonEvent(m_OkButton->gameObject(), [this] { OnClickOk(); });
    if (m_Close) ui::Listener::Get(m_Close)->onClick = [this] { OnClickClose(); };
    return m_root;
}

void DialogChoiceCountryViewModule::OnOpen() {
    BuildRows();
    OnLanguageChange();
}

void DialogChoiceCountryViewModule::BuildRows() {
    // Needs the scroll view that OnCreate bound; without it the dialog opens with no rows, and OK
    // then does nothing.
    if (!m_UIScrollView) return;
    auto item = ResourcesManager::Load<engine::Template>(kItemTemplatePath);
    if (!item) {
        Debuger::LogError("DialogChoiceCountryViewModule: no template " + kItemTemplatePath);
        return;
    }
    std::string stored = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_LEADERBOARD_COUNTRY_CODE, "");
    // A player who never chose has nothing stored. The rows are then compared against "Default",
    // the same code the name dialog uses for an empty one.
    if (stored.empty()) stored = DialogChangeNameViewModule::kDefaultCode;
    const auto& rows =
        Singleton<LocalModelManager>::GetSingleton().GetCountryList_countryModelInstance().GetAllElements();
    for (size_t i = 0; i < rows.size(); ++i) {
        auto copy = engine::Instantiate(item, m_UIScrollView->transform());
        auto row = copy->GetComponent<CountryCodeItem>();
        // The copies all come from one template, so if this one lacks the component the later ones
        // would too. The unusable copy is removed and the loop ends.
        if (!row) {
            Debuger::LogError("DialogChoiceCountryViewModule: the row template has no CountryCodeItem");
            engine::Destroy(copy);
            return;
        }
        row->setText(rows[i].code, stored);
        const float x = i % 2 == 0 ? -kColumnX : kColumnX;
        // The integer division puts two neighbours on one line: rows 0 and 1 sit at (-125, 280)
        // and (125, 280), row 3 at (125, 170) and row 4 at (-125, 60).
        copy->transform()->SetLocalPosition(
            engine::Vector3(x, kFirstRowY - kRowSpacing * static_cast<float>(i / 2), 0));
        copy->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    }
}

void DialogChoiceCountryViewModule::OnLanguageChange() {
    if (!m_root) return;
    SetLabelText(m_OkButtonLabel, 195);
}

void DialogChoiceCountryViewModule::SelectItem(engine::Ref<CountryCodeItem> item) {
    // Selecting the same row again skips the reset and only sets its colour once more. An empty
    // item clears the selection and turns the former row normal.
    if (m_ClickCountryCodeItem && m_ClickCountryCodeItem != item) m_ClickCountryCodeItem->reset();
    m_ClickCountryCodeItem = item;
    if (item) item->SetSelectedColor();
}

void DialogChoiceCountryViewModule::OnClickOk() {
    if (!m_ClickCountryCodeItem) return;
    if (m_ClickCountryCodeItem->m_Code == "TW")
        m_ClickCountryCodeItem->m_Code = DialogChangeNameViewModule::kDefaultCode;
    // The code is copied out of the row, so it does not depend on the row, which goes away when
    // the dialog closes.
    const std::string code = m_ClickCountryCodeItem->m_Code;
    // The name dialog is looked up at the moment of the tap. If there is none, the choice is
    // dropped and the picker still closes.
    if (auto* nameDialog =
            Views().GetViewModule<DialogChangeNameViewModule>(ViewsName::DialogChangeNameViewModule))
        nameDialog->ChangeCountryCode(code);
    Views().CloseView(GetName());
}

void DialogChoiceCountryViewModule::OnClickClose() {
    Views().CloseView(GetName());
}

void DialogChoiceCountryViewModule::OnClose() {
    m_Close = {};
    m_OkButton = {};
    m_OkButtonLabel = {};
    m_UIScrollView = {};
    // The selected row dies with the root. Were this reference kept, the next opening would start
    // with a row that no longer exists, and SelectItem would call reset on it.
    m_ClickCountryCodeItem = {};
    if (m_root) engine::Destroy(m_root);
    m_root = {};
    ResourcesManager::Unload({kTemplatePath});
    ResourcesManager::UnloadUnusedAssets();
}

}  // namespace game
