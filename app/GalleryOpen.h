#pragma once
// Opening a screen by its name for the road scripts' `open` (developer
// builds: the screens' gallery) as the game opens it: a screen the game
// fills after opening, or opens only when its data is there, is handed the
// data the game would hand it (a dialog its texts from the language table,
// a sale its stored tier, a refill its wait), through the game's own calls;
// any other screen opens as it stands. A screen of a run or of its end opens
// with the menu closed, as entering a world leaves it, and a continue offer
// or a result with the pre-run controls put away, as the first touch leaves
// them.

#include <string>

namespace app {

// Opens the screen; false, with why, when opening it throws.
bool OpenAsTheGameDoes(const std::string& screen, std::string* why);

}  // namespace app
