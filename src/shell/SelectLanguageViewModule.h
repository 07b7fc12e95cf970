#pragma once
// The language screen: the languages of the logogram table as a grid of
// tappable items, two columns 292 units apart and rows 137 units apart. The
// highlight rests on the current language's item. The screen is registered
// and the back key closes it, but nothing in the game opens it (the settings
// row that once did asks for an update check instead). The root and its items
// are built at every opening and destroyed at closing, so the items' tap
// counts start from 0 each time.

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screen_registry/ViewModule.h"
#include "shell/LanguageUIScript.h"

namespace game {

class SelectLanguageViewModule : public ViewModule, public ILanguage {
public:
    static inline const std::string kTemplatePath = "Prefab/UI/SelectLanguageUI";
    static inline const std::string kItemTemplatePath = "Prefab/UI/LanguageUI";
    static constexpr float kColumnSpacing = 292;
    static constexpr float kRowSpacing = 137;

    std::string GetName() override;
    // CC_REFRESH_LANGUAGE.
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& event) override;
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override { OnLanguageChange(); }
    void OnClose() override;
    // The title and the highlight; nothing while the root does not exist.
    void OnLanguageChange() override;
    void OnClickCloseButton();

    engine::Ref<engine::GameObject> m_gameObject;
    engine::Ref<ui::Button> m_closeButton;
    engine::Ref<ui::Label> TitleLabel;
    engine::Ref<engine::GameObject> LanguagesObject;
    // The logogram row's id -> its item.
    std::map<int, engine::Ref<LanguageUIScript>> languageDic;
};

}  // namespace game
