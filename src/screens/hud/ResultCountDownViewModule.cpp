/*
 * Offers the player ways to get lives back and reacts to the events that say they have come.
 * OnCreate binds the prebuilt root's widgets once; each OnOpen then makes sure of the background,
 * refreshes button and captions, and starts a coroutine that may open the welfare offer. Clicks
 * only start an advert, a purchase or the way to the menu, and the result returns through
 * HandleEvent, which slides or closes the screen. The coroutine slot and the welfare flags in
 * mData are shared state, so the event branches that bring lives stop the watch before they close
 * anything.
 */
#include "screens/hud/ResultCountDownViewModule.h"

#include <vector>

#include "config/LanguageManager.h"
#include "dialogs/ViewToolsPopUps.h"
#include "engine/ui/Button.h"
#include "framework/CoroutineManager.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "persistence/DataNames.h"
#include "run/GameManager.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"
#include "screens/hud/HudWidgets.h"
#include "screens/hud/ResultDataModule.h"
#include "services/bridge/CloudUtils.h"
#include "services/bridge/NativeUtils.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "services/monetisation/UmengUtils.h"
#include "state/PreRunScreens.h"

namespace game {

namespace {
constexpr auto kWelfareSlot = CoroutineManagerType::WAIT_FOR_POP_RESULT_WELFARE;
constexpr float kWelfarePassSeconds = 1;
constexpr const char* kVideoButtonShown = "scenes=2&action=1&source=0";
constexpr const char* kHotVideoPlayed = "scenes=4&action=4&source=0";
constexpr const char* kVideoPlayed = "scenes=53&action=4&source=0";

using HudWidgets::SetText;
constexpr const char* kLogTag = "ResultCountDownViewModule: ";

std::string ResultCountDownText(int id) {
    return Singleton<LanguageManager>::GetSingleton().GetInfoByIDOr(id, "", kLogTag);
}
std::string CnText(int id) {
    return Singleton<LanguageManager>::GetSingleton().GetCnInfoByIDOr(id, "", kLogTag);
}
// Both tests must pass: the hot video's count limit and the advert layer's own check for this
// scene. The welfare watch and the video button share this rule, so the welfare offer stays away
// while a tap could still play a hot video.
bool HotVideoAllowed() {
    return ADUtils::CanShowHotVideoByCount() && ADUtils::CanShowHitTopRewardVideo(ADUtils::SENCE_RESULT_HOT);
}
}  // namespace

std::string ResultCountDownViewModule::GetName() {
    return ViewsName::ResultCountDownViewModule;
}

bool ResultCountDownViewModule::IsOpen() const {
    return Views().IsOpened(ViewsName::ResultCountDownViewModule);
}

// Without the root it returns an empty reference before mData and the widgets are set, which is
// why the other methods test those members before using them.
engine::Ref<engine::GameObject> ResultCountDownViewModule::OnCreate() {
    const auto pool = Views().GetViewPool();
    mGameObj = pool ? pool->m_ResultCountDownViewModule : engine::Ref<engine::GameObject>();
    if (!mGameObj) {
        Debuger::LogError("ResultCountDownViewModule: the view pool has no count-down root");
        return {};
    }
    mData = Singleton<DataModuleManager>::GetSingleton().GetDataModule<ResultDataModule>(
        DataNames::ResultDataModule);
    const auto objects = ViewTools::CollectAllGameObjects(mGameObj);
    auto label = [&](std::string_view name) { return ViewTools::GetComponentOf<ui::Label>(objects, name); };
    mBtnPay = ViewTools::GetObjectOf(objects, "btn_charge");
    mBtnVideo = ViewTools::GetObjectOf(objects, "btn_video_free");
    mSpriteMenu = ViewTools::GetComponentOf<ui::Sprite>(objects, "sprite_menu");
    mLabelRemainBalls = label("label_remain_ball");
    mLabelFree = label("label_for_video_free");
    mLabelPay = label("label_for_charge");
    mLabelPay2 = label("label_for_charge2");
    // The slide tween waits for the events. The root is built at start-up,
    // long before the first opening, so a tween of its template would have
    // run (and moved the parked root into view) already: it is added here,
    // stopped, unless the root brings one.
    mTPMove = mGameObj->GetComponent<ui::TweenPosition>();
    if (!mTPMove) {
        mTPMove = mGameObj->AddComponent<ui::TweenPosition>();
        mTPMove->enabled = false;
    }
    if (mBtnPay) ViewTools::subscribeButtonEvent(mBtnPay, [this] { OnClickPay(); });
    if (mBtnVideo) ViewTools::subscribeButtonEvent(mBtnVideo, [this] { OnClickVideoButton(); });
    if (mSpriteMenu) ui::Listener::Get(mSpriteMenu->gameObject())->onClick = [this] { OnClickMenu(); };
    return mGameObj;
}

// Looks the root up again instead of relying on OnCreate, so the clock can be asked for at any
// time. It also overwrites mGameObj, leaving it empty when the pool or its root is missing.
engine::Ref<ClockUtils> ResultCountDownViewModule::GetClockUtils() {
    const auto pool = Views().GetViewPool();
    mGameObj = pool ? pool->m_ResultCountDownViewModule : engine::Ref<engine::GameObject>();
    if (!mGameObj) return {};
    const auto objects = ViewTools::CollectAllGameObjects(mGameObj);
    return ViewTools::GetComponentOf<ClockUtils>(objects, "clock");
}

void ResultCountDownViewModule::OnOpen() {
    if (mData && !mData->bg) mData->CreateBackground();
    SetButton();
    SetLanguage();
    JudgeWhetherShowResultWelfare();
}

// The button follows video support on every opening. The two reports count showings of the button,
// so they are skipped where videos are not supported.
void ResultCountDownViewModule::SetButton() {
    const bool video = NativeUtils::IsSupportVideoScene(kVideoScene);
    if (mBtnVideo) ViewTools::SetActive(mBtnVideo, video);
    if (!video) return;
    UmengUtils::SendMessageByID(GAEventType::SHOWFREEBUTTON);
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ADS, kVideoButtonShown, true);
}

void ResultCountDownViewModule::SetLanguage() {
    // Out of lives here, so always none left.
    SetText(mLabelRemainBalls, TextFormat::Format(ResultCountDownText(kLivesLeftText), {"0"}));
    if (NativeUtils::IsSupportVideoScene(kVideoScene))
        SetText(mLabelFree, TextFormat::Format(ResultCountDownText(kVideoCaptionText),
                                               {std::to_string(GameManager::LivesPerVideo)}));
    else
        SetText(mLabelFree, TextFormat::Format(CnText(kNoVideoCaptionCnText), {}));
    SetText(mLabelPay, ResultCountDownText(kPayCaptionText));
    SetText(mLabelPay2, ResultCountDownText(kPayCaption2Text));
}

// The flags are set before the coroutine is created because its first pass reads
// mCanShowResultWelfare; a false left from an earlier result would keep the offer away.
void ResultCountDownViewModule::JudgeWhetherShowResultWelfare() {
    if (mData) {
        mData->mCanShowResultWelfare = true;
        mData->mIsInResultWelfareCoroutine = true;
    }
    CoroutineManager::CreateCoroutine(kWelfareSlot, WaitForPopResultWelfare());
}

// Also called from inside the watch itself. Clearing the flag along with the slot keeps mData from
// reporting a watch that has ended.
void ResultCountDownViewModule::StopWelfareWatch() {
    CoroutineManager::DestroyCoroutine(kWelfareSlot);
    if (mData) mData->mIsInResultWelfareCoroutine = false;
}

engine::Routine ResultCountDownViewModule::WaitForPopResultWelfare() {
    while (true) {
        // A watch that stops its own slot still finishes this pass.
        if (!Views().IsOpened(ViewsName::ResultNormalViewModule) || !IsOpen()) StopWelfareWatch();
        const bool welfareAllowed = mData && mData->mCanShowResultWelfare;
        // The offer is a last resort: it needs a connection, the flag, a remote switch that reads
        // anything but "0", and a count that still allows it, and neither a welfare video nor a
        // hot video may be available. If one test fails, the next pass tries again a second later.
        if (GameManager::HasInternet() && welfareAllowed &&
            !ADUtils::adCanShow(ADUtils::SCENCE_RESULT_WELFARE, ADUtils::TYPE_AD_VIDEO) &&
            CloudUtils::Get_Cloud_Result_Welfare_Switch() != "0" &&
            shared::ResultWelfareDataModule::CanShowByNum() && !HotVideoAllowed()) {
            Views().OpenView(ViewsName::ResultWelfareViewModule);
            // Ends the watch once the offer is open, since another pass could open it again. Only
            // the slot goes here; mIsInResultWelfareCoroutine stays true until StopWelfareWatch
            // runs.
            CoroutineManager::DestroyCoroutine(kWelfareSlot);
        }
        co_await engine::Seconds{kWelfarePassSeconds};
    }
}

// Tries the sources in a fixed order: a hot video first, then the ordinary result video, and a
// toast when neither can play. Being offline ends the tap before the advert layer is asked. No
// lives are granted here.
void ResultCountDownViewModule::OnClickVideoButton() {
    if (!GameManager::HasInternet()) {
        ViewTools::ShowToast(ResultCountDownText(kOfflineToastText), kToastSeconds);
        return;
    }
    if (HotVideoAllowed()) {
        ADUtils::ShowHitTopRewardedVideo(ADUtils::SENCE_RESULT_HOT);
        // The count feeds the limit HotVideoAllowed checks, so each hot video started here has to
        // be counted.
        ADUtils::AddHotVideoShowNum();
        TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ADS, kHotVideoPlayed, true);
    } else if (ADUtils::adCanShow(ADUtils::SENCE_RESLUT, ADUtils::TYPE_AD_VIDEO)) {
        TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ADS, kVideoPlayed, true);
        // The reward comes back through the advert layer (GameHud::RewardForVideo, event 12).
        ADUtils::showAd(ADUtils::SENCE_RESLUT, ADUtils::TYPE_AD_VIDEO);
        NativeUtils::InsideDownload(0);
    } else {
        ViewTools::ShowToast(ResultCountDownText(kNoVideoToastText), kToastSeconds);
    }
}

// The purchase screen opens while this one stays as it is; CC_LIVE_PURCHASE later closes this one.
void ResultCountDownViewModule::OnClickPay() {
    Views().OpenView(ViewsName::PurchaseInfiniteBallViewModule);
}

// The views are closed before the escape event goes out, so its receivers start with the result
// screens already told to close.
void ResultCountDownViewModule::OnClickMenu() {
    Views().CloseAllView();
    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(LocalMessageType::CC_GAME_ESC));
}

// Other result screens use the same background, so it is not destroyed outright; the data module
// keeps it while one of them counts as open.
void ResultCountDownViewModule::OnClose() {
    if (mData) mData->DestroyBackgroundWhenNoResult();
}

void ResultCountDownViewModule::SubscribeEvents(EventSystem& eventSystem) {
    for (const auto type :
         {LocalMessageType::CC_LIVE_PERVIDEO, LocalMessageType::CC_ON_RESULT_CHARGE,
          LocalMessageType::CC_LIVE_PERRECHARGE, LocalMessageType::CC_LIVE_PURCHASE,
          LocalMessageType::CC_RESULT_WELFARE, LocalMessageType::CC_CLOSE_RESULT_BY_PHYSICALRETURN})
        eventSystem.SubscribeEvent(type, this);
}

// The end points and the duration are set before the rewind, so the tween restarts from the new
// values and not from those of the last slide. It uses mTPMove without a test, so callers must
// check it first.
void ResultCountDownViewModule::Slide(engine::Vector3 from, engine::Vector3 to) {
    mTPMove->from = from;
    mTPMove->to = to;
    mTPMove->duration = kSlideSeconds;
    mTPMove->ResetToBeginning();
    mTPMove->PlayForward();
}

void ResultCountDownViewModule::HandleEvent(const EventObject& event) {
    if (!IsOpen()) return;
    const engine::Vector3 down(0, -kSlideDistance, 0);
    switch (static_cast<LocalMessageType>(event.m_eventId)) {
        // The root jumps down by the slide distance and then slides back to where it stood. From y
        // = 0, start is -1500 and the tween runs from -1500 to 0 in half a second.
        case LocalMessageType::CC_ON_RESULT_CHARGE: {
            StopWelfareWatch();
            if (!mTPMove) return;
            const auto transform = mGameObj->transform();
            const engine::Vector3 start = transform->localPosition() + down;
            transform->SetLocalPosition(start);
            Slide(start, start - down);
            // An earlier refill slide may have left its closing callback on the tween; kept, it
            // would close the screen as soon as this slide in ended.
            mTPMove->onFinished.Clear();
            break;
        }
        // Closing waits for the end of the slide, so the movement stays visible: from y = 0 the
        // root goes to -1500 and the callback then closes the screen. Without a tween nothing
        // would ever call back, so the screen closes at once.
        case LocalMessageType::CC_LIVE_PERRECHARGE: {
            StopWelfareWatch();
            if (!mTPMove) {
                Views().CloseView(ViewsName::ResultCountDownViewModule);
                return;
            }
            const engine::Vector3 start = mGameObj->transform()->localPosition();
            mTPMove->onFinished.Set([] { Views().CloseView(ViewsName::ResultCountDownViewModule); });
            Slide(start, start + down);
            break;
        }
        case LocalMessageType::CC_LIVE_PERVIDEO:
        case LocalMessageType::CC_LIVE_PURCHASE:
        case LocalMessageType::CC_RESULT_WELFARE:
            // The watch is stopped first so that it cannot open the welfare offer during the
            // change of screens.
            StopWelfareWatch();
            Views().CloseView(ViewsName::ResultCountDownViewModule);
            Views().OpenView(ViewsName::ResultNormalViewModule);
            break;
        // The back key may come in the middle of a slide. The tween is rewound and then disabled,
        // so it does not go on moving the root.
        case LocalMessageType::CC_CLOSE_RESULT_BY_PHYSICALRETURN:
            if (mTPMove) {
                mTPMove->ResetToBeginning();
                mTPMove->enabled = false;
            }
            break;
        default:
            break;
    }
}

}  // namespace game
