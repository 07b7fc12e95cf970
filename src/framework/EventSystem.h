#pragma once
// The synchronous event bus. DispatchEvent calls every observer of the id at
// once, in subscription order, before it returns; an event raised inside a
// handler is delivered completely before the outer delivery goes on. There
// is no queue and no catching: a handler's exception reaches the sender.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/LocalMessageType.h"
#include "framework/RegisterAble.h"

namespace game {

class EventSystem;

// One raised event: its id and one payload. The payload type is fixed per id;
// value payloads (int, float, bool, enum values) travel as themselves.
class EventObject {
public:
    int32_t m_eventId;
    std::any m_eventObject;

    explicit EventObject(int32_t eventId) : m_eventId(eventId) {}
    explicit EventObject(LocalMessageType eventId) : m_eventId(static_cast<int32_t>(eventId)) {}
    template <class T>
    EventObject(int32_t eventId, T&& payload)
        : m_eventId(eventId), m_eventObject(Wrap(std::forward<T>(payload))) {}
    template <class T>
    EventObject(LocalMessageType eventId, T&& payload)
        : EventObject(static_cast<int32_t>(eventId), std::forward<T>(payload)) {}

    bool HasPayload() const { return m_eventObject.has_value(); }

    // The payload as a T, or nullptr when there is none. A payload of another
    // type is a sender/observer mismatch: logged, and read as none.
    template <class T>
    const T* GetPayload() const {
        if (!m_eventObject.has_value()) return nullptr;
        if (const T* value = std::any_cast<T>(&m_eventObject)) return value;
        LogPayloadMismatch(typeid(T));
        return nullptr;
    }

private:
    // Texts always travel as std::string, whatever form the sender had, so a
    // handler asks for one type only.
    template <class T>
    static std::any Wrap(T&& payload) {
        using Plain = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<Plain, std::any>)
            return std::forward<T>(payload);
        else if constexpr (std::is_convertible_v<const Plain&, std::string_view>)
            return std::any(std::string(std::string_view(payload)));
        else
            return std::any(std::forward<T>(payload));
    }
    void LogPayloadMismatch(const std::type_info& asked) const;
};

class EventObserver {
public:
    EventObserver();
    // A copy is a different observer: it gets its own identity, no subscriptions.
    EventObserver(const EventObserver&);
    EventObserver& operator=(const EventObserver&) { return *this; }
    virtual ~EventObserver();

    virtual void HandleEvent(const EventObject& event) = 0;

    // The bus holds this anchor, not the observer: once the observer is gone
    // the anchor reads empty and its entries are skipped.
    struct Anchor {
        EventObserver* observer;
    };

private:
    friend class EventSystem;
    std::shared_ptr<Anchor> m_anchor;
};

// The base of every screen and data module: registered under GetName, then
// asked once to subscribe to the ids it wants.
class Module : public EventObserver {
public:
    virtual std::string GetName() = 0;
    virtual void SubscribeEvents(EventSystem& eventSystem) = 0;
};

using ObserverList = std::vector<std::shared_ptr<EventObserver::Anchor>>;

class EventSystem : public RegisterAble<int32_t, std::shared_ptr<ObserverList>> {
public:
    // Appends the observer (again, when it is already there: each entry is
    // called). The id's list is created on its first subscription and stays.
    void SubscribeEvent(int32_t eventId, EventObserver* observer);
    void SubscribeEvent(LocalMessageType eventId, EventObserver* observer) {
        SubscribeEvent(static_cast<int32_t>(eventId), observer);
    }
    // Removes the first entry of that observer only.
    void UnSubscribeEvent(int32_t eventId, EventObserver* observer);
    void UnSubscribeEvent(LocalMessageType eventId, EventObserver* observer) {
        UnSubscribeEvent(static_cast<int32_t>(eventId), observer);
    }
    void DispatchEvent(const EventObject& event);
};

}  // namespace game
