#pragma once
// The 24-hour play package: while its period runs the player plays as with
// premium and continues for free. Its offer (PlayPackageViewModule) shows
// once until the daily refresh writes KEY_PLAY_PACKAGE_SHOW_ONCE back to "0".

#include <optional>
#include <string>

#include "screen_registry/DataModule.h"

namespace game {

class PlayPackageDataModule : public DataModule {
public:
    // The package's record, stored plain as JSON under
    // KEY_PLAY_PACKAGE_LOCAL_DATA.
    struct LocalData {
        bool m_isOpen = false;
        std::string m_startTime;  // "yyyy-MM-dd HH:mm:ss", local time
    };

    // The package is open and under 24 hours old. An open package past its
    // period, or with a start that does not read as a time, is closed and
    // stored back, and its items (the 24-hour unlimited revive and lives, 9
    // and 10) are cleared; a record that is not such JSON is logged, answers
    // false and stays as it is.
    static bool IsInExperience();
    // The offer may open: no package runs and it has not been shown since
    // the daily refresh.
    static bool CanShow();
    // The offer was shown.
    static void MarkShown();
    // A bought package opens now; the revive hearts' count-downs end
    // (event 114).
    static void OpenPackage();
    // The stored record; none when nothing is stored or the text is not the
    // record (logged).
    static std::optional<LocalData> ReadLocalData();

    std::string GetName() override;
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
};

}  // namespace game
