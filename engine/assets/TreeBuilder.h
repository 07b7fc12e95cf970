#pragma once
// Test support: a fresh engine and small object trees built by path.
//
//   engine::test::TreeBuilder tree;                 // resets the engine
//   auto a = tree.Add("Root/A");                    // creates Root, then A
//   tree.Add("Root/B", {.active = false, .tag = "Enemy"});
//   tree.Add("Root/B");                             // a second "B": duplicates are fine
//   auto rec = tree.Add<Recorder>("Root/A");        // a component on an existing node
//   tree.Frames(3);                                 // three frames of 1/60 s
//
// Everything runs on the headless defaults; the destructor resets again so the
// next test starts clean. That reset sends OnDisable and OnDestroy to what is
// left: declare anything those calls touch before the TreeBuilder, so it
// outlives it.

#include <string>
#include <string_view>

#include "engine/core/Frame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine::test {

// Destroys and releases every object (with OnDisable and OnDestroy), stops
// every routine, and resets time, the clock (to the system's), the active
// scene, pending loads and quit.
void ResetEngine();

struct NodeOptions {
    bool active = true;
    std::string tag = "Untagged";
    int layer = 0;
    Vector3 position{};  // local
    Vector3 euler{};     // local
    Vector3 scale{1, 1, 1};
};

class TreeBuilder {
public:
    TreeBuilder() { ResetEngine(); }
    ~TreeBuilder() { ResetEngine(); }
    TreeBuilder(const TreeBuilder&) = delete;
    TreeBuilder& operator=(const TreeBuilder&) = delete;

    // A new object at the end of the path; missing ancestors are made first
    // (active, identity), existing ones are found by name (first match).
    Ref<GameObject> Add(std::string_view path, const NodeOptions& options = {});
    // Adds a T to the object at the path (made if missing).
    template <class T>
    Ref<T> Add(std::string_view path) {
        auto node = (*this)[path];
        if (!node) node = Add(path);
        return node->AddComponent<T>();
    }
    // The object at the path, inactive ones included; none when missing.
    Ref<GameObject> operator[](std::string_view path) const;

    // Runs frames through the whole frame loop.
    void Frame(double raw = Time::kDefaultStep) { RunFrame(raw); }
    void Frames(int count, double raw = Time::kDefaultStep) {
        for (int i = 0; i < count; ++i) RunFrame(raw);
    }
};

}  // namespace engine::test
