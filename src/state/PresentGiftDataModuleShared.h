#pragma once
// The shared half of the collection gift activity: whether it runs or may
// start, its fragments, and how its screen is opened. The
// activity's data module belongs to the rewards, above the run's outcome; it
// answers through this source once it is installed. Without it the activity
// never runs, so no collectible is placed or stored.

#include <functional>

namespace game::shared {

class PresentGiftDataModule {
public:
    static inline std::function<bool()> IsInActivitySource;
    static bool IsInActivity() { return IsInActivitySource && IsInActivitySource(); }
    // Whether the activity may start now, and starting it; without the
    // activity's module it never may.
    static inline std::function<bool()> CanActiveSource;
    static bool CanActive() { return CanActiveSource && CanActiveSource(); }
    static inline std::function<void()> ActiveHandler;
    static void Active() {
        if (ActiveHandler) ActiveHandler();
    }
    // The collectibles the last level added (event 58), and those gathered
    // (50, 100 and 200 open the three gift boxes); none without the module.
    static inline int mAddNum = 0;
    static inline std::function<int()> GetFragNumSource;
    static int GetFragNum() { return GetFragNumSource ? GetFragNumSource() : 0; }
};

class PresentGiftViewModule {
public:
    // Where the gift screen is opened from; it reads this when it opens.
    enum class EOpenType { Login = 0, SelectRole = 1, Result = 2 };
    static inline EOpenType type = EOpenType::Login;
};

}  // namespace game::shared
