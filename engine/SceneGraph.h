#pragma once
// The scene's own bookkeeping behind GameObject, Transform and Behaviour:
// roots, the creation-ordered behaviour list the frame walks, and the objects
// waiting for the end of the frame to be released. Engine internal: game code
// uses GameObject, Destroy and the frame loop.

#include <exception>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

struct SceneGraph {
    struct State {
        std::vector<std::unique_ptr<GameObject>> objects;  // owner of every object
        std::vector<Transform*> roots;                     // in the order they became roots
        std::vector<Behaviour*> behaviours;                // creation order, compacted at frame end
        std::vector<GameObject*> pendingObjects;           // destroyed roots of subtrees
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

    static bool IsActiveAndEnabled(const Behaviour* b) {
        return b->enabled.m_value && b->m_gameObject->m_activeInHierarchy && b->alive();
    }
    static bool HasRoutines(const Behaviour* b) { return b->m_routines > 0; }
    static void CountRoutine(Behaviour* b, int change) { b->m_routines += change; }

private:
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
