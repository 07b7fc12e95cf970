#pragma once
// The pop-ups a later start opens in one pass (the launch page, the day's
// level, the daily reward, the partner shop), each over the one before. A
// player meets them one at a time: only the one in front shows and takes
// taps, the ones under it wait hidden, and closing the front one shows the
// one under it. Which pop-ups open, and their order, stay the pass's own:
// each is opened as before and stays open while it waits.

#include <string>
#include <vector>

#include "framework/EventSystem.h"

namespace game {

class StartUpPopUpStack : public EventObserver {
public:
    static StartUpPopUpStack& Get();

    // Takes the screens of one pass in the order they opened (those that
    // did not open are left out): the last shows, the others are hidden
    // until the ones over them close. A stack still waiting from an earlier
    // pass is shown first.
    void Stack(const std::vector<std::string>& opened);

    // The screens still waiting under the front one, lowest first.
    const std::vector<std::string>& Waiting() const { return m_waiting; }

    void HandleEvent(const EventObject& event) override;

    // Shows what waits and forgets it (tests).
    void ResetForTests();

private:
    StartUpPopUpStack();
    // Shows whatever still waits and forgets the stack.
    void Release();
    void Show(const std::string& name) const;
    void Hide(const std::string& name) const;

    std::vector<std::string> m_waiting;
    std::string m_front;
};

}  // namespace game
