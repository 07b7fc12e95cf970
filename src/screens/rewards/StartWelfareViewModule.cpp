/*
 * Runs one popup in two modes: the pre-run shield offer, and the reveal of a mystic gift. OnOpen
 * always sets up the offer; for a gift, HandleEvent opens the same view and then dresses it over.
 * The taps lead to CloseView either directly or through the shield tween and a delayed routine,
 * and OnClose settles what is left. isClickBtn ties these together: the continue and video paths
 * set it, and OnClose adds a shield when it is still false.
 */
#include "screens/rewards/StartWelfareViewModule.h"

#include "config/LanguageManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "framework/CoroutineManager.h"
#include "framework/Singleton.h"
#include "outcome/PropsShield.h"
#include "persistence/DataNames.h"
#include "persistence/EncodeConfig.h"
#include "run/GameHud.h"
#include "run/GameManager.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"
#include "screens/rewards/RewardScreen.h"
#include "screens/rewards/StartWelfareDataModule.h"
#include "screens/store/StoreScreen.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/LevelCatalogueData.h"
#include "state/PropUtil.h"

namespace game {

namespace {
using Slot = CoroutineManagerType;
using RewardScreen::SetText;
using RewardScreen::Show;
constexpr int kStartWelfareTitleText = 260, kTitleSubText = 261, kContinueText = 262, kVideoText = 263;
constexpr int kScene = ADUtils::SCENE_START_WELFARE;
// The big button's text once the video has been asked for.
constexpr engine::Color kAskedColor{64 / 255.0f, 122 / 255.0f, 182 / 255.0f, 1};

void ReportAds(std::string_view row) {
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ADS, row, true);
}
// With no first world known the answer is false, so no prompt is shown.
bool OnFirstLevel() {
    const auto first = GameManager::FirstWorldOfTheGame();
    return first && *first == GameManager::WorldNum();
}
// Stops a second tap from giving the shield or gift again while the screen waits to close. Nothing
// here enables the button again, because the next opening builds a new one.
void DisableButton(const engine::Ref<engine::GameObject>& object) {
    if (auto button = object ? object->GetComponent<ui::Button>() : engine::Ref<ui::Button>())
        button->SetIsEnabled(false);
}
}  // namespace

StartWelfareViewModule::eStartWelwareOpenType StartWelfareViewModule::OpenType() {
    return static_cast<eStartWelwareOpenType>(shared::StartWelfareDataModule::mOpenType);
}

void StartWelfareViewModule::SetOpenType(eStartWelwareOpenType openType) {
    shared::StartWelfareDataModule::mOpenType = static_cast<int>(openType);
}

void StartWelfareViewModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_RESULT_MYSTIC_GIFT, this);
    eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

engine::Ref<engine::GameObject> StartWelfareViewModule::OnCreate() {
    auto built = StoreScreen::Create(GetName(), "StartWelfare");
    mGo = built.root;
    const auto& objects = built.objects;
    using StoreScreen::Find;
    // The same widget is held twice: as an object to hide, show and bind, and as a label for its
    // text.
    mLabelContinueObject = ViewTools::GetObjectOf(objects, "label_continue");
    mLabelContinue = Find<ui::Label>(objects, "label_continue");
    mBtnShowAd = ViewTools::GetObjectOf(objects, "btn_show_ad");
    mBtnText = Find<ui::Label>(objects, "btn_text");
    mShieldIconTweener = Find<ui::TweenGroupPlayer>(objects, "shield_icon_tweener");
    mLight = Find<ui::TweenRotation>(objects, "sprite_light");
    mLabelAddNum = Find<ui::Label>(objects, "label_add_num");
    mShieldLabelTweener = Find<ui::TweenGroupPlayer>(objects, "shield_label_tweener");
    RewardScreen::Hold(ViewTools::GetObjectOf(objects, "shield_icon_tweener"));
    RewardScreen::Hold(ViewTools::GetObjectOf(objects, "shield_label_tweener"));
    mClose = ViewTools::GetObjectOf(objects, "close");
    mTitle = Find<ui::Label>(objects, "title");
    mTitleSub = Find<ui::Label>(objects, "title_sub");
    mDunParent = ViewTools::GetObjectOf(objects, "sprite_dun_parent");
    mSpriteDun = Find<ui::Sprite>(objects, "sprite_dun");
    mData = Singleton<DataModuleManager>::GetSingleton().GetDataModule<StartWelfareDataModule>(
        DataNames::StartWelfareDataModule);
    // This gives the big button its video text, which MakePlainButton replaces later, so it has to
    // run before OnOpen.
    OnLanguageChange();
    return mGo;
}

void StartWelfareViewModule::OnLanguageChange() {
    LanguageManager::SetUILabelText(kStartWelfareTitleText, mTitle);
    LanguageManager::SetUILabelText(kTitleSubText, mTitleSub);
    LanguageManager::SetUILabelText(kContinueText, mLabelContinue);
    LanguageManager::SetUILabelText(kVideoText, mBtnText);
}

// For callers that come late, such as the delayed routines and the advert outcomes: the screen may
// have closed before they run.
bool StartWelfareViewModule::IsShowing() const {
    return mGo && Views().IsOpened(ViewsName::StartWelfareViewModule);
}

void StartWelfareViewModule::OnOpen() {
    // The module outlives the screen, and a true left from the last opening would make OnClose
    // withhold the free shield.
    isClickBtn = false;
    // The count shows once a video or a gift gives one.
    ViewTools::SetTextOrHide(mLabelAddNum, "");
    // Counts the showing for the launch and for the day, then moves the next offer on: due first
    // at start 5, it is due at 15 after one showing.
    if (mData) {
        ++mData->mShowPageInOneLaunch;
        mData->AddLocalShowPageNum();
        mData->AddShowNum(10);
    }
    if (mLight) mLight->PlayForward();
    // Tested at opening as well, because the gift reveal arrives from HandleEvent without going
    // through CanShowView.
    if (ADUtils::adCanShow(kScene, ADUtils::TYPE_AD_VIDEO)) {
        RewardScreen::Rebind(mLabelContinueObject, [this] { OnClickContinue(mLabelContinueObject); });
        RewardScreen::Rebind(mBtnShowAd, [this] { OnClickVideo(mBtnShowAd); });
        RewardScreen::Rebind(mClose, [this] { OnClickClose(mClose); });
        Show(mLabelContinueObject, false);
        CoroutineManager::CreateCoroutine(Slot::WAIT_FOR_SHOW_START_WELFARE_CONTINUE_BTN,
                                          WaitForShowContinueBtn());
    } else {
        // No video: the big button gives the free shield.
        MakePlainButton(kContinueText, &StartWelfareViewModule::OnClickContinue);
        Show(mDunParent, false);
        Show(mLabelContinueObject, false);
    }
    ReportAds("scenes=54&action=1&source=0");
}

// Call it after OnOpen has bound the button, as it puts another tap in place. Just x is changed, y
// and z stay, and the shift needs no undoing because each opening builds the screen anew.
void StartWelfareViewModule::MakePlainButton(
    int textId, void (StartWelfareViewModule::*tap)(const engine::Ref<engine::GameObject>&)) {
    RewardScreen::Rebind(mBtnShowAd, [this, tap] { (this->*tap)(mBtnShowAd); });
    LanguageManager::SetUILabelText(textId, mBtnText);
    if (mBtnText) {
        auto position = mBtnText->transform()->localPosition();
        position.x = 0;
        mBtnText->transform()->SetLocalPosition(position);
    }
}

engine::Routine StartWelfareViewModule::WaitForShowContinueBtn() {
    co_await engine::Seconds{kContinueDelay};
    if (IsShowing()) Show(mLabelContinueObject, true);
}

// Gives a way out when the advert has brought no outcome after 8 seconds. Ads_Call_Success hides
// the button again.
engine::Routine StartWelfareViewModule::WaitForShowCloseBtn() {
    co_await engine::Seconds{kCloseButtonDelay};
    if (IsShowing()) Show(mClose, true);
}

void StartWelfareViewModule::OnClickContinue(const engine::Ref<engine::GameObject>&) {
    ReportAds("scenes=54&action=6&source=0");
    // Has to be set before CloseView; otherwise OnClose would add a second shield. It also makes
    // OnClose skip the prompt, which is why the prompt is shown here.
    isClickBtn = true;
    PropsShield::AddShield(1);
    Views().CloseView(GetName());
    if (OnFirstLevel()) GameHud::ShowPrompt();
}

// The shields come in two parts: one at the tap and two in Ads_Call_Success, which makes the three
// that "X3" announces. After a failure or an early close the player keeps the first one.
void StartWelfareViewModule::OnClickVideo(const engine::Ref<engine::GameObject>&) {
    isClickBtn = true;
    if (mData) {
        ++mData->mShowDunAdInOneLaunch;
        mData->AddLocalShowDunNum();
    }
    PropsShield::AddShield(1);
    DisableButton(mBtnShowAd);
    if (mBtnText) mBtnText->color = kAskedColor;
    ViewTools::SetTextOrHide(mLabelAddNum, "X3");
    Show(mLabelContinueObject, false);
    CoroutineManager::CreateCoroutine(Slot::WAIT_FOR_SHOW_START_WELFARE_CLOSE, WaitForShowCloseBtn());
    ReportAds("scenes=54&action=4&source=0");
    // Everything the outcome reads is set: it may come inside the request.
    ADUtils::showAd(kScene, ADUtils::TYPE_AD_VIDEO);
}

void StartWelfareViewModule::Ads_Call_Success(int) {
    // An outcome that comes after the closing adds nothing to the shield given at the tap.
    if (!IsShowing()) return;
    PropsShield::AddShield(2);
    // From here the tween and the CloseView routine end the screen, so the player's own way out is
    // taken away.
    Show(mClose, false);
    PlayShield();
}

void StartWelfareViewModule::Ads_Call_Failure(int) {
    if (!IsShowing()) return;
    ViewTools::SetTextOrHide(mLabelAddNum, "X1");
    // Keeps OnClose from adding a shield to the one OnClickVideo already gave.
    isClickBtn = true;
    Views().CloseView(GetName());
}

// Leaves isClickBtn alone: closed before any video, it is false and OnClose gives the free shield;
// closed after the video tap, it is already true and nothing is added.
void StartWelfareViewModule::OnClickClose(const engine::Ref<engine::GameObject>&) {
    ReportAds("scenes=54&action=5&source=0");
    Views().CloseView(GetName());
}

void StartWelfareViewModule::PlayShield() {
    // A tween that cannot run (none, or hidden) would never end the showing.
    if (!mShieldIconTweener || !mShieldIconTweener->gameObject()->activeInHierarchy()) {
        OnDunAniFinished();
        return;
    }
    // Set before Play, so that an end reported at once is not missed.
    mShieldIconTweener->onFinished.Set([this] { OnDunAniFinished(); });
    mShieldIconTweener->Play(true);
}

void StartWelfareViewModule::OnDunAniFinished() {
    CoroutineManager::CreateCoroutine(Slot::WAIT_FOR_CLOSE_START_WELFARE, CloseView());
}

engine::Routine StartWelfareViewModule::CloseView() {
    if (mShieldLabelTweener) mShieldLabelTweener->Play(true);
    co_await engine::Seconds{kCloseDelay};
    Views().CloseView(GetName());
    // On the video path isClickBtn is true and OnClose shows no prompt, so it is shown here. After
    // a gift the mode is result and there is none.
    if (OnFirstLevel() && OpenType() == eStartWelwareOpenType::other) GameHud::ShowPrompt();
}

void StartWelfareViewModule::HandleEvent(const EventObject& event) {
    const auto id = static_cast<LocalMessageType>(event.m_eventId);
    if (id == LocalMessageType::CC_REFRESH_LANGUAGE) {
        OnLanguageChange();
        return;
    }
    if (id != LocalMessageType::CC_RESULT_MYSTIC_GIFT) return;
    const eMysticGift* gift = event.GetPayload<eMysticGift>();
    // An event without a gift in it opens nothing.
    if (!gift) return;
    const char* sprite = nullptr;
    switch (*gift) {
        case eMysticGift::ball:
            sprite = "ball_1";
            break;
        case eMysticGift::shield:
            sprite = "shield_1";
            break;
        case eMysticGift::revive:
            sprite = "fuhuo";
            break;
        default:
            // Returns before the view is opened, so a gift without a picture here leaves no
            // half-dressed screen.
            return;
    }
    // The dressing below has to follow this call: OnOpen clears the count label and may bind the
    // big button to the video.
    Views().OpenView(GetName());
    ViewTools::SetTextOrHide(mLabelAddNum, *gift == eMysticGift::ball ? "x3" : "x1");
    SetOpenType(eStartWelwareOpenType::result);
    if (mSpriteDun) mSpriteDun->spriteName = sprite;
    // Kept for OnClickGet, which hands the gift out when the player taps.
    type = *gift;
    if (!IsShowing()) return;
    MakePlainButton(kContinueText, &StartWelfareViewModule::OnClickGet);
    Show(mDunParent, false);
    Show(mLabelContinueObject, false);
    Show(mTitle, false);
    Show(mTitleSub, false);
    Show(mClose, false);
}

// The amounts have to match the label set in HandleEvent: three balls for "x3", one of the others
// for "x1". isClickBtn stays false, so OnClose adds its shield to the gift.
void StartWelfareViewModule::OnClickGet(const engine::Ref<engine::GameObject>&) {
    switch (type) {
        case eMysticGift::ball:
            PropUtil::addProp(PropUtil::ID_BALL, 3);
            break;
        case eMysticGift::shield:
            PropUtil::addProp(PropUtil::ID_SHIELD, 1);
            break;
        case eMysticGift::revive:
            PropUtil::addProp(PropUtil::ID_FUHUO, 1);
            break;
    }
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_SHOW_MYSTIC_GIFT, StartWelfareDataModule::Today());
    DisableButton(mBtnShowAd);
    PlayShield();
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_RESULT, "scenes=55&action=4&level=199", true);
}

void StartWelfareViewModule::OnClose() {
    // WAIT_FOR_CLOSE_START_WELFARE is left out of the list: its routine is the one that calls
    // CloseView, and it still has the prompt to deal with afterwards.
    CoroutineManager::DestroyCoroutine(
        {Slot::WAIT_FOR_SHOW_START_WELFARE_CLOSE, Slot::WAIT_FOR_SHOW_START_WELFARE_CONTINUE_BTN});
    // Left without the continue or video path: the free shield all the same
    // (and, after a mystic gift, a shield beside it).
    if (!isClickBtn) {
        PropsShield::AddShield(1);
        // Closing a gift reveal brings no prompt, even on the first level.
        if (OpenType() == eStartWelwareOpenType::other && OnFirstLevel()) GameHud::ShowPrompt();
    }
    // Sent after the shield above is added, so a listener that spends one finds it already
    // counted.
    if (!shared::LevelPrivilegeDataModule::HasPrivilege(GameManager::WorldNum()))
        Singleton<EventSystem>::GetSingleton().DispatchEvent(
            EventObject(LocalMessageType::CC_USE_SHIELD_ON_GAME_START));
    RewardScreen::Release(mGo, kTemplate, false);
    // The module lives on after the screen, so its handles to the released widgets are dropped
    // here; the next OnCreate fills them again.
    mLabelContinueObject = mBtnShowAd = mClose = mDunParent = {};
    mLabelContinue = mBtnText = mLabelAddNum = mTitle = mTitleSub = {};
    mShieldIconTweener = mShieldLabelTweener = {};
    mLight = {};
    mSpriteDun = {};
}

}  // namespace game
