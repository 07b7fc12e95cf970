#include "engine/core/SceneGraph.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

namespace {
// A list that PropagateActive takes from a store of spare ones and gives
// back cleared, so that switching objects on and off allocates nothing once
// the lists have grown. A call made from inside another (an OnEnable that
// switches some other object) takes lists of its own.
template <class T>
class ReusedList {
public:
    ReusedList() {
        auto& spare = Spare();
        if (!spare.empty()) {
            m_list = std::move(spare.back());
            spare.pop_back();
        }
    }
    ~ReusedList() {
        m_list.clear();
        Spare().push_back(std::move(m_list));
    }
    ReusedList(const ReusedList&) = delete;
    ReusedList& operator=(const ReusedList&) = delete;

    std::vector<T>& list() { return m_list; }

private:
    // Never destroyed, as the scene's state: objects may still switch at exit.
    static std::vector<std::vector<T>>& Spare() {
        static auto* spare = new std::vector<std::vector<T>>;
        return *spare;
    }
    std::vector<T> m_list;
};
}  // namespace

SceneGraph::State& SceneGraph::state() {
    // Never destroyed: at exit, game components left in the scene must not
    // run their destructors against statics that are already gone.
    static auto* s = new State;
    return *s;
}

void SceneGraph::Refresh(Behaviour* b) {
    if (!b->m_gameObject || !b->alive()) return;
    GameObject* go = b->m_gameObject;
    if (go->m_activeInHierarchy && !b->m_awoken) {
        b->m_awoken = true;
        Guard(b, [b] { b->Awake(); });
    }
    bool want = IsActiveAndEnabled(b);
    if (want && !b->m_enableSent) {
        b->m_enableSent = true;
        if (b->m_started)
            Enlist(b);
        else
            state().startDue.push_back(b);
        if (b->m_switched) b->m_switched(*b, true);
        Guard(b, [b] { b->OnEnable(); });
    } else if (!want && b->m_enableSent && b->alive()) {
        b->m_enableSent = false;
        Delist(b);
        if (b->m_switched) b->m_switched(*b, false);
        Guard(b, [b] { b->OnDisable(); });
    }
    if (b->m_routines > 0 && b->alive() && !go->m_activeInHierarchy) detail::StopOwnedRoutines(b);
}

RunningBehaviour* OrderedBehaviours::Find(const Behaviour* b) {
    const std::uint64_t order = b->m_order;
    const auto at = std::lower_bound(items.begin(), items.end(), order,
                                     [](const RunningBehaviour& x, std::uint64_t o) { return x.order < o; });
    return at != items.end() && at->behaviour == b ? &*at : nullptr;
}

void OrderedBehaviours::Insert(const RunningBehaviour& entry) {
    // Mostly the newest: switched on as it is made.
    auto at = items.end();
    if (!items.empty() && items.back().order > entry.order)
        at = std::upper_bound(items.begin(), items.end(), entry.order,
                              [](std::uint64_t o, const RunningBehaviour& x) { return o < x.order; });
    const size_t index = static_cast<size_t>(at - items.begin());
    items.insert(at, entry);
    // One placed before the walk's place is not called in this pass, and
    // the one being called keeps its place.
    if (walking && index <= cursor) ++cursor;
}

void SceneGraph::Register(Behaviour* b) {
    auto& s = state();
    b->m_order = s.nextOrder++;
    s.behaviours.push_back(b);
}

void SceneGraph::Enlist(Behaviour* b) {
    auto& running = state().running;
    const RunningBehaviour entry{b, b->m_order, !b->m_noUpdate, !b->m_noLateUpdate};
    if (b->m_running) {
        if (RunningBehaviour* kept = running.Find(b)) {
            *kept = entry;
            return;
        }
    }
    if (!entry.Wanted()) return;
    b->m_running = true;
    running.Insert(entry);
}

void SceneGraph::Delist(Behaviour* b) {
    if (!b->m_running) return;
    auto& running = state().running;
    if (RunningBehaviour* kept = running.Find(b)) {
        kept->update = kept->lateUpdate = false;
        running.stale = true;
    }
}

void SceneGraph::SweepRunning() {
    auto& running = state().running;
    running.stale = false;
    running.Retain([](const RunningBehaviour& entry) {
        if (entry.Wanted()) return true;
        entry.behaviour->m_running = false;
        return false;
    });
}

void SceneGraph::PropagateActive(GameObject* object) {
    Transform* parent = object->m_transform->m_parent;
    bool parentActive = parent ? parent->m_gameObject->m_activeInHierarchy : true;
    ReusedList<GameObject*> changedList;
    std::vector<GameObject*>& changed = changedList.list();
    UpdateFlags(object, parentActive, changed);
    if (changed.empty()) return;
    ReusedList<Behaviour*> behaviourList;
    std::vector<Behaviour*>& behaviours = behaviourList.list();
    for (GameObject* go : changed) {
        if (!go->alive()) continue;
        behaviours.clear();
        for (const auto& c : go->m_components)
            if (auto* b = detail::ComponentAs<Behaviour>(c.get())) behaviours.push_back(b);
        for (Behaviour* b : behaviours) Refresh(b);
    }
}

void SceneGraph::UpdateFlags(GameObject* go, bool parentActive, std::vector<GameObject*>& changed) {
    bool active = parentActive && go->m_activeSelf;
    if (active == go->m_activeInHierarchy) return;
    go->m_activeInHierarchy = active;
    changed.push_back(go);
    for (Transform* child : go->m_transform->m_children) UpdateFlags(child->m_gameObject, active, changed);
}

// Marks the subtree dead (handles read none from now on) and collects the
// behaviours whose routines must stop.
void SceneGraph::MarkDead(GameObject* go, std::vector<Behaviour*>& withRoutines) {
    // What is kept of the transform is spoilt at once, as its handles are.
    if (go->m_transform->m_listener) go->m_transform->Tell();
    for (const auto& c : go->m_components) {
        if (auto* b = detail::ComponentAs<Behaviour>(c.get())) {
            b->m_destroyed = true;
            Delist(b);
            if (b->m_switched) b->m_switched(*b, false);
            if (b->m_routines > 0) withRoutines.push_back(b);
        }
        ObjectSlots::MarkDead(*c);
    }
    for (Transform* child : go->m_transform->m_children) MarkDead(child->m_gameObject, withRoutines);
    ObjectSlots::MarkDead(*go);
}

void SceneGraph::DestroyObject(GameObject* go) {
    std::vector<Behaviour*> withRoutines;
    MarkDead(go, withRoutines);
    // Out of the tree at once; the parent pointer stays so code still running
    // inside the dying subtree reads sensible world values.
    Unlink(go->m_transform);
    state().pendingObjects.push_back(go);
    for (Behaviour* b : withRoutines) detail::StopOwnedRoutines(b);
}

void SceneGraph::DestroyComponent(Component* component) {
    GameObject* go = component->m_gameObject;
    if (component == go->m_transform) {
        Log::Error("a Transform cannot be destroyed alone: destroy its GameObject", LogContext(go->name));
        return;
    }
    auto* b = detail::ComponentAs<Behaviour>(component);
    if (b) {
        b->m_destroyed = true;
        Delist(b);
        if (b->m_switched) b->m_switched(*b, false);
    }
    ObjectSlots::MarkDead(*component);
    ++go->m_componentsVersion;
    auto it = std::find_if(go->m_components.begin(), go->m_components.end(),
                           [&](const std::unique_ptr<Component>& c) { return c.get() == component; });
    if (it != go->m_components.end()) {
        state().pendingComponents.push_back(std::move(*it));
        go->m_components.erase(it);
    }
    if (b && b->m_routines > 0) detail::StopOwnedRoutines(b);
}

void SceneGraph::AddRoot(Transform* transform) {
    state().roots.push_back(transform);
}

void SceneGraph::Unlink(Transform* transform) {
    auto& list = transform->m_parent ? transform->m_parent->m_children : state().roots;
    auto it = std::find(list.begin(), list.end(), transform);
    if (it != list.end()) list.erase(it);
}

namespace {
constexpr size_t kBehaviourFetchAhead = 8;
inline void FetchBehaviour(const Behaviour* b) {
    const char* at = reinterpret_cast<const char*>(b);
    __builtin_prefetch(at);
    __builtin_prefetch(at + 64);
}
}  // namespace

// One pass over the running behaviours: the call goes to each one that wants
// it; one whose call turns out to be the base's wants it no more, and once it
// wants nothing the list is stale.
template <bool RunningBehaviour::*Wants, bool Behaviour::*NoCall, void (Behaviour::*Call)()>
void SceneGraph::CallRunning() {
    auto& running = state().running;
    running.walking = true;
    for (running.cursor = 0; running.cursor < running.items.size(); ++running.cursor) {
        const RunningBehaviour& entry = running.items[running.cursor];
        if (!(entry.*Wants)) continue;
        // Behaviours lie apart in memory, each over two lines: those a few
        // places on are asked for while this one runs.
        if (running.cursor + kBehaviourFetchAhead < running.items.size())
            FetchBehaviour(running.items[running.cursor + kBehaviourFetchAhead].behaviour);
        Behaviour* b = entry.behaviour;
        Guard(b, [b] { (b->*Call)(); });
        if (!(b->*NoCall)) continue;
        // The call may have put others in ahead of it: its place moved too.
        if (running.cursor < running.items.size() && running.items[running.cursor].behaviour == b) {
            RunningBehaviour& kept = running.items[running.cursor];
            kept.*Wants = false;
            if (!kept.Wanted()) running.stale = true;
        }
    }
    running.walking = false;
}

// The update pass walks the behaviours started by the time it begins.
void SceneGraph::RunStartsAndUpdates() {
    auto& s = state();
    // Behaviours added from here on start next frame; those that wait on an
    // inactive object stay in the list for later.
    const std::uint64_t addedFrom = s.nextOrder;
    // Those waiting on an inactive object (most of the pools') are not
    // walked: only those switched on since the last walk can start.
    if (!s.startDue.empty()) StartDue(addedFrom);
    CallRunning<&RunningBehaviour::update, &Behaviour::m_noUpdate, &Behaviour::Update>();
}

void SceneGraph::StartDue(std::uint64_t addedFrom) {
    auto& s = state();
    std::vector<Behaviour*>& walk = s.startWalk;
    // Sorts the walk's list from `from` on into creation order, each once.
    const auto sortFrom = [&walk](size_t from) {
        const auto first = walk.begin() + static_cast<std::ptrdiff_t>(from);
        std::sort(first, walk.end(),
                  [](const Behaviour* a, const Behaviour* b) { return a->m_order < b->m_order; });
        walk.erase(std::unique(first, walk.end()), walk.end());
    };
    walk.swap(s.startDue);
    sortFrom(0);
    // What is met in the walk goes, but for those made from addedFrom on;
    // those the walk's Starts switch on join it when they come later in
    // creation order than the one that switched them on, and otherwise
    // wait in the list for the next walk.
    std::vector<Behaviour*>& due = s.startDue;
    size_t kept = 0;
    for (size_t i = 0; i < walk.size(); ++i) {
        Behaviour* b = walk[i];
        if (b->m_started || !IsOn(b)) continue;
        if (b->m_order >= addedFrom) {
            walk[kept++] = b;
            continue;
        }
        b->m_started = true;
        // Those it switches on from here get their calls from the list.
        Enlist(b);
        Guard(b, [b] { b->Start(); });
        const auto ahead = std::partition(
            due.begin(), due.end(), [b](const Behaviour* other) { return other->m_order <= b->m_order; });
        if (ahead == due.end()) continue;
        walk.insert(walk.end(), ahead, due.end());
        due.erase(ahead, due.end());
        sortFrom(i + 1);
    }
    due.insert(due.end(), walk.begin(), walk.begin() + static_cast<std::ptrdiff_t>(kept));
    walk.clear();
}

void SceneGraph::RunLateUpdates() {
    CallRunning<&RunningBehaviour::lateUpdate, &Behaviour::m_noLateUpdate, &Behaviour::LateUpdate>();
    // A behaviour whose Update or LateUpdate turned out to be the base's is
    // dropped too: it stays after its one call until it is met again.
    if (state().running.stale) SweepRunning();
}

// The last calls of a destroyed component: OnDisable if it was on, then
// OnDestroy if it ever had Awake.
void SceneGraph::SendDisable(Component* c) {
    auto* b = detail::ComponentAs<Behaviour>(c);
    if (b && b->m_enableSent) {
        b->m_enableSent = false;
        Guard(b, [b] { b->OnDisable(); });
    }
}

void SceneGraph::SendDestroy(Component* c) {
    auto* b = detail::ComponentAs<Behaviour>(c);
    if (b && b->m_awoken) Guard(b, [b] { b->OnDestroy(); });
}

void SceneGraph::FinishTree(GameObject* go, std::vector<GameObject*>& released) {
    auto children = go->m_transform->m_children;
    for (Transform* child : children) FinishTree(child->m_gameObject, released);
    std::vector<Component*> components;
    for (const auto& c : go->m_components) components.push_back(c.get());
    for (Component* c : components) SendDisable(c);
    for (Component* c : components) SendDestroy(c);
    released.push_back(go);
}

void SceneGraph::ProcessDestruction() {
    auto& s = state();
    while (!s.pendingObjects.empty() || !s.pendingComponents.empty()) {
        auto objects = std::move(s.pendingObjects);
        auto components = std::move(s.pendingComponents);
        s.pendingObjects.clear();
        s.pendingComponents.clear();
        for (auto& c : components) SendDisable(c.get());
        for (auto& c : components) SendDestroy(c.get());
        std::vector<GameObject*> released;
        for (GameObject* go : objects) FinishTree(go, released);
        // The frame's lists drop every dead behaviour before any memory goes.
        std::erase_if(s.behaviours, [](Behaviour* b) { return !b->alive(); });
        std::erase_if(s.startDue, [](Behaviour* b) { return !b->alive(); });
        if (!s.running.items.empty()) SweepRunning();
        components.clear();
        if (released.empty()) continue;
        std::sort(released.begin(), released.end());
        std::erase_if(s.objects, [&](const std::unique_ptr<GameObject>& go) {
            return std::binary_search(released.begin(), released.end(), go.get());
        });
    }
}

void SceneGraph::DestroyRoots(bool everything) {
    auto roots = state().roots;
    for (Transform* root : roots)
        if (everything || !root->m_gameObject->m_dontDestroyOnLoad)
            Destroy(Ref<GameObject>(root->m_gameObject));
    ProcessDestruction();
}

}  // namespace engine
