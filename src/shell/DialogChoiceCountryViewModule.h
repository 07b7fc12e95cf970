#pragma once
// The country picker of the name dialog: a two-column scroll list of the
// country table's codes, the stored country pre-selected. OK hands the
// selected code to the name dialog, which stores nothing until it is
// confirmed. The rows are built at every opening and destroyed at closing.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "screen_registry/ViewModule.h"
#include "shell/CountryCodeItem.h"

namespace game {

class DialogChoiceCountryViewModule : public ViewModule, public ILanguage {
public:
    static inline const std::string kTemplatePath = "Prefab/UI/DialogChoiceCountry";
    static inline const std::string kItemTemplatePath = "Prefab/UI/ChoiceCountryItem";
    // Row i sits at (±kColumnX, kFirstRowY − kRowSpacing · ⌊i / 2⌋): even
    // rows on the left.
    static constexpr float kColumnX = 125;
    static constexpr float kFirstRowY = 280;
    static constexpr float kRowSpacing = 110;

    std::string GetName() override;
    // CC_REFRESH_LANGUAGE.
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& event) override;
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    // The OK caption; nothing while the root does not exist.
    void OnLanguageChange() override;

    // Without a selected row nothing happens; "TW" goes as "Default".
    void OnClickOk();
    void OnClickClose();
    // The row becomes the selected one with the selected colour; the
    // previous one, if any, turns normal.
    void SelectItem(engine::Ref<CountryCodeItem> item);

    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::GameObject> m_Close;
    engine::Ref<ui::Button> m_OkButton;
    engine::Ref<ui::Label> m_OkButtonLabel;
    engine::Ref<ui::ScrollView> m_UIScrollView;
    engine::Ref<CountryCodeItem> m_ClickCountryCodeItem;

private:
    void BuildRows();
};

}  // namespace game
