/*
 * Fills one row of a pick list and reports its selection to the picker dialog. setText either
 * gives the row its normal colour or selects it through OnClick, the same path a tap takes.
 * OnClick sets no colour itself; it hands the row to the picker's SelectItem.
 */
#include "shell/CountryCodeItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "framework/Singleton.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"
#include "shell/DialogChoiceCountryViewModule.h"

ENGINE_COMPONENT(game::CountryCodeItem, "CountryCodeItem") {
    type.Field("mLabel", &game::CountryCodeItem::mLabel);
    type.Field("mSprite", &game::CountryCodeItem::mSprite);
    type.Field("mDefaultUITexture", &game::CountryCodeItem::mDefaultUITexture);
}

namespace game {

void CountryCodeItem::Awake() {
    if (mSprite) ui::Listener::Get(mSprite->gameObject())->onClick = [this] { OnClick(); };
}

void CountryCodeItem::setText(const std::string& text, const std::string& code) {
    // The text "Default" swaps the label for the picture; the hidden label still receives the
    // text.
    const bool isDefault = text == "Default";
    if (mDefaultUITexture) ViewTools::SetActive(mDefaultUITexture->gameObject(), isDefault);
    if (mLabel) {
        ViewTools::SetActive(mLabel->gameObject(), !isDefault);
        mLabel->SetText(text);
    }
    // Stored before OnClick, so the picker already finds the new code on the row it is handed.
    m_Code = text;
    if (text == code)
        OnClick();
    else
        reset();
}

void CountryCodeItem::OnClick() {
    auto* picker = Singleton<ViewModuleManager>::GetSingleton().GetViewModule<DialogChoiceCountryViewModule>(
        ViewsName::DialogChoiceCountryViewModule);
    if (picker) picker->SelectItem(engine::Ref<CountryCodeItem>(this));
}

void CountryCodeItem::reset() {
    if (mSprite) mSprite->color = kNormalColor;
}

void CountryCodeItem::SetSelectedColor() {
    if (mSprite) mSprite->color = kSelectedColor;
}

}  // namespace game
