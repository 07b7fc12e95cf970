#pragma once
// The level-set screen, the home page's LevelSet tab: one scroll list in
// which each shown set has a header card followed by one item per level.
// A header tells whether the set is fully open and offers diamond unlocks;
// an item shows the level's world and its state within the set. Items near
// the middle of the view are lit, the more the nearer. Built from
// "Prefab/UI/LevelSetUI" at every opening and destroyed at closing.
//
// Its buttons' actions (the level tap, play now, the diamond unlocks and
// the entry after a purchase) are in LevelSetViewModuleActions.cpp.

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "screen_registry/ViewModule.h"
#include "screens/catalogue/LevelSetDataModule.h"

namespace game {

class UpdateDelegate;

class LevelSetViewModule : public ViewModule {
public:
    using ELevelSetName = LevelSetDataModule::ELevelSetName;
    using LevelInSetMessage = LevelSetDataModule::LevelInSetMessage;

    static constexpr const char* kRootTemplate = "Prefab/UI/LevelSetUI";
    static constexpr const char* kHeaderTemplate = "Prefab/UI/ChristmasItem";
    static constexpr const char* kItemTemplate = "Prefab/UI/LevelSetItem";
    static constexpr const char* kWorldFallback = "Base/Texture/halloween_world";
    static constexpr float mLocalDistance = 470;
    static constexpr const char* mTitleColor = "FDE369FF";
    static constexpr const char* mTitleEffectColor = "2A0D02FF";
    static constexpr const char* mIpTitleColor = "013857FF";
    static constexpr const char* mIpTitleEffectColor = "47FEA6FF";
    static constexpr const char* mIpContentColor = "EBFF41FF";
    static constexpr const char* mWhileColor = "A58ADBFF";
    static constexpr const char* mColor = "A0945DFF";
    static constexpr const char* mIpColor = "3BD6C2FF";

    struct LevelSetItemMessage {
        engine::Ref<engine::Transform> trans;
        engine::Ref<ui::Widget> spriteLight, spritebigLight;
        LevelInSetMessage info;
    };

    std::string GetName() override { return "LevelSetViewModule"; }
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& event) override;
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    void RefreshTop(engine::Ref<engine::GameObject> go, ELevelSetName set);
    void RefreshLevelSetItem(ELevelSetName set);
    void SetLevelItem(const LevelInSetMessage& levelMessage, engine::Ref<engine::Transform> trans,
                      ELevelSetName set);
    // The root's own header widgets, filled for the HalloWeen set, and the
    // get-role button; the opening calls neither.
    void RefreshTop();
    void RefreshGetRole();
    void CenterOn(int index);
    void ChangeLight();

    // ---- actions ----
    void OnClickLevel(engine::Ref<engine::GameObject> go);
    void ItemClickWithLevel(int level);
    void OnClickPlayNow(engine::Ref<engine::GameObject> go);
    void OnClickUnlockOne(engine::Ref<engine::GameObject> go = {});
    void OnClickChristmasUnlockOne(engine::Ref<engine::GameObject> go = {});
    void OnClickUnlockAll(engine::Ref<engine::GameObject> go = {});
    void OnClickChristmasUnlockAll(engine::Ref<engine::GameObject> go = {});
    void PaySuccess(int id);
    void PayFailed(int id);
    void OnPlayNowCall();
    void EnterLevel(int levelNum);
    static void SetSpeedMode(int level);

    // The level an item's name ("set_index") names; none when it names no entry.
    std::optional<LevelInSetMessage> LevelOfItemName(std::string_view name) const;

    // ---- state, read by the tests too ----
    LevelSetDataModule* mData = nullptr;
    std::vector<std::pair<ELevelSetName, std::vector<LevelSetItemMessage>>> mLevelSets;
    std::map<int, engine::Ref<engine::GameObject>> IPDic;
    engine::Ref<engine::GameObject> HalloWeenObj, ChristmasObj, IPObj;
    engine::Ref<engine::GameObject> mGO;
    engine::Ref<ui::Grid> mGrid;
    engine::Ref<ui::ScrollView> mScrollView;
    engine::Ref<UpdateDelegate> mUpdateDelegate;
    int productID = 0;
    int centredIndex = 0;
    engine::Ref<engine::Transform> centredItem;

private:
    std::vector<LevelSetItemMessage>& ItemsOf(ELevelSetName set);
    void UnlockOne(ELevelSetName set);
    void UnlockAllOf(ELevelSetName set);
    void MoveMenuTo(int level) const;
    void StartWithMenuMove(int level, bool autoOpen) const;
    bool m_isOpen = false;
};

}  // namespace game
