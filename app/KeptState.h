#pragma once
// What the player keeps from one start of the game to the next, as lines of
// text: each world's record (best progress, gems and crowns), the lives
// and items, and the settings the settings screen stores. The road
// player prints them; two starts with the same data folder print the same.

#include <string>
#include <vector>

namespace app {

std::vector<std::string> KeptState();

}  // namespace app
