/*
 * Counts seconds down in a coroutine and passes each step to the listeners. StartTime gives the
 * routine a shared hold on the object and a run number. Stopping or clearing a running count
 * raises that number, so a routine that finds its own out of date ends without telling anyone
 * more. The pause events only set a flag, which the loop reads between steps and a new start does
 * not reset.
 */
#include "outcome/PropTime.h"

#include <string>

#include "framework/Debuger.h"
#include "framework/Singleton.h"

namespace game {

PropTimeSubscription PropTimeCallbacks::ADDDelegate(const PropTimeHandlers& handlers) {
    PropTimeSubscription added;
    if (handlers.second) added.second = timeCallBackAc.Connect(handlers.second);
    if (handlers.finish) added.finish = timeFinishCallBackAc.Connect(handlers.finish);
    if (handlers.stop) added.stop = timeStopCallBackAc.Connect(handlers.stop);
    if (handlers.clear) added.clear = timeClearCallBackAc.Connect(handlers.clear);
    return added;
}

void PropTimeCallbacks::ReDelegate(PropTimeSubscription& subscription) {
    // An id of 0 marks a handler that was not added. The subscription is emptied at the end, so
    // removing it twice does nothing more.
    if (subscription.second) timeCallBackAc.Disconnect(subscription.second);
    if (subscription.finish) timeFinishCallBackAc.Disconnect(subscription.finish);
    if (subscription.stop) timeStopCallBackAc.Disconnect(subscription.stop);
    if (subscription.clear) timeClearCallBackAc.Disconnect(subscription.clear);
    subscription = {};
}

PropTime::PropTime(int level, int64_t time) : time(time), level(level) {
    RegisterMessage();
}

PropTime::~PropTime() {
    // Only the events need undoing: a counting routine holds the object, so this cannot run until
    // that hold is gone.
    Destroy();
}

void PropTime::RegisterMessage() {
    if (m_subscribed) return;
    m_subscribed = true;
    auto& events = Singleton<EventSystem>::GetSingleton();
    events.SubscribeEvent(LocalMessageType::CC_START_PROP_TIME, this);
    events.SubscribeEvent(LocalMessageType::CC_PAUSE_PROP_TIME, this);
}

void PropTime::Destroy() {
    if (!m_subscribed) return;
    m_subscribed = false;
    auto& events = Singleton<EventSystem>::GetSingleton();
    events.UnSubscribeEvent(LocalMessageType::CC_START_PROP_TIME, this);
    events.UnSubscribeEvent(LocalMessageType::CC_PAUSE_PROP_TIME, this);
}

void PropTime::HandleEvent(const EventObject& event) {
    if (event.m_eventId == static_cast<int32_t>(LocalMessageType::CC_PAUSE_PROP_TIME))
        isPause = true;
    else if (event.m_eventId == static_cast<int32_t>(LocalMessageType::CC_START_PROP_TIME))
        isPause = false;
}

void PropTime::StartTime(int64_t length) {
    if (!isFinishTime) return;
    const auto host = RoutineHostSource ? RoutineHostSource() : engine::Ref<engine::Behaviour>();
    if (!host) {
        Debuger::LogError("PropTime: no component to count level " + std::to_string(level) + " down on");
        return;
    }
    // shared_from_this throws unless a shared_ptr already owns the object. The length counted is
    // the argument; the member `time` is not read here.
    co = host->StartRoutine(Counting(shared_from_this(), length, ++m_run));
}

engine::Routine PropTime::Counting(std::shared_ptr<PropTime> self, int64_t length, uint64_t run) {
    self->isFinishTime = false;
    self->remainingTime = length;
    while (self->remainingTime > 0) {
        if (self->isPause) {
            co_await engine::NextFrame{};
        } else {
            // A pause that arrives during this wait does not cut it short: the second still
            // counts, and the loop holds from its next pass.
            co_await engine::RealSeconds{1.0f};
            self->remainingTime -= 1;
            // A length of 3 reports 2, 1 and 0, and then the finish.
            self->callbacks.timeCallBackAc(self->level, self->remainingTime);
        }
        // A listener stopped or cleared it.
        if (self->m_run != run) co_return;
    }
    // Marked as finished before the listeners are told, so that one of them can start the next
    // count-down; StartTime would ignore it otherwise.
    self->isFinishTime = true;
    ++self->m_run;
    self->callbacks.timeFinishCallBackAc(self->level);
}

// Stopping the routine drops its hold on this count-down, and a listener may
// drop the last one: the caller keeps it alive until it has told everyone.
void PropTime::Halt() {
    if (isFinishTime) return;
    ++m_run;
    co.Stop();
    isFinishTime = true;
}

void PropTime::StopTime() {
    // lock() gives null where shared_from_this would throw, so stopping also works on an object
    // that no shared_ptr owns.
    const auto keep = weak_from_this().lock();
    Halt();
    // Halt leaves remainingTime as it was, so the listeners get the seconds that were left.
    callbacks.timeStopCallBackAc(level, remainingTime);
}

void PropTime::ClearTime() {
    const auto keep = weak_from_this().lock();
    Halt();
    callbacks.timeClearCallBackAc(level);
}

void PropTime::ClearTimeWithOUtCallBack() {
    const auto keep = weak_from_this().lock();
    Halt();
}

}  // namespace game
