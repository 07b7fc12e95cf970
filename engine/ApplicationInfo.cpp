#include "engine/ApplicationInfo.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "engine/Resources.h"

namespace engine::Application {

namespace {
struct Paths {
    std::string persistent;
};

Paths& State() {
    static Paths paths;
    return paths;
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// A test that never sets the folder must still not write into the player's
// data: it gets one folder per process, removed when the process exits.
const std::string& TestingFolder() {
    static const std::string folder =
        (std::filesystem::temp_directory_path() / ("rollingbeat-data-" + std::to_string(::getpid()))).string();
    // Registered once the folder's text exists, so the removal runs before
    // that text is destroyed at exit.
    static const bool removedAtExit = [] {
        std::atexit([] {
            std::error_code ec;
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

std::string persistentDataPath() {
    const auto& set = State().persistent;
    if (!set.empty()) return set;
    if (!Environment("ROLLING_TESTING").empty()) return TestingFolder();
    if (auto xdg = Environment("XDG_DATA_HOME"); !xdg.empty()) return xdg + "/" + identifier();
    if (auto home = Environment("HOME"); !home.empty()) return home + "/.local/share/" + identifier();
    return "." + identifier();
}

void SetPersistentDataPath(std::string folder) {
    State().persistent = std::move(folder);
}

std::string streamingAssetsPath() {
    return Resources::root() + "/StreamingAssets";
}

std::string temporaryCachePath() {
    if (!Environment("ROLLING_TESTING").empty()) return persistentDataPath() + "/cache";
    if (auto xdg = Environment("XDG_CACHE_HOME"); !xdg.empty()) return xdg + "/" + identifier();
    if (auto home = Environment("HOME"); !home.empty()) return home + "/.cache/" + identifier();
    return (std::filesystem::temp_directory_path() / (identifier() + "-cache")).string();
}

}  // namespace engine::Application
