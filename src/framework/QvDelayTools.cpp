/*
 * Turns delays into routines and engine frame calls into plain function calls. A sequence is not
 * chained: each step becomes its own routine, started at once with the summed delay.
 */
#include "framework/QvDelayTools.h"

namespace game {

// Both parameters are taken by value, so the suspended routine owns the action after the caller
// has returned.
engine::Routine QvDelayTools::delayTimeLogic(float time, std::function<void()> action) {
    co_await engine::Seconds{time};
    if (action) action();
}

void QvDelayTools::delayTime(float time, std::function<void()> action) {
    StartRoutine(delayTimeLogic(time, std::move(action)));
}

void QvDelayTools::delayTime(const std::vector<DelayAction>& daList) {
    float sum = 0;
    // The count is read before each step: an action list may grow meanwhile.
    for (size_t i = 0; i < daList.size(); ++i) {
        sum += daList[i].time;
        delayTime(sum, daList[i].action);
    }
}

void QvDelayTools::delayTime(const DefaultSystemOfVectorOfLong<DelayAction>& daList) {
    float sum = 0;
    for (size_t i = 0; i < daList.size(); ++i) {
        auto item = daList.getItemOfIndex(static_cast<int32_t>(i));
        // A missing item adds no delay: 1, missing, 2 run at 1 and 3 seconds.
        if (!item) continue;
        sum += item->time;
        delayTime(sum, item->action);
    }
}

engine::Ref<UpdateDelegate> UpdateDelegate::Get(engine::Ref<engine::GameObject> obj) {
    if (!obj) return {};
    // Callers on one object share this component, so assigning a callback replaces the earlier
    // one.
    if (auto existing = obj->GetComponent<UpdateDelegate>()) return existing;
    return obj->AddComponent<UpdateDelegate>();
}

void UpdateDelegate::Update() {
    if (m_onUpdate) m_onUpdate();
}

void UpdateDelegate::LateUpdate() {
    if (m_onLateUpdate) m_onLateUpdate();
}

}  // namespace game
