#pragma once
// One of the home page's three level cards: the level it suggests (or a
// tie-in music or Christmas card without a level), its picture and caption;
// a tap moves the menu to the level, or opens the level-set tab on the
// card's set.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace game {

class LevelLogoGridItem : public engine::Behaviour {
public:
    // The card's role; the number names the card in analytics rows.
    enum class CardType { Left = 1001, Center = 1002, Right = 1003, IPMusic = 1004, Christmas = 1005 };

    static constexpr int kLastLevelText = 368;
    static constexpr int kLevelText = 162;
    static constexpr const char* kChristmasTexture = "Icon/shengdan";
    static constexpr const char* kIPMusicTexture = "Icon/dj";

    // Widgets assigned in the layout.
    engine::Ref<ui::TextureWidget> Texture_World;
    engine::Ref<ui::Sprite> Sprite_Lock_icon;
    engine::Ref<ui::Label> Label_last_level;
    engine::Ref<ui::Label> Label_lock_text;

    // The level shown; -1 for none.
    int m_CurrentLevelNumber = -1;
    CardType mType = CardType::Left;
    bool mIsLastLevel = false;
    // Shown while the card is pressed.
    engine::Ref<engine::GameObject> buttoneffect;

    // Binds the card's tap and press.
    void Start() override;

    // Shows a level (-1: none, then the card's type picks a built-in picture).
    void SetWorldLevelNumber(int levelNumber, CardType type, bool isLastLevel);
    void OnBtnClick();
    void OnBtnPress(bool pressed);
    void OnLanguageChange();

private:
    void SetCaption();
    bool m_bound = false;
};

}  // namespace game
