#pragma once
// Facts about the running application and the folders it may use. The
// launcher sets the persistent folder from --data-dir before anything opens
// a file there; tests point it at a temporary folder.

#include <string>

namespace engine::Application {

// The application's name in folder names: "rollingbeat".
std::string identifier();
std::string version();

// Where the player's data lives (the key-value store, downloads): the folder
// set last, else $XDG_DATA_HOME/<identifier>, else ~/.local/share/<identifier>.
// A test run (ROLLING_TESTING set) that sets none gets a private temporary
// folder, removed at exit, so tests never touch the player's real data.
std::string persistentDataPath();
void SetPersistentDataPath(std::string folder);

// resources/StreamingAssets: read-only files shipped with the game, also
// readable as file:// addresses.
std::string streamingAssetsPath();
// A per-user cache folder whose contents may vanish between runs.
std::string temporaryCachePath();

}  // namespace engine::Application
