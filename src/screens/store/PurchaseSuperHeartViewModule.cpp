/*
 * Sells the super-heart product and decides what follows a purchase or a refusal. A purchase marks
 * the record, settles the hearts and continues the run; a refusal may add one to the count of
 * closes and moves on to the checkpoint offer or the result. Both paths close this screen before
 * the next step starts, except in a tower climb, where closing only raises the retain question.
 */
#include "screens/store/PurchaseSuperHeartViewModule.h"

#include <string>

#include "engine/core/Text.h"
#include "framework/Singleton.h"
#include "persistence/EncodeConfig.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/store/ContinueDataModules.h"
#include "screens/store/ContinueOffer.h"
#include "state/PropUtil.h"
#include "state/SideModeLevels.h"

namespace game {

namespace {
constexpr auto kPurchaseSuperHeartRecordKey = EncodeConfig::Key::KEY_PURCHASE_SUPER_HEART_VIEW_MESSAGE;

// The record's two parts; an unreadable count is 0.
std::pair<bool, int> ReadRecord() {
    // "0,2" reads as not bought with 2 closes, and "1,0" as bought. Text without a comma is
    // compared whole and its count is 0, so "1" alone still means bought.
    const std::string text = EncodeConfig::GetConfigUnecode(kPurchaseSuperHeartRecordKey, "0,0");
    const size_t comma = text.find(',');
    const auto count =
        comma == std::string::npos ? std::nullopt : engine::text::ParseInt(text.substr(comma + 1));
    return {text.substr(0, comma) == "1", count.value_or(0)};
}
}  // namespace

PurchaseSuperHeartViewModule::PurchaseSuperHeartViewModule()
    : OfferScreen(ViewsName::PurchaseSuperHeartViewModule, "PurchaseSuperHeartUI") {}

void PurchaseSuperHeartViewModule::Bind(const ViewTools::GameObjectsByName& objects) {
    ShowText(objects, "label_title", kContinueTitleText);
    StoreScreen::OnClick(objects, "btn_buy", [this] { OnClickBuy(); });
    StoreScreen::OnClick(objects, "btn_close", [this] { OnClickClose(); });
}

void PurchaseSuperHeartViewModule::OnOpen() {
    ShowProduct(Objects(), kSuperHeartProduct);
}

void PurchaseSuperHeartViewModule::OnClickBuy() {
    Purchase(kSuperHeartProduct, [this] { PaySuccess(); });
}

void PurchaseSuperHeartViewModule::PaySuccess() {
    EncodeConfig::SetConfigUnecode(kPurchaseSuperHeartRecordKey, "1,0");
    // The bought hearts pay the continue when they reach its price.
    const int need = InSituResurrectionDataModule::CalculateRequiredNum();
    const int have = PropUtil::Super_Heart();
    // With a price of 2 and 5 hearts held, 3 remain. Below the price the balance is left alone and
    // the continue still follows; in a tower climb no hearts are taken.
    if (!shared::ClimbingTowerDataModule::IsClimbing && have >= need) PropUtil::SetSuper_Heart(have - need);
    Close();
    ContinueOffer::ContinueInPlace();
}

void PurchaseSuperHeartViewModule::OnClickClose() {
    if (shared::ClimbingTowerDataModule::IsClimbing) {
        // Returns without closing the screen or counting the close.
        ContinueOffer::AskTowerRetain();
        return;
    }
    const auto [bought, closes] = ReadRecord();
    // The count climbs from "0,0" to "0,3" and stops, as 3 is no longer below kMaxCloses. A bought
    // record is never overwritten here, so it keeps its "1,0".
    if (!bought && PropUtil::Super_Heart() <= 0 && closes < kMaxCloses)
        EncodeConfig::SetConfigUnecode(kPurchaseSuperHeartRecordKey, "0," + std::to_string(closes + 1));
    Close();
    if (ContinueOffer::HasCheckpoint())
        Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::ArchivePointResurrectionViewModule);
    else
        ContinueOffer::ShowResult();
}

}  // namespace game
