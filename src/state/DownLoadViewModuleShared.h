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

    static void SetWindowActive(WindowState state) {
        if (answers.SetWindowActiveHandler) answers.SetWindowActiveHandler(state);
    }
    // Set all at once by InstallDownloads() (downloads/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // Applies a window state to the open screen.
        std::function<void(WindowState state)> SetWindowActiveHandler;
        // Starts the download of the screen's level (its load button).
        std::function<void()> OnClickLoadButtonHandler;
    };
    static inline Answers answers;
    static void OnClickLoadButton() {
        if (answers.OnClickLoadButtonHandler) answers.OnClickLoadButtonHandler();
    }
};

}  // namespace game::shared
