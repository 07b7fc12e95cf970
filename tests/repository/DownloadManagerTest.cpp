/*
 * Runs real transfers from a test server into a temporary folder and checks what reaches the disk,
 * which callbacks run and in what order. Jobs mostly enter a queue through DownloadManager::Load;
 * frames of the tree are then pumped until the callbacks have added enough entries to `events`,
 * and the folder is compared with what should be there. A few tests drive a game::Download
 * directly to watch its temporary file. The queues are static and the callbacks point into the
 * fixture, so each fixture test ends by unloading them all.
 */
#include "repository/DownloadManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "RepositoryServer.h"
#include "Steps.h"
#include "engine/assets/TreeBuilder.h"
#include "persistence/SystemSafety.h"
#include "tests/support/LogGate.h"
#include "tests/support/TempFolder.h"

using game::DownloadData;
using game::DownloadManager;
using game::PathData;

namespace {

constexpr int kQueue = static_cast<int>(game::DownloadQueueName::DOWNLOAD_LEADERBOARD);

class DownloadManagerTest : public ::testing::Test {
protected:
    // The job callbacks capture the fixture, so no job may outlive it. TearDown runs before the
    // members are destroyed, which makes this the place to drop them.
    void TearDown() override { DownloadManager::UnloadAll(); }

    // A one-file job that records its outcome in `events`.
    DownloadData Job(int key, const std::string& path, const std::string& save,
                     const std::string& reserve = {}) {
        DownloadData job(key);
        job.m_pathDatas.emplace_back(server.Url(path), save, reserve);
        // Milliseconds of silence before a transfer is given up, kept short so that the stalled
        // routes fail quickly.
        job.m_timeOut = 500;
        job.m_onSuccess = [this, key] { events.push_back("ok " + std::to_string(key)); };
        job.m_onFailure = [this, key](const std::string&) {
            events.push_back("failed " + std::to_string(key));
        };
        job.m_onProgress = [this](float progress) { this->progress.push_back(progress); };
        return job;
    }
    // Hashes with the game's own routine, so the text has the form that m_md5 is compared with.
    static std::string Md5(const std::string& content) {
        return game::SystemSafety::BytesEncryptToStringByMD5(
            std::span(reinterpret_cast<const uint8_t*>(content.data()), content.size()));
    }
    std::string Read(const std::filesystem::path& path) const {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // `count` is the total number of outcomes since the list was last cleared, not the number of
    // new ones. To wait for one more, callers pass events.size() + 1, which is evaluated once
    // before the pumping starts.
    bool Pump(size_t count) {
        return test::PumpFrames(tree, [&] { return events.size() >= count; });
    }
    // No file but the expected ones is left in the folder (no ".download").
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
            if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order, so the names are sorted to make them comparable
        // with a literal list. Folders are dropped from the names, so "zip/guoqi.zip" shows as
        // "guoqi.zip".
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
    server.Put("/broken.zip", "server error", 500);
    server.Put("/cut.zip", std::string(4000, 'c'), 200, test::RepositoryServer::Behaviour::Truncate);
    // Nothing in the test creates the "zip" folder, so the download has to make it.
    const auto save = (folder / "zip/guoqi.zip").string();

    DownloadManager::Load(kQueue, Job(1, "/guoqi.zip", save));
    ASSERT_TRUE(Pump(1));
    EXPECT_EQ(events.back(), "ok 1");
    EXPECT_EQ(Read(save), "new pack");
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), 0.0f);
    EXPECT_EQ(progress.back(), 100.0f);

    // An error status or a body cut short leaves the file there as it was.
    for (const char* path : {"/missing.zip", "/broken.zip", "/cut.zip"}) {
        SCOPED_TRACE(path);
        DownloadManager::Load(kQueue, Job(1, path, save));
        ASSERT_TRUE(Pump(events.size() + 1));
        EXPECT_EQ(events.back(), "failed 1");
        // The old content must survive each failure, which holds only if the body is written
        // elsewhere and moved over the destination after it has arrived whole.
        EXPECT_EQ(Read(save), "new pack");
    }
    EXPECT_EQ(Files(), std::vector<std::string>{"guoqi.zip"});

    // With a reserve path an existing file stays and the new one goes there.
    const auto reserve = (folder / "zip/reserve.zip").string();
    // The content changes so that the two files can be told apart: the old text must stay at
    // `save` and the new one appear at `reserve`.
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
    // Key 7 is still held by the stalled job, so this one is refused with a warning and neither of
    // its callbacks runs. That is why two outcomes, not three, are awaited below.
    DownloadManager::Load(kQueue, Job(7, "/a", (folder / "again").string()));
    EXPECT_EQ(log.Warnings("该下载下载编号已经在下载列表！！！下载队列编号 ：104, 下载编号 ：7"), 1);
    DownloadManager::Load(kQueue, Job(8, "/a", (folder / "a").string()));
    EXPECT_TRUE(DownloadManager::Contains(kQueue, 7));
    EXPECT_TRUE(DownloadManager::Contains(kQueue, 8));
    // Keys are counted per queue, so the neighbouring queue knows nothing of key 7.
    EXPECT_FALSE(DownloadManager::Contains(kQueue + 1, 7));

    // The stalled job times out (0.5 s of silence); only then does the next run.
    ASSERT_TRUE(Pump(2));
    EXPECT_EQ(events, (std::vector<std::string>{"failed 7", "ok 8"}));
    EXPECT_FALSE(DownloadManager::Contains(kQueue, 7));
    // Neither "slow" nor "again" may exist: the first timed out and the second was never accepted.
    EXPECT_EQ(Files(), std::vector<std::string>{"a"});

    // Unloading stops the job under way without a callback.
    DownloadManager::Load(kQueue, Job(9, "/slow", (folder / "slow").string()));
    DownloadManager::UnloadAll(kQueue);
    EXPECT_FALSE(DownloadManager::Contains(kQueue, 9));
    // Some spare frames give a callback that wrongly survived the unloading a chance to show up.
    tree.Frames(5);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(DownloadManagerTest, ABatchReportsItsProgressByFileAndStopsAtTheFirstFailure) {
    server.Put("/one", "one");
    server.Put("/two", "two");
    server.Put("/broken", "server error", 500);
    // Job supplies the callbacks and the time limit; its single file is then replaced by the list.
    // `paths` must not be empty, because front() is read first. The leading slash is cut off to
    // get the file name.
    auto batch = [&](int key, std::vector<std::string> paths) {
        DownloadData job = Job(key, paths.front(), (folder / paths.front().substr(1)).string());
        job.m_pathDatas.clear();
        for (const auto& path : paths)
            job.m_pathDatas.emplace_back(server.Url(path), (folder / path.substr(1)).string());
        return job;
    };

    DownloadManager::Load(kQueue, batch(1, {"/one", "/two"}));
    ASSERT_TRUE(Pump(1));
    EXPECT_EQ(events.back(), "ok 1");
    // Each file of a batch reports half its share and then its full share. With two files a share
    // is 50, which gives 25, 50, 75 and 100, and the job's own end adds another 100.
    EXPECT_EQ(progress, (std::vector<float>{25, 50, 75, 100, 100}));
    EXPECT_EQ(Read(folder / "two"), "two");

    // A failing file reports 0 and the job's failure; the file before it stays.
    progress.clear();
    // The first batch left this file behind. Removing it means that finding it later proves the
    // second batch fetched it.
    std::filesystem::remove(folder / "one");
    DownloadManager::Load(kQueue, batch(2, {"/one", "/broken", "/two"}));
    ASSERT_TRUE(Pump(2));
    EXPECT_EQ(events.back(), "failed 2");
    // Three files make shares of 33.33, rounded to two places. "/one" gives 16.67 and 33.33,
    // "/broken" gets to 50 at its half and then reports 0. No value follows, because "/two" is
    // never started.
    EXPECT_EQ(progress, (std::vector<float>{16.67f, 33.33f, 50, 0}));
    EXPECT_EQ(Read(folder / "one"), "one");
    EXPECT_FALSE(std::filesystem::exists(folder / "broken"));

    // A job of no files succeeds at once, and the queue goes on to the next.
    progress.clear();
    DownloadManager::Load(kQueue, batch(3, {"/one"}));  // one file: byte progress
    DownloadData empty = Job(4, "/one", "");
    empty.m_pathDatas.clear();
    // Queued behind job 3, so its success must also wait for that job's end; the order in `events`
    // shows it.
    DownloadManager::Load(kQueue, std::move(empty));
    ASSERT_TRUE(Pump(4));
    EXPECT_EQ(events, (std::vector<std::string>{"ok 1", "failed 2", "ok 3", "ok 4"}));
    EXPECT_EQ(progress.back(), 100.0f);
}

TEST_F(DownloadManagerTest, ADownloadIsCheckedAndAStaleTemporaryFileNeverLeaksIntoIt) {
    const std::string body = "the level's bundle";
    server.Put("/level.ab", body);
    const auto save = (folder / "level.ab").string();
    // An aborted run left the first temporary number behind.
    std::filesystem::create_directories(folder.path());
    // The planted name carries a plain number and no process id. A download that wrote to this
    // file without clearing it could mix the old text into the new body.
    std::ofstream(save + ".1.download") << "left over from before";

    DownloadData job = Job(1, "/level.ab", save);
    // The server's body is intact, so the checksum alone can refuse it.
    job.m_pathDatas.front().m_md5 = Md5("something else");
    DownloadManager::Load(kQueue, std::move(job));
    ASSERT_TRUE(Pump(1));
    EXPECT_EQ(events.back(), "failed 1") << "a body that fails its checksum is refused";
    EXPECT_FALSE(std::filesystem::exists(save));
    // `job` was moved from, so it is assigned anew as a whole before its fields are touched again.
    job = Job(3, "/level.ab", save);
    job.m_pathDatas.front().m_md5 = Md5(body);
    // The checksum is right this time and the declared size is one byte too large, so only the
    // size check can refuse the body.
    job.m_pathDatas.front().m_size = static_cast<int64_t>(body.size()) + 1;
    DownloadManager::Load(kQueue, std::move(job));
    ASSERT_TRUE(Pump(2));
    EXPECT_EQ(events.back(), "failed 3") << "a body of another size than the description's is refused";
    EXPECT_FALSE(std::filesystem::exists(save));

    job = Job(2, "/level.ab", save);
    job.m_pathDatas.front().m_md5 = Md5(body);
    job.m_pathDatas.front().m_size = static_cast<int64_t>(body.size());
    std::ofstream(save + ".1.download") << "left over from before";
    DownloadManager::Load(kQueue, std::move(job));
    ASSERT_TRUE(Pump(3));
    EXPECT_EQ(events.back(), "ok 2");
    EXPECT_EQ(Read(save), body);
    // The start-up check removes what an aborted run left.
    EXPECT_EQ(Files(), (std::vector<std::string>{"level.ab", "level.ab.1.download"}));
}

TEST_F(DownloadManagerTest, ABodyPastItsDeclaredSizeOrTheCapIsCutOffAndRefused) {
    // The route repeats its data without end, so waiting for the body to finish would never
    // return. The download has to break off by itself.
    server.Put("/endless", std::string(16 * 1024, 'e'), 200, test::RepositoryServer::Behaviour::Endless);
    const auto save = (folder / "level.ab").string();
    struct Case {
        int64_t size, cap;
    };
    // A declared size is the cap; an undeclared one takes the file's own cap.
    for (const Case c : {Case{1000, PathData::kMaxUndeclaredBytes}, Case{0, 100 * 1024}}) {
        DownloadData job = Job(1, "/endless", save);
        job.m_pathDatas.front().m_size = c.size;
        job.m_pathDatas.front().m_maxBytes = c.cap;
        events.clear();
        DownloadManager::Load(kQueue, std::move(job));
        int64_t largest = 0;
        ASSERT_TRUE(test::PumpFrames(
            tree,
            [&] {
                // Looks at the folder during the pumping, not just after it, because the temporary
                // file is gone once the job has failed. The largest size seen covers that file
                // too.
                for (const auto& file : std::filesystem::recursive_directory_iterator(folder.path()))
                    if (file.is_regular_file())
                        largest = std::max(largest, static_cast<int64_t>(file.file_size()));
                return !events.empty();
            }))
            << "size " << c.size << ": the endless body never ended";
        EXPECT_EQ(events.back(), "failed 1");
        EXPECT_LE(largest, c.size > 0 ? c.size : c.cap) << "nothing past the cap reached the disk";
        EXPECT_TRUE(Files().empty()) << "no destination and no temporary file";
    }
}

TEST_F(DownloadManagerTest, ATransferEndsAtItsDeadlineAndEveryEndRemovesItsTemporaryFile) {
    server.Put("/trickle", "trickling bytes", 200, test::RepositoryServer::Behaviour::Trickle);
    const auto save = (folder / "level.ab").string();
    // A byte every 100 ms never lets the 500 ms silence limit fire.
    DownloadData job = Job(1, "/trickle", save);
    // Limits the whole transfer to 800 ms, however steadily the bytes come in. The silence limit
    // of 500 ms starts over with each byte and can't end this one.
    job.m_deadline = 800;
    const auto start = std::chrono::steady_clock::now();
    DownloadManager::Load(kQueue, std::move(job));
    ASSERT_TRUE(Pump(1)) << "the trickle kept the download waiting";
    EXPECT_EQ(events.back(), "failed 1");
    // A wide margin over the 800 ms, so that a slow machine doesn't fail the test while a deadline
    // that never fires still does.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_TRUE(Files().empty());

    // A runner dropped in the middle of a transfer takes its temporary file along.
    auto runner = std::make_shared<game::Download>(Job(2, "/trickle", save));
    runner->Load();
    // Waits until the temporary file is really there; otherwise the check after the drop would
    // pass without proving anything.
    ASSERT_TRUE(test::PumpFrames(tree, [&] { return !Files().empty(); }));
    // No frame is pumped between the drop and the check, so the removal can't be left to a later
    // frame.
    runner.reset();
    EXPECT_TRUE(Files().empty());
}

TEST_F(DownloadManagerTest, ASameKeyJobFromInsideTheCallbackIsRefused) {
    server.Put("/a", "a");
    test::OpenLog log;
    DownloadData job = Job(5, "/a", (folder / "a").string());
    // Replaces the recording callback from Job, so it has to add its own entry to `events`. It
    // runs while the queue still holds key 5: the new job 5 is refused, while job 6 is queued and
    // starts once this one is done.
    job.m_onSuccess = [&] {
        events.push_back("ok 5");
        DownloadManager::Load(kQueue, Job(5, "/a", (folder / "b").string()));
        DownloadManager::Load(kQueue, Job(6, "/a", (folder / "c").string()));
    };
    DownloadManager::Load(kQueue, std::move(job));
    ASSERT_TRUE(Pump(2));
    // Had the second job 5 been accepted, these frames would give it time to write "b" or add an
    // entry.
    tree.Frames(5);
    EXPECT_EQ(events, (std::vector<std::string>{"ok 5", "ok 6"}));
    EXPECT_EQ(log.Warnings("下载编号 ：5"), 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "b"));
}

TEST_F(DownloadManagerTest, UnloadPauseAndContinue) {
    server.Put("/slow", "slow", 200, test::RepositoryServer::Behaviour::Stall);
    server.Put("/a", "a");
    DownloadManager::Load(kQueue, Job(1, "/slow", (folder / "slow").string()));
    DownloadManager::Load(kQueue, Job(2, "/a", (folder / "a").string()));
    DownloadManager::Load(kQueue, Job(3, "/a", (folder / "a3").string()));

    // The current job dropped without going on: the queue stays idle.
    DownloadManager::Unload(kQueue, 1, false);
    tree.Frames(5);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(DownloadManager::Contains(kQueue, 1));
    // A waiting job dropped: it never runs. Continuing starts the oldest left.
    DownloadManager::Unload(kQueue, 2, true);
    EXPECT_FALSE(DownloadManager::GetDownload(kQueue, 2));
    DownloadManager::LoadContinue(kQueue);
    ASSERT_TRUE(Pump(1));
    EXPECT_EQ(events, std::vector<std::string>{"ok 3"});

    // A paused job starts its file over when continued; the stopped transfer
    // leaves no temporary file behind.
    server.Put("/slow", "slow now served");
    DownloadManager::Load(kQueue, Job(4, "/slow", (folder / "slow").string()));
    // Holding the runner lets the test watch one and the same object through the pause and the
    // restart.
    auto runner = DownloadManager::GetDownload(kQueue, 4);
    ASSERT_TRUE(runner);
    DownloadManager::Pause(kQueue);
    EXPECT_TRUE(runner->IsPause());
    DownloadManager::LoadContinue(kQueue);
    // The first start used one number and the continued one takes the next, so the new transfer
    // can't write into the file of the stopped one.
    EXPECT_EQ(runner->m_downloadNumber, 2) << "a new temporary number";
    ASSERT_TRUE(Pump(2));
    EXPECT_EQ(Read(folder / "slow"), "slow now served");
    EXPECT_EQ(Files(), (std::vector<std::string>{"a3", "slow"}));
}

TEST_F(DownloadManagerTest, TheTemporaryNumberWrapsAfter999) {
    server.Put("/slow", "slow", 200, test::RepositoryServer::Behaviour::Stall);
    const auto save = (folder / "slow").string();
    auto runner = std::make_shared<game::Download>(Job(1, "/slow", save));
    // Load takes the following number before it starts, so beginning at 999 makes this very start
    // the one that wraps to 0.
    runner->m_downloadNumber = 999;
    runner->Load();
    EXPECT_EQ(runner->m_downloadNumber, 0);
    // Asked for after Load, because the name contains the number that Load has just changed.
    const std::string temporary = runner->TemporaryPath(save);
    EXPECT_TRUE(temporary.ends_with("-0.download")) << temporary;
    ASSERT_TRUE(test::PumpFrames(tree, [&] { return std::filesystem::exists(temporary); }));
    runner->Pause();
    // The check follows the pause without a frame between them, so Pause itself has to remove the
    // file.
    EXPECT_FALSE(std::filesystem::exists(temporary));
}

// Two copies of the game, or two queues, fetching one file at once write
// temporary files of their own, and each moves the whole file into place:
// neither cuts the other's short.
TEST_F(DownloadManagerTest, TwoDownloadsOfOneFileAtOnceBothArriveWhole) {
    std::string body(300000, 'w');
    // Scattered letters break up the uniform body, so pieces that are missing or out of place are
    // likely to change it.
    for (size_t i = 0; i < body.size(); i += 997) body[i] = static_cast<char>('a' + i % 26);
    server.Put("/world.ab", body);
    const auto save = (folder / "world.ab").string();
    const int queues[] = {kQueue, static_cast<int>(game::DownloadQueueName::DOWNLOADLEVELS)};
    for (int key : {1, 2}) {
        DownloadData job = Job(key, "/world.ab", save);
        job.m_pathDatas.front().m_size = static_cast<int64_t>(body.size());
        job.m_pathDatas.front().m_md5 = Md5(body);
        // Key 1 goes to the first queue and key 2 to the second. One queue would run them in turn,
        // and the two transfers would never overlap.
        DownloadManager::Load(queues[key - 1], std::move(job));
    }
    ASSERT_TRUE(Pump(2));
    // Either queue may finish first, so the order of the outcomes is levelled before comparing.
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, (std::vector<std::string>{"ok 1", "ok 2"}));
    // Compared inside EXPECT_TRUE so that a mismatch doesn't print two bodies of 300000 bytes.
    EXPECT_TRUE(Read(save) == body);
    EXPECT_EQ(Files(), std::vector<std::string>{"world.ab"});
}

// A temporary file is left over unless another copy of the game that still
// runs writes it.
TEST(DownloadLeftOverTest, OnlyTheFilesOfARunningCopyAreKept) {
    // Makes a process id that no longer runs: the child ends at once and the parent collects it.
    // _exit keeps the child from running the test program's exit handlers.
    const pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const std::string save = "/data/Repositorys/ANDROID/Resources/Pack/Music/Music4.ab";
    // The number after the save path's dot is a process id. The parent process still runs, so its
    // file is kept; an ended process, this process itself, a name without an id and an id that
    // isn't a number all count as left over. A name without the ".download" ending is never one.
    const struct {
        std::string name;
        bool leftOver;
    } cases[] = {
        {save + "." + std::to_string(::getppid()) + "-1-3.download", false},
        {save + "." + std::to_string(ended) + "-1-3.download", true},
        {save + "." + std::to_string(::getpid()) + "-2-1.download", true},
        {save + ".3.download", true},
        {save + ".x-1-1.download", true},
        {save, false},
    };
    for (const auto& c : cases) EXPECT_EQ(game::Download::IsLeftOver(c.name), c.leftOver) << c.name;
}

TEST_F(DownloadManagerTest, AFullQueueRunsItsJobsInArrivalOrderOneAtATime) {
    std::string large(3 * 1024 * 1024, 'x');
    for (size_t i = 0; i < large.size(); i += 4099) large[i] = static_cast<char>('a' + i % 26);
    server.Put("/large.ab", large);
    server.Put("/small", "small");
    std::vector<int> runningAtSuccess;
    std::vector<float> largeProgress;
    for (int key = 1; key <= 6; ++key) {
        // Job 3 alone is large, so the jobs behind it would overtake it if the queue ran more than
        // one at a time.
        DownloadData job =
            Job(key, key == 3 ? "/large.ab" : "/small", (folder / ("f" + std::to_string(key))).string());
        job.m_onSuccess = [&, key] {
            events.push_back("ok " + std::to_string(key));
            // Taken inside the callback: 0 means that the finished request is already closed and
            // the next one hasn't begun.
            runningAtSuccess.push_back(engine::WebRequest::activeCount());
        };
        if (key == 3) job.m_onProgress = [&](float value) { largeProgress.push_back(value); };
        DownloadManager::Load(kQueue, std::move(job));
    }
    ASSERT_TRUE(Pump(6));
    EXPECT_EQ(events, (std::vector<std::string>{"ok 1", "ok 2", "ok 3", "ok 4", "ok 5", "ok 6"}));
    EXPECT_EQ(runningAtSuccess, std::vector<int>(6, 0)) << "no job starts before the one before it ended";
    EXPECT_EQ(Read(folder / "f3"), large);
    // At least two values are needed, or the first and the last checked below would be the same
    // entry.
    ASSERT_GE(largeProgress.size(), 2u);
    EXPECT_EQ(largeProgress.front(), 0.0f);
    EXPECT_EQ(largeProgress.back(), 100.0f);
    // Progress may stand still but must not go back.
    EXPECT_TRUE(std::is_sorted(largeProgress.begin(), largeProgress.end()));
}

}  // namespace
