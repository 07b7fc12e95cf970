/*
 * Takes diamonds from the player for token products and level offers, and keeps the price and pack
 * lists those sales need. The public purchase calls all end in Buy, which parks the purchase in
 * BuyDiamondDataModule, checks the balance, and then either leaves it parked or pays and announces
 * it. Init must run before prices or packs are asked for, since both lists start empty.
 */
#include "screens/store/DiamondManager.h"

#include <string>

#include "config/LocalModelManager.h"
#include "engine/core/Text.h"
#include "framework/Debuger.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "persistence/EncodeConfig.h"
#include "screens/store/BuyDiamondDataModule.h"
#include "state/PropUtil.h"

namespace game {

namespace {
LocalModelManager& Tables() {
    return Singleton<LocalModelManager>::GetSingleton();
}

// Adds to a lifetime diamond count stored plain as decimal; an unreadable
// count starts again from this amount.
void AddToCount(EncodeConfig::Key key, int amount) {
    const std::string stored = EncodeConfig::GetConfigUnecode(key, "0");
    auto count = engine::text::ParseInt(stored);
    if (!count) Debuger::LogError("DiamondManager: the stored diamond count \"" + stored + "\" is no number");
    EncodeConfig::SetConfigUnecode(key, std::to_string(static_cast<long long>(count.value_or(0)) + amount));
}
}  // namespace

void DiamondManager::RecordBought(int count) {
    AddToCount(EncodeConfig::Key::KEY_DIAMOND_BUY, count);
}

void DiamondManager::Init() {
    // Clearing first lets Init run again: prices would merely be overwritten by id, but the packs
    // would be appended a second time.
    m_prices.clear();
    m_diamondPacks.clear();
    for (const auto& row : Tables().GetProp_tokensproductModelInstance().GetAllElements())
        m_prices[row.id] = row.count;
    for (const auto& row : Tables().GetProp_productModelInstance().GetAllElements())
        if (row.prop_id == kDiamondItem) m_diamondPacks.push_back(row.id);
}

std::optional<int> DiamondManager::GetPrice(int id) const {
    const auto found = m_prices.find(id);
    if (found == m_prices.end()) return std::nullopt;
    return found->second;
}

void DiamondManager::BuyGoodsWithDiamond(int id, BuyCallBack success, BuyCallBack failure) {
    const auto price = GetPrice(id);
    if (!price) {
        Debuger::LogError("Levelid error");
        // Leaves before Buy is reached, so a purchase that was already pending stays as it was.
        return;
    }
    BuyGoodsWithDiamond(id, *price, std::move(success), std::move(failure));
}

void DiamondManager::BuyGoodsWithDiamond(int id, int price, BuyCallBack success, BuyCallBack failure) {
    Buy(id, price, false, std::move(success), std::move(failure));
}

void DiamondManager::Buy(int id, int price, bool level, BuyCallBack success, BuyCallBack failure) {
    // The callbacks are copied, not moved, because this call still runs one of them below. Parking
    // comes before the balance check so that the failure callback already finds the purchase
    // pending.
    BuyDiamondDataModule::m_pending =
        BuyDiamondDataModule::PendingPurchase{id, price, success, failure, level};
    const int held = PropUtil::Get_Diamond();
    // A negative price is refused here, because subtracting it below would add diamonds.
    if (price < 0 || held < price) {
        if (failure) failure(id);
        return;
    }
    // Paid: nothing waits for diamonds any more.
    BuyDiamondDataModule::m_pending.reset();
    BuyDiamondDataModule::m_spent = price;
    // The new balance is stored before the event and the callback, so both see it: 120 held at a
    // price of 50 leaves 70.
    PropUtil::Set_Diamond(held - price);
    AddToCount(EncodeConfig::Key::KEY_DIAMOND_CONSUME, price);
    // Set just around the dispatch, so that listeners can tell level 5 from token product 5, which
    // carry the same payload.
    m_levelPurchase = level;
    Singleton<EventSystem>::GetSingleton().DispatchEvent(
        EventObject(LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND, id));
    m_levelPurchase = false;
    if (success) success(id);
}

void DiamondManager::BuyLevelWithDiamond(int level, int price, BuyCallBack success, BuyCallBack failure) {
    Buy(level, price, true, std::move(success), std::move(failure));
}

}  // namespace game
