#pragma once
// The shared half of the level repository's owner: what the menus and the
// run ask of it. The owner itself is game::ReplaceController
// (downloads/), above them; the launcher points these hooks at
// it at start.

#include <functional>
#include <optional>
#include <string>

namespace game::shared {

class ReplaceController {
public:
    using OnFinishedEvent = std::function<void(bool success)>;

    // Whether every file of the level is present (CheckLevel), answered
    // through onfinished. Without the repository there is nothing to check
    // and every level's files count as present.
    static inline std::function<void(int levelNumber, const OnFinishedEvent& onfinished)> CheckLevelSource;
    static void CheckLevel(int levelNumber, const OnFinishedEvent& onfinished) {
        if (CheckLevelSource)
            CheckLevelSource(levelNumber, onfinished);
        else if (onfinished)
            onfinished(true);
    }

    // Stops the level and thumbnail downloads (UnDownLoad), and those and
    // the download queues (UnDownLoadAll). Without the repository no
    // download runs.
    static inline std::function<void()> UnDownLoadHandler;
    static inline std::function<void()> UnDownLoadAllHandler;
    static void UnDownLoad() {
        if (UnDownLoadHandler) UnDownLoadHandler();
    }
    static void UnDownLoadAll() {
        if (UnDownLoadAllHandler) UnDownLoadAllHandler();
    }

    // The version of the local repository description (m_localData.m_version);
    // none while no description is loaded, and without the repository.
    static inline std::function<std::optional<std::string>()> LocalDataVersionSource;
    static std::optional<std::string> LocalDataVersion() {
        return LocalDataVersionSource ? LocalDataVersionSource() : std::nullopt;
    }
};

}  // namespace game::shared
