#pragma once
// Purchases of the products of the product table (Prop_product).
//
// A purchase is kept pending under a fresh nonce that the pay side echoes in
// its answer (NativeUtils' onPayCallback, JSON {"nonce", "productId",
// "status"}). Only an answer with a pending nonce and that purchase's store
// product id is taken, and only once: the purchase is forgotten before its
// items are granted. "success" grants the product's items (a gift's five
// slots, else prop_id x count, each raising CC_PROP_REFRESH) and then runs the
// success callback; any other status runs the failure callback with -1. A
// purchase that fails, at once or by its answer, says so in a toast before
// its failure callback runs.
// Nothing is ever granted for an answer nobody waits for, a second answer or
// an unreadable one. A pending purchase does not end with the busy overlay,
// which closes itself after 20 s: a payment the store confirms later is still
// granted, once.
//
// The store's receipts are not checked here: that needs a server, which the
// game does not have; the pay side's answer is trusted as far as it matches
// the pending purchase.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigTables.h"

namespace game {

class IAPManager {
public:
    using SuccessAction = std::function<void(const Prop_product& product)>;
    using FailureAction = std::function<void(int response)>;

    // At most this many purchases wait for their answers at once; another
    // one fails at once.
    static constexpr size_t kMaxPendingPurchases = 16;

    // The product's row, or null for an id without one.
    static const Prop_product* getProductInfo(int id);
    // The price text to show: the store price stored under the product's
    // store id + "_price", else the row's default price.
    static std::string GetProductPrice(const Prop_product& product);

    // Offline: the one-button dialog (texts 46 and 58) and the busy overlay
    // closed, no callback. No product, or purchases not supported: the
    // failure callback with -1 at once. Otherwise the purchase is asked for
    // and exactly one callback runs when the pay side answers.
    static void PurchaseProduct(const Prop_product* product, SuccessAction onSuccess,
                                FailureAction onFailure);
    // The pay side's answer to a purchase.
    static void onPayCallback(std::string_view text);

    // Asks the store for the prices of every product, their store ids in the
    // table's order joined by "|".
    static void RefreshProductPrices();
    // The store's answer, a JSON list of {"productId", "price"}: each price
    // of a product of the table is stored; others are logged and skipped.
    static void onPayProductInfos(std::string_view json);

    static size_t PendingPurchases() { return s_pending.size(); }
    // Forgets the pending purchases (tests).
    static void ResetForTests() { s_pending.clear(); }

private:
    struct Pending {
        std::string nonce;
        int productId = 0;
        std::string storeId;
        SuccessAction onSuccess;
        FailureAction onFailure;
    };
    static void Grant(const Prop_product& product);

    static inline std::vector<Pending> s_pending;
};

}  // namespace game
