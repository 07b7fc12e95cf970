#pragma once
// The shared half of the world selection: the stored levels that screens
// below the menu read and write too. The level result screen stores the
// next world it moves on to as the last level entered, the home page's
// level cards, the level list and the level information read it, and the
// world tiles ask whether a world was ever entered. The world selection
// itself is game::SelectView (screens/menu/), which derives from this class.

#include <functional>

namespace game::shared {

class SelectView {
public:
    // Whether the level was ever entered by the strip's unlock entry
    // (event 20, "HAS_ENTER_" + level holding 1); SaveEnterLevel marks it
    // and saves the store.
    static bool HasEnterLevel(int level);
    static void SaveEnterLevel(int level);

    // The last world entered from the menu (-1: none). A reading that names a
    // level the menu may not offer again (a small-tower level, a four-tower
    // level other than the list's sixth, a time-limited level of a level set
    // out of its window and not unlocked) stands in as level 36. Writing a
    // small-tower level changes nothing; any other write first keeps the old
    // value as the one before it.
    static int GetLast_Come_In_Level();
    static void SetLast_Come_In_Level(int value);
    static int GetLast_Last_Come_In_Level();
    static void SetLast_Last_Come_In_Level(int value);

    // Set all at once by InstallScreensCatalogue() (screens/catalogue/Install.h); until then each is empty
    // and its wrapper gives the default its comment names.
    struct Answers {
        // Whether a level's level set is in its time window. The level sets
        // answer through this source once they are installed; without it no
        // time-limited level is in its window.
        std::function<bool(int level)> CheckLevelTimeSource;
    };
    static inline Answers answers;
};

}  // namespace game::shared
