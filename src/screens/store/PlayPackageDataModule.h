#pragma once
// The 24-hour play package: while its period runs the player plays as with
// premium. Only the trial check and its record are here so far.

#include <optional>
#include <string>

namespace game {

class PlayPackageDataModule {
public:
    // The package's record, stored plain as JSON under
    // KEY_PLAY_PACKAGE_LOCAL_DATA.
    struct LocalData {
        bool m_isOpen = false;
        std::string m_startTime;  // "yyyy-MM-dd HH:mm:ss", local time
    };

    // The package is open and under 24 hours old. An open package past its
    // period, or with a start that does not read as a time, is closed and
    // stored back; a record that is not such JSON is logged, answers false
    // and stays as it is.
    static bool IsInExperience();
    // The stored record; none when nothing is stored or the text is not the
    // record (logged).
    static std::optional<LocalData> ReadLocalData();
};

}  // namespace game
