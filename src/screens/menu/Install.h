#pragma once

namespace game {

// The main menu's answers to the libraries below: the built-in levels, the
// shown levels in the menu's order, how world selection was entered, and the
// strip key of a level's card.
void InstallScreensMenu();

}  // namespace game
