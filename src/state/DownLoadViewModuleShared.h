#pragma once
// The shared half of the level download screen: its window states (the
// payload of event 40, CC_REFRESHDOWNLOADVIEW_STATE) and the two calls the
// world selection makes right after opening it by name. The screen itself
// belongs to the repository's downloads, above the menus; it sets these
// hooks once it is built. Without it the screen only opens.

#include <functional>

namespace game::shared {

class DownLoadViewModule {
public:
    enum class WindowState {
        PERFECT = 0,
        LOAD = 1,
        WAITLOAD = 2,
        PAUSESLOAD = 3,
        PAUSESLOADCONFIRM = 4,
        FILEDAMAGE = 5,
        RETRY = 6,
    };

    // Applies a window state to the open screen.
    static inline std::function<void(WindowState state)> SetWindowActiveHandler;
    static void SetWindowActive(WindowState state) {
        if (SetWindowActiveHandler) SetWindowActiveHandler(state);
    }
    // Starts the download of the screen's level (its load button).
    static inline std::function<void()> OnClickLoadButtonHandler;
    static void OnClickLoadButton() {
        if (OnClickLoadButtonHandler) OnClickLoadButtonHandler();
    }
};

}  // namespace game::shared
