/*
 * Runs two round trips through QvPay, one for purchases and one for prices. PurchaseProduct
 * records a pending entry and asks the pay side; onPayCallback later finds that entry by its
 * nonce, removes it, grants the items and runs a callback. RefreshProductPrices asks for the
 * prices, onPayProductInfos checks and stores them in PlayerPrefences, and GetProductPrice reads
 * them back. The pending list is static, so all callers share it and its limit.
 */
#include "services/monetisation/IAPManager.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>

#include "config/LocalModelManager.h"
#include "dialogs/ViewTexts.h"
#include "dialogs/ViewToolsPopUps.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "framework/Singleton.h"
#include "numeric/Helpers.h"
#include "persistence/PlayerPrefences.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "services/monetisation/QvPay.h"
#include "state/PropUtil.h"

namespace game {

namespace {
constexpr int kIAPManagerTextOffline = 46;
constexpr int kTextOk = 58;
// The toast of a purchase that did not go through: declined, failed or not
// possible here.
constexpr int kPurchaseNotCompletedText = 3001;
constexpr float kNotCompletedToastSeconds = 2;
constexpr int kFailed = -1;
constexpr int kNoGift = -1;
constexpr int kEmptySlot = -1;
constexpr std::string_view kPriceSuffix = "_price";
// Store prices are short texts ("US$0.99"); anything longer is not one.
constexpr size_t kMaxPriceLength = 64;

LocalModelManager& Tables() {
    return Singleton<LocalModelManager>::GetSingleton();
}

// A nonce no earlier answer can have guessed. It is drawn from the system's
// random device, never from the game's seeded source, whose draws are part
// of every track.
std::string NewNonce() {
    static std::random_device device;
    std::uniform_int_distribution<uint32_t> draw;
    // Two 32-bit draws of eight hex digits each, plus the terminating zero.
    char text[17];
    std::snprintf(text, sizeof text, "%08x%08x", draw(device), draw(device));
    return text;
}

void GrantItem(int id, int count) {
    // Stops a zero or negative count from a table row before it reaches the inventory. Only this
    // item is skipped; the other slots of a gift are still granted.
    if (count <= 0) {
        engine::Log::Error("IAPManager: a purchase grants " + std::to_string(count) + " of item " +
                           std::to_string(id) + "; skipped");
        return;
    }
    PropUtil::addProp(id, count);
}

bool IsPrintable(std::string_view text) {
    // The bytes are read as unsigned because a signed char would make those of a multi-byte sign
    // such as "€" negative, and so refuse them as control characters.
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

void TellNotCompleted() {
    ViewTools::ShowToast(TextById(kPurchaseNotCompletedText), kNotCompletedToastSeconds);
}
// Logs at most the first 80 bytes of the text, so a long answer cannot flood the log.
void Refuse(std::string_view what, std::string_view text, const std::string& why) {
    engine::Log::Warning("IAPManager: " + std::string(what) + " \"" + std::string(text.substr(0, 80)) +
                         "\" is ignored: " + why);
}
}  // namespace

const Prop_product* IAPManager::getProductInfo(int id) {
    return Tables().GetProp_productModelInstance().GetElementById(id);
}

std::string IAPManager::GetProductPrice(const Prop_product& product) {
    // For the store id "gems" the key is "gems_price". onPayProductInfos builds the same key when
    // it stores a price, so the two must change together.
    const std::string key = std::string(product.product_id_android) + std::string(kPriceSuffix);
    if (PlayerPrefences::HasKey(key)) return PlayerPrefences::GetString(key);
    return product.default_price;
}

void IAPManager::PurchaseProduct(const Prop_product* product, SuccessAction onSuccess,
                                 FailureAction onFailure) {
    // Checked before the product, so being offline ends here even when product is null.
    if (!Helpers::HasInternetConnection()) {
        ViewTools::ShowYesDialog(TextById(kIAPManagerTextOffline), TextById(kTextOk), nullptr, false);
        Singleton<ViewModuleManager>::GetSingleton().CloseView(ViewsName::ProcessViewModule);
        return;
    }
    // Holds onFailure by reference, so it may be used only before onFailure is moved into the
    // pending entry below.
    auto fail = [&onFailure](const std::string& why) {
        engine::Log::Warning("IAPManager: the purchase fails: " + why);
        TellNotCompleted();
        if (onFailure) onFailure(kFailed);
    };
    if (!product) return fail("no product");
    if (!QvPay::isSupport()) return fail("purchases are not supported");
    // With 16 purchases waiting, the seventeenth fails here. An entry leaves the list only when a
    // matching answer arrives.
    if (s_pending.size() >= kMaxPendingPurchases) return fail("too many purchases wait for their answers");
    Pending pending{NewNonce(), product->id, product->product_id_android, std::move(onSuccess),
                    std::move(onFailure)};
    // Copied out first, because the next line moves pending away and leaves its nonce unspecified.
    const std::string nonce = pending.nonce;
    // Stored before the pay side is asked, so an answer that arrives during the pay call already
    // finds its entry.
    s_pending.push_back(std::move(pending));
    QvPay::pay(product->product_id_android, product->sence, nonce);
}

void IAPManager::onPayCallback(std::string_view text) {
    std::string reason;
    const nlohmann::json json = engine::jsontext::Parse(text, &reason);
    if (json.is_discarded() || !json.is_object())
        return Refuse("the purchase answer", text, "not a JSON object");
    // A field that is missing or not a string reads as empty, so a status of 1 instead of
    // "success" counts as a failure, and get never meets a wrong type.
    auto field = [&json](const char* name) -> std::string {
        auto value = json.find(name);
        return value != json.end() && value->is_string() ? value->get<std::string>() : std::string();
    };
    const std::string nonce = field("nonce");
    auto found = std::find_if(s_pending.begin(), s_pending.end(), [&nonce](const Pending& pending) {
        return !nonce.empty() && pending.nonce == nonce;
    });
    if (found == s_pending.end()) return Refuse("the purchase answer", text, "no purchase waits for it");
    // Returning here leaves the purchase pending, so an answer with the right product id can still
    // complete it.
    if (field("productId") != found->storeId)
        return Refuse("the purchase answer", text, "it names another product than the purchase");
    // Forgotten before anything is granted: the answer is taken once.
    Pending pending = std::move(*found);
    // The entry was moved out first because erasing destroys it. From here on only the local copy
    // is used, so a callback may start another purchase and change the list.
    s_pending.erase(found);

    // The entry keeps the row's id rather than a pointer, so the row is looked up again when the
    // answer comes.
    const Prop_product* product = getProductInfo(pending.productId);
    if (field("status") != "success" || !product) {
        if (!product)
            engine::Log::Error("IAPManager: product " + std::to_string(pending.productId) + " has gone");
        TellNotCompleted();
        if (pending.onFailure) pending.onFailure(kFailed);
        return;
    }
    // Granted before the callback runs, so the callback already sees the new items in the
    // inventory.
    Grant(*product);
    if (pending.onSuccess) pending.onSuccess(*product);
}

// With gift_id -1 the product grants count of prop_id. With any other gift_id those two fields are
// not read and the gift's row decides.
void IAPManager::Grant(const Prop_product& product) {
    if (product.gift_id == kNoGift) {
        GrantItem(product.prop_id, product.count);
        return;
    }
    const Prop_gift* gift = Tables().GetProp_giftModelInstance().GetElementById(product.gift_id);
    if (!gift) {
        engine::Log::Error("IAPManager: product " + std::to_string(product.id) + " grants gift " +
                           std::to_string(product.gift_id) + ", which has no row; nothing is granted");
        return;
    }
    const std::pair<int, int> slots[] = {{gift->prop_1, gift->count_1},
                                         {gift->prop_2, gift->count_2},
                                         {gift->prop_3, gift->count_3},
                                         {gift->prop_4, gift->count_4},
                                         {gift->prop_5, gift->count_5}};
    // A slot with the id -1 is empty and passed over without a log line: slots (3, 10) and (-1, 0)
    // grant ten of item 3 and nothing else.
    for (const auto& [id, count] : slots)
        if (id != kEmptySlot) GrantItem(id, count);
}

void IAPManager::RefreshProductPrices() {
    std::string ids;
    for (const Prop_product& product : Tables().GetProp_productModelInstance().GetAllElements()) {
        // The separator goes in front of every id but the first, so "a" and "b" give "a|b" with
        // none at the end.
        if (!ids.empty()) ids += '|';
        ids += std::string_view(product.product_id_android);
    }
    QvPay::queryProductPrices(ids);
}

void IAPManager::onPayProductInfos(std::string_view text) {
    std::string reason;
    const nlohmann::json json = engine::jsontext::Parse(text, &reason);
    if (json.is_discarded() || !json.is_array()) return Refuse("the price list", text, "not a JSON list");
    const auto& products = Tables().GetProp_productModelInstance().GetAllElements();
    for (const auto& record : json) {
        auto productId = record.is_object() ? record.find("productId") : record.end();
        auto price = record.is_object() ? record.find("price") : record.end();
        // The order of these tests matters: the iterators are dereferenced only once both are
        // known to point at a field. A bad record is skipped and the rest of the list is still
        // read.
        if (!record.is_object() || productId == record.end() || price == record.end() ||
            !productId->is_string() || !price->is_string()) {
            Refuse("the price record", engine::jsontext::Excerpt(record),
                   "not a product id and a price text");
            continue;
        }
        const std::string id = productId->get<std::string>();
        const std::string priceText = price->get<std::string>();
        // Only store ids found in the table pass, so the answer cannot create a preference key for
        // an unknown product.
        const bool known =
            !id.empty() && std::any_of(products.begin(), products.end(), [&id](const Prop_product& row) {
                return row.product_id_android == id;
            });
        if (!known) {
            Refuse("the price of", id, "no product of the table has that store id");
            continue;
        }
        // The length is counted in bytes: 64 pass and 65 are refused. A refused price leaves the
        // one stored earlier in place.
        if (priceText.size() > kMaxPriceLength || !IsPrintable(priceText)) {
            Refuse("the price of", id, "the price is not a short printable text");
            continue;
        }
        PlayerPrefences::SetString(id + std::string(kPriceSuffix), priceText);
    }
}

}  // namespace game
