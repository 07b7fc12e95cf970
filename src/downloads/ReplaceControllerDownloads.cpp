// The repository's downloads: one level on the player's request, the
// background thumbnails and silent levels, the repair download, and the
// stop operations.

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "dialogs/ViewTexts.h"
#include "dialogs/ViewToolsPopUps.h"
#include "downloads/ExtendedView.h"
#include "downloads/ReplaceController.h"
#include "downloads/ThemeJson.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "framework/Debuger.h"
#include "framework/EventSystem.h"
#include "framework/QvVelkanTools.h"
#include "framework/Singleton.h"
#include "repository/ConfigManager.h"
#include "repository/FileManager.h"
#include "repository/PathManager.h"
#include "repository/ResourcesManager.h"
#include "screens/menu/WorldNodeScript.h"
#include "services/bridge/CloudUtils.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/DownLoadViewModuleShared.h"
#include "state/LoginDataModuleShared.h"
#include "state/LoginViewModuleShared.h"

namespace game {

namespace {
constexpr int kOldBuildText = 132;
constexpr int kOkButtonText = 76;
// Each job ends in a new pass of LoadThumbnails, so this also sets how often the disk is looked at
// again and the next files are chosen.
constexpr size_t kThumbnailsPerJob = 3;
constexpr const char* kRewardLevelGuideFolder = "RewardLevelGuide/";

// The text after a leading byte-order mark. The server's documents begin
// with one; a document without it is taken whole rather than cut.
std::string DocumentText(const std::vector<uint8_t>& bytes) {
    // The result owns its characters, so it can outlive the reply's bytes. The readings off the
    // main thread depend on that.
    return std::string(
        engine::fs::StripBom(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
}

// Keeps both orders, first before second, and drops no duplicates. The order matters to the
// thumbnail pass, which cuts the joined list after its first few files.
std::vector<CheckFileData> Joined(std::vector<CheckFileData> first, std::vector<CheckFileData> second) {
    for (auto& file : second) first.push_back(std::move(file));
    return first;
}

// Replaces every occurrence, not just the first: "1.2.3" with "." to "_" gives "1_2_3".
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // An empty search text is found at every position, so the loop below would not end.
    if (from.empty()) return text;
    // The search goes on behind the inserted text. Starting again inside it would loop forever
    // where the new text contains the old one, as "CopyRepositorys/" contains "Repositorys/".
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string VersionOf(const std::optional<RepositorysData>& data) {
    return data ? data->m_version : std::string();
}

// Why the description's size or digest of the file can check nothing; empty
// when both can: a size above zero and the Base64 text of a 16-byte MD5.
std::string ImpossibleChecks(const CheckFileData& file) {
    if (file.m_scale <= 0) return "its size is " + std::to_string(file.m_scale);
    // Decoding comes first because the length is judged in bytes: a text that does not decode
    // gives no value, and a checksum of another kind decodes but has a size other than 16. An MD5
    // of 16 bytes takes 24 Base64 characters with its padding.
    const auto digest = QvVelkanTools::quietBase64StringToByte(file.m_md5);
    if (!digest || digest->size() != 16)
        return "its digest of " + std::to_string(file.m_md5.size()) + " characters is no MD5";
    return {};
}

// What a reading off the main thread hands back: the document read, or why not.
struct ListReading {
    // Empty when the text could not be read; error then tells why. The reason travels back with
    // the result so that it is logged in the callback.
    std::optional<VersionBase> list;
    std::string error;
};
struct DescriptionReading {
    std::optional<RepositorysData> data;
    std::string error;
};
}  // namespace

// ---- the remote description ----

void ReplaceController::LoadHttpData(int key, const std::string& user,
                                     std::function<void(const WWWManager::WWW&)> arrived,
                                     std::function<void(HttpFailure)> failed) {
    // Fetches in stages, each started by the callback of the one before: request the list, read
    // it, choose a version, then the same for the description. Every stage either calls failed and
    // stops or starts the next, so arrived and failed do not both run for one fetch.
    if (ConfigManager::m_httpBasePath.empty()) {
        // A build without a resource server: nothing to ask, a failed request.
        // A download the player asked for says so in the engine's log
        // whatever the logging gate, since only whoever runs the game can
        // name a server; the background passes, at every return to the
        // menu, only through the gate.
        const std::string why = "ReplaceController." + user + ": no resource server is configured";
        // Level numbers are the positive keys; the thumbnail and repair passes use -1 and -2.
        if (key > 0)
            engine::Log::Warning(why);
        else
            Debuger::Log(why);
        // This call happens before LoadHttpData returns, so a caller must have its own state ready
        // first. The three callers here make LoadHttpData their last step.
        failed(HttpFailure::NoServer);
        return;
    }
    const std::string listPath = ConfigManager::m_httpBasePath + PathManager::m_httpVersionBaseName;
    // The callbacks and the user's name are captured by value, because this function has returned
    // by the time the list arrives.
    auto onList = [this, key, user, arrived, failed](const std::string& path, const WWWManager::WWW& www) {
        // A request can succeed and still bring no bytes. That is reported as its own failure
        // rather than as an unreadable list.
        if (www->bytes().empty()) {
            engine::Log::Error("ReplaceController." + user + " www 下载到的数据为空 ----->路径:" + path);
            failed(HttpFailure::EmptyAnswer);
            return;
        }
        // One constant text is shared by the reading off the main thread and by onRead, which may
        // log it later. Nobody writes to it, so it needs no lock.
        auto listText = std::make_shared<const std::string>(DocumentText(www->bytes()));
        Debuger::Log(engine::Log::Excerpt(*listText));
        // Captures the text and not the controller: members such as m_httpData belong to the main
        // thread and are changed only in the callback.
        auto read = [listText] {
            ListReading reading;
            reading.list = VersionBase::ReadVersionBase(*listText, reading.error);
            return reading;
        };
        auto onRead = [this, key, user, arrived, failed, listText](ListReading reading) {
            if (!reading.list) {
                engine::Log::Error("VersionBase.maggic 解析错误！！！" +
                                   engine::Log::Excerpt(reading.error, 200));
                failed(HttpFailure::UnreadableList);
                return;
            }
            // A build version that does not parse leaves newest empty as well, so it ends in
            // NoVersion just like a list without a compatible entry.
            const auto build = VersionData::Parse(ConfigManager::m_version);
            const auto newest = build ? reading.list->GetNewVersion(*build) : std::nullopt;
            if (!newest) {
                engine::Log::Error(user + " new versionData == null ---->" + engine::Log::Excerpt(*listText));
                failed(HttpFailure::NoVersion);
                return;
            }
            // Version 1.2.3 gives the configured base followed by "1_2_3/". It is set before the
            // description is requested, and DownLoadFile later accepts only addresses that begin
            // with it. The closing slash is part of that test: without it the folder "1_2_30"
            // would pass as well.
            PathManager::m_httpBasePath =
                ConfigManager::m_httpBasePath + Replaced(newest->m_version, ".", "_") + "/";
            LoadHttpDescription(key, user, arrived, failed);
        };
        WWWManager::Read<ListReading>(key, read, onRead);
    };
    WWWManager::Load(
        listPath, onList, [failed](const std::string&) { failed(HttpFailure::Request); }, key,
        WWWRequestLimits{.maxBytes = kMaxVersionListBytes});
}

void ReplaceController::LoadHttpDescription(int key, const std::string& user,
                                            std::function<void(const WWWManager::WWW&)> arrived,
                                            std::function<void(HttpFailure)> failed) {
    auto onDescription = [this, key, user, arrived, failed](const std::string& path,
                                                            const WWWManager::WWW& www) {
        if (www->bytes().empty()) {
            engine::Log::Error("ReplaceController." + user + " www 下载到的数据为空 ----->路径:" + path);
            failed(HttpFailure::EmptyAnswer);
            return;
        }
        auto json = std::make_shared<const std::string>(DocumentText(www->bytes()));
        auto read = [json] {
            DescriptionReading reading;
            reading.data = ThemeJson::ReadRepositorysData(*json, true, reading.error);
            return reading;
        };
        // The request is captured too, because arrived hands it on to the caller's wwwEvent.
        auto onRead = [this, www, json, arrived, failed](DescriptionReading reading) {
            // Text and model are replaced together, so the text that DownLoadFile later stores is
            // the one the model was read from. When the reading failed, m_httpData becomes empty,
            // and the next DownLoad or LoadThumbnails fetches again instead of using an older
            // model.
            m_httpJson = *json;
            m_httpData = std::move(reading.data);
            if (!m_httpData) {
                engine::Log::Error("GetRepositorysDataByJson->" + engine::Log::Excerpt(reading.error, 200));
                failed(HttpFailure::UnreadableDescription);
                return;
            }
            arrived(www);
        };
        WWWManager::Read<DescriptionReading>(key, read, onRead);
    };
    WWWManager::Load(
        PathManager::m_httpRepositorysDataPath(), onDescription,
        [failed](const std::string&) { failed(HttpFailure::DescriptionRequest); }, key,
        WWWRequestLimits{.maxBytes = kMaxDescriptionBytes});
}

// ---- one level ----

void ReplaceController::DownLoad(int level, WWWManager::WWWEvent wwwEvent, OnSuccess onSuccess,
                                 OnFailure onFailure, OnProgress onProgress, bool isShowMemWindow) {
    if (!m_localData) {
        // Without a local description nothing can be compared; the caller
        // is told, so that its screen offers a retry instead of waiting.
        engine::Log::Error("ReplaceController.DownLoad: no local description, level " +
                           std::to_string(level));
        if (onFailure) onFailure({});
        return;
    }
    // With the description held, no request is made: the event gets a null request, and the work
    // goes on within this call.
    if (m_httpData) {
        if (wwwEvent) wwwEvent(PathManager::m_httpRepositorysDataPath(), nullptr);
        DownLoadWithHttpData(level, std::move(onSuccess), std::move(onFailure), std::move(onProgress),
                             isShowMemWindow);
        return;
    }
    auto arrived = [this, level, wwwEvent, onSuccess, onFailure, onProgress,
                    isShowMemWindow](const WWWManager::WWW& www) {
        if (wwwEvent) wwwEvent(PathManager::m_httpRepositorysDataPath(), www);
        // Tested a second time because the fetch spans several frames, in which OnRefreshLocalData
        // may have left the local description empty.
        if (!m_localData) {
            if (onFailure) onFailure({});
            return;
        }
        DownLoadWithHttpData(level, onSuccess, onFailure, onProgress, isShowMemWindow);
    };
    auto failed = [onFailure](HttpFailure failure) {
        // The kinds of failure differ only in what is logged. onFailure gets an empty text for
        // each of them, so a screen cannot tell them apart.
        if (failure == HttpFailure::UnreadableList)
            engine::Log::Error("VersionBase.maggic 解析错误！！！--->下载关卡文件失败，下载取消");
        if (failure == HttpFailure::DescriptionRequest || failure == HttpFailure::NoServer)
            engine::Log::Error("下载关卡文件 -> 断网无法更新，请联网！！！继续游戏");
        if (onFailure) onFailure({});
    };
    LoadHttpData(level, "DownLoad", arrived, failed);
}

void ReplaceController::DownLoadWithHttpData(int level, OnSuccess onSuccess, OnFailure onFailure,
                                             OnProgress onProgress, bool isShowMemWindow) {
    // m_httpData is dereferenced without a test: DownLoad comes here only once it is set. On an
    // incompatible version neither onSuccess nor onFailure is called; the dialog's button leads to
    // AbandonLevel instead.
    if (!IsCompatible(ComparisonVersion(m_httpData->m_version, ConfigManager::m_version))) {
        ViewTools::ShowYesDialog(
            TextById(kOldBuildText), TextById(kOkButtonText), [level] { AbandonLevel(level); }, false);
        return;
    }
    // Being present is enough here, so an interrupted level resumes with the files still missing.
    // Changed contents are the concern of OnCheckDownLoad and OnCheckHttpLoad. The flag true asks
    // for server addresses, which DownLoadFile needs to derive the local places.
    std::vector<CheckFileData> needed =
        Joined(CheckPath(m_httpData->m_themeData.GetFileDatasByLevel(level), true),
               CheckAssetBundlePath(m_httpData->m_assetBundleData.GetFileDatasByLevel(level), true));
    // The lambda refers to needed and to this function's parameters, so it depends on CheckMem
    // calling it before returning. It also moves the callbacks away, so it can be called only
    // once.
    CheckMem(needed, [&](bool can, int64_t needMem) {
        if (can) {
            DownLoadFile(m_httpJson, needed, true, std::move(onSuccess), std::move(onFailure),
                         std::move(onProgress), static_cast<int>(DownloadQueueName::DOWNLOADLEVELS), level);
            return;
        }
        const std::string version = m_httpData ? m_httpData->m_version : VersionOf(m_localData);
        TabrelUtils::ReportTabrel(
            TabrelTable::ORVANTA_GAMES_UPDATE,
            "level=" + std::to_string(level) +
                "&scenes=" + std::to_string(static_cast<int>(shared::LoginViewModule::GetSelectType())) +
                "&action=6&reason=3&dataver=" + version,
            true);
        // Without the window neither a callback nor an event follows. The silent download in
        // LoadThumbnails passes false, so too little space ends its chain quietly until another
        // pass is started.
        if (isShowMemWindow) ShowUnCanMemWindow(needMem, [level] { AbandonLevel(level); });
    });
}

void ReplaceController::AbandonLevel(int level) {
    auto& events = Singleton<EventSystem>::GetSingleton();
    // This event carries the level, so only its node needs to react; the one after it names no
    // level and sets the download view's state.
    events.DispatchEvent(
        EventObject(LocalMessageType::CC_REFRESHSHOWWORLDNODE_STATE,
                    WorldNodeScript::WorldNodeStateData(level, WorldNodeScript::WindowState::DAFAULE)));
    events.DispatchEvent(EventObject(LocalMessageType::CC_REFRESHDOWNLOADVIEW_STATE,
                                     shared::DownLoadViewModule::WindowState::RETRY));
}

// Turns server addresses into one job. Each address loses the version folder in front, and the
// rest is put behind the local base twice: once for the final place and once for the parking
// folder. The job's success may then store the description, so its callbacks hold copies of what
// they need.
void ReplaceController::DownLoadFile(const std::string& _httpInfo, const std::vector<CheckFileData>& _paths,
                                     bool isWriteTabal, OnSuccess onSuccess, OnFailure onFailure,
                                     OnProgress onProgress, int downloadQueueName, int key) {
    DownloadData job(key);
    const std::string httpBase = PathManager::m_httpBasePath;
    const std::string localBase = PathManager::m_localBasePath();
    const std::string repositorys = PathManager::m_repositorysName + "/";
    const std::string parked = PathManager::m_copyRepositorysName + "/";
    bool refused = false;
    for (const CheckFileData& file : _paths) {
        // Every address lies under the chosen version's folder (the
        // description's paths cannot leave it); anything else is no file of
        // the repository.
        if (httpBase.empty() || file.m_path.compare(0, httpBase.size(), httpBase) != 0) {
            engine::Log::Error("ReplaceController.DownLoadFile: " + engine::Log::Excerpt(file.m_path) +
                               " is outside " + httpBase);
            continue;
        }
        // Without a size and a digest nothing would check what arrives: a
        // server could place anything at the entry's path.
        if (const std::string why = ImpossibleChecks(file); !why.empty()) {
            engine::Log::Error("ReplaceController.DownLoadFile: " + engine::Log::Excerpt(file.m_path, 200) +
                               " is refused: " + why);
            refused = true;
            continue;
        }
        // With the base "B/", the address "B/Repositorys/x" leaves "Repositorys/x". The final
        // place is that text behind the local base, the parked one "CopyRepositorys/x" behind the
        // same base. CheckCopyRepositorysMd5 must arrive at the same parked path.
        const std::string relative = file.m_path.substr(httpBase.size());
        PathData path(file.m_path, localBase + relative, localBase + Replaced(relative, repositorys, parked));
        path.m_md5 = file.m_md5;
        path.m_size = file.m_scale;
        job.m_pathDatas.push_back(std::move(path));
    }
    // The loop goes on after a refusal so that the log names each refused entry. Then the whole
    // job is dropped, good files included: its success would otherwise store a description listing
    // a file that was not fetched.
    if (refused) {
        if (onFailure) onFailure("the description gives a file no size or digest");
        return;
    }
    // The new description is in place before the caller hears of success,
    // so that a level check right after it sees the files it lists.
    job.m_onSuccess = [this, _httpInfo, isWriteTabal, onSuccess, onFailure] {
        // Thumbnail jobs come with false: they bring only a few files, so the local description
        // must stay the one that matches the levels on the device.
        if (isWriteTabal) {
            try {
                FileManager::WriteAllText(PathManager::m_localRepositorysDataPath(), _httpInfo);
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("ReplaceController.DownLoadFile: ") + e.what());
                // A description that cannot be written makes the finished download a failure. The
                // files stay where they are, so a retry finds them present and has little more to
                // do than store the text.
                if (onFailure) onFailure(e.what());
                return;
            }
            // Until this call m_localData still holds the model of the previous text, although the
            // file on disk is already new.
            OnRefreshLocalData();
            Debuger::Log("更新数据库表完成！！！");
        }
        if (onSuccess) onSuccess();
        Debuger::Log("下载完成！！！");
    };
    job.m_onFailure = onFailure;
    job.m_onProgress = onProgress;
    // Queue and key together identify the job: UnDownLoad(levelNumber) and LoadThumbnails pass the
    // same pair to Unload to remove it.
    DownloadManager::Load(downloadQueueName, std::move(job));
}

// ---- the background work ----

std::vector<FileData> ReplaceController::GetThumbnailFileDatasByPriority(
    const std::vector<FileData>& fileData) {
    std::vector<FileData> ordered;
    // Two runs over the list instead of a sort keep the order within each group: a,
    // RewardLevelGuide/b, c becomes RewardLevelGuide/b, a, c. The folder's name may stand anywhere
    // in the path.
    for (const FileData& file : fileData)
        if (file.m_path.find(kRewardLevelGuideFolder) != std::string::npos) ordered.push_back(file);
    for (const FileData& file : fileData)
        if (file.m_path.find(kRewardLevelGuideFolder) == std::string::npos) ordered.push_back(file);
    return ordered;
}

void ReplaceController::LoadThumbnails() {
    // A pass can be started while the job of an earlier one still waits or runs. Removing that job
    // first keeps its files from being queued twice.
    DownloadManager::Unload(static_cast<int>(DownloadQueueName::ADVANCE), kThumbnailKey, true);
    Debuger::Log(std::string("ReplaceController.LoadThumbnails: local description ") +
                 (m_localData ? "held" : "absent"));
    if (!m_localData) return;
    if (m_httpData) {
        LoadThumbnailsWithHttpData(false);
        return;
    }
    auto arrived = [this](const WWWManager::WWW&) {
        // True only for the pass that has just fetched the description; passes that find it held
        // take the false branch above.
        if (m_localData) LoadThumbnailsWithHttpData(true);
    };
    auto failed = [](HttpFailure failure) {
        if (failure == HttpFailure::UnreadableList)
            engine::Log::Error("VersionBase.maggic 解析错误！！！下载关卡默认文件 取消");
    };
    LoadHttpData(kThumbnailKey, "LoadThumbnails", arrived, failed);
}

// One pass starts at most one job and returns. The job's success calls LoadThumbnails again, so
// the passes form a chain over many frames. It ends when nothing is missing, when the versions do
// not suit, or when a download fails, since no failure callback is given.
void ReplaceController::LoadThumbnailsWithHttpData(bool firstPass) {
    if (!IsCompatible(ComparisonVersion(m_httpData->m_version, ConfigManager::m_version))) {
        Debuger::Log("ReplaceController.LoadThumbnails: the server's data " + m_httpData->m_version +
                     " does not suit this build");
        return;
    }
    std::vector<CheckFileData> theme =
        CheckPath(m_httpData->m_themeData.GetThumbnailFileDatasByLevels(kBackgroundLevels), true);
    std::vector<FileData> bundleFiles =
        m_httpData->m_assetBundleData.GetThumbnailFileDatasByLevels(kBackgroundLevels);
    // Sorting comes before the presence test and the cut below, so the guide pictures are among
    // the first files fetched. The first pass also puts bundle files ahead of theme files; later
    // passes do the reverse.
    if (firstPass) bundleFiles = GetThumbnailFileDatasByPriority(bundleFiles);
    std::vector<CheckFileData> bundles = CheckAssetBundlePath(bundleFiles, true);
    std::vector<CheckFileData> missing = firstPass ? Joined(std::move(bundles), std::move(theme))
                                                   : Joined(std::move(theme), std::move(bundles));

    if (!missing.empty()) {
        // With seven files missing, the passes fetch three, three and one, and the next finds
        // none. What is cut off here is not lost, because each pass tests the disk anew.
        if (missing.size() > kThumbnailsPerJob)
            missing.erase(missing.begin() + kThumbnailsPerJob, missing.end());
        DownLoadFile(
            m_httpJson, missing, false,
            [this] {
                m_isLoadOver = true;
                LoadThumbnails();
            },
            nullptr, nullptr, static_cast<int>(DownloadQueueName::ADVANCE), kThumbnailKey);
        return;
    }
    // Only the exact text "0" turns the silent downloads off; any other answer, an empty one
    // included, leaves them on.
    if (CloudUtils::Get_Cloud_Start_Download_Level() == "0") {
        Debuger::Log("ReplaceController.LoadThumbnails: every thumbnail is here; silent downloads are off");
        // The flag says that something was downloaded since the last report. Clearing it after the
        // report means one report for a chain of downloads, and none for a pass that found
        // everything in place.
        if (m_isLoadOver) {
            TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_RESTORE,
                                      "action=3&dataver=" + m_httpData->m_version, true);
            m_isLoadOver = false;
        }
        return;
    }
    int level = 0;
    // Levels start at 1, so 0 can stand for none found, and the loop stops at the first hit: with
    // 1 and 2 complete and 3 not, level becomes 3.
    for (int candidate = 1; candidate <= kBackgroundLevels && level == 0; ++candidate)
        if (!shared::LoginDataModule::GetIsPerfectForLevelNumber(candidate)) level = candidate;
    Debuger::LogError(std::string("静默下载关卡开始bool:") + (level == 0 ? "true" : "false"));
    if (level == 0) return;
    Debuger::LogError("静默下载关卡开始 id为：" + std::to_string(level));
    // Runs under the level's own number and queue, like a download the player asked for, so
    // UnDownLoad(level) stops it too. m_httpData is held at this point, so no new fetch is made.
    DownLoad(
        level, nullptr,
        [this, level] {
            // Marked before the next pass starts; otherwise that pass would choose the same level
            // again.
            shared::LoginDataModule::SetIsPerfectForLevelNumber(level, true);
            m_isLoadOver = true;
            LoadThumbnails();
        },
        nullptr, nullptr, false);
}

// ---- the repair download ----

void ReplaceController::OnCheckHttpLoad() {
    // Unlike DownLoad, this path fetches the description even when one is already held, so the
    // files are compared with what the server lists now.
    auto arrived = [this](const WWWManager::WWW&) {
        if (!IsCompatible(ComparisonVersion(m_httpData->m_version, ConfigManager::m_version))) {
            Debuger::Log("预现在更新以及损坏的文件 -> 本地的版本过低，进入游戏！！！");
            return;
        }
        const std::vector<int> levels = shared::LoginDataModule::GetAllPerfectLevelNumbers(true);
        std::vector<int> background;
        for (int level : levels)
            if (level >= 1 && level <= kBackgroundLevels) background.push_back(level);
        // A file is fetched only when both its copy in the repository and its parked copy fail the
        // checksum. One that is outdated in place but already parked correctly is left out, since
        // the next start-up check moves it into place.
        const std::vector<CheckFileData> changed = CheckCopyRepositorysMd5(Joined(
            CheckMd5(m_httpData->m_themeData.GetFileDatasByLevels(background), true),
            CheckAssetBundleMd5(m_httpData->m_assetBundleData.GetFileDatasByLevels(background), true)));
        if (changed.empty()) {
            Debuger::Log("预现在更新以及损坏的文件 -> 数据未被修改，进入游戏！！！");
            return;
        }
        // Sent before the job is queued, with the version the player has so far; the report on
        // success carries the server's version.
        TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_RESTORE,
                                  "action=1&dataver=" + VersionOf(m_localData), true);
        DownLoadFile(
            m_httpJson, changed, true,
            [this] {
                Debuger::Log("预现在更新以及损坏的文件 -> 下载完成");
                TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_RESTORE,
                                          "action=2&dataver=" + VersionOf(m_httpData), true);
            },
            [](const std::string& error) {
                engine::Log::Error("预现在更新以及损坏的文件 -> 下载失败 " +
                                   engine::Log::Excerpt(error, 200));
            },
            nullptr, static_cast<int>(DownloadQueueName::DEFAULT), kRepairKey);
    };
    auto failed = [](HttpFailure failure) {
        // The remaining kinds of failure were already logged as errors by LoadHttpData or
        // LoadHttpDescription.
        if (failure == HttpFailure::Request || failure == HttpFailure::DescriptionRequest ||
            failure == HttpFailure::NoServer)
            Debuger::Log("预现在更新以及损坏的文件 -> 未联网或下载失败，进入游戏！！！");
    };
    LoadHttpData(kRepairKey, "OnCheckHttpLoad", arrived, failed);
}

std::vector<CheckFileData> ReplaceController::CheckCopyRepositorysMd5(
    const std::vector<CheckFileData>& httpFileData) {
    // Both prefixes include the folder's name, so the server's "Repositorys/x" becomes
    // "CopyRepositorys/x" under the local base in one replacement.
    const std::string from = PathManager::m_httpBasePath + PathManager::m_repositorysName + "/";
    const std::string to = PathManager::m_localBasePath() + PathManager::m_copyRepositorysName + "/";
    std::vector<CheckFileData> result;
    for (const CheckFileData& file : httpFileData) {
        const std::string parked = Replaced(file.m_path, from, to);
        const std::string md5 = ChecksumOf(parked);
        // The empty checksum is tested by itself: a missing file would otherwise count as intact
        // when the record's own digest is empty.
        if (md5.empty() || md5 != file.m_md5) result.push_back(file);
    }
    return result;
}

// ---- stopping ----

void ReplaceController::UnHttpsDownload() {
    Debuger::LogError("关闭http下载");
    // Only queued and running jobs are stopped here. Web requests for the list and the description
    // belong to WWWManager and are stopped by the functions below.
    for (DownloadQueueName queue :
         {DownloadQueueName::DOWNLOADLEVELS, DownloadQueueName::ADVANCE, DownloadQueueName::DEFAULT})
        DownloadManager::UnloadAll(queue);
}

namespace {
// Holds neither the thumbnail key nor the repair key, so a description being fetched for those
// passes goes on after UnDownLoad; UnDownLoadAll adds the two keys.
std::vector<int> BackgroundLevelKeys() {
    std::vector<int> keys;
    for (int level = 1; level <= ReplaceController::kBackgroundLevels; ++level) keys.push_back(level);
    return keys;
}
}  // namespace

void ReplaceController::UnDownLoad() {
    Debuger::LogError("关闭所有下载和默认下载:UnDownLoad");
    // Stopping the queues alone would not be enough: a request left running could start a new job
    // once its description arrives.
    WWWManager::UnLoad(BackgroundLevelKeys());
    UnHttpsDownload();
    ResourcesManager::UnloadUnusedAssets();
}

void ReplaceController::UnDownLoadAll() {
    Debuger::LogError("关闭所有下载和默认下载");
    // Covers the passes that may still be fetching the list or the description and so have no job
    // on a queue yet.
    WWWManager::UnLoad(std::vector<int>{kRepairKey, kThumbnailKey});
    WWWManager::UnLoad(BackgroundLevelKeys());
    UnHttpsDownload();
    ResourcesManager::UnloadUnusedAssets();
}

void ReplaceController::UnDownLoad(int levelNumber) {
    Debuger::LogError("关闭某一关的下载");
    // The level may be at either stage, waiting for the description or downloading files, so both
    // its job and its requests are removed. Other levels' jobs stay on the queue.
    DownloadManager::Unload(static_cast<int>(DownloadQueueName::DOWNLOADLEVELS), levelNumber, true);
    WWWManager::UnLoad(levelNumber);
    ResourcesManager::UnloadUnusedAssets();
}

}  // namespace game
