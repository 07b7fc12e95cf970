#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/assets/TreeBuilder.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Application.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/media/AudioSource.h"

using namespace engine;

namespace {
struct Sampler : Behaviour {
    std::vector<float> deltas;
    std::vector<int64_t> clock;
    std::vector<bool> paused;
    void Update() override {
        deltas.push_back(Time::delta());
        clock.push_back(Clock::EpochMs());
    }
    void OnApplicationPause(bool p) override { paused.push_back(p); }
};
}  // namespace

TEST(HeadlessBackendTest, StepsScriptedIntervalsClockAndActions) {
    test::TreeBuilder tree;
    auto sampler = tree.Add<Sampler>("S");
    headless::Backend backend;
    backend.ScriptIntervals({0.5, 0.01});
    backend.ScriptClock(1'700'000'000'000, 480);
    backend.At(2, [] { ApplicationEvents::SendPause(true); });
    backend.At(3, [] { ApplicationEvents::SendPause(false); });
    EXPECT_EQ(backend.Run(4), 4);

    // 0.5 is capped at 1/3; then the script; then the 1/60 step.
    EXPECT_EQ(sampler->deltas, (std::vector<float>{1.0f / 3.0f, 0.01f, 1.0f / 60.0f, 1.0f / 60.0f}));
    // Milliseconds truncate: 510 + 16.67 reads 526.
    EXPECT_EQ(sampler->clock, (std::vector<int64_t>{1'700'000'000'500, 1'700'000'000'510, 1'700'000'000'526,
                                                    1'700'000'000'543}));
    EXPECT_EQ(Clock::NowLocal().ticks - Clock::NowUtc().ticks, 480LL * 60 * DateTime::TicksPerSecond);
    EXPECT_EQ(sampler->paused, (std::vector<bool>{true, false}));
    EXPECT_EQ(backend.renderedFrames(), 4);
    EXPECT_DOUBLE_EQ(backend.audioSeconds(), 0.5 + 0.01 + 2 * double(1.0f / 60.0f));
    EXPECT_EQ(Time::frame(), 4);
}

// Frames outrun real time, but not a worker's job: while one runs, each frame
// waits up to its interval, so a job of a tenth of a second spans a few
// frames (about six at 1/60 s), not the thousands an empty frame loop would
// run meanwhile; with no job running nothing waits.
TEST(HeadlessBackendTest, FramesWaitForAWorkersJob) {
    test::TreeBuilder tree;
    headless::Backend backend;
    BackgroundWork::Await(10);  // nothing runs: back at once
    EXPECT_EQ(BackgroundWork::running(), 0);
    std::atomic<bool> done = false;
    BackgroundWork::Begin();
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        done = true;
        BackgroundWork::End();
    });
    int frames = 0;
    while (!done && frames < 100'000) {
        backend.Step();
        ++frames;
    }
    worker.join();
    EXPECT_TRUE(done);
    EXPECT_EQ(BackgroundWork::running(), 0);
    EXPECT_GE(frames, 2);
    EXPECT_LE(frames, 600) << "the frames ran past the job";
}

TEST(HeadlessBackendTest, StopsAtQuit) {
    test::TreeBuilder tree;
    headless::Backend backend(0.02);
    backend.At(3, [] { Application::Quit(); });
    EXPECT_EQ(backend.Run(10), 3);
    EXPECT_TRUE(Application::isQuitting());
    EXPECT_FALSE(backend.Step());
    EXPECT_EQ(backend.framesRun(), 3);
    EXPECT_FLOAT_EQ(Time::time(), 0.06f);
}

// A long headless run plays sounds all along: its device moves them on as the
// fake one does but keeps no record of the calls, which would grow without
// end; the fake device is back once the backend goes.
TEST(HeadlessBackendTest, SoundsMoveOnWithoutARecordOfTheirCalls) {
    test::TreeBuilder tree;
    auto source = tree.Add<AudioSource>("Music");
    Audio::fakeDevice()->ClearCalls();
    {
        headless::Backend backend(0.1);
        EXPECT_EQ(Audio::fakeDevice(), nullptr);
        source->clip = MakeAsset<AudioClip>("Song", 10'000, 1, 1000);
        source->Play();
        source->PlayOneShot(MakeAsset<AudioClip>("Jump", 150, 1, 1000));
        backend.Run(3);
        EXPECT_NEAR(source->time(), 0.3f, 1e-4f);
        EXPECT_TRUE(source->isPlaying());
    }
    ASSERT_NE(Audio::fakeDevice(), nullptr);
    EXPECT_TRUE(Audio::fakeDevice()->calls().empty());
    source->Stop();
    EXPECT_EQ(Audio::fakeDevice()->calls().size(), 1u);
}
