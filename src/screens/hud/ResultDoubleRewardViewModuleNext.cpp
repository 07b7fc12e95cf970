// The double-reward screen's prize: the grants, the flight into the
// counters, the doubling video's answers and the way on.

#include "dialogs/ViewTexts.h"
#include "dialogs/ViewToolsPopUps.h"
#include "engine/core/Text.h"
#include "engine/media/Collider.h"
#include "engine/ui/Button.h"
#include "framework/CoroutineManager.h"
#include "framework/Singleton.h"
#include "outcome/CollectViewManager.h"
#include "run/GameManager.h"
#include "run/MusicPlayer.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/hud/HudWidgets.h"
#include "screens/hud/ResultDoubleRewardViewModule.h"
#include "screens/hud/ResultScreenTools.h"
#include "services/bridge/NativeUtils.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/LevelCatalogueData.h"
#include "state/LoginDataModuleShared.h"
#include "state/LoginViewModuleShared.h"
#include "state/PropUtil.h"
#include "state/ReplaceControllerShared.h"
#include "state/SideModeLevels.h"
#include "state/SideModeScreens.h"
#include "state/SmallLevelDataModuleShared.h"
#include "state/UnlockDataModuleShared.h"
#include "themes/MaterialManager.h"

namespace game {

namespace {
using HudWidgets::Show;
using ResultScreenTools::Events;
using Slot = CoroutineManagerType;
using LockState = shared::UnlockDataModule::eLockState;
using SpeedMode = shared::SpeedModeDataModule::ESpeedMode;
using FourTower = shared::ClimbingTowerFourDataModule;

// Reaching the four-tower list's sixth entry opens level 75 once.
constexpr size_t kFourTowerLast = 5;
constexpr int kFourTowerOnceLevel = 75;

// Takes the base tween type, so the scale, position and alpha tweens can share one rewind.
void Reset(const engine::Ref<ui::Tweener>& tween) {
    if (tween) tween->ResetToBeginning();
}
void ScaleBack(const engine::Ref<ui::Sprite>& sprite) {
    if (sprite) sprite->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
}
// Counts as false while there is no material manager, in which case MoveToNextLevel skips the
// level check.
bool IsReadLum() {
    return MaterialManager::m_materialManager && MaterialManager::m_materialManager->IsReadLum();
}
}  // namespace

// Splits the stored prize at its first comma and parses each half on its own: "7,3" gives {7, 3},
// while "7,x" keeps the item and gives {7, 0}.
std::pair<int, int> ResultDoubleRewardViewModule::Prize() const {
    const auto comma = mRandomProp.find(',');
    if (comma == std::string::npos) return {0, 0};
    const auto item = engine::text::ParseInt(mRandomProp.substr(0, comma));
    const auto count = engine::text::ParseInt(mRandomProp.substr(comma + 1));
    return {item.value_or(0), count.value_or(0)};
}

// The guard covers the grant but not the flight. After a silent grant, a call with the animation
// flies the prize in without adding it again.
void ResultDoubleRewardViewModule::AddProp(bool isNeedAnim) {
    const auto [item, count] = Prize();
    if (!mIsAddProp) {
        PropUtil::addProp(item, count);
        // The keys are added under the same guard as the item, so neither can be granted without
        // the other.
        PropUtil::addProp(PropUtil::ID_KEY, KeyCount());
        mIsAddProp = true;
    }
    if (isNeedAnim) PlayAddPropTweenAnim(item);
}

// A jump can cut a pulse short and leave an icon enlarged or shrunk; this puts the icons back at
// scale 1.
void ResultDoubleRewardViewModule::ResetCounterIcons() {
    ScaleBack(mSpriteTitleBall);
    ScaleBack(mSpriteTitleShield);
    ScaleBack(mSpriteTitleKey);
}

// Rewinds the flight's tweens, then shows and plays those of the given item together with the
// key's. It changes no stock; AddProp and the video answers decide that.
void ResultDoubleRewardViewModule::PlayAddPropTweenAnim(int propId) {
    // All items are rewound, not just the current one, so the flight starts from its beginning
    // however the tweens were left.
    for (const engine::Ref<ui::Tweener> tween :
         {engine::Ref<ui::Tweener>(mTSTitleBall), engine::Ref<ui::Tweener>(mTSTitleShield),
          engine::Ref<ui::Tweener>(mTSTitleKey), engine::Ref<ui::Tweener>(mTSTitleLevitate),
          engine::Ref<ui::Tweener>(mTPRewardBall), engine::Ref<ui::Tweener>(mTSRewardBall),
          engine::Ref<ui::Tweener>(mTARewardBall), engine::Ref<ui::Tweener>(mTPRewardShield),
          engine::Ref<ui::Tweener>(mTSRewardShield), engine::Ref<ui::Tweener>(mTARewardShield),
          engine::Ref<ui::Tweener>(mTPRewardLevitate), engine::Ref<ui::Tweener>(mTSRewardLevitate),
          engine::Ref<ui::Tweener>(mTARewardLevitate), engine::Ref<ui::Tweener>(mTPRewardKey),
          engine::Ref<ui::Tweener>(mTSRewardKey), engine::Ref<ui::Tweener>(mTARewardKey)})
        Reset(tween);
    if (mTSRewardKey) {
        // Cleared before adding, or a second flight would call FinishAddPropTweenAnim once for
        // each time this method ran.
        mTSRewardKey->onFinished.Clear();
        // The key flies along with every item handled below, so the end of its scale tween can
        // stand for the end of the whole flight.
        mTSRewardKey->onFinished.Add([this] { FinishAddPropTweenAnim(); });
    }
    struct Flight {
        engine::Ref<engine::GameObject> icon;
        engine::Ref<ui::TweenPosition> move;
        engine::Ref<ui::TweenScale> scale;
        engine::Ref<ui::TweenAlpha> alpha;
        engine::Ref<ui::TweenScale> pulse;
    };
    // Bundles the chosen item's icon, its three flight tweens and the pulse of its counter, so the
    // playing code below is the same for each item.
    std::optional<Flight> prize;
    switch (propId) {
        case PropUtil::ID_LEVITATE:
            prize = Flight{mGameObjFlyLevitate, mTPRewardLevitate, mTSRewardLevitate, mTARewardLevitate,
                           mTSTitleLevitate};
            break;
        case PropUtil::ID_SHIELD:
            prize =
                Flight{mGameObjFlyShield, mTPRewardShield, mTSRewardShield, mTARewardShield, mTSTitleShield};
            break;
        case PropUtil::ID_BALL:
            prize = Flight{mGameObjFlyBall, mTPRewardBall, mTSRewardBall, mTARewardBall, mTSTitleBall};
            break;
        default:
            break;
    }
    if (prize) {
        Show(prize->icon, true);
        Show(mGameObjFlyKey, true);
        // The counters' pulses start together with the flight, not on its arrival.
        for (const engine::Ref<ui::Tweener> tween :
             {engine::Ref<ui::Tweener>(prize->move), engine::Ref<ui::Tweener>(prize->scale),
              engine::Ref<ui::Tweener>(prize->alpha), engine::Ref<ui::Tweener>(mTPRewardKey),
              engine::Ref<ui::Tweener>(mTSRewardKey), engine::Ref<ui::Tweener>(mTARewardKey),
              engine::Ref<ui::Tweener>(prize->pulse), engine::Ref<ui::Tweener>(mTSTitleKey)})
            if (tween) tween->PlayForward();
    }
    // The title counters are rewritten later, so they do not jump ahead of the flying icons.
    CoroutineManager::CreateCoroutine(Slot::WAIT_FOR_A_SECOND, RefreshLater());
}

// Has no IsOpen check of its own; it relies on OnClose and EndJump stopping its slot before the
// widgets are gone.
engine::Routine ResultDoubleRewardViewModule::RefreshLater() {
    co_await engine::Seconds{1.5f};
    RefreshMyProp();
}

// Runs when the key's flight ends and is the usual way into MoveToNextLevel.
void ResultDoubleRewardViewModule::FinishAddPropTweenAnim() {
    ResetCounterIcons();
    const int world = GameManager::WorldNum();
    // A speed level played in normal mode that is not a normal maximum level opens the speed-mode
    // tips and does not move on from here.
    if (shared::SpeedModeDataModule::IsSpeedLevel(world) &&
        !shared::SpeedModeDataModule::IsNormalMaxLevel(world) &&
        shared::SpeedModeDataModule::mMode == SpeedMode::Normal) {
        shared::SpeedModeTipsViewModule::IsOver(true);
        Views().OpenView(ViewsName::SpeedModeTipsViewModule);
        return;
    }
    MoveToNextLevel();
}

void ResultDoubleRewardViewModule::OnClickGetReward() {
    // Removed before the grant, so a second tap during the flight cannot restart it.
    ClearTap(mSpriteGetReward);
    AddProp(true);
}

void ResultDoubleRewardViewModule::OnClickQuitReward() {
    // Opening the dialog grants nothing. The prize is given from AlertRewardQuitOK, and the other
    // choice has no handler.
    ViewTools::ShowYesOrNoDialog(
        TextById(112), TextById(92), TextById(110), nullptr, [this] { AlertRewardQuitOK(); }, false, false);
}

// Takes the prize once, without the video. If a tap on the double button already granted it, only
// the flight happens here.
void ResultDoubleRewardViewModule::AlertRewardQuitOK() {
    AddProp(true);
    // Keeps the quit dialog from being opened again while the prize is flying.
    SwitchOffCollider(mSpriteQuitReward);
}

void ResultDoubleRewardViewModule::OnClickDoubleReward() {
    // The video may have become unavailable since the buttons were laid out. Returning before
    // ClearTap leaves the button usable for another try.
    if (!ADUtils::adCanShow(kDoublePrizeScene, ADUtils::TYPE_AD_VIDEO)) return;
    ClearTap(mSpriteDoubleReward);
    // The first share is granted before the video starts, so it is not lost whatever becomes of
    // the video. The flight waits for the answer.
    AddProp(false);
    ADUtils::showAd(kDoublePrizeScene, ADUtils::TYPE_AD_VIDEO);
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ADS, "scenes=9&action=4&source=0", true);
    // Switched off while the video runs and back on by either answer.
    NativeUtils::InsideDownload(false);
}

// Grants the second share after a watched video. With prize "7,3" and one key per grant, the tap
// gave 3 and 1, and this brings the total to 6 and 2.
void ResultDoubleRewardViewModule::Ads_Call_Success(int scence) {
    if (scence == kDoublePrizeScene) {
        if (IsOpen()) {
            Show(mSpriteUnknownX2, true);
            Show(mSpriteKeyX2, true);
            // Set after the first answer, whatever it was, so a repeated one cannot double again.
            if (!mIsAdsAddPrize) {
                // Reopens the guard that the grant at the tap had closed; without this AddProp
                // would play the flight and add nothing.
                mIsAddProp = false;
                AddProp(true);
                mIsAdsAddPrize = true;
                SwitchOffCollider(mSpriteQuitReward);
            }
        } else if (!mIsAdsAddPrize) {
            // A repeated answer after the screen closed must not grant again.
            mIsAddProp = false;
            // With the screen closed there are no widgets to animate, so the second share is added
            // silently.
            AddProp(false);
            mIsAdsAddPrize = true;
        }
    }
    // Outside the scene check, so it also runs for an answer that belongs to another scene.
    NativeUtils::InsideDownload(true);
}

void ResultDoubleRewardViewModule::Ads_Call_Failure(int /*scence*/) {
    // The failure is matched by the reward type kept in ADUtils, not by the argument, so failures
    // of other rewards are left alone.
    if (ADUtils::m_RewardType != kDoublePrizeScene) return;
    if (!mIsAdsAddPrize) {
        if (IsOpen()) {
            // No second grant: the prize flies in as granted once.
            mIsAddProp = true;
            // Calls the flight directly, since the share from the tap is already in the player's
            // stock.
            PlayAddPropTweenAnim(Prize().first);
            mIsAdsAddPrize = true;
            SwitchOffCollider(mSpriteQuitReward);
        } else {
            mIsAddProp = false;
            mIsAdsAddPrize = true;
        }
    }
    NativeUtils::InsideDownload(true);
}

void ResultDoubleRewardViewModule::EndJump() {
    // Also drops a counter refresh still waiting in RefreshLater.
    CoroutineManager::DestroyCoroutine(Slot::WAIT_FOR_A_SECOND);
    ResetCounterIcons();
}

// Chooses the way on: the level-set tab, the world selection or straight into the next world.
void ResultDoubleRewardViewModule::MoveToNextLevel() {
    // Reached from a tween callback, by which time the screen may have been closed.
    if (!IsOpen()) return;
    if (MusicPlayer::mInstance) MusicPlayer::mInstance->Stop();
    if (shared::LoginViewModule::GetSelectType() == shared::LoginViewModule::SelectType::LevelSetIn) {
        JumpToLevelSetView();
        return;
    }
    const int world = GameManager::WorldNum();
    int next = 0;
    const auto& towers = FourTower::m_LevelList;
    // The size is tested before indexing, so a shorter list simply has no last tower.
    const bool lastTower = towers.size() > kFourTowerLast && towers[kFourTowerLast] == world;
    // Tower levels follow their own list. The last one has no successor there and takes the
    // ordinary next world.
    if (FourTower::IsFourTowerLevel(world) && !lastTower) {
        next = FourTower::GetNextLevelByLv(world);
        // The state check keeps a level that is already unlocked from being set back to the
        // one-time state.
        if (towers.size() > kFourTowerLast && towers[kFourTowerLast] == next &&
            shared::UnlockDataModule::GetLockState(kFourTowerOnceLevel) != LockState::UNLOCK)
            shared::UnlockDataModule::SetLockState(kFourTowerOnceLevel, LockState::FOUR_ONCE);
    } else {
        next = GameManager::GetNextWorldNum();
    }
    // Worlds that host small levels, and those the login data does not report as perfect, go
    // through the selection instead of starting directly.
    const bool hostsSmallLevels = shared::SmallLevelDataModule::SmallLevelByBigLevel.contains(next) ||
                                  shared::SmallLevelDataModule::SmallLevelByTower.contains(next);
    if (hostsSmallLevels || !shared::LoginDataModule::GetIsPerfectForLevelNumber(next)) {
        JumpToSelectView(next);
        return;
    }
    // Captures next by value, because CheckLevel may call it after this method has returned.
    auto decide = [this, next] {
        if (!ResultScreenTools::EntersNextWorldDirectly(shared::UnlockDataModule::GetLockState(next))) {
            JumpToSelectView(next);
            return;
        }
        if (shared::SpeedModeDataModule::IsSpeedLevel(next)) {
            // A speed level resumes in the mode it was last played in; every other level is set to
            // normal, so a mode from the previous world does not carry over.
            const SpeedMode mode = shared::SpeedModeDataModule::GetLastPlaySpeedState(next);
            Events().DispatchEvent(EventObject(LocalMessageType::CC_SET_SPEED_MODE, mode));
            shared::SpeedModeDataModule::SetLastPlaySpeedState(next, mode);
        } else {
            Events().DispatchEvent(EventObject(LocalMessageType::CC_SET_SPEED_MODE, SpeedMode::Normal));
        }
        JumpToNextLevel();
        if (shared::SpeedModeDataModule::IsSpeedLevel(next)) shared::SpeedModeDataModule::ShowOnStart = true;
    };
    if (IsReadLum()) {
        // The next world is entered only if the check reports it complete; otherwise the player
        // lands on the selection at that world.
        shared::ReplaceController::CheckLevel(next, [this, next, decide](bool complete) {
            if (complete)
                decide();
            else
                JumpToSelectView(next);
        });
        return;
    }
    decide();
}

// Slides this screen out while the next level's view opens beneath the same call, so for half a
// second both are present.
void ResultDoubleRewardViewModule::JumpToNextLevel() {
    CollectViewManager::GetInstance().UnloadResource();
    if (mTPMove && mGameObj) {
        const auto to = mTPMove->to;
        mTPMove->from = mGameObj->transform()->localPosition();
        // Ends 1000 units left of the tween's own target: a target x of 0 becomes -1000. The start
        // is the current position, so the slide does not jump.
        mTPMove->to = engine::Vector3(to.x - kSlideLeft, to.y, to.z);
        mTPMove->duration = kSlideSeconds;
        mTPMove->onFinished.Clear();
        // Closing waits for the end of the slide, because OnClose destroys the object being moved.
        mTPMove->onFinished.Add([this] { Views().CloseView(GetName()); });
        mTPMove->ResetToBeginning();
        mTPMove->PlayForward();
    }
    Views().OpenView(ViewsName::ResultLevelViewModule);
    Events().DispatchEvent(EventObject(LocalMessageType::CC_ON_RESULT_REWARD));
    EndJump();
}

void ResultDoubleRewardViewModule::JumpToSelectView(int world) {
    Views().CloseAllView();
    // Set before CC_GAME_ESC goes out, so whoever handles the event finds the target world in
    // place.
    shared::LoginViewModule::m_NextToLevel = world;
    Events().DispatchEvent(EventObject(LocalMessageType::CC_GAME_ESC));
    EndJump();
}

void ResultDoubleRewardViewModule::JumpToLevelSetView() {
    using Sets = shared::LevelSetDataModule;
    // The open type and the tab name are stored before the events below, so their handlers see the
    // new destination.
    Sets::m_openType = Sets::ELevelSetOpenType::Next;
    shared::LoginViewModule::m_openJumpToTabName = shared::LogoView::TabNames::LevelSet;
    // Resets the select type to its default; left at LevelSetIn, the next result would take the
    // level-set way again.
    Events().DispatchEvent(EventObject(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE,
                                       shared::LoginViewModule::SelectType::DefaultIn));
    Views().CloseAllView();
    Events().DispatchEvent(EventObject(LocalMessageType::CC_GAME_ESC));
    EndJump();
}

}  // namespace game
