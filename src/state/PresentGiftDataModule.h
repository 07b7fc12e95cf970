#pragma once
// The shared half of the collection gift activity: whether it runs now. The
// activity's data module belongs to the rewards, above the run's outcome; it
// answers through this source once it is installed. Without it the activity
// never runs, so no collectible is placed or stored.

#include <functional>

namespace game::shared {

class PresentGiftDataModule {
public:
    static inline std::function<bool()> IsInActivitySource;
    static bool IsInActivity() { return IsInActivitySource && IsInActivitySource(); }
};

class PresentGiftViewModule {
public:
    // Where the gift screen is opened from; it reads this when it opens.
    enum class EOpenType { Login = 0, SelectRole = 1, Result = 2 };
    static inline EOpenType type = EOpenType::Login;
};

}  // namespace game::shared
