#pragma once
// The diamond shop's state: the purchase waiting for diamonds (the last one
// asked of DiamondManager), what the last paid one took and opened, and the
// play-now call of the purchase success screen.

#include <functional>
#include <optional>
#include <string>

#include "screen_registry/DataModule.h"
#include "screens/store/DiamondManager.h"

namespace game {

class BuyDiamondDataModule : public DataModule {
public:
    struct PendingPurchase {
        int id = 0;
        int price = 0;
        DiamondManager::BuyCallBack success;
        DiamondManager::BuyCallBack failure;
        // A level's unlimited offer: the id is a level number.
        bool level = false;
    };
    // The last purchase asked of DiamondManager, kept until the next one.
    static inline std::optional<PendingPurchase> m_pending;
    // Its price: the diamonds the shop must bring the player up to; 0 when
    // none is kept.
    static int PendingAmount() { return m_pending ? m_pending->price : 0; }

    // The diamonds the last paid purchase took (DiamondManager), and the
    // world it opened, which the screen that sold it sets before it opens
    // the success screen (0: a set of worlds, or none known). The success
    // screen says what was bought from them; it forgets the world when it
    // closes.
    static inline int m_spent = 0;
    static inline int m_boughtLevel = 0;

    // Run by the purchase success screen's close button, cleared when that
    // screen closes.
    static inline std::function<void()> PlayNowCall;

    std::string GetName() override;
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}

    // Forgets them all, as in a fresh process.
    static void ResetForTests() {
        m_pending.reset();
        m_spent = m_boughtLevel = 0;
        PlayNowCall = nullptr;
    }
};

}  // namespace game
