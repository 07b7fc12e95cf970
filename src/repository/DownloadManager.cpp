/*
 * Fetches files over HTTP in numbered queues. A job passes from DownloadManager to its queue and
 * into a Download, which requests one file after another, checks each body and moves it into
 * place. The outcome travels back through callbacks: the request's handler calls the file's
 * handler, then the job's callback, which the queue has wrapped so that it can release the job and
 * start the next. The pause flag, the current file and the temporary number are shared state: they
 * tell the stopping code what to abort and which file to delete.
 */
#include "repository/DownloadManager.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <filesystem>
#include <string_view>

#include <signal.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "persistence/SystemSafety.h"
#include "repository/FileManager.h"
#include "repository/RoundedProgress.h"

namespace game {

namespace {
constexpr int kChecksumBlock = 16384;

// What a log line may name of a file: its address, or its save path when the
// address is private.
std::string Named(const DownloadData& data, const PathData& pathData) {
    return data.m_privateAddress ? pathData.m_savePath : pathData.m_url;
}

// An answer with an error status reads as "HTTP 404"; other failures give the result's name and,
// when there is one, the error text after a colon.
std::string FailureOf(const engine::WebRequest& done) {
    if (done.status() != 0 && done.result() == engine::WebResult::ProtocolError)
        return "HTTP " + std::to_string(done.status());
    std::string text(engine::ToString(done.result()));
    if (!done.error().empty()) text += ": " + done.error();
    return text;
}
}  // namespace

// ---- Download

Download::Download(DownloadData downloadData)
    : m_downloadData(std::move(downloadData)), m_needDownloadPathDatas(m_downloadData.m_pathDatas) {
    // Counted over the whole process, so runners of different queues do not build the same
    // temporary name.
    static int runners = 0;
    m_runner = ++runners;
}

Download::~Download() {
    // Without a request there is no transfer to stop. A weak pointer to this runner can no longer
    // be locked here, so a handler run by Abort would return at once.
    if (!m_currentHttpRequest) return;
    m_currentHttpRequest->Abort();
    DeleteDownloadFile();
}

std::string Download::TemporaryPath(const std::string& savePath) const {
    return savePath + "." + std::to_string(::getpid()) + "-" + std::to_string(m_runner) + "-" +
           std::to_string(m_downloadNumber) + m_downloadSuffixName;
}

bool Download::IsLeftOver(const std::string& temporaryPath) {
    std::string_view name = temporaryPath;
    if (!name.ends_with(m_downloadSuffixName)) return false;
    name.remove_suffix(m_downloadSuffixName.size());
    // For "a.ab.4321-2-7.download" the suffix is gone by now and this drops all up to the last
    // dot, leaving "4321-2-7"; the part before the first "-" is the process, 4321. A name without
    // a dot becomes empty and counts as left over.
    name.remove_prefix(name.rfind('.') == std::string_view::npos ? name.size() : name.rfind('.') + 1);
    const auto process = engine::text::ParseInt(name.substr(0, name.find('-')));
    // Zero and negative numbers must not reach kill, where they address process groups instead of
    // one process. Signal 0 sends nothing and only asks whether the process exists.
    if (name.find('-') == std::string_view::npos || !process || *process <= 0 || *process == ::getpid())
        return true;
    // A process that is running, even one this user may not signal.
    return ::kill(*process, 0) != 0 && errno != EPERM;
}

void Download::Progress(float progress) const {
    if (m_downloadData.m_onProgress) m_downloadData.m_onProgress(progress);
}

void Download::Load() {
    m_currentIndex = 0;
    // Decided by the size of the whole job, not by what is pending, so a batch with one file left
    // still reports as a batch.
    if (m_downloadData.m_pathDatas.size() == 1) {
        if (m_isPause || m_needDownloadPathDatas.empty()) return;
        m_currentDownLoadPathData = m_needDownloadPathDatas.front();
        m_needDownloadPathDatas.clear();
        const DownloadData& data = m_downloadData;
        Transfer(*m_currentDownLoadPathData, data.m_onSuccess, data.m_onFailure, data.m_onProgress);
        return;
    }
    BatchLoad();
}

void Download::BatchLoad() {
    if (m_isPause) return;
    const float count = static_cast<float>(m_downloadData.m_pathDatas.size());
    // Comes before any division by count, so a job without files succeeds at once.
    if (m_needDownloadPathDatas.empty()) {
        Progress(100);
        m_currentHttpRequest.reset();
        m_currentDownLoadPathData.reset();
        engine::Log::Info("批量下载完成.....");
        if (m_downloadData.m_onSuccess) m_downloadData.m_onSuccess();
        return;
    }
    m_currentDownLoadPathData = m_needDownloadPathDatas.front();
    m_needDownloadPathDatas.erase(m_needDownloadPathDatas.begin());
    // With 4 files the job reports 12.5 before the first, 25 after it and 37.5 before the second.
    Progress(RoundedProgress((static_cast<float>(m_currentIndex) + 0.5f) * 100.0f / count));
    std::weak_ptr<Download> weak = weak_from_this();
    auto fileDone = [weak, count] {
        // The locked pointer keeps the runner alive through BatchLoad, whose success callback may
        // drop it from its queue. Without a current file the job was reset, and the chain stops.
        auto self = weak.lock();
        if (!self || !self->m_currentDownLoadPathData) return;
        self->m_overDownloadPathDatas.push_back(*self->m_currentDownLoadPathData);
        ++self->m_currentIndex;
        self->Progress(RoundedProgress(static_cast<float>(self->m_currentIndex) * 100.0f / count));
        self->BatchLoad();
    };
    // The batch ends at its first failure: nothing here calls BatchLoad again, so the pending
    // files are not tried.
    auto fileFailed = [weak](const std::string& error) {
        auto self = weak.lock();
        if (!self) return;
        self->Progress(0);
        if (self->m_downloadData.m_onFailure) self->m_downloadData.m_onFailure(error);
    };
    // No byte progress is passed on; it would throw the job's percentage back to 0 at each file.
    Transfer(*m_currentDownLoadPathData, fileDone, fileFailed, nullptr);
}

void Download::Transfer(const PathData& pathData, const Done& success, const Failed& failure,
                        const DownloadData::OnProgress& progress) {
    engine::Log::Info("开始下载文件------> " + Named(m_downloadData, pathData));
    // Must change before TemporaryPath is called and then stay until the transfer ends, because
    // DeleteDownloadFile builds the same name again from it.
    m_downloadNumber = m_downloadNumber + 1 >= 1000 ? 0 : m_downloadNumber + 1;
    const std::string temporary = TemporaryPath(pathData.m_savePath);
    const std::string folder = std::filesystem::path(temporary).parent_path().string();
    try {
        // Comes before the folder is made, so a path that is refused leaves nothing on disk. The
        // failure callback then runs inside this call, before Load has returned.
        FileManager::CheckStaysInDataFolder(temporary);
    } catch (const std::exception& error) {
        engine::Log::Warning("Download: " + Named(m_downloadData, pathData) + " failed: " + error.what());
        if (failure) failure(error.what());
        return;
    }
    if (!folder.empty()) (void)engine::fs::MakeDirectories(folder);
    if (progress) progress(0);

    // The engine truncates the temporary file when the transfer starts, so a
    // file left by an aborted run of the same number never leaks into this one.
    auto request = engine::WebRequest::Get(pathData.m_url);
    request->ToFile(temporary);
    const float seconds = static_cast<float>(m_downloadData.m_timeOut) / 1000.0f;
    request->connectTimeout = seconds;
    request->idleTimeout = seconds;
    request->totalTimeout = DeadlineOf(pathData);
    // A declared size is also the cap, so a body that is too long fails during the transfer; one
    // that is too short is found by Place.
    request->maxBytes = pathData.m_size > 0 ? pathData.m_size : pathData.m_maxBytes;
    if (progress) request->OnProgress([progress](float received) { progress(received * 100.0f); });
    std::weak_ptr<Download> weak = weak_from_this();
    // The record and both handlers are captured by value: the caller's are references to members
    // or locals that may change or end before the transfer does.
    request->OnDone([weak, pathData, temporary, success, failure](engine::WebRequest& done) {
        auto self = weak.lock();
        // A paused runner ignores a late result, so stopping a transfer reports neither success
        // nor failure.
        if (!self || self->m_isPause) return;
        // Cleared before the handlers run: success may start the next file, whose request is then
        // stored here and must not be wiped.
        self->m_currentHttpRequest.reset();
        const DownloadData& data = self->m_downloadData;
        std::string error =
            done.result() == engine::WebResult::Success ? self->Place(pathData, temporary) : FailureOf(done);
        // Covers failed transfers and bodies that Place refused alike; a body that was moved has
        // no temporary file left to delete.
        if (!error.empty()) {
            (void)engine::fs::Delete(temporary);
            engine::Log::Warning("Download: " + Named(data, pathData) + " failed: " + error);
            if (failure) failure(error);
            return;
        }
        engine::Log::Info("下载完成 ->" + Named(data, pathData) + ",下载到的路径-> " + pathData.m_savePath);
        if (success) success();
    });
    m_currentHttpRequest = request;
    request->Send();
}

// A record of 1 MiB without a deadline of its own gets 120 + 1048576 / 32768 = 152 seconds. The
// division is between integers, so a part of a second is dropped. Without a declared size the
// record's cap counts instead.
float Download::DeadlineOf(const PathData& pathData) const {
    if (m_downloadData.m_deadline > 0) return static_cast<float>(m_downloadData.m_deadline) / 1000.0f;
    const int64_t bytes = pathData.m_size > 0 ? pathData.m_size : pathData.m_maxBytes;
    return static_cast<float>(DownloadData::kDeadlineBase) / 1000.0f +
           static_cast<float>(std::max<int64_t>(bytes, 0) / DownloadData::kSlowestRate);
}

std::string Download::Place(const PathData& pathData, const std::string& temporary) const {
    // A file error fails the file rather than leaving the queue stuck on it.
    try {
        // The size is compared first because it needs no reading of the body; the checksum has to
        // go through the whole file.
        if (pathData.m_size > 0) {
            const auto size = static_cast<int64_t>(std::filesystem::file_size(temporary));
            if (size != pathData.m_size)
                return "size " + std::to_string(size) + " is not the expected " +
                       std::to_string(pathData.m_size);
        }
        if (!pathData.m_md5.empty()) {
            const std::string md5 = SystemSafety::PathEncryptToStringByMD5(temporary, kChecksumBlock);
            if (md5 != pathData.m_md5) return "checksum " + md5 + " is not the expected " + pathData.m_md5;
        }
        std::string destination = pathData.m_savePath;
        // Looked up only now, when the body is ready, so a file that appeared at the destination
        // during the transfer also counts.
        if (!pathData.m_reservePath.empty() && engine::fs::Exists(destination))
            destination = pathData.m_reservePath;
        FileManager::MoveFile(temporary, destination);
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

void Download::Pause() {
    // Set before Abort, so that a handler run by it sees the pause and returns.
    m_isPause = true;
    if (!m_currentHttpRequest) return;
    m_currentHttpRequest->Abort();
    // The current file stays recorded after this; LoadContinue needs it to know what was
    // interrupted.
    DeleteDownloadFile();
    m_currentHttpRequest.reset();
}

void Download::Unload() {
    // Has to come first: it needs the current file's save path to delete the temporary file, and
    // that record is cleared below.
    Pause();
    m_currentHttpRequest.reset();
    m_currentDownLoadPathData.reset();
    m_overDownloadPathDatas.clear();
    m_needDownloadPathDatas = m_downloadData.m_pathDatas;
    m_currentIndex = 0;
}

void Download::LoadContinue() {
    m_isPause = false;
    // With B and C pending and A interrupted, the order becomes B, C, A. A pause that came before
    // the job started leaves no current file, and the list stays as it is.
    if (m_currentDownLoadPathData) {
        m_needDownloadPathDatas.push_back(*m_currentDownLoadPathData);
        m_currentDownLoadPathData.reset();
        m_currentHttpRequest.reset();
    }
    Load();
}

void Download::DeleteDownloadFile() {
    if (!m_currentDownLoadPathData) return;
    (void)engine::fs::Delete(TemporaryPath(m_currentDownLoadPathData->m_savePath));
}

// ---- DownloadQueue

void DownloadQueue::Load(DownloadData downloadData) {
    const int key = downloadData.m_downloadKey;
    // A key counts as taken while its job waits, runs or is paused, and also during the job's own
    // callback, so a callback cannot admit a new job under the same key.
    if (Contains(key)) {
        engine::Log::Warning("该下载下载编号已经在下载列表！！！下载队列编号 ：" + std::to_string(m_queueId) +
                             ", 下载编号 ：" + std::to_string(key));
        return;
    }
    auto download = std::make_shared<Download>(std::move(downloadData));
    // The caller's callbacks run first; the queue releases the key after.
    // Both hold the queue and the runner weakly: a callback may unload them.
    std::weak_ptr<DownloadQueue> queue = weak_from_this();
    // The runner owns these callbacks; a shared pointer to itself inside them would keep it alive
    // for ever.
    std::weak_ptr<Download> runner = download;
    DownloadData& data = download->m_downloadData;
    data.m_onSuccess = [queue, runner, key, caller = std::move(data.m_onSuccess)] {
        if (caller) caller();
        if (auto self = queue.lock()) self->Finished(runner, key);
    };
    data.m_onFailure = [queue, runner, key, caller = std::move(data.m_onFailure)](const std::string& error) {
        if (caller) caller(error);
        if (auto self = queue.lock()) self->Finished(runner, key);
    };
    // Registered before LoadNext, since a job can end within that call and Finished then looks for
    // its key.
    m_downloads[key] = download;
    m_needDownloads.push_back(download);
    LoadNext();
}

void DownloadQueue::LoadNext() {
    if (m_needDownloads.empty()) {
        engine::Log::Info("下载队列，待下载下载完成！！！队列ID : " + std::to_string(m_queueId));
        return;
    }
    if (m_currentDownload && !m_currentDownload->IsPause()) return;
    // Jobs start in the order they were admitted.
    m_currentDownload = m_needDownloads.front();
    m_needDownloads.erase(m_needDownloads.begin());
    auto current = m_currentDownload;  // Load may finish the job at once
    current->Load();
}

void DownloadQueue::Finished(const std::weak_ptr<Download>& finished, int downloadKey) {
    auto download = finished.lock();
    // A job that the caller's callback has unloaded is no longer current, so it neither releases a
    // key nor starts another job here.
    if (!download || m_currentDownload != download) return;
    // The key is released only while it still leads to this very runner, so another job held under
    // the same key stays.
    if (auto found = m_downloads.find(downloadKey); found != m_downloads.end() && found->second == download)
        m_downloads.erase(found);
    m_currentDownload.reset();
    LoadNext();
}

void DownloadQueue::Unload(int downloadKey, bool isDownloadNext) {
    // The runner is stopped before it is forgotten, which deletes its temporary file even if
    // someone else still holds the runner.
    if (m_currentDownload && m_currentDownload->m_downloadData.m_downloadKey == downloadKey) {
        m_currentDownload->Unload();
        m_downloads.erase(downloadKey);
        m_currentDownload.reset();
        if (isDownloadNext) LoadNext();
        return;
    }
    // Removing a waiting job leaves the current one running, so isDownloadNext plays no part here.
    for (auto it = m_needDownloads.begin(); it != m_needDownloads.end(); ++it) {
        if ((*it)->m_downloadData.m_downloadKey != downloadKey) continue;
        engine::Log::Info("_download  ----> have");
        (*it)->Unload();
        m_needDownloads.erase(it);
        m_downloads.erase(downloadKey);
        return;
    }
}

void DownloadQueue::UnloadAll() {
    if (m_currentDownload && !m_currentDownload->IsPause()) m_currentDownload->Pause();
    // Waiting runners are paused too, so that one still held elsewhere does nothing when its Load
    // is called.
    for (auto& waiting : m_needDownloads) waiting->Pause();
    m_currentDownload.reset();
    m_needDownloads.clear();
    m_downloads.clear();
}

void DownloadQueue::Pause() {
    if (m_currentDownload && !m_currentDownload->IsPause()) m_currentDownload->Pause();
}

void DownloadQueue::LoadContinue() {
    if (!m_currentDownload) {
        LoadNext();
        return;
    }
    if (m_currentDownload->IsPause()) {
        // This copy keeps the runner alive: the resumed job may fail at once, and Finished then
        // clears m_currentDownload in the middle of the call.
        auto current = m_currentDownload;
        current->LoadContinue();
    }
}

std::shared_ptr<Download> DownloadQueue::GetDownloadByDownloadKey(int downloadKey) const {
    auto found = m_downloads.find(downloadKey);
    return found == m_downloads.end() ? nullptr : found->second;
}

// ---- DownloadManager

DownloadQueue& DownloadManager::Queue(int queueId) {
    // The lookup inserts an empty pointer for a new number, which is filled at once; asking for a
    // queue therefore creates it.
    auto& queue = m_downloadQueues[queueId];
    if (!queue) queue = std::make_shared<DownloadQueue>(queueId);
    return *queue;
}

void DownloadManager::Load(int queueId, DownloadData downloadData) {
    auto queue = Queue(queueId).shared_from_this();  // held while a callback may forget it
    queue->Load(std::move(downloadData));
}

void DownloadManager::Pause(int queueId) {
    Queue(queueId).Pause();
}

void DownloadManager::Unload(int queueId, int downloadKey, bool isDownloadNext) {
    auto queue = Queue(queueId).shared_from_this();
    queue->Unload(downloadKey, isDownloadNext);
}

void DownloadManager::UnloadAll(int queueId) {
    Queue(queueId).UnloadAll();
}

void DownloadManager::UnloadAll() {
    // The queues are taken out of the shared map first, so it is already empty while they stop,
    // and the local map keeps them alive until the loop ends.
    auto queues = std::move(m_downloadQueues);
    m_downloadQueues.clear();
    for (auto& [id, queue] : queues) queue->UnloadAll();
}

void DownloadManager::LoadContinue(int queueId) {
    auto queue = Queue(queueId).shared_from_this();
    queue->LoadContinue();
}

bool DownloadManager::Contains(int queueId, int downloadKey) {
    return Queue(queueId).Contains(downloadKey);
}

std::shared_ptr<Download> DownloadManager::GetDownload(int queueId, int downloadKey) {
    // Uses find instead of Queue, so asking about an unknown queue does not create it.
    auto found = m_downloadQueues.find(queueId);
    return found == m_downloadQueues.end() ? nullptr : found->second->GetDownloadByDownloadKey(downloadKey);
}

}  // namespace game
