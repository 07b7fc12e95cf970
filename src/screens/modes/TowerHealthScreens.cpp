/*
 * Runs two pop-ups of the tower mode: one that asks again before an offer is given up, and one
 * that sells a health refill. The first is opened by an event whose payload selects its form, and
 * confirming either closes the package offer or ends the run and brings up its result. The second
 * goes through the process view and finishes in PaySuccess or PayFailed. Both raise the
 * CC_HIDE_GIF event when they open.
 */
#include "screens/modes/TowerHealthScreens.h"

#include <algorithm>

#include "dialogs/ViewTexts.h"
#include "engine/core/Transform.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "outcome/FinishManager.h"
#include "outcome/ProgressManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/modes/ClimbingTowerViewModule.h"
#include "services/monetisation/IAPManager.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/PropUtil.h"
#include "state/SideModeLevels.h"

namespace game {

namespace {
void TowerHealthScreensRaise(const EventObject& event) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(event);
}
// OnClickGoods passes action 2 as the purchase begins and PayFailed passes 4; both rows carry
// scene 57.
void ReportPurchase(int action) {
    TabrelUtils::ReportTabrel(
        TabrelTable::ORVANTA_GAMES_NEIGOU,
        "scenes=57&action=" + std::to_string(action) + "&purchaseTime=0&purchasetoken=0&signature=0", true);
}
}  // namespace

ClimbTowerRetainViewModule::ClimbTowerRetainViewModule()
    : ModeScreen(ViewsName::ClimbTowerRetainViewModule, "ClimbTowerRetainUI") {}

void ClimbTowerRetainViewModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_OPEN_RETAIN_VIEW, this);
}

void ClimbTowerRetainViewModule::HandleEvent(const EventObject& event) {
    if (event.m_eventId != static_cast<int>(LocalMessageType::CC_OPEN_RETAIN_VIEW)) return;
    // Stored before OpenView because OnOpen lays the screen out by it. An event without a payload
    // keeps the form of the previous opening, or ClimbTower if there was none.
    if (const auto* type = event.GetPayload<eOpenType>()) mOpenType = *type;
    Views().OpenView(GetName());
}

void ClimbTowerRetainViewModule::OnOpen() {
    mWidgets.Text("label_play", TextById(110));
    mWidgets.Text("label_think_again", TextById(348));
    if (mOpenType == eOpenType::PlayPackage) {
        // Hides the parent of the number rather than the number alone, so whatever is grouped with
        // it disappears as well. Both lookups may find nothing, and the group is then left as it
        // is.
        if (auto health = mWidgets.Object("health_num"))
            if (auto group = health->transform()->parent()) group->gameObject()->SetActive(false);
        mWidgets.Text("title", TextById(396));
    } else {
        // The figure shown is one above the stored health: a stored 3 reads "4/5" and a stored 0
        // reads "1/5".
        mWidgets.Text("health_num", TextFormat::Format("{0}/5", {std::to_string(PropUtil::health() + 1)}));
        mWidgets.Text("title", TextById(378) + "\n" + TextById(379));
    }
    mWidgets.Bind("close", [this] { OnClickClose(); });
    mWidgets.Bind("think_again", [this] { OnClickClose(); });
    mWidgets.Bind("play", [this] { OnClickPlay(); });
    TowerHealthScreensRaise(EventObject(LocalMessageType::CC_HIDE_GIF));
}

void ClimbTowerRetainViewModule::OnClickClose() {
    Close();
}

void ClimbTowerRetainViewModule::OnClickPlay() {
    if (mOpenType == eOpenType::PlayPackage) {
        Close();
        Views().CloseView(ViewsName::PlayPackageViewModule);
        return;
    }
    // From here the run is given up: progress is saved first, then the offers and this pop-up
    // close, and the result opens after them.
    FinishManager::SaveProgress(false, true);
    Views().CloseView(ViewsName::InSituResurrectionViewModule);
    Close();
    Views().CloseView(ViewsName::PurchaseSuperHeartViewModule);
    Views().OpenView(ViewsName::ResultNormalViewModule);
    // With no health left the tower screen opens as well, after the result screen, so the order of
    // these two calls matters for how they stack.
    if (PropUtil::health() == 0) Views().OpenView(ViewsName::ClimbingTowerViewModule);
    const int progress = ProgressManager::GetLastProgress();
    // Sorts the progress into three bands: 49 reports 1, 50 and 99 report 2, and 100 reports 3.
    const int action = progress < 50 ? 1 : progress < 100 ? 2 : 3;
    TabrelUtils::ReportTabrel(
        TabrelTable::ORVANTA_GAMES_ACTIVITY1,
        TextFormat::Format(
            "scenes=18&action={0}&source={1}",
            {std::to_string(action), std::to_string(shared::ClimbingTowerDataModule::CurrentFloor())}),
        true);
}

FillHealthViewModule::FillHealthViewModule() : ModeScreen(ViewsName::FillHealthViewModule, "FillHealthUI") {}

void FillHealthViewModule::OnOpen() {
    mWidgets.Bind("close", [this] { OnClickClose(); });
    mWidgets.Bind("btn_item", [this] { OnClickGoods(); });
    // Without product data the price label keeps the text it has in the template.
    if (const Prop_product* product = IAPManager::getProductInfo(kProduct))
        mWidgets.Text("price", IAPManager::GetProductPrice(*product));
    mWidgets.Text("title", TextById(375));
    TowerHealthScreensRaise(EventObject(LocalMessageType::CC_HIDE_GIF));
}

void FillHealthViewModule::OnClickClose() {
    Close();
}

void FillHealthViewModule::OnClickGoods() {
    Views().OpenView(ViewsName::ProcessViewModule);
    IAPManager::PurchaseProduct(
        IAPManager::getProductInfo(kProduct), [this](const Prop_product&) { PaySuccess(); },
        [this](int) { PayFailed(); });
    ReportPurchase(2);
}

void FillHealthViewModule::PaySuccess() {
    // The tower screen may not be there, in which case there is no flag to set and the refill goes
    // on.
    if (auto* tower = Views().GetViewModule<ClimbingTowerViewModule>(ViewsName::ClimbingTowerViewModule))
        tower->isFilled = true;
    PropUtil::Sethealth(5);
    Views().CloseView(ViewsName::ProcessViewModule);
    Close();
    // Takes min(2, held) keys: 5 held leaves 3, 1 held leaves 0, and 0 held changes nothing. The
    // refill is given in full in all three cases.
    PropUtil::addProp(PropUtil::ID_KEY, -std::min(kKeys, PropUtil::Get_YaoShi()));
}

void FillHealthViewModule::PayFailed() {
    // Just the process view is closed, so the fill screen stays up and the player can try again.
    Views().CloseView(ViewsName::ProcessViewModule);
    ReportPurchase(4);
}

}  // namespace game
