#pragma once
// Delayed callbacks for code that is not a scene component: one action after
// a delay, or a sequence of actions one after another, as routines on the
// QvDelayTools component. Delays are in scaled game time; destroying the
// component ends every pending action.

#include <functional>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/SingletonMono.h"
#include "framework/records/ABS_SystemItemData.h"
#include "framework/records/ABS_SystemOfVectorT.h"

namespace game {

// One step of a sequence: a delay and what to run after it. As a record item
// its key is always 0 and its message empty.
class DelayAction : public ABS_SystemItemDataOfLong {
public:
    float time = 0;
    std::function<void()> action;

    DelayAction() = default;
    DelayAction(float _time, std::function<void()> _action) : time(_time), action(std::move(_action)) {}

    int64_t getKey() const override { return 0; }
    std::string getMessage() const override { return {}; }
};

class QvDelayTools : public SingletonMono<QvDelayTools> {
public:
    // A delay of 0 runs on the next resumption of routines, never during the call.
    void delayTime(float time, std::function<void()> action = {});
    void delayTime(const DelayAction& da) { delayTime(da.time, da.action); }
    // All steps start now, each with the sum of the delays up to it: delays
    // 1, 2 and 0.5 run at 1, 3 and 3.5 seconds.
    void delayTime(const std::vector<DelayAction>& daList);
    void delayTime(const DefaultSystemOfVectorOfLong<DelayAction>& daList);

    // The routine that waits `time` seconds, then runs the action; stopped
    // before the wait ends, it never runs it.
    static engine::Routine delayTimeLogic(float time, std::function<void()> action = {});
};

// Per-frame calls for a plain object, through a component it attaches.
class UpdateDelegate : public engine::Behaviour {
public:
    std::function<void()> m_onUpdate;
    // After all movement of the frame.
    std::function<void()> m_onLateUpdate;

    // The object's UpdateDelegate, added when it has none.
    static engine::Ref<UpdateDelegate> Get(engine::Ref<engine::GameObject> obj);

    void Update() override;
    void LateUpdate() override;
};

}  // namespace game
