#pragma once
// Purchases paid with diamonds (item 12): the token products at the prices of
// Prop_tokensproduct, a level's unlimited offer, and the diamond packs of the
// product table that the diamond shop sells. One per process
// (Singleton<DiamondManager>), set up by Init at the launcher's first frame.
//
// Every purchase is first kept as the pending one (BuyDiamondDataModule), so
// that the diamond shop can run it again once a pack has brought the
// diamonds up to its price.

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace game {

class DiamondManager {
public:
    // Called with the purchase's id.
    using BuyCallBack = std::function<void(int id)>;

    // The product table's diamond packs carry this item.
    static constexpr int kDiamondItem = 12;

    // Reads the token prices and the diamond packs from the config tables;
    // again on every call.
    void Init();
    // The token product's price, none for an id without a row.
    std::optional<int> GetPrice(int id) const;
    // The ids of the product rows that sell diamonds, in table order.
    const std::vector<int>& DiamondPacks() const { return m_diamondPacks; }

    // Buys the token product at its table price. An id without a row logs
    // "Levelid error" and calls neither callback.
    void BuyGoodsWithDiamond(int id, BuyCallBack success, BuyCallBack failure);
    // Buys at the given price: kept as the pending purchase; with enough
    // diamonds they are taken (and nothing is pending any more), the
    // consumption is recorded, event 87 is raised with the id and
    // success(id) runs; otherwise failure(id), and the purchase stays
    // pending for the diamond shop.
    void BuyGoodsWithDiamond(int id, int price, BuyCallBack success, BuyCallBack failure);
    // A level's unlimited offer: the same with the level number as id and as
    // the payload of event 87.
    void BuyLevelWithDiamond(int level, int price, BuyCallBack success, BuyCallBack failure);

    // While event 87 of a purchase is raised: the purchase is a level's
    // unlimited offer, so its id is a level number and no token product.
    bool IsLevelPurchase() const { return m_levelPurchase; }

    // Adds bought diamonds to the lifetime count (KEY_DIAMOND_BUY).
    static void RecordBought(int count);

private:
    void Buy(int id, int price, bool level, BuyCallBack success, BuyCallBack failure);

    std::map<int, int> m_prices;
    bool m_levelPurchase = false;
    std::vector<int> m_diamondPacks;
};

}  // namespace game
