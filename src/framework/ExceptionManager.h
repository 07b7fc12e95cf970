#pragma once
// Tells the player, through a native one-button dialog of the phone's side,
// why the game cannot go on using its storage: the storage permission is
// missing (dialog 1001), or the storage that holds the level repository has
// too little free space (dialog 1000, whose acknowledgement quits the game).
// Every file operation of the level repository calls Handle when it catches
// an error, before it raises its own. The texts come from the error table
// and the texts by id; the player's acknowledgement comes back from the
// phone's side as the dialog's id (HanleErrorWindow, through the bridge's
// dialog answer).
//
// A dialog id shows again only while the player has acknowledged it at most
// its row's `count` times in this process: the counts are kept in memory
// only, so every new process may show each dialog again.
//
// Reached through Singleton<ExceptionManager>::GetSingleton(). The class
// sits at the bottom of the tiers so that the file operations reach it, but
// its dialogs need the screens, the tables and the repository's settings:
// every member but Handle is defined beside the developer tools
// (devtools/ExceptionManagerDialogs.cpp), whose InstallDevtools()
// sets HandleHandler to CheckStorage and the bridge's dialog answer to
// HanleErrorWindow. Without them a storage failure is only logged by its
// caller.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class ExceptionManager {
public:
    static constexpr int UnCanMemId = 1000;
    static constexpr int OpenPermissionsId = 1001;
    // The button text of the in-game variant.
    static constexpr int ErrorYesTextId = 76;

    using ErrorEvent = std::function<void(int errorId)>;

    // Shows the notice a storage failure calls for, if any: runs
    // HandleHandler. Never throws.
    void Handle();
    // Set by InstallDevtools().
    static inline std::function<void()> HandleHandler;

    // Stops the level downloads of the repository's update controller
    // (ReplaceController::UnHttpsDownload) when the free-space dialog is
    // acknowledged. The downloads' library sets it; without it there are no
    // downloads to stop.
    // Set by the launcher (GameApp::InstallLibraries).
    static inline std::function<void()> StopDownloadsHandler;

    // The steps of Handle: nothing while the one-button dialog screen is
    // open; the permission dialog when the permission is missing; else the
    // free-space dialog when less than ConfigManager::m_needMem megabytes
    // are free.
    void CheckStorage();
    // "checkSelfPermission"; false while the bridge is disabled.
    bool IsHavePermissions();
    // Whether at least mb megabytes are free on the repository's storage
    // ("getPathMemory": free bytes, -1 while the bridge is disabled),
    // counted in single precision and rounded down. When not, freedMem is
    // set to the missing megabytes, where a free amount below 1 MB counts as
    // none; otherwise it is left as it was.
    bool IsCanMem(int mb, int64_t& freedMem);
    void ShowOpenPermissionsWindow();
    // needMem: the missing megabytes, which the message shows.
    void ShowUnCanMemWindow(int64_t needMem);
    // The native dialog of any id of the error table.
    void ShowErrorWindow(int id);
    // The in-game variant: the shared one-button dialog with the row's notes
    // ("{0}" the id) and text 76, whose button calls errorEvent with the id.
    // It neither reads nor counts acknowledgements.
    void ShowErrorWindow(int errorId, ErrorEvent errorEvent);
    // True while id has been acknowledged at most count times.
    bool IsCanShow(int id, int count) const;
    // "showDialog"(title, content, button, id).
    void ShowErrorActive(const std::string& title, const std::string& content, const std::string& button,
                         const std::string& id);
    // The answer of a native dialog: its id as decimal text. Counts the
    // acknowledgement; 1000 then quits the game.
    void HanleErrorWindow(std::string_view id);

    // Acknowledgements counted so far for an id (tests and diagnostics).
    int AcknowledgementsOf(int id) const;
    // Forgets every acknowledgement, as in a fresh process (tests).
    void ResetForTests() { m_counts.clear(); }

private:
    // Shows the native dialog of an error-table id; missingMb fills the
    // free-space message.
    void ShowWindowById(int id, std::optional<int64_t> missingMb);

    std::map<int, int> m_counts;
};

}  // namespace game
