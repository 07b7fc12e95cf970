#pragma once
// Facts about the running application and the folders it may use. The
// launcher sets the persistent folder from --data-dir before anything opens
// a file there; tests point it at a temporary folder.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Platform { Desktop, Android, IPhonePlayer };
enum class Reachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
enum class SystemLanguage {
    Unknown,
    Arabic,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Dutch,
    English,
    French,
    German,
    Italian,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
    Thai,
    Turkish,
    Vietnamese,
};
std::string_view ToString(SystemLanguage language);

namespace Application {

// Desktop; never the editor.
Platform platform();
bool isEditor();
// A release build (developer switches off), fixed when the game is built.
bool isRelease();

// The application's name in folder names: "rollingbeat".
std::string identifier();
std::string version();

// Where the player's data lives (the key-value store, downloads): the folder
// set last, else $XDG_DATA_HOME/<identifier>, else ~/.local/share/<identifier>.
// A test run (ROLLING_TESTING set, in a build that is not a release) that
// sets none gets a private temporary folder, removed at exit, so tests never
// touch the player's real data.
std::string persistentDataPath();
void SetPersistentDataPath(std::string folder);

// Read-only files shipped with the game, also readable as file:// addresses:
// the folder set last, else the StreamingAssets folder of the first resource
// folder that has one (the build makes the level repository's archive in
// the generated one), else resources/StreamingAssets.
std::string streamingAssetsPath();
void SetStreamingAssetsPath(std::string folder);
// A per-user cache folder whose contents may vanish between runs.
std::string temporaryCachePath();

// Whether the game keeps running while its window is in the background, and
// the frame rate it asks for (-1: the display's); the backend reads both.
bool runInBackground();
void SetRunInBackground(bool run);
int targetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// The desktop reports a local network unless a test or the backend says otherwise.
Reachability internetReachability();
void SetInternetReachability(Reachability reachability);

// From LC_ALL, else LANG ("zh_CN.UTF-8" is ChineseSimplified, "zh_TW" and
// "zh_HK" ChineseTraditional, other "zh" Chinese; "C" and "POSIX" English),
// unless overridden.
SystemLanguage systemLanguage();
void SetSystemLanguage(SystemLanguage language);
void ClearSystemLanguage();
SystemLanguage LanguageFromLocale(std::string_view locale);

// Hands an http or https address to the system (the backend's opener;
// headless only records it). Other schemes are refused with an error.
void OpenURL(std::string_view url);
void SetUrlOpener(std::function<void(const std::string&)> opener);
const std::vector<std::string>& openedUrls();

// The system clipboard (the backend's, else one kept in memory).
std::string clipboard();
void SetClipboard(std::string text);
void SetClipboardBackend(std::function<std::string()> read, std::function<void(const std::string&)> write);

int systemMemoryMB();

}  // namespace Application

}  // namespace engine
