#pragma once
// The shared half of the present reveal screen (RedeemPresentViewModule of
// the rewards): the form it shows and the level unlock's callback. Openers
// below the rewards (the level information page, the rank-reward pop-up)
// set these before they open the screen by name.

#include <functional>

namespace game::shared {

class RedeemPresentViewModule {
public:
    enum class ShowType { Level = 0, Reward = 1 };

    // The form of the next opening; Reward from program start.
    static inline ShowType m_ShowType = ShowType::Reward;
    // The opening reveals a level unlocked on the level information page;
    // the screen clears it when it closes.
    static inline bool unlockLevel = false;
    // Run once at the end of a level unlock's reveal, after the background
    // has faded and before the screen closes; then cleared.
    static inline std::function<void()> callBack;
};

}  // namespace game::shared
