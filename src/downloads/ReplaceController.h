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
// The downloads (ReplaceControllerDownloads.cpp) first read the server's
// version list (ConfigManager::m_httpBasePath + "versionBase.maggic"), take
// the newest version compatible with the build and read that version's
// description; both are kept for the process. A level download (DownLoad)
// fetches the level's missing files on queue 102 under the level's number,
// stores the remote description as the local one and only then calls its
// onSuccess. The background pass (LoadThumbnails) fetches missing
// thumbnails three files a job on queue 101 (key -1) and then, when the
// remote switch "key_download_level" is not "0", whole levels one at a time.
// Every downloaded file must match the checksum the description gives it.
//
// Everything runs on the main thread; StartCheck and CopyRepositorys finish
// on a later frame, CheckLevel answers before it returns.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "downloads/RepositorysData.h"
#include "downloads/VersionData.h"
#include "repository/DownloadManager.h"
#include "repository/WWWManager.h"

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
    // ---- downloads ----
    using OnSuccess = DownloadData::OnSuccess;
    using OnFailure = DownloadData::OnFailure;
    using OnProgress = DownloadData::OnProgress;

    // Levels 1 to this one are the background work's.
    static constexpr int kBackgroundLevels = 94;
    static constexpr int kThumbnailKey = -1;
    static constexpr int kRepairKey = -2;
    // The longest texts the resource server's documents need. The version
    // list holds one short entry per release ({"version":"a.b.c"}, about
    // 22 bytes): 64 KiB is some 3000 releases. The description holds about
    // 150 bytes per repository file and a few per level key, enciphered and
    // in Base64 (a third more): the whole repository of 94 levels, some
    // thousands of files, comes to about 1 MiB, and 4 MiB leaves room for
    // four times that. A longer reply is cut off as it arrives.
    static constexpr int64_t kMaxVersionListBytes = 64 * 1024;
    static constexpr int64_t kMaxDescriptionBytes = 4 * 1024 * 1024;

    // Downloads the level's missing files (web requests and job under the
    // level's number); onSuccess once every file is in place and the remote
    // description is stored. wwwEvent (may be empty) learns the description's
    // address, with its request when it was fetched now. onFailure (error
    // text, empty for none) on any failure to fetch; a build too old for the
    // server's data or too little space ends in a dialog and the events 25
    // and 40 instead (the space dialog only with isShowMemWindow).
    void DownLoad(int level, WWWManager::WWWEvent wwwEvent, OnSuccess onSuccess, OnFailure onFailure,
                  OnProgress onProgress, bool isShowMemWindow);
    // One job for the files (server addresses with their checksums) on the
    // queue under the key. With isWriteTabal the job's success first stores
    // _httpInfo as the local description and reads it again.
    void DownLoadFile(const std::string& _httpInfo, const std::vector<CheckFileData>& _paths,
                      bool isWriteTabal, OnSuccess onSuccess, OnFailure onFailure, OnProgress onProgress,
                      int downloadQueueName, int key);
    // One pass of the background work: missing thumbnails, three a job,
    // then (with the remote switch on) the first level not downloaded.
    void LoadThumbnails();
    // The files whose path holds "RewardLevelGuide/" first, each group in order.
    static std::vector<FileData> GetThumbnailFileDatasByPriority(const std::vector<FileData>& fileData);
    // The repair download of the downloaded levels' changed files (key -2,
    // queue 100); no flow of the game starts it.
    void OnCheckHttpLoad();
    // The records whose parked copy under CopyRepositorys/ is missing or
    // differs from the record's checksum.
    static std::vector<CheckFileData> CheckCopyRepositorysMd5(const std::vector<CheckFileData>& httpFileData);

    // Stops the download queues 102, 101 and 100 (also on leaving the game).
    void UnHttpsDownload();
    // The web requests of levels 1 to 94 and the queues.
    void UnDownLoad();
    // Those, the thumbnail and repair requests, and the queues.
    void UnDownLoadAll();
    // The level's job on queue 102 (the next waiting job starts) and its
    // web requests.
    void UnDownLoad(int levelNumber);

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

    // The checksum of a local file; empty for a file that is missing or
    // cannot be read, which never matches.
    static std::string ChecksumOf(const std::string& path);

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
    // Set by the launcher (GameApp::InstallLibraries).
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

    // Why a fetch of the remote description failed.
    // NoServer: the build and the launcher name no resource server, which
    // the users meet as they meet a device without a network.
    enum class HttpFailure {
        NoServer,
        Request,
        DescriptionRequest,
        EmptyAnswer,
        UnreadableList,
        NoVersion,
        UnreadableDescription
    };
    // Fetches the version list and the remote description under the key,
    // each read off the main thread and handed back on it in a later frame;
    // arrived(request of the description) when m_httpData is set, failed
    // otherwise. `user` names the caller in the log.
    void LoadHttpData(int key, const std::string& user, std::function<void(const WWWManager::WWW&)> arrived,
                      std::function<void(HttpFailure)> failed);
    // Its second half, from the description's request on.
    void LoadHttpDescription(int key, const std::string& user,
                             std::function<void(const WWWManager::WWW&)> arrived,
                             std::function<void(HttpFailure)> failed);
    // DownLoad from the version test on, with the remote description held.
    void DownLoadWithHttpData(int level, OnSuccess onSuccess, OnFailure onFailure, OnProgress onProgress,
                              bool isShowMemWindow);
    // LoadThumbnails from the version test on.
    void LoadThumbnailsWithHttpData(bool firstPass);
    // Raises the events 25 (the card's default state) and 40 (RETRY).
    static void AbandonLevel(int level);
};

}  // namespace game
