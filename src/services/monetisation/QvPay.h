#pragma once
// The pay bridge: the phone's pay class (platform::AndroidClass::Pay). Its
// answers come back as messages to "NativeUtils" (IAPManager.h). While the
// bridge is disabled purchases are not supported and nothing is asked.

#include <cstdint>
#include <string_view>

namespace game {

class QvPay {
public:
    // Purchases are supported on the device.
    static bool isSupport();
    // Starts the store's purchase of a product (its store id and scene
    // number); the answer echoes the nonce. The call log shows no arguments.
    static void pay(std::string_view productId, int32_t sence, std::string_view nonce);
    // Asks for the store's prices of the products, their ids joined by "|".
    static void queryProductPrices(std::string_view productIds);
};

}  // namespace game
