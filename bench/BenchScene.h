#pragma once
// What the frame benchmarks share: the time per frame as a counter, the
// count of a scene's active objects, and the floor's scene of as many active
// objects whose behaviours do nothing.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneGraph.h"

namespace bench {

inline void PerFrame(benchmark::State& state) {
    state.counters["ns_per_frame"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Every active object below and at the node.
inline int CountActive(const engine::Transform* node) {
    if (!node || !node->gameObject()->activeSelf()) return 0;
    int count = 1;
    for (int i = 0; i < node->childCount(); ++i) count += CountActive(node->GetChild(i).get());
    return count;
}

// Every active object of the scene, roots and children.
inline int CountActiveObjects() {
    int count = 0;
    for (const engine::Transform* root : engine::SceneGraph::state().roots) count += CountActive(root);
    return count;
}

struct Idle : engine::Behaviour {
    void Update() override {}
    void LateUpdate() override {}
};

// The floor's scene: `count` active objects, a hundred to a root, each with
// a behaviour that does nothing.
inline void MakeIdleObjects(int count) {
    for (int r = 0; r * 100 < count; ++r) {
        const auto root = engine::GameObject::Create("Row" + std::to_string(r));
        root->AddComponent<Idle>();
        for (int c = 1; c < 100 && r * 100 + c < count; ++c)
            engine::GameObject::Create("Object", root->transform())->AddComponent<Idle>();
    }
}

}  // namespace bench
