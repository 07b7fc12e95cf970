#pragma once
// A list of callbacks with connection ids. Invoking walks a snapshot, so a
// callback may connect or disconnect others (or itself) while it runs; one
// that is disconnected before its turn is skipped. An escaping exception is
// logged and the remaining callbacks still run.

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

template <class Signature>
class Signal;

template <class... Args>
class Signal<void(Args...)> {
public:
    using Id = int;
    constexpr Signal() = default;

    Id Connect(std::function<void(Args...)> callback) {
        Id id = m_next++;
        m_slots.push_back({id, std::make_shared<std::function<void(Args...)>>(std::move(callback))});
        return id;
    }
    void Disconnect(Id id) {
        std::erase_if(m_slots, [id](const Slot& s) { return s.id == id; });
    }
    void Clear() { m_slots.clear(); }
    bool empty() const { return m_slots.empty(); }

    void Invoke(Args... args) {
        auto snapshot = m_slots;
        for (const auto& slot : snapshot) {
            if (std::none_of(m_slots.begin(), m_slots.end(), [&](const Slot& s) { return s.id == slot.id; }))
                continue;
            try {
                (*slot.callback)(args...);
            } catch (const std::exception& error) {
                Log::Exception(error);
            }
        }
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Slot {
        Id id;
        std::shared_ptr<std::function<void(Args...)>> callback;
    };
    std::vector<Slot> m_slots;
    Id m_next = 1;
};

}  // namespace engine
