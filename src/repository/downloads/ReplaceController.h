#pragma once
// The owner of the level repository on the device, reached through
// Singleton<ReplaceController>::GetSingleton(): the start-up check that
// brings the repository into a usable state before the menu opens, the
// restore from the archive built into the app, the clean-up of downloaded
// files that no longer match the description, the test whether a level's
// files are all present, and the free-space test with its dialog.
//
// The start-up check, in this order:
//   1. delete unfinished downloads ("*.download" under Repositorys/ and
//      CopyRepositorys/);
//   2. move the downloads parked under CopyRepositorys/ into place;
//   3. read the local description (row localdata_table=1, or =2 when absent);
//   4. restore when it is absent, unreadable (row localdata_modify=1) or of
//      a version incompatible with the build;
//   5. else test the checksums of the built-in levels' files (row
//      localdata_modify=2 when all pass, =1 and a restore otherwise);
//   6. finish: read the description again, delete downloaded levels' files
//      (and thumbnails) that fail their checksum, notify true.
// A restore needs ConfigManager::m_needMem megabytes (rows storage=2 / =1;
// too little opens the dialog whose button quits the game), then copies the
// built-in archive into the persistent folder and extracts it over the
// repository (rows unmz=1 / =2), replacing files of the same names only:
// downloaded levels and everything else the player has stay. Every row goes
// to the analytics table "orvanta_games_database".
//
// Everything runs on the main thread; StartCheck and CopyRepositorys finish
// on a later frame, CheckLevel answers before it returns.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "repository/downloads/RepositorysData.h"
#include "repository/downloads/VersionData.h"

namespace game {

class ReplaceController {
public:
    using OnFinishedEvent = std::function<void(bool success)>;
    // Whether the files fit, and the megabytes missing when not.
    using OnCheckMemEvent = std::function<void(bool can, int64_t needMem)>;

    // The local description text as last read; empty at creation.
    std::string m_localJson;
    // The remote description text as last fetched by a level download.
    std::string m_httpJson;
    // The local description; none while it is absent or unreadable.
    std::optional<RepositorysData> m_localData;
    // The remote description; none until a download has fetched it.
    std::optional<RepositorysData> m_httpData;
    // Set by the thumbnail and silent downloads.
    bool m_isLoadOver = false;

    // The start-up check; finishedEvent (may be empty) gets true when it is
    // done. Never finishes when a needed restore finds too little space.
    void StartCheck(OnFinishedEvent finishedEvent);
    // onfinished(true) when every file the description lists for the level
    // is present (a level it does not list needs none), else false; also
    // false without a compatible local description. Synchronous.
    void CheckLevel(int levelNumber, const OnFinishedEvent& onfinished);
    // The restore from the built-in archive; finishedEvent(true) when done,
    // whether the extraction succeeded or not.
    void CopyRepositorys(OnFinishedEvent finishedEvent);
    // Reads the local description text and model again.
    void OnRefreshLocalData();
    // Deletes the downloaded levels' files, and their thumbnails' files,
    // that fail their checksum against a compatible local description.
    void OnCheckDownLoad();
    void OnCheckLoadThumbnails();
    // Deletes the unfinished downloads ("*.download").
    void DeleteNotDownloadFiles();
    // Copies the parked downloads over the repository, then deletes the
    // parking folder.
    void CopyDownLoadRepositorys();
    // Stops the download queues (on leaving the game).
    void UnHttpsDownload();

    // The two versions compared, the remote one first. A text that is no
    // version of three parts counts as incompatible (EVOLUTION), logged.
    static VersionUpdate ComparisonVersion(const std::string& httpVersion, const std::string& localVersion);

    // The files that fail the test, with their server address when
    // isHttpPath is set, else their local path. The Md5 tests fail a file
    // that is missing or whose checksum differs; the Path tests only a
    // missing one. Theme files lie under the persistent data folder, bundle
    // files under the bundle folder.
    static std::vector<CheckFileData> CheckMd5(const std::vector<FileData>& data, bool isHttpPath);
    static std::vector<CheckFileData> CheckAssetBundleMd5(const std::vector<FileData>& data, bool isHttpPath);
    static std::vector<CheckFileData> CheckPath(const std::vector<FileData>& data, bool isHttpPath);
    static std::vector<CheckFileData> CheckAssetBundlePath(const std::vector<FileData>& data,
                                                           bool isHttpPath);

    // True when at least mb megabytes are free (the free bytes divided by
    // 1024 twice in single precision, rounded down). Otherwise false and
    // freedMem = mb - the free megabytes (less than one, or a failed answer,
    // counting as none).
    static bool IsCanMem(int mb, int64_t& freedMem);
    // checkMemEvent(can, missing megabytes) for the files' total size,
    // rounded up to whole megabytes.
    static void CheckMem(const std::vector<CheckFileData>& files, const OnCheckMemEvent& checkMemEvent);
    // The one-button dialog: text 100 with the megabytes, button text 76.
    // Before the main menu has opened the shared one-button dialog closes
    // itself, so the start-up check's window is the phone's own free-space
    // notice then (NativeUnCanMemHandler), whose acknowledgement quits the
    // game as the window's button does.
    static void ShowUnCanMemWindow(int64_t needMem, std::function<void()> callBack);
    // Shows the native free-space notice with the missing megabytes; the
    // launcher sets it to the storage notices' dialog 1000. Without it the
    // shared dialog is asked, as after the menu has opened.
    static inline std::function<void(int64_t needMem)> NativeUnCanMemHandler;
    // Free bytes of the repository's storage, 0 when below 1.
    static float GetLaveMem();

private:
    // The steps after every branch of the start-up check.
    void FinishCheck(const OnFinishedEvent& finishedEvent);
    // A restore whose end runs the finishing steps.
    void Restore(const OnFinishedEvent& finishedEvent);
    // The archive has arrived (or could not be read: empty).
    void OnArchive(const std::vector<uint8_t>* bytes, const OnFinishedEvent& finishedEvent);
    bool IsLocalCompatible() const;
    // Checksum test and deletion of the failing files of the downloaded levels.
    void DeleteFailingFiles(const std::vector<FileData>& themeFiles, const std::vector<FileData>& bundleFiles,
                            const char* what);
    // Logs the quit and leaves the game (the not-enough-space dialog's button).
    void QuitGame();
};

}  // namespace game
