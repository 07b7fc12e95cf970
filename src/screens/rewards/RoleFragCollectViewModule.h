#pragma once
// The role collection screen: every role but the last on a strip of icons the
// player drags, the icon at rest in the middle being the centred role, shown
// above as a turning model with its name, description and the progress bar
// of fragments against its price. Below: a free fragment or a rewarded
// advert on one button (refreshed every 3 s), two fragment purchases, and the
// role button that assembles the centred role from fragments, equips an
// owned one or says it is in use. It keeps no fragment counts of its own:
// they are the data module's. Built from "Prefab/UI/RoleFragCollectUI" (and
// one "Prefab/UI/Main3DScrollItem" per role) at every opening, destroyed at
// closing.

#include <map>
#include <optional>
#include <string>

#include "ball/DisplayBall.h"
#include "config/ConfigTables.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "screen_registry/ViewModule.h"
#include "screen_registry/ViewTools.h"
#include "screens/rewards/RoleFragCollectDataModule.h"
#include "services/monetisation/IAdsReceiver.h"

namespace game {

class RoleFragCollectMono;

// One icon of the strip.
class BallScrollItem {
public:
    BallScrollItem() = default;
    BallScrollItem(engine::Ref<engine::GameObject> item, int type);
    const engine::Ref<engine::GameObject>& ScrollItem() const { return mScrollItem; }
    const engine::Ref<ui::Sprite>& BallIcon() const { return mBallIcon; }
    const engine::Ref<engine::GameObject>& Lock() const { return mLock; }
    const engine::Ref<ui::Label>& Free() const { return mFree; }
    const engine::Ref<engine::GameObject>& Equip() const { return mEquip; }
    const engine::Ref<engine::GameObject>& Unequip() const { return mUnequip; }
    int Type() const { return mType; }

private:
    engine::Ref<engine::GameObject> mScrollItem;
    engine::Ref<ui::Sprite> mBallIcon;
    engine::Ref<engine::GameObject> mLock;
    engine::Ref<ui::Label> mFree;
    engine::Ref<engine::GameObject> mEquip, mUnequip;
    int mType = 0;
};

class RoleFragCollectViewModule : public ViewModule,
                                  public IAdsReceiver,
                                  public DisplayBallMono::IRoleCollectionView {
public:
    static constexpr const char* kTemplate = "Prefab/UI/RoleFragCollectUI";
    static constexpr const char* kItemTemplate = "Prefab/UI/Main3DScrollItem";
    static constexpr int kPurchase2 = 1020, kPurchase3 = 1022, kPurchase3Regular = 1021;
    static constexpr float kRefreshSeconds = 3;
    // Icons this close to the centre (grid units) grow up to the focus scale.
    static constexpr float kFocusDistance = 140;
    // The point of the UI root whose x is the strip's centre.
    static constexpr float kCentreY = -490;

    std::string GetName() override { return "RoleFragCollectViewModule"; }
    // Events 68, 5 and 19.
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& eventObject) override;
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    // Called by the showcase on "camera": once in its first frame, and every
    // frame while the strip moves.
    void CenterOn() override;
    bool IsScrollMove() override { return mIsScrollMove; }
    void OnDragMove() override;
    // The advert of scene 22 was watched: its last 2 fragments.
    void Ads_Call_Success(int scene) override;

    void SetRoleButton(int type);
    void SetRoleIconState(int type);
    void SetRoleStateActive(int type, bool free, bool lock, bool equip, bool unequip);
    void SetName(int titleId, int explainId, int probability);
    void RefreshGetFragBtn();
    void OnScrollViewCenter(const engine::Ref<engine::GameObject>& icon);
    void OnDragStarted();
    void OnStopMoving();

    void OnClickFreeFrag();
    void OnClickAdFrag();
    void OnClickPurchase2();
    void OnClickPurchase3();
    void PaySuccess(const Prop_product& product);
    void PayFail2(int response);
    void PayFail3(int response);
    void OnClickUnlock();
    void OnClickEquip();
    void OnClickClose();

    std::map<int, BallScrollItem> mDicBallScroll;
    engine::Ref<engine::GameObject> mGo;
    RoleFragCollectDataModule* mData = nullptr;
    engine::Ref<RoleFragCollectMono> mRoleFragMono;
    std::optional<RoleFragCollectDataModule::SpringSaleMessage> mSpringSaleMessage;
    engine::Ref<DisplayBallMono> mDisplayMono;
    ViewTools::GameObjectsByName mDic;
    engine::Ref<ui::Grid> mGrid;
    engine::Ref<ui::CenterOnChild> mCenter;
    engine::Ref<ui::ScrollView> mScroll;
    engine::Ref<ui::Button> mBtnUnlock, mBtnItemAd;
    engine::Ref<ui::Label> mLabelUnlock, mLabelTitle, mLabelSubTitle, mLabelFree, mLabelFragNum1,
        mLabelRedDotNum;
    engine::Ref<engine::GameObject> mSpriteAd, mSpriteAdRedDot;
    bool mIsScrollMove = false;

private:
    bool IsOpen() const;
    // Shows the role's model and its name and description.
    void ShowRole(int type);
    // The trial state of a role (1 owned ... 4 used up, merged offer).
    static int TestState(int type);
    engine::Routine RefreshAdButton();
    void Report(std::string_view table, const std::string& row) const;
};

}  // namespace game
