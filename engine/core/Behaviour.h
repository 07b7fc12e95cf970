#pragma once
// Behaviours get the life-cycle calls, in this order for each one:
//   Awake      once, when it first sits on an object active in hierarchy;
//   OnEnable   whenever "active and enabled" starts;
//   Start      once, just before its first Update (added during Update or
//              later: next frame);
//   Update, LateUpdate  every frame while active and enabled;
//   OnDisable  whenever "active and enabled" ends (also before OnDestroy);
//   OnDestroy  at the end of the frame it was destroyed in (if it had Awake).
// AddComponent on an active object runs Awake and OnEnable before it returns.
// Every call is guarded: an escaping exception is logged with the object's
// name and the frame goes on.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour;

// `enabled` reads and assigns like a bool field; assigning runs OnEnable or
// OnDisable at once when the effective state changes.
class EnabledFlag {
public:
    explicit EnabledFlag(Behaviour* owner) : m_owner(owner) {}
    EnabledFlag(const EnabledFlag&) = delete;
    EnabledFlag& operator=(bool value);
    EnabledFlag& operator=(const EnabledFlag& other) { return *this = bool(other); }
    operator bool() const { return m_value; }
    bool operator()() const { return m_value; }

private:
    friend class Behaviour;
    friend struct SceneGraph;
    Behaviour* m_owner;
    bool m_value = true;
};

class Behaviour : public Component {
public:
    EnabledFlag enabled{this};
    void SetEnabled(bool value) { enabled = value; }
    // Enabled, on an object active in hierarchy, not destroyed.
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The frame stops calling Update or LateUpdate once it finds the one here
    // (a class that does not override it), as there is nothing to call: an
    // override calls neither of these two.
    virtual void Update() { m_noUpdate = true; }
    virtual void LateUpdate() { m_noLateUpdate = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Runs the routine's first step before returning (see engine/core/Routine.h);
    // refused with an error (empty handle) on an inactive or destroyed object.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    // Told, before OnEnable and after OnDisable, when the behaviour comes on
    // and goes off (a destroyed one at once): how the engine's lists of what
    // is on (SwitchedList) learn of it whatever a subclass overrides.
    using SwitchListener = void (*)(Behaviour& behaviour, bool on);
    void ListenToSwitches(SwitchListener listener) { m_switched = listener; }

private:
    friend class EnabledFlag;
    friend struct SceneGraph;
    friend struct OrderedBehaviours;
    SwitchListener m_switched = nullptr;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enableSent = false;  // OnEnable sent, OnDisable not yet
    bool m_noUpdate = false, m_noLateUpdate = false;
    bool m_running = false;     // in the frame's running list
    bool m_destroyed = false;   // its handles read none: the passes read it here, not in the slot table
    int m_routines = 0;         // live routines owned by this behaviour
    std::uint64_t m_order = 0;  // creation order among behaviours
};

}  // namespace engine
