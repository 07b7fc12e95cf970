/*
 * Checks the level files on the device against the local repository description and restores the
 * built-in archive when the start-up check fails. StartCheck tidies the folders, reads the
 * description and tests the built-in levels; it then goes to FinishCheck directly or by way of
 * Restore, CopyRepositorys and OnArchive. FinishCheck reloads the description and deletes damaged
 * files of other levels, so that the later, cheaper CheckLevel need only test presence. These
 * steps share m_localJson and m_localData, and the restore runs through callbacks that capture
 * this, so the controller must outlive them.
 */
#include "downloads/ReplaceController.h"

#include <cmath>
#include <exception>
#include <utility>

#include "dialogs/ViewTexts.h"
#include "dialogs/ViewToolsPopUps.h"
#include "downloads/ExtendedView.h"
#include "downloads/ThemeJson.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Routine.h"
#include "engine/core/Text.h"
#include "engine/io/ApplicationInfo.h"
#include "framework/Debuger.h"
#include "framework/MyCoroutine.h"
#include "framework/TextFormat.h"
#include "persistence/SystemSafety.h"
#include "repository/ConfigManager.h"
#include "repository/DownloadManager.h"
#include "repository/FileManager.h"
#include "repository/FileUrl.h"
#include "repository/PathManager.h"
#include "repository/StorageSpace.h"
#include "repository/WWWManager.h"
#include "repository/Zip.h"
#include "services/bridge/NativeUtils.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/LoginDataModuleShared.h"
#include "state/LoginViewModuleShared.h"

namespace game {

namespace {
constexpr int kChecksumBlock = 16384;
// The archive's request and its extraction coroutine both use this key.
constexpr int kArchiveKey = 0;
constexpr int kNotEnoughSpaceText = 100;
constexpr int kNotEnoughSpaceButton = 76;

// Each report row sets one field and leaves the other three at 0. The digit's meaning depends on
// the field: 1 stands for present in localdata_table and extracted in unmz, but for failed in
// localdata_modify and too little space in storage.
constexpr const char* kTablePresent = "localdata_table=1&localdata_modify=0&unmz=0&storage=0";
constexpr const char* kTableAbsent = "localdata_table=2&localdata_modify=0&unmz=0&storage=0";
constexpr const char* kModifyFailed = "localdata_table=0&localdata_modify=1&unmz=0&storage=0";
constexpr const char* kModifyPassed = "localdata_table=0&localdata_modify=2&unmz=0&storage=0";
constexpr const char* kStorageEnough = "localdata_table=0&localdata_modify=0&unmz=0&storage=2";
constexpr const char* kStorageShort = "localdata_table=0&localdata_modify=0&unmz=0&storage=1";
constexpr const char* kExtracted = "localdata_table=0&localdata_modify=0&unmz=1&storage=0";
constexpr const char* kExtractionFailed = "localdata_table=0&localdata_modify=0&unmz=2&storage=0";

void Report(const char* row) {
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_DATABASE, row, true);
}

// File operations of the check log their failure and let the check go on:
// whatever they leave behind, the checksum tests catch.
template <class Step>
void Tolerant(const char* what, Step&& step) {
    // The caller is not told of a failure. One that needs to know sets a flag as the last act of
    // its step, as OnArchive does with `written`, so the flag stays false when something before it
    // throws.
    try {
        step();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ReplaceController.") + what + ": " + e.what());
    }
}

}  // namespace

std::string ReplaceController::ChecksumOf(const std::string& path) {
    try {
        return SystemSafety::PathEncryptToStringByMD5(path, kChecksumBlock);
    } catch (const std::exception& e) {
        // The empty text returned here cannot equal a real checksum, so Failing treats an
        // unreadable file as a damaged one.
        engine::Log::Error(std::string("ReplaceController: ") + e.what());
        return {};
    }
}

namespace {
// The common body of the four Check functions: it returns the rows whose local file fails, in
// their given order. The file tested is the local one in every case; isHttpPath only selects
// whether the result carries the remote address, for fetching, or the local path, for deleting.
std::vector<CheckFileData> Failing(const std::vector<FileData>& data, bool isHttpPath,
                                   const std::string& localBase, const std::string& httpBase, bool checksum) {
    std::vector<CheckFileData> failing;
    for (const FileData& file : data) {
        const std::string local = localBase + file.m_path;
        // The test for an empty m_md5 is needed because ChecksumOf also returns empty text on
        // failure: without it, an unreadable file in a row without a checksum would compare equal
        // and pass.
        const bool fails = checksum ? ReplaceController::ChecksumOf(local) != file.m_md5 || file.m_md5.empty()
                                    : !engine::fs::IsFile(local);
        if (fails)
            failing.emplace_back(isHttpPath ? httpBase + file.m_path : local, file.m_scale, file.m_md5);
    }
    return failing;
}

std::string ArchiveAddress() {
    // On the phone the streaming-assets path is already an address.
    const std::string path = PathManager::m_streamAssetsMZpath();
    return engine::Application::platform() == engine::Platform::Android ? path : FileUrl(path);
}

// The function is taken by value so that the coroutine keeps its own copy across the wait; a
// reference could dangle by the next frame.
engine::Routine ExtractLater(std::function<void()> extract) {
    // One frame later, so that the archive's request has been released
    // before the extraction starts.
    co_await engine::NextFrame{};
    extract();
}
}  // namespace

// ---- the start-up check ----

void ReplaceController::StartCheck(OnFinishedEvent finishedEvent) {
    // Unfinished downloads go first, so that the copy of the parked folder does not carry them
    // into the live one. Both steps come before the description is read, as the copy may bring a
    // newer one.
    DeleteNotDownloadFiles();
    CopyDownLoadRepositorys();

    m_localJson.clear();
    Tolerant("StartCheck",
             [&] { m_localJson = FileManager::ReadAllText(PathManager::m_localRepositorysDataPath()); });
    Report(m_localJson.empty() ? kTableAbsent : kTablePresent);
    // Empty text covers both a file that could not be read and one without content; either way the
    // built-in archive is restored.
    if (m_localJson.empty()) {
        Restore(finishedEvent);
        return;
    }
    // Reads the file again and parses it, leaving m_localData empty when the text yields no
    // description.
    OnRefreshLocalData();
    if (!m_localData) {
        Report(kModifyFailed);
        Restore(finishedEvent);
        return;
    }
    // Has to come before the checksums: the tables of a description that does not suit this build
    // are no measure for its files.
    if (!IsLocalCompatible()) {
        Restore(finishedEvent);
        return;
    }
    // Only the built-in levels decide about a restore, since the archive is what the restore
    // unpacks. Downloaded levels are dealt with in FinishCheck by deleting single files.
    const std::vector<int> builtIn = shared::LoginDataModule::m_buildLevels();
    // Just the counts are used, so the addresses asked for with true play no part. A single
    // failing file is enough to restore the whole archive.
    const size_t failures =
        CheckMd5(m_localData->m_themeData.GetFileDatasByLevels(builtIn), true).size() +
        CheckAssetBundleMd5(m_localData->m_assetBundleData.GetFileDatasByLevels(builtIn), true).size();
    Report(failures == 0 ? kModifyPassed : kModifyFailed);
    if (failures == 0)
        FinishCheck(finishedEvent);
    else
        Restore(finishedEvent);
}

void ReplaceController::Restore(const OnFinishedEvent& finishedEvent) {
    // The restore's own success value is not used: the finishing steps find
    // out what there is.
    CopyRepositorys([this, finishedEvent](bool) { FinishCheck(finishedEvent); });
}

void ReplaceController::FinishCheck(const OnFinishedEvent& finishedEvent) {
    // A restore may have replaced the description on disk, so it is loaded again before the two
    // clean-ups use its tables.
    OnRefreshLocalData();
    OnCheckDownLoad();
    OnCheckLoadThumbnails();
    // The true says that the check has ended, not that the files are good: it is also passed after
    // a failed extraction.
    if (finishedEvent) finishedEvent(true);
}

void ReplaceController::DeleteNotDownloadFiles() {
    // Another copy of the game still running may be downloading into the
    // same folders: its unfinished files stay.
    const std::string base = PathManager::m_localBasePath();
    // Each folder has its own Tolerant call, so an error in the first does not keep the second
    // from being cleaned.
    for (const std::string& folder : {PathManager::m_repositorysName, PathManager::m_copyRepositorysName})
        Tolerant("DeleteNotDownloadFiles", [&] {
            if (!engine::fs::IsDirectory(base + folder + "/")) return;
            std::vector<std::string> leftOver;
            for (std::string& file : FileManager::GetFiles(base + folder + "/", {"*.download"}))
                if (Download::IsLeftOver(file)) leftOver.push_back(std::move(file));
            FileManager::DeleteFile(leftOver);
        });
}

void ReplaceController::CopyDownLoadRepositorys() {
    const std::string parked = PathManager::m_localBasePath() + PathManager::m_copyRepositorysName + "/";
    if (!engine::fs::IsDirectory(parked)) return;
    // Copy and removal share one step on purpose: if the copy throws, the removal is skipped and
    // the parked files remain for the next start.
    Tolerant("CopyDownLoadRepositorys", [&] {
        FileManager::CopyDirectory(parked,
                                   PathManager::m_localBasePath() + PathManager::m_repositorysName + "/");
        FileManager::DelectDirectory(parked);
    });
}

void ReplaceController::OnRefreshLocalData() {
    m_localJson.clear();
    Tolerant("OnRefreshLocalData",
             [&] { m_localJson = FileManager::ReadAllText(PathManager::m_localRepositorysDataPath()); });
    // Without usable text the earlier tables are dropped too, so m_localData does not outlast the
    // file it came from.
    m_localData = m_localJson.empty() ? std::nullopt : ThemeJson::GetRepositorysDataByJson(m_localJson, true);
}

bool ReplaceController::IsLocalCompatible() const {
    // Tests m_localData first, so after a true result callers may dereference it, as CheckLevel
    // does. The description's version takes the place of the remote one and the build's version
    // that of the local one.
    return m_localData && IsCompatible(ComparisonVersion(m_localData->m_version, ConfigManager::m_version));
}

// ---- the restore ----

void ReplaceController::CopyRepositorys(OnFinishedEvent finishedEvent) {
    // Space is tested before anything is written. When it is short, finishedEvent is not called
    // and the start-up check goes no further.
    int64_t freedMem = 0;
    const bool can = IsCanMem(ConfigManager::m_needMem, freedMem);
    Report(can ? kStorageEnough : kStorageShort);
    if (!can) {
        ShowUnCanMemWindow(freedMem, [this] { QuitGame(); });
        return;
    }
    WWWManager::Load(
        ArchiveAddress(),
        [this, finishedEvent](const std::string&, const WWWManager::WWW& www) {
            OnArchive(&www->bytes(), finishedEvent);
        },
        // An archive that cannot be read ends the restore as a failed
        // extraction would, so the loading never waits for ever.
        [this, finishedEvent](const std::string& path) {
            engine::Log::Error("ReplaceController: the built-in archive " + path + " cannot be read");
            OnArchive(nullptr, finishedEvent);
        },
        kArchiveKey);
}

// A null `bytes` means that the archive could not be read. The bytes are written to disk before
// this returns and the later step captures only the path, so the request's buffer need not live
// any longer.
void ReplaceController::OnArchive(const std::vector<uint8_t>* bytes, const OnFinishedEvent& finishedEvent) {
    const std::string archive = PathManager::m_localBaseMZpath();
    bool written = false;
    if (bytes)
        Tolerant("CopyRepositorys", [&] {
            FileManager::WriteAllBytes(archive, *bytes);
            written = true;
        });
    // Everything is captured by value because this runs a frame later, when the locals of
    // OnArchive are gone.
    auto extract = [archive, written, finishedEvent] {
        bool extracted = false;
        if (written)
            Tolerant("CopyRepositorys",
                     [&] { extracted = Zip::UnZip(archive, PathManager::m_localBasePath()); });
        // `extracted` is also false when nothing was written, so an unreadable archive, a failed
        // write and a failed extraction all give the same report.
        Report(extracted ? kExtracted : kExtractionFailed);
        // The copied archive is removed whether or not the extraction worked, and a failed removal
        // does not stop finishedEvent.
        Tolerant("CopyRepositorys", [&] { FileManager::DeleteFile(archive); });
        if (finishedEvent) finishedEvent(true);
    };
    MyCoroutine::CoroutineManager::CreateCoroutine(MyCoroutine::CoroutineType::WWW, kArchiveKey,
                                                   ExtractLater(std::move(extract)));
}

void ReplaceController::QuitGame() {
    Debuger::Log("---------------------->Game Quit!!!");
    NativeUtils::Call("onGameExit");
    UnHttpsDownload();
    engine::Application::Quit();
}

// ---- clean-up of downloaded levels ----

void ReplaceController::OnCheckDownLoad() {
    if (!m_localData) return;
    if (!IsLocalCompatible()) {
        Debuger::Log("ReplaceController.OnCheckDownLoad: the local description does not suit this build");
        return;
    }
    // The compatibility test above matters here, because files are deleted by these checksums:
    // rows of an unsuitable description would condemn good files.
    const std::vector<int> levels = shared::LoginDataModule::GetAllPerfectLevelNumbers(false);
    DeleteFailingFiles(m_localData->m_themeData.GetFileDatasByLevels(levels),
                       m_localData->m_assetBundleData.GetFileDatasByLevels(levels), "OnCheckDownLoad");
}

void ReplaceController::OnCheckLoadThumbnails() {
    if (!m_localData) return;
    if (!IsLocalCompatible()) {
        Debuger::Log(
            "ReplaceController.OnCheckLoadThumbnails: the local description does not suit this build");
        return;
    }
    const std::vector<int> levels = shared::LoginDataModule::GetAllPerfectLevelNumbers(false);
    DeleteFailingFiles(m_localData->m_themeData.GetThumbnailFileDatasByLevels(levels),
                       m_localData->m_assetBundleData.GetThumbnailFileDatasByLevels(levels),
                       "OnCheckLoadThumbnails");
}

// Deleting is what makes damage visible later: CheckLevel tests presence alone, so a damaged file
// left in place would pass there, while a deleted one counts as missing and can be fetched again.
void ReplaceController::DeleteFailingFiles(const std::vector<FileData>& themeFiles,
                                           const std::vector<FileData>& bundleFiles, const char* what) {
    // The false asks for local paths, which the deletion below needs; true would give remote
    // addresses.
    std::vector<CheckFileData> failing = CheckMd5(themeFiles, false);
    for (auto& file : CheckAssetBundleMd5(bundleFiles, false)) failing.push_back(std::move(file));
    std::vector<std::string> paths;
    for (const CheckFileData& file : failing) {
        engine::Log::Error(std::string("ReplaceController.") + what + ": " + file.m_path +
                           " does not match " + engine::Log::Excerpt(file.m_md5));
        paths.push_back(file.m_path);
    }
    if (!paths.empty()) Tolerant(what, [&] { FileManager::DeleteFile(paths); });
}

// ---- the per-level test ----

void ReplaceController::CheckLevel(int levelNumber, const OnFinishedEvent& onfinished) {
    // Without a suitable description the level counts as not present, whatever files are on the
    // disk.
    if (!IsLocalCompatible()) {
        if (onfinished) onfinished(false);
        return;
    }
    // Tests only that the files exist, which avoids reading each one for a checksum. The theme and
    // bundle rows are tested separately because they lie under different base paths.
    std::vector<CheckFileData> missing =
        CheckPath(m_localData->m_themeData.GetFileDatasByLevel(levelNumber), false);
    for (auto& file :
         CheckAssetBundlePath(m_localData->m_assetBundleData.GetFileDatasByLevel(levelNumber), false))
        missing.push_back(std::move(file));
    for (const CheckFileData& file : missing)
        Debuger::Log("ReplaceController.CheckLevel " + std::to_string(levelNumber) + ": missing " +
                     file.m_path);
    // Called before CheckLevel returns. A level for which both tables give no rows has nothing
    // missing and so reports true.
    if (onfinished) onfinished(missing.empty());
}

// ---- versions and file tests ----

VersionUpdate ReplaceController::ComparisonVersion(const std::string& httpVersion,
                                                   const std::string& localVersion) {
    auto http = VersionData::Parse(httpVersion);
    auto local = VersionData::Parse(localVersion);
    // Text that does not parse gives an ordinary result instead of an exception, so callers need
    // no separate error case.
    if (!http || !local) {
        engine::Log::Error("ReplaceController.ComparisonVersion: \"" + engine::Log::Excerpt(httpVersion) +
                           "\" or \"" + engine::Log::Excerpt(localVersion) +
                           "\" is no version of three parts; taken as incompatible");
        return VersionUpdate::EVOLUTION;
    }
    return http->Comparison(&*local);
}

std::vector<CheckFileData> ReplaceController::CheckMd5(const std::vector<FileData>& data, bool isHttpPath) {
    // Theme files lie under the general base paths; the bundle variants below differ only in using
    // the asset bundle paths.
    return Failing(data, isHttpPath, PathManager::m_localBasePath(), PathManager::m_httpBasePath, true);
}

std::vector<CheckFileData> ReplaceController::CheckAssetBundleMd5(const std::vector<FileData>& data,
                                                                  bool isHttpPath) {
    return Failing(data, isHttpPath, PathManager::m_localAssetBundlePath(),
                   PathManager::m_httpAssetBundlePath(), true);
}

std::vector<CheckFileData> ReplaceController::CheckPath(const std::vector<FileData>& data, bool isHttpPath) {
    return Failing(data, isHttpPath, PathManager::m_localBasePath(), PathManager::m_httpBasePath, false);
}

std::vector<CheckFileData> ReplaceController::CheckAssetBundlePath(const std::vector<FileData>& data,
                                                                   bool isHttpPath) {
    return Failing(data, isHttpPath, PathManager::m_localAssetBundlePath(),
                   PathManager::m_httpAssetBundlePath(), false);
}

// ---- free space ----

bool ReplaceController::IsCanMem(int mb, int64_t& freedMem) {
    const int64_t answer = StorageSpace::PathMemory();
    // Bytes become whole megabytes, rounded down: 150.7 MB free counts as 150, so a need of 200
    // fails with freedMem 50.
    const float freeMb = std::floor(static_cast<float>(answer) / 1024.0f / 1024.0f);
    const bool can = freeMb >= static_cast<float>(mb);
    if (!can) {
        // A negative answer counts as no free space, so the amount to be freed does not exceed
        // `mb`.
        const float counted = freeMb < 1.0f ? 0.0f : freeMb;
        // Written only on failure; callers set freedMem to 0 beforehand, and that is what they see
        // after a success.
        freedMem = engine::SaturateToInt64(static_cast<double>(static_cast<float>(mb) - counted));
    }
    Debuger::Log("IsCanMem mb=" + std::to_string(mb) + " freedMem=" + std::to_string(freedMem) +
                 " free=" + engine::text::FormatFloat(freeMb) + " answer=" + std::to_string(answer));
    return can;
}

void ReplaceController::CheckMem(const std::vector<CheckFileData>& files,
                                 const OnCheckMemEvent& checkMemEvent) {
    const int64_t bytes = ExtendedView::GetNeedMems(files);
    // The need is rounded up while IsCanMem rounds the free space down: 1,572,864 bytes are 1.5 MB
    // and count as 2. An empty list needs 0.
    const int need = engine::Mathf::CeilToInt(static_cast<float>(bytes) / 1024.0f / 1024.0f);
    int64_t freedMem = 0;
    const bool can = IsCanMem(need, freedMem);
    if (checkMemEvent) checkMemEvent(can, freedMem);
}

void ReplaceController::ShowUnCanMemWindow(int64_t needMem, std::function<void()> callBack) {
    // With the login view closed and a native handler set, the handler gets the amount and takes
    // over the message; callBack is passed on only to the dialog below.
    if (!shared::LoginViewModule::mIsOpenLoginView && NativeUnCanMemHandler) {
        NativeUnCanMemHandler(needMem);
        return;
    }
    ViewTools::ShowYesDialog(TextFormat::Format(TextById(kNotEnoughSpaceText), {std::to_string(needMem)}),
                             TextById(kNotEnoughSpaceButton), std::move(callBack), false);
}

float ReplaceController::GetLaveMem() {
    return StorageSpace::LaveMem();
}

}  // namespace game
