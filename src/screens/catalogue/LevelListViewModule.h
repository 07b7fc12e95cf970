#pragma once
// The level list, the home page's LevelList tab: six difficulty groups
// stacked in a vertical scroll view, at most one expanded at a time with a
// row per level. Four row objects are pooled and kept in a window of three
// positions around the row nearest the view's centre. Six star buttons
// above the list jump to and toggle a group; a description line shows a
// percentage chosen by the selected group.
//
// Its root is the view pool's prebuilt level-list object, else a copy of
// "Prefab/UI/LevelListUI" kept in the pool from then on.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "screen_registry/ViewModule.h"
#include "screen_registry/ViewTools.h"

namespace game {

class LevelListDataModule;
class LevelListItem;
class LevelListTitileItem;
class UpdateDelegate;

class LevelListViewModule : public ViewModule, public ILanguage {
public:
    static constexpr float m_cellHeight = 500;
    static constexpr float m_TitlieCellHeight = 220;
    static constexpr int m_starNumber = 6;
    static constexpr int m_itemNumber = 4;
    static constexpr float NewY = 10;
    static constexpr float m_maxScale = 1.2f;
    static constexpr float kParkedX = 10000;
    static constexpr int kDescriptionText = 480;
    static constexpr const char* kRootTemplate = "Prefab/UI/LevelListUI";
    static constexpr const char* kItemTemplate = "Prefab/UI/LevelListItem";
    static constexpr const char* kTitleTemplate = "Prefab/UI/LevelListTitlieItem";

    std::string GetName() override;
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& event) override;
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnLanguageChange() override;

    // The selected group (drives the highlights and the description).
    int m_CurrSelection() const { return CurrSelection; }
    void SetCurrSelection(int value);

    void MoveToStar(int star);
    void MoveToItemByStar(int star, int index);
    void AddLevel(int levelDifficulty);
    void AddItemByStar(int star, int index);
    void RefreshAllItem();
    void ReceiveItem(engine::Ref<LevelListItem> item);
    void OnLateUpdate();
    void Load(engine::Ref<LevelListItem> item);
    void SetItemPool();
    void DestroyAllItem();
    void DestroyHeaders();
    void OnOpenShowDefaultItem();
    void ToggleGroup(int group);
    void OnClicTopBtn(engine::Ref<engine::GameObject> button);
    void SetArrow(int group);
    void ResetArrow(int group);
    void SetItemOffset(int group);
    void ResetItemsPosition();

    // ---- state, read by the tests too ----
    LevelListDataModule* mData = nullptr;
    const std::map<int, std::vector<int>>* DifficultyLevel = nullptr;
    std::vector<engine::Vector3> m_positions_star;
    std::map<int, std::vector<engine::Vector3>> m_positionsdic;
    std::vector<engine::Ref<LevelListItem>> m_openItem, m_closeItem;
    std::vector<engine::Ref<LevelListTitileItem>> m_starItem;
    std::array<engine::Ref<engine::GameObject>, 6> m_star_arr, m_starA_arr;
    int currStar = 0;
    int CurrSelection = 0;
    static inline int m_loginLevelNumber = -1;
    engine::Ref<LevelListItem> m_currentItem, m_loadItem;
    float m_minDistance = 0;
    engine::Vector3 m_defaultScrollViewPositon;
    engine::Vector2 m_defaultScrollViewOffset;
    bool m_isMatch = false;

    engine::Ref<engine::GameObject> m_root, m_group, m_mbg;
    engine::Ref<ui::ScrollView> m_scrollView;
    engine::Ref<ui::Label> m_decLabel;
    engine::Ref<UpdateDelegate> m_forwarder;

private:
    float PanelHeight() const;
    void ComputePositions();
};

}  // namespace game
