/*
 * Shows the fragments gathered in a run and pays them into the stock, once for continuing or a
 * second time for a watched video. Opening copies the shared count into the screen object, and
 * both buttons then move the shared count to the stock. The advert callbacks work from the copy,
 * since the shared count is zero by then. Both paths end on the level information screen, which is
 * told through static fields how much was added.
 */
#include "screens/modes/ReceiveUnlockLevelViewModule.h"

#include "dialogs/ViewTexts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Tweens.h"
#include "framework/CoroutineManager.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/catalogue/LevelInformationDataModule.h"
#include "services/bridge/NativeUtils.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/LevelCatalogueData.h"
#include "state/PropUtil.h"
#include "state/SideModeScreens.h"
#include "state/UnlockDataModuleShared.h"

namespace game {

namespace {
using Slot = CoroutineManagerType;
using Frags = shared::ReceiveUnlockFragDataModule;
constexpr int kTrialScene = 12;

void RaiseTrialLevel(int level) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(
        EventObject(LocalMessageType::CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE, level));
}
// The waiting fragments go to the stock.
void TakeFragments() {
    // Clearing the count makes a second call harmless: with 10 in stock and 4 waiting, the first
    // call gives 14 and the next adds 0.
    PropUtil::SetLevel_Fragment(PropUtil::Level_Fragment() + Frags::fragNum);
    Frags::fragNum = 0;
}
// Both must hold: the platform supports this video scene, and an advert can be shown now.
bool VideoReady() {
    return NativeUtils::IsSupportVideoScene(ADUtils::SCENE_RECEIVE_LEVEL_FRAG) &&
           ADUtils::adCanShow(ADUtils::SCENE_RECEIVE_LEVEL_FRAG, ADUtils::TYPE_AD_VIDEO);
}
}  // namespace

ReceiveUnlockLevelViewModule::ReceiveUnlockLevelViewModule()
    : ModeScreen(ViewsName::ReceiveUnlockLevelFragViewModule, "ReceiveUnlockLevelFragUI") {}

void ReceiveUnlockLevelViewModule::OnOpen() {
    // 1. The first trial level still locked becomes the current one.
    using Info = shared::LevelInformationDataModule;
    // The subtitle names the trial world the fragments are for; with none
    // locked it is hidden.
    mWidgets.Show("title_sub", false);
    // The order of levelSort decides which locked level comes first; later entries are not looked
    // at.
    for (const auto& entry : Info::levelSort) {
        if (shared::UnlockDataModule::GetLockState(entry.level) ==
            shared::UnlockDataModule::eLockState::UNLOCK)
            continue;
        // Announced even if the level has no entry in the dictionary below; only the subtitle
        // depends on that entry.
        RaiseTrialLevel(entry.level);
        if (const auto found = Info::levelExperienceDic.find(entry.level);
            found != Info::levelExperienceDic.end()) {
            mWidgets.Show("title_sub", true);
            mWidgets.Text(
                "title_sub",
                TextFormat::Format(TextById(362), {TextFormat::Format("{0}-{1}", {found->second.title,
                                                                                  found->second.subTitle})}));
        }
        m_source = entry.level;
        break;
    }
    // 2, 3.
    m_received = Frags::fragNum;
    mWidgets.Bind("label_continue", [this] { OnClickContinue(); });
    mWidgets.Bind("btn_show_ad", [this] { OnClickVideo(); });
    mWidgets.Text("label_add_num", TextFormat::Format("x{0}", {std::to_string(m_received)}));
    mWidgets.Show("btn_show_ad", true);
    mWidgets.Text("TimeLabel", TextById(462));
    // Asked once, so the button layout and the second report below agree even if availability
    // changes meanwhile.
    const bool video = VideoReady();
    if (video) {
        mWidgets.Show("btn_label_continue", false);
        mWidgets.Show("icon_text", true);
        mWidgets.Text("label_continue", TextById(262));
        mWidgets.Text("btn_text", TextById(363));
    } else {
        mWidgets.Show("btn_label_continue", true);
        mWidgets.Text("btn_label_continue", TextById(262));
        mWidgets.Show("icon_text", false);
        mWidgets.Show("label_continue", false);
        // Replaces the video tap bound above: without an advert the same button simply continues,
        // as the separate continue label is hidden.
        mWidgets.Bind("btn_show_ad", [this] { OnClickContinue(); });
    }
    // 4, 5.
    if (auto light = mWidgets.Get<ui::TweenRotation>("sprite_light")) light->PlayForward();
    mWidgets.Text("title", TextById(361));
    LevelInformationDataModule::Tabrel(kTrialScene, 1, m_source);
    if (video) LevelInformationDataModule::Tabrel(kTrialScene, 2, m_source);
}

void ReceiveUnlockLevelViewModule::OnClose() {
    // A pending timer left running could re-enable the button or close the screen during a later
    // showing, because the same screen object is reused.
    CoroutineManager::DestroyCoroutine(
        {Slot::WAIT_FOR_CLOSE_RECEIVE_LEVEL_FRAG_UI, Slot::WAIT_FOR_REFRESH_BTN_IN_RECEIVE_LEVEL_FRAG_UI});
    ModeScreen::OnClose();
}

void ReceiveUnlockLevelViewModule::ShowInformation(int added) {
    Close();
    // The flag and the amount are set before the information screen opens, so it can read them
    // while opening.
    shared::LevelInformationDataModule::openByReceivedUI = true;
    shared::LevelInformationDataModule::addNum = added;
    Views().OpenView(ViewsName::LevelInformationFlowViewModule);
}

void ReceiveUnlockLevelViewModule::OnClickContinue() {
    // The stock receives the shared count, while the next screen is given the copy made at
    // opening, because the shared count is now zero.
    TakeFragments();
    ShowInformation(m_received);
}

void ReceiveUnlockLevelViewModule::OnClickVideo() {
    // Availability is asked again at the tap, as it may have changed since opening; if no advert
    // can be shown, nothing is paid and the buttons stay as they are.
    if (!ADUtils::adCanShow(ADUtils::SCENE_RECEIVE_LEVEL_FRAG, ADUtils::TYPE_AD_VIDEO)) return;
    // The plain amount is paid before the advert starts, so it does not depend on the advert's
    // answer. Success later adds only the second half.
    TakeFragments();
    mWidgets.Show("label_continue", false);
    // The button is disabled and the continue label hidden while the answer is awaited, so a
    // second tap cannot start another request.
    if (auto button = mWidgets.Get<ui::Button>("btn_show_ad")) button->SetIsEnabled(false);
    // The answer may come inside the request: the timer is set before it.
    CoroutineManager::CreateCoroutine(Slot::WAIT_FOR_REFRESH_BTN_IN_RECEIVE_LEVEL_FRAG_UI, RefreshButton());
    ADUtils::showAd(ADUtils::SCENE_RECEIVE_LEVEL_FRAG, ADUtils::TYPE_AD_VIDEO);
    LevelInformationDataModule::Tabrel(kTrialScene, 3, m_source);
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ADS, "scenes=58&action=4&source=0", true);
}

// Gives the player both ways on again if the advert never answers. An answer cancels this timer.
engine::Routine ReceiveUnlockLevelViewModule::RefreshButton() {
    co_await engine::Seconds{kRefreshDelay};
    mWidgets.Show("label_continue", true);
    if (auto button = mWidgets.Get<ui::Button>("btn_show_ad")) button->SetIsEnabled(true);
}

void ReceiveUnlockLevelViewModule::Ads_Call_Success(int scene) {
    if (scene != ADUtils::SCENE_RECEIVE_LEVEL_FRAG) return;
    // The doubling is paid whether or not the screen is still open.
    PropUtil::SetLevel_Fragment(PropUtil::Level_Fragment() + m_received);
    // Cancelled so that the timer cannot bring the buttons back while the doubled count is
    // showing.
    CoroutineManager::DestroyCoroutine(Slot::WAIT_FOR_REFRESH_BTN_IN_RECEIVE_LEVEL_FRAG_UI);
    if (IsOpen()) {
        mWidgets.Text("label_add_num", TextFormat::Format("x{0}", {std::to_string(2 * m_received)}));
        mWidgets.Show("label_continue", false);
        if (auto button = mWidgets.Get<ui::Button>("btn_show_ad")) button->SetIsEnabled(false);
        const auto startClosing = [this] {
            CoroutineManager::CreateCoroutine(Slot::WAIT_FOR_CLOSE_RECEIVE_LEVEL_FRAG_UI,
                                              CloseAfterDoubling());
        };
        // The closing delay starts when the icon's animation finishes, or at once if there is no
        // such animation, so the screen does not depend on the tween to close.
        if (auto icon = mWidgets.Get<ui::TweenGroupPlayer>("frag_icon_tweener")) {
            icon->onFinished.Set(startClosing);
            icon->Play(true);
        } else {
            startClosing();
        }
    }
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ADS, "scenes=58&action=2&source=0", true);
}

engine::Routine ReceiveUnlockLevelViewModule::CloseAfterDoubling() {
    if (auto label = mWidgets.Get<ui::TweenGroupPlayer>("frag_label_tweener")) label->Play(true);
    co_await engine::Seconds{kCloseDelay};
    Close();
    // The current level is announced again before the information screen opens on it.
    RaiseTrialLevel(shared::LevelInformationDataModule::currentLevel);
    shared::LevelInformationDataModule::openByReceivedUI = true;
    // Twice the received count, because both the plain amount and the bonus are in the stock by
    // now.
    shared::LevelInformationDataModule::addNum = 2 * m_received;
    Views().OpenView(ViewsName::LevelInformationFlowViewModule);
}

// Nothing is paid here, since the tap on the video button already added the plain amount. An open
// screen moves on with that amount; a closed one only has its timer cancelled.
void ReceiveUnlockLevelViewModule::Ads_Call_Failure(int scene) {
    if (scene != ADUtils::SCENE_RECEIVE_LEVEL_FRAG) return;
    CoroutineManager::DestroyCoroutine(Slot::WAIT_FOR_REFRESH_BTN_IN_RECEIVE_LEVEL_FRAG_UI);
    if (!IsOpen()) return;
    mWidgets.Text("label_add_num", TextFormat::Format("x{0}", {std::to_string(m_received)}));
    ShowInformation(m_received);
}

}  // namespace game
