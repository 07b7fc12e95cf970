#pragma once
// One level's count-down of a timed item: it runs in whole seconds of real
// time (the run's time scale does not touch it), tells its listeners every
// second, at its end, when it is stopped and when it is cleared. Event 112
// holds it (it then polls every frame), event 111 lets it go on.
//
// The counting routine runs on a component that outlives scenes, which the
// launcher hands over (RoutineHostSource). Without one nothing counts: a
// start is logged and the count-down stays as it was.
//
// A start while the count-down runs is ignored: a second routine would make
// it count twice a second.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "framework/EventSystem.h"

namespace game {

// The four callbacks of a count-down, any number of each, called in the
// order they were added. Each addition gives an id that removes it again.
using timeCallBack = engine::Signal<void(int lv, int64_t time)>;
using timeFinishCallBack = engine::Signal<void(int lv)>;
using timeStopCallBack = engine::Signal<void(int lv, int64_t time)>;
using timeClearCallBack = engine::Signal<void(int lv)>;

// One listener's four handlers; an empty one is not added.
struct PropTimeHandlers {
    std::function<void(int lv, int64_t time)> second;
    std::function<void(int lv)> finish;
    std::function<void(int lv, int64_t time)> stop;
    std::function<void(int lv)> clear;
};

// What ADDDelegate added, for ReDelegate to remove; empty when nothing was
// added.
struct PropTimeSubscription {
    int second = 0, finish = 0, stop = 0, clear = 0;
    bool empty() const { return second == 0 && finish == 0 && stop == 0 && clear == 0; }
};

// The four lists, with the adding and removing of one listener.
struct PropTimeCallbacks {
    timeCallBack timeCallBackAc;
    timeFinishCallBack timeFinishCallBackAc;
    timeStopCallBack timeStopCallBackAc;
    timeClearCallBack timeClearCallBackAc;

    PropTimeSubscription ADDDelegate(const PropTimeHandlers& handlers);
    // Removes what the subscription added and empties it.
    void ReDelegate(PropTimeSubscription& subscription);
};

class PropTime : public EventObserver, public std::enable_shared_from_this<PropTime> {
public:
    // The component the counting routines run on; none: nothing counts.
    // Set by the launcher (GameApp::InstallLibraries).
    static inline std::function<engine::Ref<engine::Behaviour>()> RoutineHostSource;

    // Subscribes to events 111 and 112.
    PropTime(int level, int64_t time);
    ~PropTime() override;

    // The length to run at the next start, in seconds.
    int64_t time = 0;
    int level = 0;
    bool isPause = false;
    int64_t remainingTime = 0;
    // Not running.
    bool isFinishTime = true;
    engine::RoutineHandle co;
    PropTimeCallbacks callbacks;

    // Starts counting `time` seconds down; the first step runs at once. A
    // length of 0 or less finishes at once. Ignored while running.
    void StartTime(int64_t time);
    // Stops a running count-down, then tells the stop listeners (level, the
    // seconds left) whether it ran or not.
    void StopTime();
    // The same with the clear listeners.
    void ClearTime();
    // Only stops a running count-down.
    void ClearTimeWithOUtCallBack();
    PropTimeSubscription ADDDelegate(const PropTimeHandlers& handlers) {
        return callbacks.ADDDelegate(handlers);
    }
    void ReDelegate(PropTimeSubscription& subscription) { callbacks.ReDelegate(subscription); }
    // Unsubscribes from events 111 and 112.
    void Destroy();

    void HandleEvent(const EventObject& event) override;
    void RegisterMessage();

private:
    static engine::Routine Counting(std::shared_ptr<PropTime> self, int64_t time, uint64_t run);
    void Halt();

    // Every start and stop begins a new run; a routine of an older run ends.
    uint64_t m_run = 0;
    bool m_subscribed = false;
};

}  // namespace game
