/*
 * Connects five store pop-ups to their buttons, products and events. Bind ties named buttons to
 * handlers, and the screens that show a product or a time fill their widgets in OnOpen. Two
 * screens close on an event that arrives after the click, while the revive package and the play
 * package do their work in a callback handed to Purchase. The handlers and callbacks capture this,
 * so a module has to outlive its buttons and a purchase in progress.
 */
#include "screens/store/SmallOfferScreens.h"

#include "config/LanguageManager.h"
#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "run/GameHud.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"
#include "screens/store/ContinueOffer.h"
#include "screens/store/PlayPackageDataModule.h"
#include "services/bridge/CloudUtils.h"
#include "services/monetisation/ADUtils.h"
#include "state/SideModeScreens.h"

namespace game {

namespace {
void Raise(const EventObject& event) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(event);
}
}  // namespace

// ---- unlimited lives ----

PurchaseInfiniteBallViewModule::PurchaseInfiniteBallViewModule()
    : OfferScreen(ViewsName::PurchaseInfiniteBallViewModule, "PurchaseInfiniteBallUI") {}

void PurchaseInfiniteBallViewModule::Bind(const ViewTools::GameObjectsByName& objects) {
    StoreScreen::OnClick(objects, "btn_buy", [this] { OnClickBuy(); });
    StoreScreen::OnClick(objects, "btn_close", [this] { Close(); });
}

void PurchaseInfiniteBallViewModule::OnOpen() {
    ShowProduct(Objects(), kPremiumProduct);
}

void PurchaseInfiniteBallViewModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_LIVE_PURCHASE, this);
}

// The event goes unread because CC_LIVE_PURCHASE is the one type subscribed above; a second
// subscription would need a check of the type here. IsOpen keeps a purchase recorded while the
// screen is closed from closing it again.
void PurchaseInfiniteBallViewModule::HandleEvent(const EventObject&) {
    if (IsOpen()) Close();
}

// Does not close the screen: that waits for CC_LIVE_PURCHASE, so a purchase that is not recorded
// leaves the offer up.
void PurchaseInfiniteBallViewModule::OnClickBuy() {
    GameHud::TryPurchase(true);
}

// ---- heart guidance ----

ArchivingPopViewModule::ArchivingPopViewModule()
    : OfferScreen(ViewsName::ArchivingPopViewModule, "ArchivingPopUI") {}

void ArchivingPopViewModule::Bind(const ViewTools::GameObjectsByName& objects) {
    StoreScreen::OnClick(objects, "btn_buy", [this] { OnClickBuy(); });
    StoreScreen::OnClick(objects, "btn_close", [this] { OnClickClose(); });
}

void ArchivingPopViewModule::OnOpen() {
    ShowProduct(Objects(), kRevivePackageProduct);
}

void ArchivingPopViewModule::OnClickBuy() {
    Purchase(kRevivePackageProduct, [this] {
        Raise(EventObject(LocalMessageType::CC_CLEAR_PROP_ALlTIME));
        // Close, not OnClickClose, which would open the checkpoint offer on top of the run that
        // the next line resumes.
        Close();
        ContinueOffer::Continue(EArchivingType::ArchivingPoint);
    });
}

void ArchivingPopViewModule::OnClickClose() {
    Close();
    auto& views = Singleton<ViewModuleManager>::GetSingleton();
    // The checkpoint offer may already be open beneath this pop-up, so it is opened only when it
    // is not.
    if (!views.IsOpened(ViewsName::ArchivePointResurrectionViewModule))
        views.OpenView(ViewsName::ArchivePointResurrectionViewModule);
}

// ---- revive activity ----

ReviveActiviyViewModule::ReviveActiviyViewModule()
    : OfferScreen(ViewsName::ReviveActiviyViewModule, "ReviveActiviyUI") {}

void ReviveActiviyViewModule::Bind(const ViewTools::GameObjectsByName& objects) {
    StoreScreen::OnClick(objects, "btn_video", [this] { OnClickVideo(); });
    StoreScreen::OnClick(objects, "btn_close", [this] { Close(); });
}

void ReviveActiviyViewModule::OnOpen() {
    // As long as the revive button's count-down that the video starts.
    const std::string text = CloudUtils::GameCloudValue(kFreeTimeKey, std::to_string(kFreeSeconds));
    // Parsed in 64 bits because the key's row in CloudUtils accepts any whole number of that size;
    // a text that does not parse counts as 300 seconds.
    const int64_t seconds = engine::text::ParseInt64(text).value_or(kFreeSeconds);
    // Minutes are rounded up, so a started minute counts as a whole one: 300 seconds give 359 / 60
    // = 5, 301 give 360 / 60 = 6, and 0 stays 0.
    ViewTools::SetTextOrHide(StoreScreen::Find<ui::Label>(Objects(), "label_amount"),
                             TextFormat::Format(Singleton<LanguageManager>::GetSingleton().GetInfoByIDOr(
                                                    kMinutesText, "", "ReviveActiviyViewModule: "),
                                                {std::to_string((seconds + 59) / 60)}));
}

void ReviveActiviyViewModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_FUHUO_AD_BLOCK, this);
}

void ReviveActiviyViewModule::HandleEvent(const EventObject& event) {
    const int* scene = event.GetPayload<int>();
    // An event without an int payload, or one for another video's scene, leaves the screen open.
    if (scene && *scene == kVideoScene && IsOpen()) Close();
}

void ReviveActiviyViewModule::OnClickVideo() {
    ADUtils::NewShowAd(kVideoScene, ADUtils::TYPE_AD_VIDEO, -1);
}

// ---- item message ----

PropMessageViewModules::PropMessageViewModules()
    : OfferScreen(ViewsName::PropMessageViewModule, "PropMessageUI") {}

// The message is the template's own text, so the label is handed back what it already holds and
// the screen needs no OnOpen.
void PropMessageViewModules::Bind(const ViewTools::GameObjectsByName& objects) {
    StoreScreen::OnClick(objects, "btn_close", [this] { Close(); });
    // A message the template leaves empty is not drawn as a blank line.
    if (auto message = StoreScreen::Find<ui::Label>(objects, "label_message"))
        ViewTools::SetTextOrHide(message, message->text());
}

// ---- play package ----

PlayPackageViewModule::PlayPackageViewModule()
    : OfferScreen(ViewsName::PlayPackageViewModule, "PlayPackageUI") {}

void PlayPackageViewModule::Bind(const ViewTools::GameObjectsByName& objects) {
    StoreScreen::OnClick(objects, "btn_buy", [this] { OnClickBuy(); });
    StoreScreen::OnClick(objects, "btn_quit", [this] { OnClickQuit(); });
}

void PlayPackageViewModule::OnOpen() {
    // Marked on opening and not on buying, so an offer the player quits counts as shown too.
    PlayPackageDataModule::MarkShown();
    ShowProduct(Objects(), kPlayPackageProduct);
}

void PlayPackageViewModule::OnClickBuy() {
    Purchase(kPlayPackageProduct, [this] {
        PlayPackageDataModule::OpenPackage();
        Close();
    });
}

// Leaves the offer open under the retain pop-up; the payload tells that pop-up which screen asked.
void PlayPackageViewModule::OnClickQuit() {
    Raise(EventObject(LocalMessageType::CC_OPEN_RETAIN_VIEW,
                      shared::ClimbTowerRetainViewModule::eOpenType::PlayPackage));
}

}  // namespace game
