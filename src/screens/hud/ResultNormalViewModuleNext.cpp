// Where the main result screen's Next button leads (the next mini-level, the
// level-set tab, the world selection at the next world, or into the next
// world through the transition screen), and what the carousel's rewarded
// videos grant.

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/media/Collider.h"
#include "framework/CoroutineManager.h"
#include "framework/DateTimeTool.h"
#include "framework/QvLog.h"
#include "framework/Singleton.h"
#include "outcome/CollectViewManager.h"
#include "outcome/PropsShield.h"
#include "run/GameManager.h"
#include "run/GameTools.h"
#include "run/MusicPlayer.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/hud/HudWidgets.h"
#include "screens/hud/ResultDataModule.h"
#include "screens/hud/ResultNormalViewModule.h"
#include "screens/hud/ResultReviveVideoRecord.h"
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
#include "state/UnlockDataModuleShared.h"
#include "themes/MaterialManager.h"

namespace game {

namespace {
using HudWidgets::SetText;
using HudWidgets::Show;
using ResultScreenTools::Events;
using LockState = shared::UnlockDataModule::eLockState;
using SpeedMode = shared::SpeedModeDataModule::ESpeedMode;
using Tab = shared::LogoView::TabNames;
using Type = LocalMessageType;
using FourTower = shared::ClimbingTowerFourDataModule;

// Small-level numbers below this step up by one. From this number on the next value is -1, which
// MoveToNextLevel reads as "not in a small level".
constexpr int kLastSmallLevel = 6;
// The fifth level of the four-tower chain's list is not followed by its
// sixth; reaching the sixth opens level 75 once.
constexpr size_t kResultNormalNextFourTowerLast = 5;
constexpr int kResultNormalNextFourTowerOnceLevel = 75;
// The "+2" shown by Ads_Call_Success is separate literal text, so the two must change together.
constexpr int kReviveVideoItems = 2;
constexpr const char* kShieldAdCountKey = "key_show_shield_ad_count";

// Tests the world being played, not the next one. With five or fewer entries in the list there is
// no sixth to exclude, so every chain world counts as a step.
bool IsFourTowerStep(int world) {
    const auto& list = FourTower::m_LevelList;
    return FourTower::IsFourTowerLevel(world) &&
           !(list.size() > kResultNormalNextFourTowerLast && list[kResultNormalNextFourTowerLast] == world);
}
// Without a material manager the answer is false, and MoveToNextLevel then decides at once without
// going through ReplaceController.
bool ResultNormalNextIsReadLum() {
    return MaterialManager::m_materialManager && MaterialManager::m_materialManager->IsReadLum();
}
// Used for the trace alone. The switch has no default, so a compiler that checks enum switches can
// point out a state added later; a value outside the list gives an empty string.
const char* LockStateName(LockState state) {
    switch (state) {
        case LockState::LOCK:
            return "LOCK";
        case LockState::UNLOCK:
            return "UNLOCK";
        case LockState::VIDEO_TEMPORARY_UNLOCK:
            return "VIDEO_TEMPORARY_UNLOCK";
        case LockState::REWARD_TEMPORARY_UNLOCK:
            return "REWARD_TEMPORARY_UNLOCK";
        case LockState::UNFIFISH_lEVEL_LOCK:
            return "UNFIFISH_lEVEL_LOCK";
        case LockState::TICKETS:
            return "TICKETS";
        case LockState::FREE_PLAY_ONCE:
            return "FREE_PLAY_ONCE";
        case LockState::ACCUMULATE_BUY:
            return "ACCUMULATE_BUY";
        case LockState::VIDEO_BUY:
            return "VIDEO_BUY";
        case LockState::VIDEO_TOKENS:
            return "VIDEO_TOKENS";
        case LockState::TICKETS_BUY:
            return "TICKETS_BUY";
        case LockState::TOKENS:
            return "TOKENS";
        case LockState::FOUR_ONCE:
            return "FOUR_ONCE";
    }
    return "";
}
// The next-level trace, written when its log switch is on.
void Trace(std::string& trace, const std::string& line) {
    // Only collects text; the Flush object in MoveToNextLevel writes it out. Callers build their
    // strings even when the switch is off.
    if (QvLog::LOG_BTN_NEXT_LEVEL) trace += line + "\n";
}
}  // namespace

// The cases are tried in a fixed order and the first match wins: a small level, then entry from a
// level set, then the next world. The last case needs the world's perfect check, the replacement
// check where it applies, and finally its lock state.
void ResultNormalViewModule::MoveToNextLevel() {
    std::string trace;
    // The destructor writes the trace on every way out, early returns included. It holds a
    // reference, so the string has to be declared before it and thus be destroyed after it.
    struct Flush {
        std::string& trace;
        ~Flush() {
            if (QvLog::LOG_BTN_NEXT_LEVEL && !trace.empty()) QvLog::Log(trace);
        }
    } flush{trace};
    Trace(trace, "点击下一关逻辑");
    Trace(trace, "worldSmallNum = " + std::to_string(GameManager::WorldSmallNum));

    if (MusicPlayer::mInstance) MusicPlayer::mInstance->Stop();
    const int world = GameManager::WorldNum();
    if (GameManager::WorldSmallNum != -1) {
        Trace(trace, "是小关");
        // Playing small level 3 leads to 4, while playing 6 gives -1. The world number stays the
        // same in both cases.
        const int small = GameManager::WorldSmallNum < kLastSmallLevel ? GameManager::WorldSmallNum + 1 : -1;
        GameManager::SetWorldNum(world, true, small);
        Views().CloseAllView();
        GameTools::EnterLevelInGame(world, small);
        return;
    }
    if (shared::LoginViewModule::GetSelectType() == shared::LoginViewModule::SelectType::LevelSetIn) {
        Trace(trace, "进入选择关卡");
        engine::Log::Info("选择关卡模式");
        JumpToLevelSetView();
        return;
    }
    int next = GameManager::GetNextWorldNum();
    Trace(trace, "下一关 " + std::to_string(next));
    // Inside the chain, the successor from the chain's own list replaces the general next world.
    // The sixth entry fails this test and keeps the value from GetNextWorldNum.
    if (IsFourTowerStep(world)) {
        Trace(trace, "情况一");
        next = FourTower::GetNextLevelByLv(world);
        const auto& list = FourTower::m_LevelList;
        // Arriving at the sixth entry marks level 75 as FOUR_ONCE, unless it is already UNLOCK, so
        // a full unlock is not downgraded.
        if (list.size() > kResultNormalNextFourTowerLast && next == list[kResultNormalNextFourTowerLast]) {
            Trace(trace, "情况一.1");
            if (shared::UnlockDataModule::GetLockState(kResultNormalNextFourTowerOnceLevel) !=
                LockState::UNLOCK) {
                Trace(trace, "情况一.2");
                shared::UnlockDataModule::SetLockState(kResultNormalNextFourTowerOnceLevel,
                                                       LockState::FOUR_ONCE);
            }
        }
    }
    // Read after the block above, so that a FOUR_ONCE just written is seen if the next world is
    // the one it was written for.
    const LockState lock = shared::UnlockDataModule::GetLockState(next);
    Trace(trace, std::string("解锁状态 ") + LockStateName(lock) + " : " + std::to_string(next));

    // The number and the lock state are captured by value because CheckLevel may call this after
    // the method has returned; the trace must not be used in here for the same reason. The module
    // itself is held by plain pointer and has to exist when the call comes.
    auto decide = [this, next, lock] {
        if (!ResultScreenTools::EntersNextWorldDirectly(lock)) {
            JumpToSelectView(next);
            return;
        }
        // A speed level starts in the mode it was last played in. Other worlds are sent Normal
        // explicitly, so a mode chosen earlier is not simply left standing.
        if (shared::SpeedModeDataModule::IsSpeedLevel(next)) {
            const SpeedMode mode = shared::SpeedModeDataModule::GetLastPlaySpeedState(next);
            Events().DispatchEvent(EventObject(Type::CC_SET_SPEED_MODE, mode));
            shared::SpeedModeDataModule::SetLastPlaySpeedState(next, mode);
        } else {
            Events().DispatchEvent(EventObject(Type::CC_SET_SPEED_MODE, SpeedMode::Normal));
        }
        JumpToNextLevel(next);
        SetShowSpeedMode(next);
    };
    if (!shared::LoginDataModule::GetIsPerfectForLevelNumber(next)) {
        JumpToSelectView(next);
    } else if (ResultNormalNextIsReadLum()) {
        // A negative answer leads to the world selection whatever the lock state is; a positive
        // one still has to pass the lock test in decide.
        shared::ReplaceController::CheckLevel(next, [this, next, decide](bool present) {
            if (present)
                decide();
            else
                JumpToSelectView(next);
        });
    } else {
        decide();
    }
}

void ResultNormalViewModule::JumpToLevelSetView() {
    using Sets = shared::LevelSetDataModule;
    // The open type and the tab are set before any event goes out, so that they are in place for
    // whatever handles the refresh and the escape.
    Sets::m_openType = Sets::ELevelSetOpenType::Next;
    shared::LoginViewModule::m_openJumpToTabName = Tab::LevelSet;
    Events().DispatchEvent(
        EventObject(Type::CC_LOGINVIEW_REFRESH_SELECTTYPE, shared::LoginViewModule::SelectType::DefaultIn));
    Views().CloseAllView();
    Events().DispatchEvent(EventObject(Type::CC_GAME_ESC));
    CoroutineManager::DestroyCoroutine(CoroutineManagerType::WAIT_FOR_A_SECOND);
}

void ResultNormalViewModule::JumpToSelectView(int world) {
    Views().CloseAllView();
    const auto& list = FourTower::m_LevelList;
    // Looks at the world just played, not the target. Leaving the sixth entry therefore opens the
    // Level tab even when the target belongs to the chain; from the other entries a chain target
    // opens the tower tab.
    const bool atLast = list.size() > kResultNormalNextFourTowerLast &&
                        list[kResultNormalNextFourTowerLast] == GameManager::WorldNum();
    shared::LoginViewModule::m_openJumpToTabName =
        FourTower::IsFourTowerLevel(world) && !atLast ? Tab::ClimbingTowerFourView : Tab::Level;
    shared::LoginViewModule::m_NextToLevel = world;
    Events().DispatchEvent(EventObject(Type::CC_GAME_ESC));
    CoroutineManager::DestroyCoroutine(CoroutineManagerType::WAIT_FOR_A_SECOND);
}

void ResultNormalViewModule::JumpToNextLevel(int /*nextLevelNumber*/) {
    CollectViewManager::GetInstance().UnloadResource();
    // The slide's end closes this view alone, unlike the other jumps, which close all views. The
    // transition screen opened right after the slide starts is therefore left standing.
    if (mGameObj && mTPMove)
        Slide(mGameObj->transform()->localPosition(), mTPMove->to - engine::Vector3(kSlideLeft, 0, 0),
              [] { Views().CloseView(ViewsName::ResultNormalViewModule); });
    Views().OpenView(ViewsName::ResultLevelViewModule);
    Events().DispatchEvent(EventObject(Type::CC_ON_RESULT_REWARD));
    CoroutineManager::DestroyCoroutine(CoroutineManagerType::WAIT_FOR_A_SECOND);
}

// Only raises the flag: a world that is not a speed level leaves it as it was.
void ResultNormalViewModule::SetShowSpeedMode(int nextLevel) {
    if (shared::SpeedModeDataModule::IsSpeedLevel(nextLevel)) shared::SpeedModeDataModule::ShowOnStart = true;
}

// ---- video rewards ----

namespace {
// The revive video's daily record: a day after its time, or when never
// watched, it starts again at one; within the day it counts up to the cap.
void CountReviveVideo() {
    namespace Record = ResultReviveVideoRecord;
    auto record = Record::Read();
    const int64_t now = DateTimeTool::NowTime().ticks;
    // Each counted video moves the time to now, so the day runs from the last counted one. With a
    // cap of 3, a count of 2 becomes 3 with a new time; at 3 the record is written back unchanged,
    // so further videos do not prolong the wait. CheckRecommendRevive reads the same record to
    // withhold the offer.
    if (!Record::InWindow(record, now))
        record = {now, 1};
    else if (record.count < Record::Cap())
        record = {now, record.count + 1};
    Record::Write(record);
}
}  // namespace

void ResultNormalViewModule::ShowVideoGain(const engine::Ref<engine::GameObject>& corner,
                                           const engine::Ref<ui::Label>& label, const char* text,
                                           const engine::Ref<ui::TweenGroupPlayer>& sprite,
                                           const engine::Ref<ui::TweenGroupPlayer>& labelGroup,
                                           const engine::Ref<engine::GameObject>& button) {
    Show(corner, false);
    Show(label, true);
    SetText(label, text);
    if (sprite) sprite->Play(true);
    if (labelGroup) {
        // Registered before Play, so that the end cannot be missed. The screen may have closed by
        // the time the animation finishes, hence the test before touching the label.
        labelGroup->onFinished.AddOnce([this, label] {
            if (IsOpen()) Show(label, false);
        });
        labelGroup->Play(true);
    }
    // The button stays visible, but without its collider it can no longer be hit, so the same slot
    // does not start a second video.
    if (button)
        if (auto collider = button->GetComponent<engine::BoxCollider>()) collider->enabled = false;
}

// The reward is granted even if the screen has closed meanwhile; only the animation needs the open
// screen and its slot. Another scene number grants nothing but still reaches the last call.
void ResultNormalViewModule::Ads_Call_Success(int scence) {
    if (scence == ADUtils::SCENCE_RESULT_FUHUO_2) {
        TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_RESULT, "scenes=5&action=4&level=199", true);
        CountReviveVideo();
        PropUtil::addProp(PropUtil::ID_FUHUO, kReviveVideoItems);
        if (IsOpen() && mRecommendDic.contains(eRecommendItem::ReviveAd))
            ShowVideoGain(mCornerContainerRevive, mLabelAddRevive, "+2", mPTSpriteRevive, mPTLabelRevive,
                          mBtnRevive);
    } else if (scence == ADUtils::SCENCE_RESULT_SHIED) {
        TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_RESULT, "scenes=2&action=4&level=199", true);
        // Each video takes one off the stored count, which stops at zero: 3 becomes 2, and 0 or a
        // missing key ends as 0.
        engine::PlayerPrefs::SetInt(kShieldAdCountKey,
                                    std::max(engine::PlayerPrefs::GetInt(kShieldAdCountKey, 0) - 1, 0));
        PropsShield::AddShield(1);
        if (IsOpen() && mRecommendDic.contains(eRecommendItem::ShieldAd))
            ShowVideoGain(mCornerContainerShield, mLabelAddShield, "+1", mPTSpriteShield, mPTLabelShield,
                          mBtnShield);
    }
    NativeUtils::InsideDownload(1);
}

// Nothing is granted and neither the revive record nor the shield count changes, so a failed video
// does not use up an offer.
void ResultNormalViewModule::Ads_Call_Failure(int /*scence*/) {
    NativeUtils::InsideDownload(1);
}

}  // namespace game
