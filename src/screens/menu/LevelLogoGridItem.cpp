/*
 * Drives one level card on the home page. Start connects the tap and press handlers,
 * SetWorldLevelNumber stores the level and card type and updates picture and caption, and
 * OnBtnClick later decides from those stored values where the tap leads.
 */
#include "screens/menu/LevelLogoGridItem.h"

#include <string>

#include "dialogs/ViewTexts.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/media/Texture.h"
#include "engine/ui/Button.h"
#include "framework/Singleton.h"
#include "repository/ResourcesManager.h"
#include "run/GameTools.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "widgets/ImageTools.h"

ENGINE_COMPONENT(game::LevelLogoGridItem, "LevelLogoGridItem") {
    type.Field("Texture_World", &game::LevelLogoGridItem::Texture_World);
    type.Field("Sprite_Lock_icon", &game::LevelLogoGridItem::Sprite_Lock_icon);
    type.Field("Label_last_level", &game::LevelLogoGridItem::Label_last_level);
    type.Field("Label_lock_text", &game::LevelLogoGridItem::Label_lock_text);
}

namespace game {

void LevelLogoGridItem::Start() {
    // A second run would add another click handler, and one tap would then jump and report twice.
    if (m_bound) return;
    m_bound = true;
    auto self = gameObject();
    // Found by child name; without such a child buttoneffect stays null and a press changes
    // nothing.
    if (auto effect = transform()->Find("buttoneffect")) buttoneffect = effect->gameObject();
    if (auto button = self->GetComponent<ui::Button>()) button->onClick.Add([this] { OnBtnClick(); });
    ui::Listener::Get(self)->onPress = [this](bool pressed) { OnBtnPress(pressed); };
}

void LevelLogoGridItem::SetWorldLevelNumber(int levelNumber, CardType type, bool isLastLevel) {
    if (levelNumber != -1) {
        // m_CurrentLevelNumber still holds the previous level, so going from 5 to 8 releases 5.
        // The release has to come before the assignment below; showing the same level again
        // releases nothing.
        if (levelNumber != m_CurrentLevelNumber) ImageTools::UnLoadWorldTexture(m_CurrentLevelNumber);
        if (Texture_World)
            Texture_World->mainTexture =
                ImageTools::GetWorldNodeTexture(levelNumber, ImageTools::kDefaultWorldPath);
    } else if (type != mType && (type == CardType::Christmas || type == CardType::IPMusic) && Texture_World) {
        // Loaded when the type changes, so repeating the same type costs no load. The comparison
        // needs the old mType, which is why it is assigned afterwards.
        Texture_World->mainTexture = ResourcesManager::Load<engine::Texture>(
            type == CardType::Christmas ? kChristmasTexture : kIPMusicTexture);
    }
    mType = type;
    mIsLastLevel = isLastLevel;
    m_CurrentLevelNumber = levelNumber;
    // Comes last because the caption is chosen from mIsLastLevel.
    SetCaption();
}

void LevelLogoGridItem::SetCaption() {
    // A card is never shown locked: its lock and the lock's caption stay hidden.
    if (Sprite_Lock_icon) Sprite_Lock_icon->gameObject()->SetActive(false);
    if (Label_lock_text) Label_lock_text->gameObject()->SetActive(false);
    if (!Label_last_level) return;
    Label_last_level->gameObject()->SetActive(true);
    SetLabelText(Label_last_level, mIsLastLevel ? kLastLevelText : kLevelText);
}

void LevelLogoGridItem::OnLanguageChange() {
    // The caption is set from a text id, so running SetCaption again picks up the new language.
    if (Label_last_level) SetCaption();
}

void LevelLogoGridItem::OnBtnPress(bool pressed) {
    if (buttoneffect) buttoneffect->SetActive(pressed);
}

void LevelLogoGridItem::OnBtnClick() {
    using ELevelSetName = shared::LevelSetDataModule::ELevelSetName;
    // Without a level, Christmas and IPMusic open their sets; the other types make no jump, but
    // the tap is still reported below.
    if (m_CurrentLevelNumber == -1) {
        if (mType == CardType::Christmas)
            GameTools::JumpToLevelSet(ELevelSetName::Christmas);
        else if (mType == CardType::IPMusic)
            GameTools::JumpToLevelSet(ELevelSetName::IP);
    } else {
        GameTools::JumpToLevelInMenu(m_CurrentLevelNumber, true);
    }
    // The enum's number goes into the row: a tap on Left sends "proid=1001&aciton=2". Renumbering
    // CardType would change what the rows mean.
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_MAILBOX,
                              "proid=" + std::to_string(static_cast<int>(mType)) + "&aciton=2", true);
}

}  // namespace game
