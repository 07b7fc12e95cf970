#pragma once
// Scene objects and components are engine::Object: the scene owns them and
// code keeps Ref<T>, a weak handle checked against a slot table. A handle
// reads as none as soon as its target is destroyed (before the memory goes at
// the end of the frame), and a slot is reused only once the old target is
// freed, with a new generation, so a stale handle never reaches a new object.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/ComponentTypeKey.h"

namespace engine {

class Component;

// Thrown by `->` and `*` on a handle that reads as none (after one log line).
class NullRef : public std::runtime_error {
public:
    explicit NullRef(const std::string& what) : std::runtime_error(what) {}
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False from the moment Destroy is called on it (or on an ancestor).
    bool alive() const;

private:
    friend struct ObjectSlots;
    template <class T>
    friend class Ref;
    uint32_t m_slot;
};

// The slot table behind Ref<T>. Engine internal.
struct ObjectSlots {
    struct Slot {
        Object* target = nullptr;  // null once destroyed (or while free)
        uint32_t generation = 1;
    };
    static Slot* table() { return s_table; }
    static uint32_t size() { return s_size; }
    // The target stays in memory but every handle reads none.
    static void MarkDead(Object& object);
    [[noreturn]] static void ThrowNull(const char* typeName);

private:
    friend class Object;
    // The table's place and length, kept in step with it as it grows.
    inline static Slot* s_table = nullptr;
    inline static uint32_t s_size = 0;
};

inline bool Object::alive() const {
    return ObjectSlots::table()[m_slot].target == this;
}

namespace detail {
inline Object* Resolve(uint32_t slot, uint32_t generation) {
    if (slot >= ObjectSlots::size()) return nullptr;
    const auto& s = ObjectSlots::table()[slot];
    return s.generation == generation ? s.target : nullptr;
}
}  // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // A handle to a live object (none when it is already destroyed).
    Ref(T* target) {
        if (!target) return;
        const Object* object = target;
        m_slot = object->m_slot;
        m_generation = ObjectSlots::table()[m_slot].generation;
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const {
        if (m_generation == 0) return nullptr;
        // Targets are only ever Objects of type T: the cast is exact.
        return static_cast<T*>(detail::Resolve(m_slot, m_generation));
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (!target) ObjectSlots::ThrowNull(typeid(T).name());
        return *target;
    }

    // Identity; every dead or empty handle equals nullptr and each other.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const Object*>(get()) == static_cast<const Object*>(other.get());
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }

    // The handle of the same target as a derived type, none when it is not one.
    // A component's type is asked through its kept answers (ComponentTypeKey.h).
    template <class U>
    Ref<U> As() const {
        if constexpr (std::is_base_of_v<Component, T> && std::is_base_of_v<Component, U>) {
            T* const target = get();
            return Ref<U>(target ? detail::ComponentAs<U>(target) : nullptr);
        } else
            return Ref<U>(dynamic_cast<U*>(get()));
    }

    // Stable while the target lives: for keyed containers of handles.
    uint64_t key() const { return (uint64_t(m_slot) << 32) | m_generation; }

private:
    uint32_t m_slot = 0;
    uint32_t m_generation = 0;  // 0: empty
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& ref) const { return std::hash<uint64_t>()(ref.key()); }
};
