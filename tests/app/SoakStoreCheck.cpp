// soak_store_check DATA_DIR KEY=VALUE...: opens the settings store that a
// soak left in DATA_DIR, as the game's next start does, and checks that it
// opens clean (nothing moved aside, no warning or error logged) and holds
// each KEY's text VALUE. Exit 0 when every check holds, 1 otherwise.

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/io/PlayerPrefs.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: soak_store_check DATA_DIR KEY=VALUE...\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    if (!std::filesystem::exists(folder / "prefs.sqlite")) {
        std::printf("no store in %s\n", folder.c_str());
        return 1;
    }
    engine::Application::SetPersistentDataPath(folder.string());
    bool clean = true;
    {
        engine::test::LogCapture log;
        for (int i = 2; i < argc; ++i) {
            const std::string pair = argv[i];
            const size_t equals = pair.find('=');
            if (equals == std::string::npos) {
                std::fprintf(stderr, "not KEY=VALUE: %s\n", pair.c_str());
                return 2;
            }
            const std::string key = pair.substr(0, equals), expected = pair.substr(equals + 1);
            if (!engine::PlayerPrefs::HasKey(key)) {
                std::printf("the store lost %s\n", key.c_str());
                clean = false;
            } else if (const std::string value = engine::PlayerPrefs::GetString(key); value != expected) {
                std::printf("the store holds %s=%s, not %s\n", key.c_str(), value.c_str(), expected.c_str());
                clean = false;
            }
        }
        engine::PlayerPrefs::Close();
        for (const engine::LogEntry& entry : log.entries()) {
            if (entry.severity == engine::LogSeverity::Info) continue;
            std::printf("the store logged: %s\n", entry.text.c_str());
            clean = false;
        }
    }
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().filename().string().starts_with("prefs.sqlite.corrupt-")) {
            std::printf("the store was moved aside: %s\n", file.path().filename().c_str());
            clean = false;
        }
    }
    if (clean) std::printf("the store reopened clean with its %d values\n", argc - 2);
    return clean ? 0 : 1;
}
