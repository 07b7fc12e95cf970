#pragma once
// One row of the country picker: the code as text (or the "Default"
// picture) on a background whose colour marks the picker's selected row. Its
// three widgets are set on the row template "Prefab/UI/ChoiceCountryItem";
// a tap on the background calls OnClick.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace game {

class CountryCodeItem : public engine::Behaviour {
public:
    static constexpr engine::Color32 kSelectedColor{119, 177, 238, 255};
    static constexpr engine::Color32 kNormalColor{80, 128, 185, 255};

    // Binds the background's tap to OnClick.
    void Awake() override;

    engine::Ref<ui::Label> mLabel;
    engine::Ref<ui::Sprite> mSprite;
    engine::Ref<ui::TextureWidget> mDefaultUITexture;
    std::string m_Code;

    // Fills the row with the code `text`; the row of the stored code `code`
    // becomes the selected one.
    void setText(const std::string& text, const std::string& code);
    // Becomes the picker's selected row; the previous one turns normal.
    void OnClick();
    // The normal colour.
    void reset();
    void SetSelectedColor();
};

}  // namespace game
