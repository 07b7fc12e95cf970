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
    static bool IsInActivity() { return answers.IsInActivitySource && answers.IsInActivitySource(); }
    static bool CanActive() { return answers.CanActiveSource && answers.CanActiveSource(); }
    static void Active() {
        if (answers.ActiveHandler) answers.ActiveHandler();
    }
    // The collectibles the last level added (event 58), and those gathered
    // (50, 100 and 200 open the three gift boxes); none without the module.
    static inline int mAddNum = 0;
    // Set all at once by InstallScreensRewards() (screens/rewards/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        std::function<bool()> IsInActivitySource;
        // Whether the activity may start now, and starting it; without the
        // activity's module it never may.
        std::function<bool()> CanActiveSource;
        std::function<void()> ActiveHandler;
        std::function<int()> GetFragNumSource;
    };
    static inline Answers answers;
    static int GetFragNum() { return answers.GetFragNumSource ? answers.GetFragNumSource() : 0; }
};

class PresentGiftViewModule {
public:
    // Where the gift screen is opened from; it reads this when it opens.
    enum class EOpenType { Login = 0, SelectRole = 1, Result = 2 };
    static inline EOpenType type = EOpenType::Login;
};

}  // namespace game::shared
