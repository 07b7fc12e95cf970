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

    static void CheckLevel(int levelNumber, const OnFinishedEvent& onfinished) {
        if (answers.CheckLevelSource)
            answers.CheckLevelSource(levelNumber, onfinished);
        else if (onfinished)
            onfinished(true);
    }

    static void UnDownLoad() {
        if (answers.UnDownLoadHandler) answers.UnDownLoadHandler();
    }
    static void UnDownLoadAll() {
        if (answers.UnDownLoadAllHandler) answers.UnDownLoadAllHandler();
    }

    // Set all at once by InstallDownloads() (downloads/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // Whether every file of the level is present (CheckLevel), answered
        // through onfinished. Without the repository there is nothing to check
        // and every level's files count as present.
        std::function<void(int levelNumber, const OnFinishedEvent& onfinished)> CheckLevelSource;
        // Stops the level and thumbnail downloads (UnDownLoad), and those and
        // the download queues (UnDownLoadAll). Without the repository no
        // download runs.
        std::function<void()> UnDownLoadHandler;
        std::function<void()> UnDownLoadAllHandler;
        // The version of the local repository description (m_localData.m_version);
        // none while no description is loaded, and without the repository.
        std::function<std::optional<std::string>()> LocalDataVersionSource;
    };
    static inline Answers answers;
    static std::optional<std::string> LocalDataVersion() {
        return answers.LocalDataVersionSource ? answers.LocalDataVersionSource() : std::nullopt;
    }
};

}  // namespace game::shared
