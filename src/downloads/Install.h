#pragma once

namespace game {

// The repository's answers to the libraries below: the level check and the
// stop operations of ReplaceController, its local version, and the download
// screen's state and load button for the world selection.
void InstallDownloads();

}  // namespace game
