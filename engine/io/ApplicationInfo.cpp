/*
 * Answers questions about the running program from three sources: values set at run time,
 * environment variables and constants fixed at build time. The set values sit in one process-wide
 * record that the setters write and the getters read. Folder and language getters look at the set
 * value first, then at the environment, and work the answer out anew at each call, so a later
 * change shows in the next call. Test runs of a developer build are steered to a temporary folder.
 */
#include "engine/io/ApplicationInfo.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include <unistd.h>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace engine {

std::string_view ToString(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Unknown:
            return "Unknown";
        case SystemLanguage::Arabic:
            return "Arabic";
        case SystemLanguage::Chinese:
            return "Chinese";
        case SystemLanguage::ChineseSimplified:
            return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional:
            return "ChineseTraditional";
        case SystemLanguage::Dutch:
            return "Dutch";
        case SystemLanguage::English:
            return "English";
        case SystemLanguage::French:
            return "French";
        case SystemLanguage::German:
            return "German";
        case SystemLanguage::Italian:
            return "Italian";
        case SystemLanguage::Japanese:
            return "Japanese";
        case SystemLanguage::Korean:
            return "Korean";
        case SystemLanguage::Portuguese:
            return "Portuguese";
        case SystemLanguage::Russian:
            return "Russian";
        case SystemLanguage::Spanish:
            return "Spanish";
        case SystemLanguage::Thai:
            return "Thai";
        case SystemLanguage::Turkish:
            return "Turkish";
        case SystemLanguage::Vietnamese:
            return "Vietnamese";
    }
    // Reached only by a value outside the enumerators, such as a cast integer. With no default
    // case above, compilers can warn when a new language is left out.
    return "Unknown";
}

namespace Application {

namespace {
// Everything that can be changed at run time. An empty string, an empty function or an empty
// optional means "not set", and the getters then use their fallback.
struct Facts {
    std::string persistent;
    std::string streaming;
    bool runInBackground = false;
    int targetFrameRate = -1;
    Reachability reachability = Reachability::ReachableViaLocalAreaNetwork;
    // Optional rather than a plain value, because Unknown is itself a language that can be set.
    std::optional<SystemLanguage> language;
    std::function<void(const std::string&)> urlOpener;
    std::vector<std::string> openedUrls;
    std::string clipboard;
    std::function<std::string()> readClipboard;
    std::function<void(const std::string&)> writeClipboard;
};

// A function-local static is built at the first call, so code running during static initialisation
// already finds a complete record.
Facts& ApplicationInfoGlobals() {
    static Facts facts;
    return facts;
}

// An unset variable and one set to nothing both give an empty string, so callers test one
// condition only.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// A test run: ROLLING_TESTING set, in a developer build only (a player's
// build keeps its data wherever the environment says).
bool TestRun() {
    return !isRelease() && !Environment("ROLLING_TESTING").empty();
}

// A test that never sets the folder must still not write into the player's
// data: it gets one folder per process, removed when the process exits.
const std::string& TestingFolder() {
    // Only the path is built here, the folder is not created. The process id keeps test processes
    // running side by side apart.
    static const std::string folder =
        (std::filesystem::temp_directory_path() / ("rollingbeat-data-" + std::to_string(::getpid())))
            .string();
    // Registered once the folder's text exists, so the removal runs before
    // that text is destroyed at exit.
    static const bool removedAtExit = [] {
        std::atexit([] {
            std::error_code ec;
            // The error_code form reports a failure instead of throwing, since an exception
            // leaving an exit handler would terminate the process. A folder that was never made is
            // no error.
            std::filesystem::remove_all(folder, ec);
        });
        return true;
    }();
    (void)removedAtExit;
    return folder;
}
}  // namespace

std::string identifier() {
    return "rollingbeat";
}
std::string version() {
    return ROLLING_VERSION;
}

// PlayerPrefs asks for this path when it opens its store, so a folder set while the store is open
// takes effect there after Close.
std::string persistentDataPath() {
    const auto& set = ApplicationInfoGlobals().persistent;
    if (!set.empty()) return set;
    if (TestRun()) return TestingFolder();
    if (auto xdg = Environment("XDG_DATA_HOME"); !xdg.empty()) return xdg + "/" + identifier();
    if (auto home = Environment("HOME"); !home.empty()) return home + "/.local/share/" + identifier();
    // With neither variable set, the result is relative: ".rollingbeat" under the current working
    // directory.
    return "." + identifier();
}

// An empty string removes the override and brings back the environment's choice.
void SetPersistentDataPath(std::string folder) {
    ApplicationInfoGlobals().persistent = std::move(folder);
}

std::string streamingAssetsPath() {
    if (const auto& set = ApplicationInfoGlobals().streaming; !set.empty()) return set;
    for (const auto& root : Resources::roots()) {
        // With the error_code form, a root that is missing or cannot be examined counts as having
        // no such folder, and the search goes on.
        std::error_code error;
        if (std::filesystem::is_directory(root + "/StreamingAssets", error)) return root + "/StreamingAssets";
    }
    // Returned without a check, so callers may get a path that does not exist.
    return Resources::root() + "/StreamingAssets";
}

void SetStreamingAssetsPath(std::string folder) {
    ApplicationInfoGlobals().streaming = std::move(folder);
}

std::string temporaryCachePath() {
    // Built on the data path, so a test's cache follows the folder the test set, or is removed at
    // exit with the per-process one.
    if (TestRun()) return persistentDataPath() + "/cache";
    if (auto xdg = Environment("XDG_CACHE_HOME"); !xdg.empty()) return xdg + "/" + identifier();
    if (auto home = Environment("HOME"); !home.empty()) return home + "/.cache/" + identifier();
    return (std::filesystem::temp_directory_path() / (identifier() + "-cache")).string();
}

Platform platform() {
    return Platform::Desktop;
}
bool isEditor() {
    return false;
}
bool isRelease() {
    return ROLLING_RELEASE != 0;
}

bool runInBackground() {
    return ApplicationInfoGlobals().runInBackground;
}
void SetRunInBackground(bool run) {
    ApplicationInfoGlobals().runInBackground = run;
}
int targetFrameRate() {
    return ApplicationInfoGlobals().targetFrameRate;
}
void SetTargetFrameRate(int framesPerSecond) {
    ApplicationInfoGlobals().targetFrameRate = framesPerSecond;
}

// Reports the stored value; the network is not queried.
Reachability internetReachability() {
    return ApplicationInfoGlobals().reachability;
}
void SetInternetReachability(Reachability reachability) {
    ApplicationInfoGlobals().reachability = reachability;
}

SystemLanguage LanguageFromLocale(std::string_view locale) {
    // "ll_CC.codeset@modifier": the language, then the country.
    std::string_view language = locale.substr(0, locale.find_first_of("_.@-"));
    std::string_view country;
    // The separator must directly end the language. In "zh_CN.UTF-8" both positions are 2, giving
    // "CN"; in "C.UTF-8" the language ends at 1 but the first separator is the dash at 5, so the
    // country stays empty.
    if (auto sep = locale.find_first_of("_-"); sep != std::string_view::npos && sep == language.size())
        country = locale.substr(sep + 1, locale.substr(sep + 1).find_first_of(".@"));
    struct Code {
        std::string_view code;
        SystemLanguage language;
    };
    static constexpr Code kCodes[] = {
        {"ar", SystemLanguage::Arabic},     {"nl", SystemLanguage::Dutch},
        {"en", SystemLanguage::English},    {"C", SystemLanguage::English},
        {"POSIX", SystemLanguage::English}, {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},     {"it", SystemLanguage::Italian},
        {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},
        {"pt", SystemLanguage::Portuguese}, {"ru", SystemLanguage::Russian},
        {"es", SystemLanguage::Spanish},    {"th", SystemLanguage::Thai},
        {"tr", SystemLanguage::Turkish},    {"vi", SystemLanguage::Vietnamese},
    };
    // Chinese is handled before the table because it alone depends on the country. Comparisons are
    // case-sensitive.
    if (language == "zh") {
        if (country == "CN" || country == "SG") return SystemLanguage::ChineseSimplified;
        if (country == "TW" || country == "HK" || country == "MO") return SystemLanguage::ChineseTraditional;
        return SystemLanguage::Chinese;
    }
    for (const auto& code : kCodes)
        if (code.code == language) return code.language;
    return SystemLanguage::Unknown;
}

SystemLanguage systemLanguage() {
    if (ApplicationInfoGlobals().language) return *ApplicationInfoGlobals().language;
    std::string locale = Environment("LC_ALL");
    if (locale.empty()) locale = Environment("LANG");
    // No locale at all means English, while one whose language is not in the table gives Unknown.
    return locale.empty() ? SystemLanguage::English : LanguageFromLocale(locale);
}
void SetSystemLanguage(SystemLanguage language) {
    ApplicationInfoGlobals().language = language;
}
void ClearSystemLanguage() {
    ApplicationInfoGlobals().language.reset();
}

void OpenURL(std::string_view url) {
    std::string text(url);
    std::string scheme = text.substr(0, text.find("://"));
    // Only this copy is lowered, so the address is passed on as written. The cast matters because
    // tolower is undefined for negative char values.
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The separator is tested on its own because without it the scheme is the whole text, and a
    // bare "http" would pass.
    if (text.find("://") == std::string::npos || (scheme != "http" && scheme != "https")) {
        Log::Error("Application.OpenURL: only http and https addresses are opened, not " + text);
        return;
    }
    auto& state = ApplicationInfoGlobals();
    // Recorded before the opener runs, and also when there is none.
    state.openedUrls.push_back(text);
    if (state.urlOpener) state.urlOpener(text);
}
void SetUrlOpener(std::function<void(const std::string&)> opener) {
    ApplicationInfoGlobals().urlOpener = std::move(opener);
}
// Refers to the live list: a later OpenURL adds to it and may invalidate iterators and element
// references.
const std::vector<std::string>& openedUrls() {
    return ApplicationInfoGlobals().openedUrls;
}

std::string clipboard() {
    auto& state = ApplicationInfoGlobals();
    return state.readClipboard ? state.readClipboard() : state.clipboard;
}
void SetClipboard(std::string text) {
    auto& state = ApplicationInfoGlobals();
    if (state.writeClipboard)
        state.writeClipboard(text);
    else
        state.clipboard = std::move(text);
}
// Give both functions or neither: with just one, reads and writes go to different places. Two
// empty functions return to the text in memory.
void SetClipboardBackend(std::function<std::string()> read, std::function<void(const std::string&)> write) {
    ApplicationInfoGlobals().readClipboard = std::move(read);
    ApplicationInfoGlobals().writeClipboard = std::move(write);
}

int systemMemoryMB() {
    long pages = ::sysconf(_SC_PHYS_PAGES);
    long pageSize = ::sysconf(_SC_PAGE_SIZE);
    // sysconf gives -1 when it cannot tell, so 0 means the size is unknown.
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened before multiplying, as long may have 32 bits. For example, 4194304 pages of 4096
    // bytes give 16384.
    return static_cast<int>(static_cast<int64_t>(pages) * pageSize / (1024 * 1024));
}

}  // namespace Application

}  // namespace engine
