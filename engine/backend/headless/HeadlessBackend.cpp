#include "engine/backend/headless/HeadlessBackend.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

#include "engine/core/BackgroundWork.h"
#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/io/WebRequest.h"
#include "engine/media/AudioSource.h"

namespace engine::headless {

namespace {
// The longest a frame waits for a running transfer or worker: a frame's raw
// interval, but no scripted leap of time.
constexpr double kLongestWait = 0.1;

// The sound device of a headless run: it moves every source on as the fake
// device does, and keeps no record of the calls, which a long run would
// pile up (the fake device's record is for tests that ask for it).
class SilentAudioDevice : public AudioDevice {
public:
    void Update(double seconds) override { Audio::Advance(seconds); }
    bool ReadsSamples() const override { return false; }
};
}  // namespace

Backend::Backend(double step) : m_step(step) {
    Audio::SetDevice(std::make_unique<SilentAudioDevice>());
    m_mediaHook =
        FrameHooks::Add(FrameStage::Media, "headless audio", [this] { m_audioSeconds += m_lastRaw; });
    m_renderHook = FrameHooks::Add(FrameStage::Render, "headless renderer", [this] { ++m_renderedFrames; });
}

Backend::~Backend() {
    Audio::SetDevice(nullptr);
    FrameHooks::Remove(m_mediaHook);
    FrameHooks::Remove(m_renderHook);
    if (m_clockScripted) ClockControl::UseSystem();
}

void Backend::ScriptIntervals(const std::vector<double>& raws) {
    for (double raw : raws) {
        if (!(raw >= 0) || !std::isfinite(raw)) {
            Log::Error(
                "headless: a scripted interval must be a finite number of seconds >= 0; the step is used");
            raw = m_step;
        }
        m_scripted.push_back(raw);
    }
}

void Backend::ScriptClock(int64_t epochMs, int localOffsetMinutes) {
    ClockControl::SetFixedEpochMs(epochMs, localOffsetMinutes);
    m_clockScripted = true;
}

void Backend::At(int frame, std::function<void()> action) {
    m_actions.emplace(frame, std::move(action));
}

bool Backend::Step() {
    double raw = m_step;
    if (!m_scripted.empty()) {
        raw = m_scripted.front();
        m_scripted.pop_front();
    }
    int frame = Time::frame() + 1;
    auto [first, last] = m_actions.equal_range(frame);
    std::vector<std::function<void()>> due;
    for (auto it = first; it != last; ++it) due.push_back(std::move(it->second));
    m_actions.erase(first, last);
    for (auto& action : due) {
        try {
            action();
        } catch (const std::exception& error) {
            Log::Exception(error, LogContext("headless script"));
        }
    }
    if (m_clockScripted)
        ClockControl::Advance(static_cast<int64_t>(std::llround(raw * DateTime::TicksPerSecond)));
    m_lastRaw = raw;
    // The frames run faster than real time; while a transfer or a worker's
    // job runs they keep to it at most, so it takes the frames it would on a
    // device.
    AwaitWork(std::min(raw, kLongestWait));
    bool running = RunFrame(raw);
    if (Time::frame() == frame) ++m_framesRun;
    return running;
}

void Backend::AwaitWork(double seconds) {
    if (BackgroundWork::running() == 0) {
        WebRequest::AwaitTransfers(seconds);
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    WebRequest::AwaitTransfers(seconds);
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    BackgroundWork::Await(seconds - waited);
}

int Backend::Run(int frames) {
    int start = m_framesRun;
    for (int i = 0; i < frames; ++i)
        if (!Step()) break;
    return m_framesRun - start;
}

}  // namespace engine::headless
