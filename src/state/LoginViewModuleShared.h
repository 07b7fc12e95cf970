#pragma once
// The shared half of the menu's world strip: how world selection was entered
// (the payload of event 38, CC_LOGINVIEW_REFRESH_SELECTTYPE), the strip key
// of a level's card, which the run's menu jumps and the bridge's level jump
// (NativeUtils.jumpToLevel) raise with event 1, the level of the card at a
// key, and whether the main menu has opened yet, which the shared screens
// ask. The strip itself is game::LoginViewModule (screens/menu/), which
// derives from this class, sets mIsOpenLoginView at its first opening and
// answers through the sources once it exists.

#include <functional>

#include "state/LogoViewShared.h"

namespace game::shared {

class LoginViewModule {
public:
    enum class SelectType { DefaultIn = 1, ListIn = 2, LevelSetIn = 3 };

    // Set when the main menu screen opens for the first time; never cleared.
    static inline bool mIsOpenLoginView = false;
    // The level the menu goes to when it opens next after a run; -1 for
    // none.
    static inline int m_NextToLevel = -1;
    // The tab the menu's next opening jumps to; the menu resets it to
    // Default after every opening. The result screens set it when they
    // leave for the menu.
    static inline LogoView::TabNames m_openJumpToTabName = LogoView::TabNames::Home;
    // The menu's next opening shows the small-level screen.
    static inline bool IsOpenSmallLevelView = false;

    static SelectType GetSelectType() {
        return answers.SelectTypeSource ? answers.SelectTypeSource() : SelectType::DefaultIn;
    }

    static int getIndexByLevelNumber(int level) {
        return answers.IndexByLevelNumberSource ? answers.IndexByLevelNumberSource(level) : 0;
    }
    // Set all at once by InstallScreensMenu() (screens/menu/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // How the world selection was entered. Without the menu there is no
        // other way in than the default one.
        std::function<SelectType()> SelectTypeSource;
        // The strip key of the card of a level. The strip answers through this
        // source once it exists; without it every level is at key 0, the home page.
        std::function<int(int level)> IndexByLevelNumberSource;
        // The level of the strip's card at a key, 0 for a key of 0 or less or
        // one without a card. The strip answers through this source once it
        // exists; without it there is no card, so 0.
        std::function<int(int key)> LevelNumberByKeySource;
    };
    static inline Answers answers;
    static int GetLevelNumberByKey(int key) {
        return answers.LevelNumberByKeySource ? answers.LevelNumberByKeySource(key) : 0;
    }
};

}  // namespace game::shared
