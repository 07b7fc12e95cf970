/*
 * Plays the daily chest as a chain of coroutines and tween callbacks. A tap on the go button
 * starts the bar, the full bar calls ChangeBox, and the end of the light's tween brings ShowOffer
 * with its two ways to collect. mRewardNum carries the balls through all of this: set at opening,
 * paid by the taps, raised by adverts and zeroed at closing. Each wait has its own coroutine slot,
 * so a step can stop one wait without touching the others, and OnClose stops them all.
 */
#include "screens/rewards/DailyRewardViewModule.h"

#include <cmath>
#include <numbers>

#include "config/LanguageManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/Texture.h"
#include "framework/CoroutineManager.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "numeric/HexColor.h"
#include "persistence/DataNames.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/rewards/DailyRewardDataModule.h"
#include "screens/rewards/RewardScreen.h"
#include "screens/store/StoreScreen.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/PropUtil.h"

namespace game {

namespace {
using Slot = CoroutineManagerType;
using RewardScreen::SetText;
using RewardScreen::Show;
constexpr int kTitleText = 459, kGoText = 463, kOutText = 270;
constexpr int kContinueText = 262, kVideoText = 263, kDescriptionText = 460;
constexpr int kVideoScene = ADUtils::SCENE_DAILY_REWARD_ADS, kImageScene = ADUtils::SCENE_DAILY_REWARD_IMAGE;

void Report(std::string_view table, std::string_view row) {
    TabrelUtils::ReportTabrel(table, row, true);
}
}  // namespace

engine::Ref<engine::GameObject> DailyRewardViewModule::OnCreate() {
    auto built = StoreScreen::Create(GetName(), "DailyRewardUI");
    mGo = built.root;
    m_objects = std::move(built.objects);
    const auto& objects = m_objects;
    using StoreScreen::Find;
    mLightScale = Find<ui::TweenScale>(objects, "light");
    mLightPlay = Find<ui::TweenGroupPlayer>(objects, "light");
    mBtnGo = ViewTools::GetObjectOf(objects, "btn_go");
    mLabelGo = Find<ui::Label>(objects, "label_go");
    mLabelOut = Find<ui::Label>(objects, "label_out");
    mLabelOutObject = ViewTools::GetObjectOf(objects, "label_out");
    mLabelContinue = Find<ui::Label>(objects, "label_continue");
    mLabelContinueObject = ViewTools::GetObjectOf(objects, "label_continue");
    mLabelContinueBg = Find<ui::Sprite>(objects, "label_continue_bg");
    mBtnShowAd = ViewTools::GetObjectOf(objects, "btn_show_ad");
    mBtnText = Find<ui::Label>(objects, "btn_text");
    mProgressBack = Find<ui::Sprite>(objects, "sprite_progress_back");
    mProgressFront = Find<ui::Sprite>(objects, "sprite_progress_front");
    mGiftBox = Find<ui::TextureWidget>(objects, "texture_gift_box");
    mGiftBoxPlay = Find<ui::TweenGroupPlayer>(objects, "texture_gift_box");
    RewardScreen::Hold(ViewTools::GetObjectOf(objects, "texture_gift_box"));
    mTitleLabel = Find<ui::Label>(objects, "TitleLabel");
    mDesLabel = Find<ui::Label>(objects, "DesLabel");
    mLabelNum = Find<ui::Label>(objects, "label_num");
    mBallNum = Find<ui::Label>(objects, "ball_num");
    mBgFront = ViewTools::GetObjectOf(objects, "bg_front");
    mSpriteShop = Find<ui::Sprite>(objects, "sprite_shop");
    mClose = ViewTools::GetObjectOf(objects, "close");
    mData = Singleton<DataModuleManager>::GetSingleton().GetDataModule<DailyRewardDataModule>(
        DataNames::DailyRewardDataModule);
    return mGo;
}

// Advert answers can come after the screen has closed, so the callbacks ask this before they touch
// a label or start a wait.
bool DailyRewardViewModule::IsShowing() const {
    return mGo && Views().IsOpened(ViewsName::DailyRewardViewModule);
}

void DailyRewardViewModule::OnOpen() {
    // Recorded before anything is played, so a player who closes the screen without opening the
    // chest has still used up the day's showing.
    DailyRewardDataModule::SetShowed();
    mRewardNum = kChestBalls;
    currState = DailyReward::Show;
    IsImage = false;
    RefreshUI(currState);
    RewardScreen::Rebind(mLabelOutObject, [this] { OnClickClose(mLabelOutObject); });
    RewardScreen::Rebind(mClose, [this] { OnClickClose(mClose); });
    RewardScreen::Rebind(mBtnGo, [this] { OnClickGO(mBtnGo); });
    RewardScreen::Rebind(mLabelContinueObject, [this] { OnClickContinue(mLabelContinueObject); });
    RewardScreen::Rebind(mBtnShowAd, [this] { OnClickShowAd(mBtnShowAd); });
    Report(TabrelTable::ORVANTA_GAMES_ACTIVITY1, "scenes=23&action=1&source=0");
    CoroutineManager::CreateCoroutine(Slot::WAIT_FOR_DAILY_REWARD_SHAKE, WaitForRot());
}

// The two states differ in weight: Show only sets texts, while Rewarding also reports and starts
// the bar, so it should be entered once per opening. Hiding the go button here keeps a second tap
// from starting the bar again.
void DailyRewardViewModule::RefreshUI(DailyReward state) {
    if (state == DailyReward::Show) {
        LanguageManager::SetUILabelText(kTitleText, mTitleLabel);
        LanguageManager::SetUILabelText(kGoText, mLabelGo);
        LanguageManager::SetUILabelText(kOutText, mLabelOut);
        return;
    }
    LanguageManager::SetUILabelText(kContinueText, mLabelContinue);
    LanguageManager::SetUILabelText(kVideoText, mBtnText);
    LanguageManager::SetUILabelText(kDescriptionText, mDesLabel);
    Show(mDesLabel, true);
    Show(mProgressBack, true);
    Show(mLabelOutObject, false);
    Show(mBtnGo, false);
    Report(TabrelTable::ORVANTA_GAMES_POPS, "popstate=14&action=5&needs=0&level=0&minilevel=0");
    CoroutineManager::CreateCoroutine(Slot::WAIT_FOR_DAILY_REWARD, WaitForFillAmount(kFillSeconds));
}

// Swings the box after the delay until its slot is destroyed, by ChangeBox or OnClose; the loop
// has no end of its own. The factor of 10 times pi gives five full swings a second: the box stands
// at 5 degrees at t = 0.05 and at -5 at t = 0.15.
engine::Routine DailyRewardViewModule::WaitForRot() {
    co_await engine::Seconds{kShakeDelay};
    float t = 0;
    while (true) {
        t += engine::Time::delta();
        if (mGiftBox)
            mGiftBox->transform()->SetLocalEulerAngles(
                {0, 0, kShakeDegrees * std::sin(t * std::numbers::pi_v<float> * 10)});
        co_await engine::NextFrame{};
    }
}

// Each frame adds its share of the duration: at 1.5 s a frame of 0.03 s adds 0.02, so an empty bar
// fills in about 50 frames. Without the bar sprite the count still runs from 0, and the chest
// opens all the same.
engine::Routine DailyRewardViewModule::WaitForFillAmount(float duration) {
    float fill = mProgressFront ? mProgressFront->fillAmount : 0;
    while (fill < 1) {
        // Reached about 0.45 s into an empty bar. IsImage keeps the later frames from asking
        // again. The advert is not waited for; the bar goes on filling.
        if (fill > kImageAtFill && !IsImage) {
            IsImage = true;
            Debuger::Log("每日奖励插屏获取成功");
            ADUtils::showAd(kImageScene, ADUtils::TYPE_AD_IMAGE);
            Debuger::Log("每日奖励插屏播放");
        }
        fill += engine::Time::delta() / duration;
        if (mProgressFront) mProgressFront->fillAmount = std::min(fill, 1.0f);
        co_await engine::NextFrame{};
    }
    if (mProgressFront) mProgressFront->fillAmount = 1;
    ChangeBox();
}

void DailyRewardViewModule::ChangeBox() {
    // The shake sets the box's angles on every frame, so it has to stop before the opening tween
    // plays or it would go on turning the open box.
    CoroutineManager::DestroyCoroutine(Slot::WAIT_FOR_DAILY_REWARD_SHAKE);
    if (mGiftBoxPlay) mGiftBoxPlay->Play(true);
    Show(mDesLabel, false);
    if (mGiftBox) mGiftBox->mainTexture = ResourcesManager::Load<engine::Texture>(redOpenPath);
    Show(mLightScale, true);
    Show(mSpriteShop, true);
    Show(mLabelNum, true);
    Show(mBgFront, true);
    SetText(mLabelNum, "x" + std::to_string(mRewardNum));
    Show(mProgressBack, false);
    // The offer comes with the end of the light's growth; a template without
    // the light offers it at once.
    if (mLightScale)
        mLightScale->onFinished.AddOnce([this] { ShowOffer(); });
    else
        ShowOffer();
}

// The continue label comes in both cases, so the player can take the chest's balls with or without
// a video. The video's label shows the final total, not the extra: with 4 balls in the chest it
// reads x12.
void DailyRewardViewModule::ShowOffer() {
    if (ADUtils::adCanShow(kVideoScene, ADUtils::TYPE_AD_VIDEO)) {
        Debuger::Log("每日奖励可播放视频");
        Show(mBtnShowAd, true);
        SetText(mBallNum, "x" + std::to_string(3 * mRewardNum));
    } else {
        // If the hex text does not parse, the label keeps the colour it has.
        if (mLabelContinue) mLabelContinue->color = ColorOfHexText(colorcon).value_or(mLabelContinue->color);
        Show(mLabelContinueBg, true);
    }
    Show(mLabelContinueObject, true);
}

void DailyRewardViewModule::OnClickGO(const engine::Ref<engine::GameObject>&) {
    Report(TabrelTable::ORVANTA_GAMES_ACTIVITY1, "scenes=23&action=3&source=0");
    currState = DailyReward::Rewarding;
    RefreshUI(currState);
}

// Both buttons go before the balls are added, so that one opening pays the chest once. The screen
// then closes by itself after the wait.
void DailyRewardViewModule::OnClickContinue(const engine::Ref<engine::GameObject>&) {
    Show(mBtnShowAd, false);
    Show(mLabelContinueObject, false);
    PropUtil::addProp(PropUtil::ID_BALL, mRewardNum);
    CoroutineManager::CreateCoroutine(Slot::WAIT_FOR_DAILY_REWARD_CLOSE, WaitForClose());
}

void DailyRewardViewModule::OnClickShowAd(const engine::Ref<engine::GameObject>&) {
    // The balls of the chest are the player's before the video plays; its
    // success, which may come inside the request, adds twice as many.
    PropUtil::addProp(PropUtil::ID_BALL, mRewardNum);
    Debuger::Log("每日奖励启动视频");
    ADUtils::showAd(kVideoScene, ADUtils::TYPE_AD_VIDEO);
    Show(mBtnShowAd, false);
    Show(mLabelContinueObject, false);
    Report(TabrelTable::ORVANTA_GAMES_ADS, "scenes=59&action=4&source=0");
    // The way out when the video never reports success: after 4.3 s the close button appears. A
    // success starts WaitForClose instead, which closes the screen without a tap.
    CoroutineManager::CreateCoroutine(Slot::WAIT_FOR_DAILY_REWARD_NOADCLOSE, WaitNoADClose());
}

void DailyRewardViewModule::OnClickClose(const engine::Ref<engine::GameObject>&) {
    Views().CloseView(GetName());
}

// Closing comes last because OnClose destroys this routine's own slot; a step placed after it
// could not count on running.
engine::Routine DailyRewardViewModule::WaitForClose() {
    if (mLightPlay) mLightPlay->Play(true);
    co_await engine::Seconds{kCloseSeconds};
    Views().CloseView(GetName());
}

engine::Routine DailyRewardViewModule::WaitNoADClose() {
    co_await engine::Seconds{kCloseSeconds};
    Show(mClose, true);
}

void DailyRewardViewModule::Ads_Call_Success(int scene) {
    if (scene == kVideoScene) {
        // The label is written before the amount is doubled. With 4 balls it shows 3 * 4 = 12;
        // then mRewardNum becomes 8 and is added to the 4 paid at the tap, which makes the same
        // 12.
        if (IsShowing()) SetText(mLabelNum, "x" + std::to_string(3 * mRewardNum));
        // Closing set the amount to 0, so a success after it grants nothing.
        mRewardNum *= 2;
        PropUtil::addProp(PropUtil::ID_BALL, mRewardNum);
    }
    if (IsShowing()) CoroutineManager::CreateCoroutine(Slot::WAIT_FOR_DAILY_REWARD_CLOSE, WaitForClose());
}

// Only raises the content and pays nothing: 4 becomes 8, so a later continue pays 8 and a later
// video offer reads x24. The label is again written before the doubling.
void DailyRewardViewModule::Image_Call_Success(int scene) {
    if (scene != kImageScene) return;
    if (IsShowing()) SetText(mLabelNum, "x" + std::to_string(2 * mRewardNum));
    mRewardNum *= 2;
}

void DailyRewardViewModule::OnClose() {
    // The waits stop first, since they write to the widgets and call ChangeBox or CloseView, which
    // must not happen once the screen is released.
    CoroutineManager::DestroyCoroutine({Slot::WAIT_FOR_DAILY_REWARD_SHAKE, Slot::WAIT_FOR_DAILY_REWARD,
                                        Slot::WAIT_FOR_DAILY_REWARD_CLOSE,
                                        Slot::WAIT_FOR_DAILY_REWARD_NOADCLOSE});
    RewardScreen::Release(mGo, kTemplate, false);
    mRewardNum = 0;
    // The handles are emptied before the unload of unused assets, so that the screen's own
    // references do not count as use.
    m_objects.clear();
    mLightScale = {};
    mLightPlay = mGiftBoxPlay = {};
    mBtnGo = mLabelOutObject = mLabelContinueObject = mBtnShowAd = mClose = mBgFront = {};
    mLabelGo = mLabelOut = mLabelContinue = mBtnText = mTitleLabel = mDesLabel = mLabelNum = mBallNum = {};
    mLabelContinueBg = mProgressBack = mProgressFront = mSpriteShop = {};
    mGiftBox = {};
    ResourcesManager::UnloadUnusedAssets();
}

}  // namespace game
