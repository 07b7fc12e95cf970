/*
 * Offers to continue a run in place and turns the player's choice into a resume or a decline.
 * Hearts, privilege and video each check or settle their own payment and then meet in Resume,
 * which closes the screen and hands over to ContinueOffer. The video path is split in two: the tap
 * sets m_videoAsked, and the resume waits for the event that answers it.
 */
#include "screens/store/InSituResurrectionViewModule.h"

#include "framework/Singleton.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/store/ContinueDataModules.h"
#include "screens/store/ContinueOffer.h"
#include "screens/store/OfferTexts.h"
#include "services/monetisation/ADUtils.h"
#include "state/PropUtil.h"
#include "state/SideModeLevels.h"

namespace game {

namespace {
using InSitu = InSituResurrectionDataModule;

bool Climbing() {
    return shared::ClimbingTowerDataModule::IsClimbing;
}
}  // namespace

InSituResurrectionViewModule::InSituResurrectionViewModule()
    : OfferScreen(ViewsName::InSituResurrectionViewModule, "InSituResurrectionUI") {}

void InSituResurrectionViewModule::Bind(const ViewTools::GameObjectsByName& objects) {
    ShowText(objects, "label_title", kContinueTitleText);
    // Labels and buttons whose content depends on the player's stock are kept here, since OnOpen
    // refreshes them on each opening while the taps are bound once per root.
    m_needLabel = StoreScreen::Find<ui::Label>(objects, "label_need");
    m_haveLabel = StoreScreen::Find<ui::Label>(objects, "label_have");
    m_use = StoreScreen::Object(objects, "btn_use");
    m_privilege = StoreScreen::Object(objects, "btn_privilege");
    StoreScreen::OnClick(objects, "btn_use", [this] { OnClickUse(); });
    StoreScreen::OnClick(objects, "btn_privilege", [this] { OnClickPrivilege(); });
    StoreScreen::OnClick(objects, "btn_video", [this] { OnClickVideo(); });
    StoreScreen::OnClick(objects, "btn_close", [this] { OnClickClose(); });
}

void InSituResurrectionViewModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_SITU_AD_BLOCK, this);
}

void InSituResurrectionViewModule::HandleEvent(const EventObject& event) {
    const int* scene = event.GetPayload<int>();
    // The event counts only if this screen asked, the scene matches and the screen is still open;
    // otherwise a video shown elsewhere could resume the run.
    if (!m_videoAsked || !scene || *scene != kVideoScene || !IsOpen()) return;
    // Cleared before resuming, so a repeated event cannot continue the run twice for one video.
    m_videoAsked = false;
    if (Climbing()) ContinueOffer::ReportTowerRow(kTowerRowScene);
    Resume();
}

void InSituResurrectionViewModule::OnOpen() {
    InSitu::canPhysicisReturn = true;
    m_videoAsked = false;
    const int need = InSitu::CalculateRequiredNum();
    const int have = PropUtil::Super_Heart();
    if (m_needLabel) m_needLabel->SetText(OfferTexts::Count(need));
    if (m_haveLabel) m_haveLabel->SetText(OfferTexts::Held(have));
    if (m_use) ViewTools::SetActive(m_use, have >= need);
    if (m_privilege) ViewTools::SetActive(m_privilege, InSitu::CanUsePrivilege());
    // Laid out last, after both optional buttons have been shown or hidden.
    StoreScreen::LayOut(Objects(), "buttons");
}

void InSituResurrectionViewModule::Resume() {
    Close();
    ContinueOffer::ContinueInPlace();
}

void InSituResurrectionViewModule::OnClickUse() {
    // Price and stock are read again at the tap, not taken from the opening. They must also be
    // read before Resume, which counts this continue towards the next price. With 5 hearts and a
    // price of 4, 1 remains.
    const int need = InSitu::CalculateRequiredNum();
    const int have = PropUtil::Super_Heart();
    if (have < need) return;
    PropUtil::SetSuper_Heart(have - need);
    if (Climbing()) ContinueOffer::ReportTowerRow(kTowerRowScene);
    Resume();
}

void InSituResurrectionViewModule::OnClickPrivilege() {
    if (!InSitu::CanUsePrivilege()) return;
    // Marked as used before resuming, as the privilege serves once per run.
    InSitu::m_privilegeUsed = true;
    Resume();
}

void InSituResurrectionViewModule::OnClickVideo() {
    // Set before the ad call, so an event raised during that call would already be accepted.
    m_videoAsked = true;
    ADUtils::NewShowAd(kVideoScene, ADUtils::TYPE_AD_VIDEO, -1);
}

void InSituResurrectionViewModule::OnClickClose() {
    if (Climbing()) {
        // The screen stays open under the retain pop-up; nothing has been declined yet.
        ContinueOffer::AskTowerRetain();
        return;
    }
    Close();
    if (ContinueOffer::HasCheckpoint() && ArchivePointResurrectionDataModule::CanShow())
        Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::ArchivePointResurrectionViewModule);
    else
        ContinueOffer::ShowResult();
}

}  // namespace game
