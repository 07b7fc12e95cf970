#pragma once
// Numbered download queues: each queue runs one job at a time, a job being
// one or more files fetched over HTTP(S) and moved into place only once
// complete. Callers build a job (DownloadData) from file records (PathData),
// hand it to a queue (DownloadManager::Load) and learn the outcome through
// the job's callbacks, which the queue runs before it moves on to its next
// job. Everything runs on the main thread.
//
// A file streams into a temporary file beside its destination, save path +
// "." + N + ".download" (N counting 1..999, then 0, per runner), which
// replaces the destination only after the whole body arrived with a 2xx
// status; a failed or cut transfer deletes it and leaves the destination
// as it was. The job's time-out bounds connecting and silence, never a long
// transfer that keeps receiving.
//
// So far the queues run jobs of one file (the leaderboard's flag pack);
// jobs of any other size are refused through their failure callback.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/WebRequest.h"

namespace game {

enum class DownloadQueueName {
    DEFAULT = 100,               // repository files the start-up check found damaged
    ADVANCE = 101,               // thumbnails and silent level downloads
    DOWNLOADLEVELS = 102,        // level downloads the player starts
    AD = 103,                    // the home-page promotion picture
    DOWNLOAD_LEADERBOARD = 104,  // the leaderboard's flag pack
};

// One file of a job.
struct PathData {
    PathData() = default;
    PathData(std::string url, std::string savePath) : m_url(std::move(url)), m_savePath(std::move(savePath)) {}
    PathData(std::string url, std::string savePath, std::string reservePath)
        : m_url(std::move(url)), m_savePath(std::move(savePath)), m_reservePath(std::move(reservePath)) {}

    std::string m_url;       // absolute address
    std::string m_savePath;  // absolute device path the file belongs at
    // Used instead of m_savePath when a file already lies there; empty: the
    // file there is replaced.
    std::string m_reservePath;
};

// One job.
class DownloadData {
public:
    using OnSuccess = std::function<void()>;
    // The transfer's error text (empty when there is none).
    using OnFailure = std::function<void(const std::string& exception)>;
    // 0 to 100.
    using OnProgress = std::function<void(float progress)>;

    explicit DownloadData(int donwloadKey) : m_downloadKey(donwloadKey) {}

    std::vector<PathData> m_pathDatas;
    int m_timeOut = 5000;  // milliseconds of connecting or silence
    OnSuccess m_onSuccess;
    OnFailure m_onFailure;
    OnProgress m_onProgress;
    int m_downloadKey;
    // The addresses come from build settings and must not reach the log:
    // log lines name the save path instead.
    bool m_privateAddress = false;
};

// The runner of one job.
class Download : public std::enable_shared_from_this<Download> {
public:
    static inline const std::string m_downloadSuffixName = ".download";

    explicit Download(DownloadData downloadData);
    ~Download();

    void Load();
    // Stops the transfer under way (no callback follows) and keeps the
    // runner paused; its temporary file stays for the start-up clean-up.
    void Pause();
    bool IsPause() const { return m_isPause; }

    DownloadData m_downloadData;
    int m_downloadNumber = 0;
    int m_currentIndex = 0;

private:
    void Transfer(const PathData& pathData);

    bool m_isPause = false;
    std::shared_ptr<engine::WebRequest> m_currentHttpRequest;
};

class DownloadQueue {
public:
    explicit DownloadQueue(int queueId) : m_queueId(queueId) {}

    // Admits the job unless its key is already admitted (logged, no
    // callback), then starts the next job when none runs.
    void Load(DownloadData downloadData);
    // Pauses the current job, forgets every job; no callback runs.
    void UnloadAll();
    bool Contains(int downloadKey) const { return m_downloads.contains(downloadKey); }

    int QueueId() const { return m_queueId; }
    std::shared_ptr<Download> CurrentDownload() const { return m_currentDownload; }
    bool IsDownload() const { return m_currentDownload && !m_currentDownload->IsPause(); }
    const std::vector<std::shared_ptr<Download>>& NeedDownloads() const { return m_needDownloads; }

private:
    void LoadNext();
    void Finished(int downloadKey);

    int m_queueId;
    std::map<int, std::shared_ptr<Download>> m_downloads;
    std::shared_ptr<Download> m_currentDownload;
    std::vector<std::shared_ptr<Download>> m_needDownloads;
};

class DownloadManager {
public:
    static void Load(int queueId, DownloadData downloadData);
    static void Load(DownloadQueueName queueId, DownloadData downloadData) {
        Load(static_cast<int>(queueId), std::move(downloadData));
    }
    static bool Contains(int queueId, int downloadKey);
    static void UnloadAll(int queueId);
    // Every queue's UnloadAll, then forgets the queues.
    static void UnloadAll();

private:
    static DownloadQueue& Queue(int queueId);
    static inline std::map<int, std::unique_ptr<DownloadQueue>> m_downloadQueues;
};

}  // namespace game
