#pragma once
// Records the events of some ids raised on the process's bus while it lives,
// in order: the id and the int payload (-1 for none). It unsubscribes when it
// goes, so no test leaves an observer behind.

#include <utility>
#include <vector>

#include "framework/EventSystem.h"
#include "framework/Singleton.h"

namespace test {

struct EventLog : game::EventObserver {
    std::vector<game::LocalMessageType> types;
    std::vector<std::pair<int, int>> events;
    explicit EventLog(std::vector<game::LocalMessageType> types_) : types(std::move(types_)) {
        for (auto type : types) Bus().SubscribeEvent(type, this);
    }
    ~EventLog() override {
        for (auto type : types) Bus().UnSubscribeEvent(type, this);
    }
    void HandleEvent(const game::EventObject& event) override {
        const int* payload = event.GetPayload<int>();
        events.emplace_back(event.m_eventId, payload ? *payload : -1);
    }
    static game::EventSystem& Bus() { return game::Singleton<game::EventSystem>::GetSingleton(); }
    // One entry as `events` holds it.
    static std::pair<int, int> Entry(game::LocalMessageType type, int payload = -1) {
        return {static_cast<int>(type), payload};
    }
};

}  // namespace test
