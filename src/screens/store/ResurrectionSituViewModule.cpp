/*
 * Offers a continue for a watched video. OnClickVideo sets m_videoAsked and requests the advert;
 * the payment comes back later as an event, and HandleEvent resumes the run only if that flag is
 * still set and the screen is open.
 */
#include "screens/store/ResurrectionSituViewModule.h"

#include "framework/Singleton.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/store/ContinueOffer.h"
#include "services/monetisation/ADUtils.h"
#include "state/SideModeLevels.h"

namespace game {

ResurrectionSituViewModule::ResurrectionSituViewModule()
    : OfferScreen(ViewsName::ResurrectionSituViewModule, "ResurrectionSituUI") {}

void ResurrectionSituViewModule::Bind(const ViewTools::GameObjectsByName& objects) {
    ShowText(objects, "label_title", kContinueTitleText);
    StoreScreen::OnClick(objects, "btn_video", [this] { OnClickVideo(); });
    StoreScreen::OnClick(objects, "btn_close", [this] { OnClickClose(); });
}

void ResurrectionSituViewModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_SITU_AD_BLOCK, this);
}

void ResurrectionSituViewModule::HandleEvent(const EventObject& event) {
    const int* scene = event.GetPayload<int>();
    // The event can concern other videos, so the scene must match. Opening and closing the screen
    // both reset the flag, so a payment left from an earlier showing resumes nothing.
    if (!m_videoAsked || !scene || *scene != kVideoScene || !IsOpen()) return;
    // Cleared before the resume, so a repeated event cannot continue the run twice.
    m_videoAsked = false;
    ArchivingEndGame();
}

void ResurrectionSituViewModule::OnClickVideo() {
    m_videoAsked = true;
    ADUtils::NewShowAd(kVideoScene, ADUtils::TYPE_AD_VIDEO, -1);
}

void ResurrectionSituViewModule::OnClickClose() {
    Close();
    Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::ArchivePointResurrectionViewModule);
}

void ResurrectionSituViewModule::ArchivingEndGame() {
    Close();
    // In place is also the fallback when there is no checkpoint; only a missing snapshot together
    // with a reached checkpoint takes the other branch.
    if (ContinueOffer::HasInSituSnapshot() || !ContinueOffer::HasCheckpoint()) {
        ContinueOffer::ContinueInPlace();
    } else {
        // The checkpoint path gives the tower health explicitly, before the run continues.
        if (shared::ClimbingTowerDataModule::IsClimbing) ContinueOffer::GiveTowerHealth();
        ContinueOffer::Continue(EArchivingType::ArchivingPoint);
    }
}

}  // namespace game
