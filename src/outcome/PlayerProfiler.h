#pragma once
// The player's purchase state.

namespace game {

class PlayerProfiler {
public:
    static bool HavePurchasedPremium();
};

}  // namespace game
