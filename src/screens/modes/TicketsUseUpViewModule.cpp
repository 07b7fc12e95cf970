/*
 * Shows the notice that ends a trial run and sells the level behind it. The state set before
 * opening selects the text and what the close button does, while the current world number selects
 * the product, the report scenes and the percentage shown. Buying covers the screen with the
 * process view until one of the two purchase callbacks closes it again.
 */
#include "screens/modes/TicketsUseUpViewModule.h"

#include "dialogs/ViewTexts.h"
#include "engine/core/Text.h"
#include "framework/Debuger.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "services/monetisation/IAPManager.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/GameManagerShared.h"
#include "state/LevelCatalogueData.h"
#include "state/UnlockDataModuleShared.h"

namespace game {

namespace {
// Purchase time, token and signature go out as literal zeros. PurchaseRow(108, 2) gives
// "scenes=108&action=2&purchaseTime=0&purchasetoken=0&signature=0"; OnClickUnlock passes action 2
// for a start and 4 for a failure.
std::string PurchaseRow(int scene, int action) {
    return "scenes=" + std::to_string(scene) + "&action=" + std::to_string(action) +
           "&purchaseTime=0&purchasetoken=0&signature=0";
}
// Holds the five products PurchaseOf can return, plus 15. A product added to PurchaseOf has to be
// added here too, or the screen stays open after it is bought.
bool ClosesOnPurchase(int product) {
    for (int id : {2008, 2001, 15, 2002, 2003, 2005})
        if (id == product) return true;
    return false;
}
}  // namespace

TicketsUseUpViewModule::TicketsUseUpViewModule()
    : ModeScreen(ViewsName::TicketsUseUpViewModule, "TicketsUseUpUI") {}

// Level 46 is the one entry whose start and failure scenes differ (108 and 87). A level without a
// case falls back to product 2003 with scene 95.
TicketsUseUpViewModule::Purchase TicketsUseUpViewModule::PurchaseOf(int level) {
    switch (level) {
        case 46:
            return {2008, 108, 87};
        case 47:
            return {2001, 90, 90};
        case 48:
            return {2002, 92, 92};
        case 57:
            return {2005, 92, 92};
        default:
            return {2003, 95, 95};
    }
}

// The trial table wins when a level is in both maps. A level in neither is logged and gives 0, so
// the notice then reads 0 percent.
float TicketsUseUpViewModule::TrialProgress(int level) {
    const auto& trials = shared::LevelInformationDataModule::levelExperienceDic;
    if (const auto found = trials.find(level); found != trials.end()) return found->second.experienceProgress;
    const auto& free = shared::UnlockDataModule::freeExperienceLevel;
    if (const auto found = free.find(level); found != free.end()) return found->second;
    Debuger::LogError("TicketsUseUpViewModule: level " + std::to_string(level) +
                      " has no trial; its end reads as 0");
    return 0;
}

void TicketsUseUpViewModule::OnOpen() {
    mWidgets.Bind("close", [this] { OnClickClose(); });
    mWidgets.Bind("btn_unlock", [this] { OnClickUnlock(); });
    mWidgets.Text("label_unlock_text", TextById(105));
    mWidgets.Text("label_try_text", TextById(354));
    mWidgets.Show("btn_try", false);
    mWidgets.Place("btn_unlock", engine::Vector3(0, -86, 0));
    if (state == EOpenState::USEUP) {
        mWidgets.Text("label_content", TextById(358));
    } else {
        // The stored fraction is scaled for display: 0.25 is shown as 25.
        const float percent = TrialProgress(shared::GameManager::WorldNum()) * 100.0f;
        mWidgets.Text("label_content",
                      TextFormat::Format(TextById(360), {engine::text::FormatFloat(percent)}));
    }
    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(LocalMessageType::CC_HIDE_GIF));
}

void TicketsUseUpViewModule::OnClickClose() {
    // In the states other than PASS this method does not close the screen itself; it raises the
    // event and leaves the rest to its listeners.
    if (state == EOpenState::PASS)
        Close();
    else
        Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(LocalMessageType::CC_GAME_ESC));
}

void TicketsUseUpViewModule::OnClickUnlock() {
    const Purchase purchase = PurchaseOf(shared::GameManager::WorldNum());
    Views().OpenView(ViewsName::ProcessViewModule);
    // The start row goes first, so a purchase that fails at once still
    // reports its start before its failure.
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_NEIGOU, PurchaseRow(purchase.startScene, 2), true);
    // The success callback captures this, so the module must outlive the purchase. The failure
    // callback copies purchase, because the local is gone if the answer arrives after this method
    // returns. A failure leaves the screen open for another try.
    IAPManager::PurchaseProduct(
        IAPManager::getProductInfo(purchase.product),
        [this](const Prop_product& bought) {
            Views().CloseView(ViewsName::ProcessViewModule);
            if (ClosesOnPurchase(bought.id)) Close();
        },
        [purchase](int) {
            Views().CloseView(ViewsName::ProcessViewModule);
            TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_NEIGOU,
                                      PurchaseRow(purchase.failureScene, 4), true);
        });
}

}  // namespace game
