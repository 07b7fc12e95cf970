#include "outcome/PlayerProfiler.h"

namespace game {

// No purchase record exists yet: nobody holds the premium state.
bool PlayerProfiler::HavePurchasedPremium() {
    return false;
}

}  // namespace game
