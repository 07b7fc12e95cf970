#pragma once
// The shared half of the level lock states and tickets: what the run asks of
// them. The data module itself belongs to the side modes, above the run; it
// answers through these hooks once it is installed. Without it no level is a
// tie-in level and there are no tickets to take.

#include <functional>

namespace game::shared {

class UnlockDataModule {
public:
    // The level has a row in the level-trial table.
    static inline std::function<bool(int level)> IsIPLevelSource;
    static bool IsIPLevel(int level) { return IsIPLevelSource && IsIPLevelSource(level); }
    // Takes one ticket when there is any.
    static inline std::function<void()> SubTicketsNumHandler;
    static void SubTicketsNum() {
        if (SubTicketsNumHandler) SubTicketsNumHandler();
    }
};

}  // namespace game::shared
