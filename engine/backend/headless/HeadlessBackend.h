#pragma once
// The null backend: runs the frame loop with a fixed raw interval (1/60 s
// unless set), or with intervals scripted per frame, a scripted clock, and
// actions scripted for given frames (queued input, pause and focus changes).
// Nothing is drawn or played: a null renderer only counts the frames, and
// while the backend lives a silent audio device moves the sources on as the
// fake one does without keeping a record of their calls. A run is
// reproducible bit for bit, but for web transfers and worker threads' jobs:
// while one runs, a frame waits for it up to its raw interval of real time,
// so it takes about the frames it would on a device.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/core/Time.h"

namespace engine::headless {

class Backend {
public:
    explicit Backend(double step = Time::kDefaultStep);
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    double step() const { return m_step; }
    void SetStep(double step) { m_step = step; }
    // Raw intervals of the coming frames, in order; the step afterwards.
    void ScriptIntervals(const std::vector<double>& raws);
    // A scripted clock standing at `epochMs`, moved on by each frame's raw
    // interval.
    void ScriptClock(int64_t epochMs, int localOffsetMinutes = 0);
    // Runs `action` at the start of frame `frame` (1 is the first), before
    // the input stage reads what was queued.
    void At(int frame, std::function<void()> action);

    // One frame; false once the application has quit.
    bool Step();
    // Up to `frames` frames, fewer when the application quits; the frames run.
    int Run(int frames);

    int framesRun() const { return m_framesRun; }
    // Frames the null renderer was asked to draw, seconds the null audio
    // device advanced (by raw time, as a real device would).
    int renderedFrames() const { return m_renderedFrames; }
    double audioSeconds() const { return m_audioSeconds; }

private:
    // Waits for running transfers, then for workers' jobs, `seconds` of real
    // time in all at most.
    static void AwaitWork(double seconds);

    double m_step;
    std::deque<double> m_scripted;
    std::multimap<int, std::function<void()>> m_actions;
    bool m_clockScripted = false;
    int m_framesRun = 0;
    int m_renderedFrames = 0;
    double m_audioSeconds = 0;
    double m_lastRaw = 0;
    FrameHooks::HookId m_renderHook = 0, m_mediaHook = 0;
};

}  // namespace engine::headless
