#pragma once
// A headless run has no player, and --world asks to go straight into a
// world: once the main menu has been open a moment, this moves its strip to
// the world's card and enters that world, through the menu's own events (a
// jump to the world's key, then CC_UNLOCK_LEVEL). A world that is not built
// in is entered by the card's level button instead, the player's way, so
// that the repository checks its files and the download screen fetches them
// first. Headless, it prints each state the download screen shows, with its
// texts. A locked world is opened by its unlock offer's video where it has
// one, as a player without keys does; a world whose lock no video opens is
// opened for good before it is entered.
//
// The first run's start opens the 24-hour play package's offer over the run;
// its full-screen mask would take the touch that starts the ball. As a person
// does, the player turns it down wherever it shows: the offer's quit button,
// then the retain screen's button that closes both.

#include <optional>

#include "engine/core/Behaviour.h"
#include "state/DownLoadViewModuleShared.h"

namespace app {

class HeadlessPlayer : public engine::Behaviour {
public:
    float m_menuSeconds = 1.0f;
    int m_world = 1;
    // False: the world is entered once, from the first menu; a player who
    // comes back to the menu stays there. A soak enters a world from every
    // menu it reaches.
    bool m_everyMenu = false;
    // Starts watching the menu (an object of its own, kept across scenes);
    // a soak sets m_world before each way back to the menu.
    static engine::Ref<HeadlessPlayer> Install(float menuSeconds, int world = 1, bool everyMenu = false);
    void Update() override;

private:
    // Taps the button that turns down the topmost such offer; false when
    // none is open.
    static bool DeclineOffer();
    void ReportDownloadScreen();

    float m_shownFor = 0;
    bool m_started = false;
    bool m_entered = false;
    std::optional<game::shared::DownLoadViewModule::WindowState> m_downloadState;
};

}  // namespace app
