/*
 * Drives the pop-up from its bar to the grant and the close. OnCreate looks up the widgets and
 * binds the button, then OnOpen resets the state of this opening and hands the count-down a
 * callback into Change. Change moves the bar and at 0 swaps it for the button, whose tap adds the
 * balls and starts the ball's tweens; the end of the position tween leads to OnAniFinished and the
 * WaitForClose coroutine. The amount is shared through the data module's ballAddNum.
 */
#include "screens/rewards/ResultWelfareViewModule.h"

#include "engine/ui/Button.h"
#include "framework/CoroutineManager.h"
#include "framework/Singleton.h"
#include "persistence/DataNames.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screens/rewards/ResultWelfareCountDown.h"
#include "screens/rewards/ResultWelfareDataModule.h"
#include "screens/rewards/RewardScreen.h"
#include "screens/store/StoreScreen.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/PropUtil.h"

namespace game {

namespace {
using RewardScreen::SetText;
using RewardScreen::Show;
// The button's text once the balls are taken.
constexpr engine::Color kTakenColor{64 / 255.0f, 122 / 255.0f, 182 / 255.0f, 1};

// Rewinds before playing, so a tween that has already run starts from its beginning again.
template <class Tween>
void Replay(const engine::Ref<Tween>& tween) {
    if (!tween) return;
    tween->ResetToBeginning();
    tween->PlayForward();
}
}  // namespace

engine::Ref<engine::GameObject> ResultWelfareViewModule::OnCreate() {
    auto built = StoreScreen::Create(GetName(), "ResultWelfare");
    mGo = built.root;
    const auto& objects = built.objects;
    using StoreScreen::Find;
    mProgress = ViewTools::GetObjectOf(objects, "progress");
    mFore = Find<ui::Sprite>(objects, "fore");
    mBtnGet = ViewTools::GetObjectOf(objects, "btn_get");
    mBtnText = Find<ui::Label>(objects, "btn_text");
    mTitleMain = Find<ui::Label>(objects, "title_main");
    mTitleSub = Find<ui::Label>(objects, "title_sub");
    if (auto time = ViewTools::GetObjectOf(objects, "Time")) {
        mTime = time->GetComponent<ResultWelfareCountDown>();
        // Added when the template's object lacks it, because without a count-down nothing here
        // would call Change and the button would stay hidden.
        if (!mTime) mTime = time->AddComponent<ResultWelfareCountDown>();
    }
    mBallScale = Find<ui::TweenScale>(objects, "icon_ball");
    mBallPosition = Find<ui::TweenPosition>(objects, "icon_ball");
    mLight = Find<ui::TweenRotation>(objects, "sprite_light");
    mLabelNum = Find<ui::Label>(objects, "label_num");
    mLabelParent = Find<ui::TweenGroupPlayer>(objects, "labelparent");
    // The ball and the amount label are to move only when told to: the ball at the tap, the
    // label's group after the flight.
    RewardScreen::Hold(ViewTools::GetObjectOf(objects, "icon_ball"));
    RewardScreen::Hold(ViewTools::GetObjectOf(objects, "labelparent"));
    mData = Singleton<DataModuleManager>::GetSingleton().GetDataModule<ResultWelfareDataModule>(
        DataNames::ResultWelfareDataModule);
    RewardScreen::Rebind(mBtnGet, [this] { OnBtnGetClick(mBtnGet); });
    return mGo;
}

int ResultWelfareViewModule::BallAddNum() const {
    return mData ? mData->ballAddNum : ResultWelfareDataModule::kBalls;
}

void ResultWelfareViewModule::OnOpen() {
    // Counted at opening rather than at the grant, so a showing whose button is not tapped uses up
    // the cap too.
    ResultWelfareDataModule::SetShowedNum(ResultWelfareDataModule::ShowedNum() + 1);
    if (mData) mData->ballAddNum = ResultWelfareDataModule::kBalls;
    mShowedAd = false;
    // The count-down's Start copies this total into its running time, so it has to be set before
    // Start runs.
    if (mTime) mTime->mTotalTime = mData ? mData->mTimeCountDown : 5;
    OnLanguageChange();
    if (mTime) mTime->changeProgressDelegate = [this](float fraction) { Change(fraction); };
    Show(mBtnGet, false);
    Replay(mLight);
    Show(mLabelParent, false);
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ADS, "scenes=55&action=1&source=0", true);
}

void ResultWelfareViewModule::OnLanguageChange() {
    SetText(mTitleMain, ResultWelfareDataModule::TitleMain());
    SetText(mTitleSub, ResultWelfareDataModule::TitleSub());
    SetText(mBtnText, ResultWelfareDataModule::LabelGet());
}

void ResultWelfareViewModule::Change(float fractionLeft) {
    const float total = mData ? mData->mTimeCountDown : 5;
    // With 5 seconds in all the limit is 2 / 5 = 0.4, met once 2 seconds are left; the flag keeps
    // later frames from asking for the advert again.
    if (fractionLeft <= kImageSecondsLeft / total && !mShowedAd) {
        ADUtils::showAd(ADUtils::SCENE_RESULT_WELFARE_IMAGE, ADUtils::TYPE_AD_IMAGE);
        mShowedAd = true;
    }
    if (mFore) mFore->fillAmount = 1 - fractionLeft;
    // The exact comparison works because the count-down sets its time to 0 before the last call
    // instead of passing a small negative fraction.
    if (fractionLeft == 0) {
        Show(mLabelParent, true);
        SetText(mLabelNum, "x" + std::to_string(BallAddNum()));
        Show(mProgress, false);
        Show(mBtnGet, true);
    }
}

void ResultWelfareViewModule::OnBtnGetClick(const engine::Ref<engine::GameObject>&) {
    // Granted at the tap, so the balls do not depend on the animation or the delayed close.
    PropUtil::addProp(PropUtil::ID_BALL, BallAddNum());
    Show(mLight, true);
    // Disabled so that a second tap during the flight does not grant the balls again.
    if (auto button = mBtnGet ? mBtnGet->GetComponent<ui::Button>() : engine::Ref<ui::Button>())
        button->SetIsEnabled(false);
    if (mBtnText) mBtnText->color = kTakenColor;
    Replay(mBallPosition);
    Replay(mBallScale);
    // The flight's end closes the pop-up; a template without it closes now.
    if (mBallPosition)
        mBallPosition->onFinished.Set([this] { OnAniFinished(); });
    else
        OnAniFinished();
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ADS, "scenes=55&action=4&source=0", true);
}

void ResultWelfareViewModule::OnAniFinished() {
    CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_CLOSE_RESULT_WELFARE, WaitForClose());
}

engine::Routine ResultWelfareViewModule::WaitForClose() {
    if (mLabelParent) mLabelParent->Play(true);
    co_await engine::Seconds{kCloseDelay};
    Singleton<ViewModuleManager>::GetSingleton().CloseView(GetName());
    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(LocalMessageType::CC_RESULT_WELFARE));
}

void ResultWelfareViewModule::OnClose() {
    // Release empties mGo itself; the other references point into the destroyed object tree and
    // are dropped one by one.
    RewardScreen::Release(mGo, kTemplate, false);
    mProgress = mBtnGet = {};
    mFore = {};
    mBtnText = mTitleMain = mTitleSub = mLabelNum = {};
    mTime = {};
    mBallScale = {};
    mBallPosition = {};
    mLight = {};
    mLabelParent = {};
}

}  // namespace game
