#pragma once
// The gift-box screen: a closed box shows, rocks for a second, opens, and
// the rewards stand in front of it. It hands out the recommended level's
// gift or a tower floor's reward, granted when it opens. It takes its
// message from event 75 while closed; callers raise it, then open the
// screen. Built from "Prefab/UI/LevelRewardUI" at every opening and
// destroyed at closing, which raises event 76.

#include <string>

#include "engine/core/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tweens.h"
#include "screen_registry/ViewModule.h"
#include "screen_registry/ViewTools.h"
#include "state/SideModeLevels.h"

namespace game {

class LevelRewardDataModule;

class LevelRewardViewModule : public ViewModule {
public:
    enum class EOpenType { Level = 0, ClimbTower = 1 };
    static constexpr const char* kTemplate = "Prefab/UI/LevelRewardUI";
    // The horizontal spacing of the tower reward icons.
    static constexpr int intervalPos = 180;

    std::string GetName() override { return "LevelRewardViewModule"; }
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& eventObject) override;
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    // The box of the floor's colour, closed or open (floors 1-2 green, 3-4
    // blue, 5-6 red; another floor sets no picture).
    void SetGiftBox(bool isClose);
    // Shows one tower reward group, lays out its icons from -180 in steps
    // of 180 and grants each amount.
    void SetReward(const shared::ClimbingTowerDataModule::Reward& reward, bool isHalf);
    engine::Routine WaitForShake();
    void OnClickClose(const engine::Ref<engine::GameObject>& go);

    LevelRewardDataModule* mData = nullptr;
    engine::Ref<engine::GameObject> mGO;
    EOpenType mOpenType = EOpenType::Level;
    int mlevelIndex = 0;
    std::string mClosePath, mOpenPath;

    engine::Ref<ui::TextureWidget> mTexGiftBox;
    engine::Ref<ui::TweenScale> mTSLight, mTSClimbTower;
    engine::Ref<ui::TweenAlpha> mTALightBg;
    engine::Ref<ui::Sprite> mSpriteShop, mSpriteFrag, mSpriteSuperHeart;
    engine::Ref<ui::Label> mLabelNum, mLabelGuidence, mBtnLabel, mLabelExplain50, mLabelExplain100;
    engine::Ref<engine::GameObject> mBgFront, mClose, mPercent50, mPercent100;

private:
    ViewTools::GameObjectsByName m_objects;
};

}  // namespace game
