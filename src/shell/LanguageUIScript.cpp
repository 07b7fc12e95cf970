/*
 * Turns a tap on one language item into a language change for the whole game. Instantiate must run
 * first, since it fills m_data and the widgets that the tap handler and SetLanguageSelect work
 * with.
 */
#include "shell/LanguageUIScript.h"

#include "config/LanguageType.h"
#include "engine/ui/Button.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"
#include "services/bridge/TesselSDKScript.h"

namespace game {

void LanguageUIScript::Instantiate(const Language_logogramtable& data) {
    // The row is copied, so the item does not depend on the table after this call.
    m_data = data;
    const auto objects = ViewTools::CollectAllGameObjects(gameObject());
    bgSprite = ViewTools::GetComponentOf<ui::Sprite>(objects, "bgSprite");
    languageLabel = ViewTools::GetComponentOf<ui::Label>(objects, "languageLabel");
    if (bgSprite) {
        auto background = bgSprite->gameObject();
        ui::Listener::Get(background)->onClick = [this, background] { languageButtonHandler(background); };
    }
    if (languageLabel) languageLabel->SetText(m_data.languageName);
}

void LanguageUIScript::languageButtonHandler(engine::Ref<engine::GameObject> /*tapped*/) {
    // The count goes back to 0 at the fifth tap, so the redeem screen comes up at taps 5, 10 and
    // 15. The language change below still happens on those taps.
    if (++mRedeemClick == kRedeemClicks) {
        Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::RedeemViewModule);
        mRedeemClick = 0;
    }
    TesselSDKScript::ChangeGameLanguage(m_data.logogram);
    // The table's ids start one above the language values: the row with id 1 announces the
    // language of value 0.
    Singleton<EventSystem>::GetSingleton().DispatchEvent(
        EventObject(LocalMessageType::CC_REFRESH_LANGUAGE, static_cast<LanguageType>(m_data.id - 1)));
}

void LanguageUIScript::SetLanguageSelect(bool selected) {
    if (!bgSprite) return;
    bgSprite->color = selected ? engine::Color32(138, 191, 221, 205) : engine::Color32(170, 201, 233, 243);
}

}  // namespace game
