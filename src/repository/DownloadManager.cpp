#include "repository/DownloadManager.h"

#include <exception>
#include <filesystem>

#include "engine/Files.h"
#include "engine/Log.h"
#include "repository/FileManager.h"

namespace game {

namespace {
// What a log line may name of a file: its address, or its save path when the
// address is private.
std::string Named(const DownloadData& data, const PathData& pathData) {
    return data.m_privateAddress ? pathData.m_savePath : pathData.m_url;
}
}  // namespace

// ---- Download

Download::Download(DownloadData downloadData) : m_downloadData(std::move(downloadData)) {}

Download::~Download() {
    if (m_currentHttpRequest) m_currentHttpRequest->Abort();
}

void Download::Load() {
    m_currentIndex = 0;
    if (m_downloadData.m_pathDatas.size() != 1) {
        engine::Log::Error("Download: jobs of " + std::to_string(m_downloadData.m_pathDatas.size()) +
                           " files are not run; key " + std::to_string(m_downloadData.m_downloadKey));
        if (m_downloadData.m_onFailure) m_downloadData.m_onFailure("jobs of one file only");
        return;
    }
    if (!m_isPause) Transfer(m_downloadData.m_pathDatas.front());
}

void Download::Pause() {
    m_isPause = true;
    if (m_currentHttpRequest) m_currentHttpRequest->Abort();
    m_currentHttpRequest.reset();
}

void Download::Transfer(const PathData& pathData) {
    engine::Log::Info("开始下载文件------> " + Named(m_downloadData, pathData));
    m_downloadNumber = m_downloadNumber + 1 >= 1000 ? 0 : m_downloadNumber + 1;
    const std::string temporary =
        pathData.m_savePath + "." + std::to_string(m_downloadNumber) + m_downloadSuffixName;
    const std::string folder = std::filesystem::path(temporary).parent_path().string();
    if (!folder.empty()) (void)engine::fs::MakeDirectories(folder);
    if (m_downloadData.m_onProgress) m_downloadData.m_onProgress(0);

    auto request = engine::WebRequest::Get(pathData.m_url);
    request->ToFile(temporary);
    const float seconds = static_cast<float>(m_downloadData.m_timeOut) / 1000.0f;
    request->connectTimeout = seconds;
    request->idleTimeout = seconds;
    std::weak_ptr<Download> weak = weak_from_this();
    request->OnProgress([weak](float progress) {
        if (auto self = weak.lock(); self && self->m_downloadData.m_onProgress)
            self->m_downloadData.m_onProgress(progress * 100.0f);
    });
    request->OnDone([weak, pathData, temporary](engine::WebRequest& done) {
        auto self = weak.lock();
        if (!self || self->m_isPause) return;
        self->m_currentHttpRequest.reset();
        const DownloadData& data = self->m_downloadData;
        std::string failure;
        if (done.result() != engine::WebResult::Success) {
            failure = done.status() ? "HTTP " + std::to_string(done.status())
                                    : std::string(engine::ToString(done.result()));
        } else {
            // The destination changes only now, from a complete body; a file
            // error fails the job rather than leaving the queue stuck on it.
            try {
                std::string destination = pathData.m_savePath;
                if (!pathData.m_reservePath.empty() && engine::fs::Exists(destination))
                    destination = pathData.m_reservePath;
                FileManager::CopyFile(temporary, destination);
                FileManager::DeleteFile(temporary);
                engine::Log::Info("下载完成 ->" + Named(data, pathData) + ",下载到的路径-> " + pathData.m_savePath);
            } catch (const std::exception& error) {
                failure = error.what();
            }
        }
        if (!failure.empty()) {
            (void)engine::fs::Delete(temporary);
            engine::Log::Warning("Download: " + Named(data, pathData) + " failed: " + failure);
            if (data.m_onFailure) data.m_onFailure(failure);
            return;
        }
        if (data.m_onSuccess) data.m_onSuccess();
    });
    m_currentHttpRequest = request;
    request->Send();
}

// ---- DownloadQueue

void DownloadQueue::Load(DownloadData downloadData) {
    const int key = downloadData.m_downloadKey;
    if (Contains(key)) {
        engine::Log::Warning("该下载下载编号已经在下载列表！！！下载队列编号 ：" + std::to_string(m_queueId) +
                             ", 下载编号 ：" + std::to_string(key));
        return;
    }
    // The caller's callbacks run first; the queue releases the key after.
    downloadData.m_onSuccess = [this, key, caller = std::move(downloadData.m_onSuccess)] {
        if (caller) caller();
        Finished(key);
    };
    downloadData.m_onFailure = [this, key, caller = std::move(downloadData.m_onFailure)](const std::string& error) {
        if (caller) caller(error);
        Finished(key);
    };
    auto download = std::make_shared<Download>(std::move(downloadData));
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
    m_currentDownload = m_needDownloads.front();
    m_needDownloads.erase(m_needDownloads.begin());
    auto current = m_currentDownload;  // Load may finish the job at once
    current->Load();
}

void DownloadQueue::Finished(int downloadKey) {
    m_downloads.erase(downloadKey);
    m_currentDownload.reset();
    LoadNext();
}

void DownloadQueue::UnloadAll() {
    if (m_currentDownload && !m_currentDownload->IsPause()) m_currentDownload->Pause();
    for (auto& waiting : m_needDownloads) waiting->Pause();
    m_currentDownload.reset();
    m_needDownloads.clear();
    m_downloads.clear();
}

// ---- DownloadManager

DownloadQueue& DownloadManager::Queue(int queueId) {
    auto& queue = m_downloadQueues[queueId];
    if (!queue) queue = std::make_unique<DownloadQueue>(queueId);
    return *queue;
}

void DownloadManager::Load(int queueId, DownloadData downloadData) {
    Queue(queueId).Load(std::move(downloadData));
}

bool DownloadManager::Contains(int queueId, int downloadKey) {
    return Queue(queueId).Contains(downloadKey);
}

void DownloadManager::UnloadAll(int queueId) {
    Queue(queueId).UnloadAll();
}

void DownloadManager::UnloadAll() {
    for (auto& [id, queue] : m_downloadQueues) queue->UnloadAll();
    m_downloadQueues.clear();
}

}  // namespace game
