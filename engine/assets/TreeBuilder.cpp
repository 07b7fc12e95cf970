/*
 * Resets the engine's global state and builds object trees from slash-separated paths. Add looks
 * its parent up through operator[] and calls itself for a missing one, so ancestors are made from
 * the root down. The builder holds no state: the nodes live in the scene graph.
 */
#include "engine/assets/TreeBuilder.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneGraph.h"
#include "engine/core/SceneManager.h"
#include "engine/media/MediaState.h"

namespace engine::test {

void ResetEngine() {
    RoutineScheduler::StopAll();
    SceneGraph::DestroyRoots(true);
    TimeControl::Reset();
    detail::SceneLoading::Reset();
    detail::ApplicationState::Reset();
    ClockControl::UseSystem();
    MediaState::Reset();
}

namespace {
Ref<Transform> FindRoot(std::string_view name) {
    Ref<Transform> found;
    for (Transform* root : SceneGraph::state().roots)
        if (root->gameObjectName() == name) return Ref<Transform>(root);
    return found;
}
}  // namespace

// Splits at the last slash: "A/B/C" gives the parent "A/B" and the leaf "C". Only the parent is
// looked up, which is why a repeated path makes a second leaf.
Ref<GameObject> TreeBuilder::Add(std::string_view path, const NodeOptions& options) {
    size_t slash = path.rfind('/');
    Ref<Transform> parent;
    std::string_view leaf = path;
    if (slash != std::string_view::npos) {
        auto parentObject = (*this)[path.substr(0, slash)];
        if (!parentObject) parentObject = Add(path.substr(0, slash));
        parent = parentObject->transform();
        leaf = path.substr(slash + 1);
    }
    auto go = GameObject::Create(std::string(leaf), parent);
    auto t = go->transform();
    t->SetLocalPosition(options.position);
    t->SetLocalEulerAngles(options.euler);
    t->SetLocalScale(options.scale);
    go->tag = options.tag;
    go->layer = options.layer;
    go->SetActive(options.active);
    return go;
}

Ref<GameObject> TreeBuilder::operator[](std::string_view path) const {
    size_t slash = path.find('/');
    // Without a slash the count is npos, so substr gives the whole path.
    auto root = FindRoot(path.substr(0, slash));
    if (!root) return {};
    if (slash == std::string_view::npos) return root->gameObject();
    auto t = root->Find(path.substr(slash + 1));
    return t ? t->gameObject() : Ref<GameObject>();
}

}  // namespace engine::test
