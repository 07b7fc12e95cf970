#pragma once

namespace game {

// The level catalogue's answers to the libraries below: the level sets'
// membership, lists, tie-in levels, last entered position and time windows,
// the level list's suggestions, the level privilege, and the menu's reads of
// the level-set tab's opening.
void InstallScreensCatalogue();

}  // namespace game
