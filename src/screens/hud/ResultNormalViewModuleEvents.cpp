// The main result screen's taps and the events it acts on.

#include "config/LanguageManager.h"
#include "dialogs/ViewToolsPopUps.h"
#include "framework/CoroutineManager.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "outcome/FinishManager.h"
#include "run/GameHud.h"
#include "run/GameInput.h"
#include "run/GameManager.h"
#include "run/MusicPlayer.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/hud/HudWidgets.h"
#include "screens/hud/ResultDataModule.h"
#include "screens/hud/ResultNormalViewModule.h"
#include "screens/hud/ResultScreenTools.h"
#include "services/bridge/CloudUtils.h"
#include "services/bridge/NativeUtils.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "services/monetisation/UmengUtils.h"
#include "state/GetBallCurrentTileByAudio.h"
#include "state/LevelCatalogueData.h"
#include "state/LivesManager.h"
#include "state/PreRunScreens.h"
#include "state/PresentGiftDataModuleShared.h"
#include "state/PropUtil.h"
#include "state/SideModeLevels.h"
#include "state/SideModeScreens.h"
#include "state/UnlockDataModuleShared.h"

namespace game {

namespace {
using HudWidgets::SetText;
using HudWidgets::Show;
using ResultScreenTools::Events;
using ResultScreenTools::ReportAds;
using ResultScreenTools::Text;
using Slot = CoroutineManagerType;
using Type = LocalMessageType;

constexpr float kToastSeconds = 2;
constexpr int kHotVideoScene = 20;
// Used only as the second half of the health text: the event handler builds "{0}/5" from it, so a
// health of 3 reads "3/5". Changing it alters the label, not how much health a player can have.
constexpr int kResultNormalEventsHealthMax = 5;
constexpr int kQuennardItem = PropUtil::ID_UNLOCK_WYSTRA_BY_QUENNARD;

void StopMusic() {
    if (MusicPlayer::mInstance) MusicPlayer::mInstance->Stop();
}
}  // namespace

// ---- taps ----

void ResultNormalViewModule::OnClickPlay() {
    // The role view is judged while this screen is still open, then the screen closes and the run
    // is marked as ended. The ticket is taken last, and on this button alone: a restart takes
    // none, but stops the music itself.
    JudgeWhetherOpenRoleView();
    Views().CloseView(ViewsName::ResultNormalViewModule);
    GameManager::SetEndGame(true);
    shared::LevelInformationDataModule::SubTicketsNum();
}

void ResultNormalViewModule::OnClickRestart() {
    JudgeWhetherOpenRoleView();
    StopMusic();
    Views().CloseView(ViewsName::ResultNormalViewModule);
    GameManager::SetEndGame(true);
}

void ResultNormalViewModule::OnClickNext() {
    // Normal speed is asked for before the way on is chosen, so that whatever MoveToNextLevel sets
    // about the speed comes after this reset and is not undone by it.
    Events().DispatchEvent(
        EventObject(Type::CC_SET_SPEED_MODE, shared::SpeedModeDataModule::ESpeedMode::Normal));
    MoveToNextLevel();
}

void ResultNormalViewModule::OnClickMenu() {
    Views().CloseAllView();
    Events().DispatchEvent(EventObject(Type::CC_GAME_ESC));
}

void ResultNormalViewModule::OnClickPay() {
    Views().OpenView(ViewsName::PurchaseInfiniteBallViewModule);
}

// Opens the count-down at once and lets this screen slide away above it, so both are open for the
// half second of the slide; this one closes only when the slide finishes.
void ResultNormalViewModule::OnClickCharge() {
    UmengUtils::SendMessageByID(GAEventType::CLICKGETTHEBALL);
    ReportAds("scenes=1&action=4&source=0");
    GameHud::LivesClockUtilsInitialize();
    GameHud::SetGetLivesAppearing();
    Views().OpenView(ViewsName::ResultCountDownViewModule);
    Events().DispatchEvent(EventObject(Type::CC_ON_RESULT_CHARGE));
    // Without the root or its tween there is no slide and so no finish callback: the count-down is
    // open by now, but this screen stays open too.
    if (!mGameObj || !mTPMove) return;
    // Holds back WaitForPopResultWelfare during the slide, so that the welfare screen cannot pop
    // up over a moving one; the finish callback allows it again.
    if (mData) mData->mCanShowResultWelfare = false;
    // The target builds on the end point the tween holds now, which Slide then overwrites: with an
    // end at y 0 the root travels to y 1500.
    Slide(mGameObj->transform()->localPosition(), mTPMove->to + engine::Vector3(0, kSlideUp, 0), [this] {
        if (mData) mData->mCanShowResultWelfare = true;
        Views().CloseView(ViewsName::ResultNormalViewModule);
    });
}

// Both points are taken by value, so a caller may compute them from the tween's own fields
// although these are overwritten here. The tween is not tested for null; callers must do that
// first.
void ResultNormalViewModule::Slide(engine::Vector3 from, engine::Vector3 to, std::function<void()> finished) {
    mTPMove->from = from;
    mTPMove->to = to;
    mTPMove->duration = kSlideSeconds;
    // Callbacks of an earlier slide have to go even when no new one is given. Otherwise the slide
    // back in after a recharge would still carry the close from OnClickCharge and shut the screen
    // on arrival.
    mTPMove->onFinished.Clear();
    if (finished) mTPMove->onFinished.Add(std::move(finished));
    // Rewinding before playing makes a tween that has already finished run again from its new
    // start.
    mTPMove->ResetToBeginning();
    mTPMove->PlayForward();
}

void ResultNormalViewModule::OnClickVideo() {
    if (!GameManager::HasInternet()) {
        ViewTools::ShowToast(Text(kNoNetworkText), kToastSeconds);
        return;
    }
    // The hot video goes first and needs both its count limit and a loaded offer; if either fails,
    // the ordinary video is tried, and the toast comes only when neither can be shown.
    if (ADUtils::CanShowHotVideoByCount() && ADUtils::CanShowHitTopRewardVideo(kHotVideoScene)) {
        ADUtils::ShowHitTopRewardedVideo(kHotVideoScene);
        // Counted when the video is asked for, not when its reward arrives, so a video broken off
        // still uses up one showing.
        ADUtils::AddHotVideoShowNum();
        ReportAds("scenes=53&action=4&source=0");
    } else if (ADUtils::adCanShow(ADUtils::SENCE_RESLUT_BEFORE, ADUtils::TYPE_AD_VIDEO)) {
        ReportAds("scenes=53&action=4&source=0");
        ADUtils::showAd(ADUtils::SENCE_RESLUT_BEFORE, ADUtils::TYPE_AD_VIDEO);
    } else {
        ViewTools::ShowToast(Text(kNoVideoText), kToastSeconds);
    }
}

void ResultNormalViewModule::OnClickShare() {
    ADUtils::hideResultSmallVideo();
    Views().OpenView(ViewsName::ShareViewModule);
    // The prefix tells a passed run (2) from a failed one (1), and the world follows as type1:
    // passing world 12 reports "scenes=2&type1=12&area1=1&action=2".
    const std::string scenes = ResultDataModule::PassLevel() ? "scenes=2&type1=" : "scenes=1&type1=";
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_SHAREDATA,
                              scenes + std::to_string(GameManager::WorldNum()) + "&area1=1&action=2", true);
}

void ResultNormalViewModule::OnClickActivity() {
    // The present-gift activity can neither start nor run here, so it is
    // not started; the screen opens as the entry asks.
    shared::PresentGiftViewModule::type = shared::PresentGiftViewModule::EOpenType::Result;
    Views().OpenView(ViewsName::PresentGiftViewModule);
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ACTIVITY, "entrance=3&item=0&button=0", true);
}

void ResultNormalViewModule::ShowTicketsView() {
    if (shared::ClimbingTowerDataModule::IsClimbing) return;
    using Tickets = shared::TicketsUseUpViewModule;
    using LockState = shared::UnlockDataModule::eLockState;
    const int world = GameManager::WorldNum();
    const float p = FinishManager::ProgressPercent;
    const auto& trials = shared::LevelInformationDataModule::levelExperienceDic;
    const auto& freeTrials = shared::UnlockDataModule::freeExperienceLevel;
    // Every lock state other than UNLOCK counts as locked. An unlocked world falls through both
    // branches below and opens nothing.
    const bool locked = shared::UnlockDataModule::GetLockState(world) != LockState::UNLOCK;
    if (const auto trial = trials.find(world); trial != trials.end() && locked) {
        const bool tickets = shared::LevelInformationDataModule::IsTicketsEnough();
        // Reaching the trial's limit exactly counts as passing it. With a limit of 50, a run of 49
        // opens the view only when tickets are short (USEUP), while a run of 50 always opens it,
        // as PASS with tickets left or USEUPANDPASS without.
        if (p < trial->second.experienceProgress) {
            if (tickets) return;
            Tickets::state = Tickets::EOpenState::USEUP;
        } else {
            Tickets::state = tickets ? Tickets::EOpenState::PASS : Tickets::EOpenState::USEUPANDPASS;
        }
    } else if (const auto free = freeTrials.find(world);
               free != freeTrials.end() && locked && p >= free->second) {
        Tickets::state = Tickets::EOpenState::PASS;
    } else {
        return;
    }
    Views().OpenView(ViewsName::TicketsUseUpViewModule);
}

void ResultNormalViewModule::JudgeWhetherShowResultWelfare() {
    if (!LivesManager::OutOfLives() || !mData) return;
    // Both flags are set before the watch is created, so that its first pass finds them ready
    // however soon it runs.
    mData->mCanShowResultWelfare = true;
    mData->mIsInResultWelfareCoroutine = true;
    CoroutineManager::CreateCoroutine(Slot::WAIT_FOR_POP_RESULT_WELFARE, WaitForPopResultWelfare());
}

// Polls once a second, with the first check before the first wait. The welfare screen is a
// fallback: it needs a connection and leave from the flag, the cloud switch and the daily or other
// count kept by its data module, and it appears only when neither its own video nor a hot video
// can be shown.
engine::Routine ResultNormalViewModule::WaitForPopResultWelfare() {
    while (true) {
        if (!IsOpen() || !Views().IsOpened(ViewsName::ResultCountDownViewModule)) {
            CoroutineManager::DestroyCoroutine(Slot::WAIT_FOR_POP_RESULT_WELFARE);
            if (mData) mData->mIsInResultWelfareCoroutine = false;
        }
        const bool noHotVideo = !ADUtils::CanShowHotVideoByCount() ||
                                !ADUtils::CanShowHitTopRewardVideo(ADUtils::SENCE_RESULT_HOT);
        if (GameManager::HasInternet() && mData && mData->mCanShowResultWelfare &&
            !ADUtils::adCanShow(ADUtils::SCENCE_RESULT_WELFARE, ADUtils::TYPE_AD_VIDEO) &&
            CloudUtils::Get_Cloud_Result_Welfare_Switch() != "0" &&
            shared::ResultWelfareDataModule::CanShowByNum() && noHotVideo) {
            Views().OpenView(ViewsName::ResultWelfareViewModule);
            CoroutineManager::DestroyCoroutine(Slot::WAIT_FOR_POP_RESULT_WELFARE);
        }
        co_await engine::Seconds{1.0f};
    }
}

// ---- events ----

void ResultNormalViewModule::SubscribeEvents(EventSystem& eventSystem) {
    // A new event needs an entry here as well as its handling in HandleEvent; with only one of the
    // two it does nothing.
    for (const auto type :
         {Type::CC_LIVE_PERVIDEO, Type::CC_LIVE_PERRECHARGE, Type::CC_LIVE_PURCHASE, Type::CC_RESULT_WELFARE,
          Type::CC_RECEIVE_GIFT, Type::CC_CLOSE_RESULT_BY_PHYSICALRETURN, Type::CC_PROP_REFRESH,
          Type::CC_EXPERIENED_LEVEL_END, Type::CC_HEALTH_CHANGE, Type::CC_CLOSE_VIEW,
          Type::CC_CHANGE_TIME_FORWARD, Type::CC_HIDE_GIF, Type::CC_ON_GAME_OVER})
        eventSystem.SubscribeEvent(type, this);
}

void ResultNormalViewModule::RefreshAfterLives(bool withCarousel) {
    CoroutineManager::DestroyCoroutine(Slot::WAIT_FOR_POP_RESULT_WELFARE);
    // The watch normally clears this flag itself, but once destroyed from outside it no longer
    // can, so it is cleared here.
    if (mData) mData->mIsInResultWelfareCoroutine = false;
    SetProgress();
    if (withCarousel) SetRecommendScroll();
    SetButton();
}

void ResultNormalViewModule::HandleEvent(const EventObject& event) {
    // The three kinds tested before the IsOpen check also act while the screen is closed;
    // everything in the switch needs it open.
    const auto type = static_cast<Type>(event.m_eventId);
    if (type == Type::CC_EXPERIENED_LEVEL_END) {
        // The trial's free part is over, whether this screen is open or not.
        shared::LevelInformationDataModule::passTestPoint = true;
        // The end of a trial is handled as a pause: progress is saved, then input, game and music
        // are paused. The music gets Pause, not the Stop a restart uses.
        FinishManager::SaveProgress(true, true);
        GetBallCurrentTileByAudio::ExportTileNumTxt();
        GameInput::OnPause(true);
        Views().SetUIRootActive(true);
        shared::IPResultViewModule::mType = shared::IPResultViewModule::IPResultType::Upper;
        Views().OpenView(ViewsName::IPResultViewModule);
        GameManager::PauseGame();
        if (MusicPlayer::mInstance) MusicPlayer::mInstance->Pause();
        return;
    }
    if (type == Type::CC_ON_GAME_OVER) {
        // A new run ended: its winnings are still to be granted.
        mSurpriseBoxGranted = false;
        return;
    }
    if (type == Type::CC_LIVE_PERRECHARGE) {
        // A recharge matters here only if it was made from the count-down, the place OnClickCharge
        // leads to; this screen has usually closed by then, hence the handling ahead of the open
        // check.
        if (!Views().IsOpened(ViewsName::ResultCountDownViewModule)) return;
        if (Views().IsOpened(ViewsName::ResultWelfareViewModule))
            Views().CloseView(ViewsName::ResultWelfareViewModule);
        // Must be cleared before OpenView, because the opening reads it: this is the same run
        // shown again, and its role fragments must not be granted twice.
        mIsAddRoleNum = false;
        Views().OpenView(ViewsName::ResultNormalViewModule);
        if (!mGameObj || !mTPMove) return;
        // Read after the opening, which may have placed the root. From a resting y of 0 the root
        // is lifted to 1500 and slides back down to 0, the reverse of the way it left.
        const auto raised = mGameObj->transform()->localPosition() + engine::Vector3(0, kSlideUp, 0);
        mGameObj->transform()->SetLocalPosition(raised);
        Slide(raised, raised - engine::Vector3(0, kSlideUp, 0), nullptr);
        return;
    }
    if (!IsOpen()) return;
    switch (type) {
        case Type::CC_LIVE_PERVIDEO:
        case Type::CC_RESULT_WELFARE:
            RefreshAfterLives(false);
            break;
        case Type::CC_LIVE_PURCHASE:
            // A purchase can change which offers still apply, so the recommendation list is
            // rebuilt as well; after a video or the welfare gift it is left as it is.
            RefreshAfterLives(true);
            break;
        case Type::CC_PROP_REFRESH: {
            // The label is refreshed whatever item changed, so this stands before the payload is
            // looked at; the event may come without one.
            SetLivesLabel();
            const int* item = event.HasPayload() ? event.GetPayload<int>() : nullptr;
            if (item && *item == kQuennardItem) {
                // This item ends the need for the tickets counter, so the counter goes and the
                // lives label drops from its raised place at -140 to -160.
                Show(mGoTicketsContainer, false);
                if (mLabelRemainBalls) mLabelRemainBalls->transform()->SetLocalPosition({0, kLivesLabelY, 0});
            }
            break;
        }
        case Type::CC_RECEIVE_GIFT:
            JudgeWhetherCloseEntry();
            break;
        case Type::CC_CLOSE_RESULT_BY_PHYSICALRETURN:
            if (mTPMove) {
                // Rewinding puts the root back at the start of its last slide, and disabling the
                // tween keeps that slide from running on to its finish callback.
                mTPMove->ResetToBeginning();
                mTPMove->enabled = false;
            }
            break;
        case Type::CC_HEALTH_CHANGE:
            if (shared::ClimbingTowerDataModule::IsClimbing)
                SetText(mLabelHealthNum,
                        TextFormat::Format("{0}/" + std::to_string(kResultNormalEventsHealthMax),
                                           {std::to_string(PropUtil::health())}));
            break;
        case Type::CC_CLOSE_VIEW: {
            const std::string* closed = event.GetPayload<std::string>();
            if (closed && *closed == ViewsName::QuennardSaleViewModule &&
                shared::QuennardSaleDataModule::OwnThreeLevels()) {
                // The list may have been built without this slot, so its presence is checked
                // before it is removed.
                if (mRecommendDic.contains(eRecommendItem::SaleLevels))
                    RemoveRecommendItem(eRecommendItem::SaleLevels);
            }
            // Runs after any view closes, not just the sale view, so that the icon can return once
            // whatever covered the screen is gone.
            ShowGifIcon();
            break;
        }
        case Type::CC_CHANGE_TIME_FORWARD:
            RefreshPlayPackageTimeEnd();
            break;
        case Type::CC_HIDE_GIF:
            NativeUtils::HideGifIcon();
            break;
        default:
            break;
    }
}

}  // namespace game
