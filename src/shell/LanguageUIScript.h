#pragma once
// One item of the language screen: a background that takes the tap and the
// language's name. Every tap tells the publisher's SDK the language code and
// announces the language (CC_REFRESH_LANGUAGE with the row's id − 1); every
// fifth tap on the same item also opens the redeem-code screen.

#include "config/ConfigTables.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace game {

class LanguageUIScript : public engine::Behaviour {
public:
    // Taps on one item that open the redeem-code screen.
    static constexpr int kRedeemClicks = 5;

    engine::Ref<ui::Sprite> bgSprite;
    engine::Ref<ui::Label> languageLabel;
    Language_logogramtable m_data;
    int mRedeemClick = 0;

    // Binds the item's widgets and tap, and shows the row's language name.
    void Instantiate(const Language_logogramtable& data);
    void languageButtonHandler(engine::Ref<engine::GameObject> tapped);
    // Selected (138, 191, 221, 205) or not (170, 201, 233, 243).
    void SetLanguageSelect(bool selected);
};

}  // namespace game
