#include "framework/EventSystem.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace game {

void EventObject::LogPayloadMismatch(const std::type_info& asked) const {
    engine::Log::Error("EventObject: event " + std::to_string(m_eventId) + " carries " +
                       m_eventObject.type().name() + ", not the " + asked.name() + " asked for");
}

EventObserver::EventObserver() : m_anchor(std::make_shared<Anchor>(Anchor{this})) {}

EventObserver::EventObserver(const EventObserver&) : EventObserver() {}

EventObserver::~EventObserver() {
    m_anchor->observer = nullptr;
}

void EventSystem::SubscribeEvent(int32_t eventId, EventObserver* observer) {
    auto list = GetByKey(eventId);
    if (!list) {
        list = std::make_shared<ObserverList>();
        Register(eventId, list);
    }
    list->push_back(observer ? observer->m_anchor : nullptr);
}

void EventSystem::UnSubscribeEvent(int32_t eventId, EventObserver* observer) {
    auto list = GetByKey(eventId);
    if (!list) return;
    auto anchor = observer ? observer->m_anchor : nullptr;
    auto it = std::ranges::find(*list, anchor);
    if (it != list->end()) list->erase(it);
}

void EventSystem::DispatchEvent(const EventObject& event) {
    // Hold the list itself: a handler may unregister the id meanwhile.
    auto list = GetByKey(event.m_eventId);
    if (!list) return;
    // By position over the live list, its length read before every step, so a
    // handler that subscribes or unsubscribes changes this very walk. Each
    // entry is copied out first: a subscription may reallocate the list.
    for (size_t position = 0; position < list->size(); ++position) {
        auto anchor = (*list)[position];
        if (!anchor || !anchor->observer) continue;
        anchor->observer->HandleEvent(event);
    }
}

}  // namespace game
