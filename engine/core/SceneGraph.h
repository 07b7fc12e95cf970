#pragma once
// The scene's own bookkeeping behind GameObject, Transform and Behaviour:
// roots, the creation-ordered behaviour list the frame walks, and the objects
// waiting for the end of the frame to be released. Engine internal: game code
// uses GameObject, Destroy and the frame loop.

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// A behaviour the frame passes call, with what they still call it for: the
// walk reads these and not the behaviour, so one that is off costs it no
// visit to its object.
struct RunningBehaviour {
    Behaviour* behaviour;
    std::uint64_t order;      // its creation order, the list's key
    bool update, lateUpdate;  // on, and not known to have the base's call
    bool Wanted() const { return update || lateUpdate; }
};

// The started behaviours that are on, in creation order, walked by a frame
// pass: one switched off keeps its place with nothing wanted until the list
// is swept; one put in while the walk is on goes before or after its place,
// as its order says.
struct OrderedBehaviours {
    std::vector<RunningBehaviour> items;
    size_t cursor = 0;  // the one being called, while walking
    bool walking = false;
    bool stale = false;  // one wants nothing: the sweep drops it
    // The behaviour's place, found by its order (the list's own copy).
    RunningBehaviour* Find(const Behaviour* b);
    void Insert(const RunningBehaviour& entry);
    // Keeps those `keep` is true of, in order, and the walk's place.
    template <class Keep>
    void Retain(Keep&& keep) {
        size_t kept = 0, place = cursor;
        for (size_t i = 0; i < items.size(); ++i) {
            if (keep(items[i])) {
                items[kept++] = items[i];
                continue;
            }
            if (walking && i < cursor) --place;
        }
        items.resize(kept);
        cursor = place;
    }
};

struct SceneGraph {
    struct State {
        std::vector<std::unique_ptr<GameObject>> objects;  // owner of every object
        std::vector<Transform*> roots;                     // in the order they became roots
        std::vector<Behaviour*> behaviours;                // creation order, compacted at frame end
        // What the frame walks: every started behaviour that is active and
        // enabled, and those switched off since the last sweep.
        OrderedBehaviours running;
        // The behaviours not started yet that were switched on since the
        // last walk of those due to start, in the order they were switched
        // on (one may be there twice, or off again), and those that walk
        // left for the next one: every behaviour that is on and not started
        // is among them.
        std::vector<Behaviour*> startDue;
        std::vector<Behaviour*> startWalk;  // the walk's own list, kept for its room
        std::uint64_t nextOrder = 0;
        std::vector<GameObject*> pendingObjects;  // destroyed roots of subtrees
        std::vector<std::unique_ptr<Component>> pendingComponents;
    };
    static State& state();

    // Runs one call into game code; an escaping exception is logged with the
    // object's name and swallowed.
    template <class F>
    static void Guard(const Component* component, F&& call) {
        try {
            call();
        } catch (const std::exception& error) {
            Log::Exception(error, LogContext(component->gameObjectName()));
        } catch (...) {
            Log::Error("a call into game code threw a non-standard exception",
                       LogContext(component->gameObjectName()));
        }
    }

    // Sends whatever Awake/OnEnable/OnDisable the behaviour's present state
    // calls for (never for a destroyed one).
    static void Refresh(Behaviour* behaviour);
    // A new behaviour joins the frame's lists (AddComponent).
    static void Register(Behaviour* behaviour);
    // Recomputes activeInHierarchy below (and at) the object, then refreshes
    // every behaviour of the objects that changed, in tree order.
    static void PropagateActive(GameObject* object);

    static void DestroyObject(GameObject* go);
    static void DestroyComponent(Component* component);
    static void MarkPersistent(GameObject* root) { root->m_dontDestroyOnLoad = true; }

    static void AddRoot(Transform* transform);
    // Takes the transform out of its parent's child list or the root list.
    static void Unlink(Transform* transform);

    static void RunStartsAndUpdates();
    // Start for each behaviour not started that is on, in creation order,
    // except those made from the order addedFrom on (they start next frame).
    // One switched on by a Start is started in the same walk when it comes
    // later in creation order than that one, else in the next walk.
    static void StartDue(std::uint64_t addedFrom);
    static void RunLateUpdates();
    // OnDisable/OnDestroy for everything destroyed, children first, then the
    // memory goes. Repeats while those calls destroy more.
    static void ProcessDestruction();
    // Destroys every root not marked to survive scene loads (all when
    // `everything`), released at once.
    static void DestroyRoots(bool everything);

    // Every live behaviour in creation order (for pause, focus and quit).
    template <class F>
    static void ForEachBehaviour(F&& f) {
        auto& list = state().behaviours;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i]->alive()) f(list[i]);
    }

    // Pre-order walk over the live tree; stops when f returns false.
    template <class F>
    static bool Walk(F&& f) {
        auto roots = state().roots;
        for (Transform* root : roots)
            if (!WalkFrom(root, f)) return false;
        return true;
    }
    template <class F>
    static bool WalkFrom(Transform* t, F& f) {
        if (!f(t->m_gameObject)) return false;
        for (Transform* child : t->m_children)
            if (!WalkFrom(child, f)) return false;
        return true;
    }

    // What the frame's passes test: OnEnable sent and not yet OnDisable, and
    // not destroyed. Outside a behaviour's own life-cycle calls this is
    // IsActiveAndEnabled (Refresh sends those calls as soon as the state
    // changes, and destruction sends OnDisable only at the frame's end), read
    // from the behaviour alone, without the slot table.
    static bool IsOn(const Behaviour* b) { return b->m_enableSent && !b->m_destroyed; }
    static bool IsActiveAndEnabled(const Behaviour* b) {
        return b->enabled.m_value && b->m_gameObject->m_activeInHierarchy && b->alive();
    }
    static bool HasRoutines(const Behaviour* b) { return b->m_routines > 0; }
    static void CountRoutine(Behaviour* b, int change) { b->m_routines += change; }

private:
    // A started behaviour that is on joins the running ones at its place in
    // creation order, or takes up its place again.
    static void Enlist(Behaviour* behaviour);
    // One switched off or destroyed keeps its place, wanting nothing.
    static void Delist(Behaviour* behaviour);
    // Drops what the frame no longer calls from the running list.
    static void SweepRunning();
    // Calls Update or LateUpdate (`Call`, known to be the base's where
    // `NoCall` is set) on the running behaviours that want it, in order.
    template <bool RunningBehaviour::*Wants, bool Behaviour::*NoCall, void (Behaviour::*Call)()>
    static void CallRunning();
    static void UpdateFlags(GameObject* go, bool parentActive, std::vector<GameObject*>& changed);
    static void SendDisable(Component* c);
    static void SendDestroy(Component* c);
    static void MarkDead(GameObject* go, std::vector<Behaviour*>& withRoutines);
    static void FinishTree(GameObject* go, std::vector<GameObject*>& released);
};

}  // namespace engine

namespace engine::detail {
// Ends every routine the behaviour owns (its object went inactive or it was
// destroyed). Defined by the routine scheduler.
void StopOwnedRoutines(Behaviour* owner);
}  // namespace engine::detail
