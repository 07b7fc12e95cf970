/*
 * Forwards purchase checks, purchases and price requests to the phone's pay class as stateless
 * static calls, each gated on the bridge being enabled.
 */
#include "services/monetisation/QvPay.h"

#include <string>

#include "platform/AndroidClass.h"
#include "platform/Bridge.h"
#include "services/bridge/NativeUtils.h"

namespace game {

namespace {
namespace Bridge = platform::Bridge;
constexpr auto kPay = platform::AndroidClass::Pay;
}  // namespace

bool QvPay::isSupport() {
    return NativeUtils::m_IsEnable && Bridge::CallBool(kPay, "isSupport");
}

void QvPay::pay(std::string_view productId, int32_t sence, std::string_view nonce) {
    if (!NativeUtils::m_IsEnable) return;
    // Both views are copied into owned strings, so the argument list does not point into the
    // caller's buffers.
    Bridge::Call(kPay, "pay", {std::string(productId), sence, std::string(nonce)});
}

void QvPay::queryProductPrices(std::string_view productIds) {
    if (!NativeUtils::m_IsEnable) return;
    Bridge::Call(kPay, "queryProductPrices", {std::string(productIds)});
}

}  // namespace game
