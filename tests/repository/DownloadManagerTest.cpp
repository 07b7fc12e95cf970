#include "repository/DownloadManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RepositoryServer.h"
#include "Steps.h"
#include "engine/TreeBuilder.h"
#include "tests/support/LogGate.h"
#include "tests/support/TempFolder.h"

using game::DownloadData;
using game::DownloadManager;
using game::PathData;

namespace {

constexpr int kQueue = static_cast<int>(game::DownloadQueueName::DOWNLOAD_LEADERBOARD);

class DownloadManagerTest : public ::testing::Test {
protected:
    void TearDown() override { DownloadManager::UnloadAll(); }

    // A one-file job that records its outcome in `events`.
    DownloadData Job(int key, const std::string& path, const std::string& save, const std::string& reserve = {}) {
        DownloadData job(key);
        job.m_pathDatas.emplace_back(server.Url(path), save, reserve);
        job.m_timeOut = 500;
        job.m_onSuccess = [this, key] { events.push_back("ok " + std::to_string(key)); };
        job.m_onFailure = [this, key](const std::string&) { events.push_back("failed " + std::to_string(key)); };
        job.m_onProgress = [this](float progress) { this->progress.push_back(progress); };
        return job;
    }
    std::string Read(const std::filesystem::path& path) const {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool Pump(size_t count) {
        return test::PumpFrames(tree, [&] { return events.size() >= count; });
    }
    // No file but the expected ones is left in the folder (no ".download").
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
            if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    engine::test::TreeBuilder tree;
    test::RepositoryServer server;
    test::TempFolder folder;
    std::vector<std::string> events;
    std::vector<float> progress;
};

TEST_F(DownloadManagerTest, AFileReplacesItsDestinationOnlyWhenItArrivedWhole) {
    server.Put("/guoqi.zip", "new pack");
    server.Put("/missing.zip", "not found", 404);
    server.Put("/cut.zip", std::string(4000, 'c'), 200, test::RepositoryServer::Behaviour::Truncate);
    const auto save = (folder / "zip/guoqi.zip").string();

    DownloadManager::Load(kQueue, Job(1, "/guoqi.zip", save));
    ASSERT_TRUE(Pump(1));
    EXPECT_EQ(events.back(), "ok 1");
    EXPECT_EQ(Read(save), "new pack");
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), 0.0f);
    EXPECT_EQ(progress.back(), 100.0f);

    // An error status or a body cut short leaves the file there as it was.
    for (const char* path : {"/missing.zip", "/cut.zip"}) {
        SCOPED_TRACE(path);
        DownloadManager::Load(kQueue, Job(1, path, save));
        ASSERT_TRUE(Pump(events.size() + 1));
        EXPECT_EQ(events.back(), "failed 1");
        EXPECT_EQ(Read(save), "new pack");
    }
    EXPECT_EQ(Files(), std::vector<std::string>{"guoqi.zip"});

    // With a reserve path an existing file stays and the new one goes there.
    const auto reserve = (folder / "zip/reserve.zip").string();
    server.Put("/guoqi.zip", "newer pack");
    DownloadManager::Load(kQueue, Job(1, "/guoqi.zip", save, reserve));
    ASSERT_TRUE(Pump(events.size() + 1));
    EXPECT_EQ(Read(save), "new pack");
    EXPECT_EQ(Read(reserve), "newer pack");
}

TEST_F(DownloadManagerTest, AQueueRunsOneJobAtATimeAndRefusesAKeyItHolds) {
    server.Put("/slow", "slow", 200, test::RepositoryServer::Behaviour::Stall);
    server.Put("/a", "a");
    test::OpenLog log;
    DownloadManager::Load(kQueue, Job(7, "/slow", (folder / "slow").string()));
    DownloadManager::Load(kQueue, Job(7, "/a", (folder / "again").string()));
    EXPECT_EQ(log.Warnings("该下载下载编号已经在下载列表！！！下载队列编号 ：104, 下载编号 ：7"), 1);
    DownloadManager::Load(kQueue, Job(8, "/a", (folder / "a").string()));
    EXPECT_TRUE(DownloadManager::Contains(kQueue, 7));
    EXPECT_TRUE(DownloadManager::Contains(kQueue, 8));
    EXPECT_FALSE(DownloadManager::Contains(kQueue + 1, 7));

    // The stalled job times out (0.5 s of silence); only then does the next run.
    ASSERT_TRUE(Pump(2));
    EXPECT_EQ(events, (std::vector<std::string>{"failed 7", "ok 8"}));
    EXPECT_FALSE(DownloadManager::Contains(kQueue, 7));
    EXPECT_EQ(Files(), std::vector<std::string>{"a"});

    // Unloading stops the job under way without a callback.
    DownloadManager::Load(kQueue, Job(9, "/slow", (folder / "slow").string()));
    DownloadManager::UnloadAll(kQueue);
    EXPECT_FALSE(DownloadManager::Contains(kQueue, 9));
    tree.Frames(5);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(DownloadManagerTest, JobsOfSeveralFilesAreRefusedThroughTheirFailure) {
    DownloadData job = Job(3, "/a", (folder / "a").string());
    job.m_pathDatas.push_back(job.m_pathDatas.front());
    DownloadManager::Load(kQueue, std::move(job));
    EXPECT_EQ(events, std::vector<std::string>{"failed 3"});
    EXPECT_FALSE(DownloadManager::Contains(kQueue, 3));
}

}  // namespace
