#pragma once
// Numbered download queues: each queue runs one job at a time, a job being
// one or more files fetched over HTTP(S) and moved into place only once
// complete. Callers build a job (DownloadData) from file records (PathData),
// hand it to a queue (DownloadManager::Load) and learn the outcome through
// the job's callbacks, which the queue runs before it moves on to its next
// job. Everything runs on the main thread.
//
// A file streams into a temporary file beside its destination, save path +
// "." + P + "-" + R + "-" + N + ".download" (P the process, R the runner in
// it, N counting 1..999, then 0, per runner), truncated when the transfer
// starts: two copies of the game, or two runners, fetching one file never
// share one. It is moved into place in one step (a rename) only after the
// whole body arrived with a 2xx status (and, when the record names one,
// with the expected checksum); a failed, cut or stopped transfer deletes it
// and leaves the destination as it was, and so does a runner dropped in the
// middle of one.
//
// Limits: the job's time-out bounds connecting and silence; a body stops at
// its declared size (or at the record's cap when none is declared) and the
// transfer fails there, so a server cannot fill the disk; and each file has
// a deadline for its whole transfer, so a trickle cannot hold a queue for
// ever.
//
// A job of exactly one file reports byte progress (0, then received /
// total x 100) through the job's own callbacks. Any other job, none
// included, is a batch: (i + 0.5) x 100 / n before file i, (i + 1) x 100 / n
// after it, 100 at the end and 0 when a file fails; files fetched before a
// failure stay in place.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/WebRequest.h"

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
    PathData(std::string url, std::string savePath)
        : m_url(std::move(url)), m_savePath(std::move(savePath)) {}
    PathData(std::string url, std::string savePath, std::string reservePath)
        : m_url(std::move(url)), m_savePath(std::move(savePath)), m_reservePath(std::move(reservePath)) {}

    std::string m_url;       // absolute address
    std::string m_savePath;  // absolute device path the file belongs at
    // Used instead of m_savePath when a file already lies there; empty: the
    // file there is replaced.
    std::string m_reservePath;
    // The Base64 MD5 digest the body must have; empty: not checked.
    std::string m_md5;
    // The size in bytes the body must have; 0: not checked.
    int64_t m_size = 0;

    // The longest body taken when no size is declared: the flag pack, the
    // largest such download, unpacks to at most 64 MiB of pictures that
    // hardly compress.
    static constexpr int64_t kMaxUndeclaredBytes = int64_t{64} << 20;
    int64_t m_maxBytes = kMaxUndeclaredBytes;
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
    // Milliseconds one file may take in all; 0: kDeadlineBase + its byte
    // cap at kSlowestRate.
    int m_deadline = 0;
    // Two minutes for any file, plus the time its size takes at 32 KiB/s, a
    // slow mobile link: 6.5 minutes for an 8.6 MB level bundle.
    static constexpr int kDeadlineBase = 120000;
    static constexpr int64_t kSlowestRate = 32 * 1024;  // bytes per second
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

    // The job's files all pending, not paused.
    explicit Download(DownloadData downloadData);
    ~Download();

    // Runs the job from its pending files (nothing while paused).
    void Load();
    // Stops the transfer under way (no callback follows), deletes its
    // temporary file and keeps the runner paused.
    void Pause();
    // Pauses and puts every file of the job back to pending.
    void Unload();
    // Clears the pause and runs again; a file that was under way starts over
    // as the last pending one.
    void LoadContinue();
    // Deletes the temporary file of the file under way, when there is one.
    void DeleteDownloadFile();
    bool IsPause() const { return m_isPause; }
    // The temporary file of a save path under the current number.
    std::string TemporaryPath(const std::string& savePath) const;
    // Whether a temporary file is left over: no other copy of the game that
    // is still running writes it (its process has ended, it is this one's, or
    // its name names no process).
    static bool IsLeftOver(const std::string& temporaryPath);

    DownloadData m_downloadData;
    int m_downloadNumber = 0;  // the last temporary number
    int m_runner = 0;          // this runner's number in the process, from 1
    int m_currentIndex = 0;    // files finished in this run
    std::optional<PathData> m_currentDownLoadPathData;
    std::vector<PathData> m_needDownloadPathDatas;
    std::vector<PathData> m_overDownloadPathDatas;

private:
    using Done = std::function<void()>;
    using Failed = std::function<void(const std::string& error)>;

    void BatchLoad();
    void Transfer(const PathData& pathData, const Done& success, const Failed& failure,
                  const DownloadData::OnProgress& progress);
    // The deadline of the file's whole transfer, in seconds.
    float DeadlineOf(const PathData& pathData) const;
    // Moves the finished temporary file into place; the error text, empty
    // when it is in place.
    std::string Place(const PathData& pathData, const std::string& temporary) const;
    void Progress(float progress) const;

    bool m_isPause = false;
    std::shared_ptr<engine::WebRequest> m_currentHttpRequest;
};

class DownloadQueue : public std::enable_shared_from_this<DownloadQueue> {
public:
    explicit DownloadQueue(int queueId) : m_queueId(queueId) {}

    // Admits the job unless its key is already admitted (logged, no
    // callback), then starts the next job when none runs. The queue releases
    // a job's key only after the caller's success or failure callback has
    // returned.
    void Load(DownloadData downloadData);
    // Drops the job of the key without a callback: the current one (then
    // the next starts when isDownloadNext is set) or a waiting one.
    void Unload(int downloadKey, bool isDownloadNext);
    // Pauses the current job, forgets every job; no callback runs.
    void UnloadAll();
    void Pause();
    // Starts the next job when none is current, or resumes a paused one.
    void LoadContinue();
    bool Contains(int downloadKey) const { return m_downloads.contains(downloadKey); }
    std::shared_ptr<Download> GetDownloadByDownloadKey(int downloadKey) const;

    int QueueId() const { return m_queueId; }
    std::shared_ptr<Download> CurrentDownload() const { return m_currentDownload; }
    bool IsDownload() const { return m_currentDownload && !m_currentDownload->IsPause(); }
    const std::vector<std::shared_ptr<Download>>& NeedDownloads() const { return m_needDownloads; }

private:
    void LoadNext();
    // The job ended through a callback: its key is released and the next
    // job starts, unless it was dropped or replaced meanwhile.
    void Finished(const std::weak_ptr<Download>& finished, int downloadKey);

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
    static void Pause(int queueId);
    static void Unload(int queueId, int downloadKey, bool isDownloadNext);
    static void UnloadAll(int queueId);
    static void UnloadAll(DownloadQueueName queueId) { UnloadAll(static_cast<int>(queueId)); }
    // Every queue's UnloadAll, then forgets the queues.
    static void UnloadAll();
    static void LoadContinue(int queueId);
    static bool Contains(int queueId, int downloadKey);
    // The runner of the key; none when the queue or the key does not exist.
    static std::shared_ptr<Download> GetDownload(int queueId, int downloadKey);

private:
    static DownloadQueue& Queue(int queueId);
    static inline std::map<int, std::shared_ptr<DownloadQueue>> m_downloadQueues;
};

}  // namespace game
