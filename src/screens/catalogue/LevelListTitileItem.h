#pragma once
// A group header of the level list: the group's difficulty span, its stars,
// how many of its levels are passed (with a bar of 420 units), and its crown
// and gem sums against the level table's. A tap toggles the group (event
// 94) and flips its arrows.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace game {

class LevelListDataModule;

class LevelListTitileItem : public engine::Behaviour {
public:
    static constexpr int MaxStar = 6;
    static constexpr int MaxW = 420;
    static constexpr int kProgressText = 479;

    int m_index = -1;
    LevelListDataModule* mLevelListDataModule = nullptr;
    engine::Ref<ui::Label> startLabel, endLabel, progressLabel, CowLabel, DiaLabel;
    engine::Ref<engine::GameObject> starGrid, ArrowSpr1, ArrowSpr2, bglight;
    engine::Ref<ui::Sprite> progressSpriteL, progressSpriteM, progressSpriteR;

    // Finds the header's widgets by name and hooks its tap.
    void Bind(LevelListDataModule* data);
    void SetData(int index);
    void OnLanguageChange();
    void OnClick();
    // The arrows' expanded and collapsed forms.
    void SetArrow();
    void ResetArrow();

private:
    int PassedCount() const;
};

// A star button above the list: its mask shows while it is pressed.
class LevelListTopStart : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> g, mask;
    void Init(engine::Ref<engine::GameObject> obj);
};

}  // namespace game
