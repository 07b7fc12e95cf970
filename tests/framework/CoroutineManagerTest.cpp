/*
 * Checks two static registries that start coroutines and stop them by key: one is keyed by a slot,
 * the other by a type and an id under it. Ticker shows how far a routine got, since it counts once
 * inside the create call and once in each frame it lives through. Both registries keep their
 * runners on engine objects with known names, and the tests look those up to see what is built,
 * reused or removed.
 */
#include <gtest/gtest.h>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/SceneManager.h"
#include "framework/CoroutineManager.h"
#include "framework/MyCoroutine.h"

using namespace game;
using engine::test::TreeBuilder;

namespace {

constexpr auto kCountdown = CoroutineManagerType::WAIT_FOR_DAILY_REWARD;
constexpr auto kShake = CoroutineManagerType::WAIT_FOR_DAILY_REWARD_SHAKE;

// Counts one tick per frame for ever.
engine::Routine Ticker(int* ticks) {
    while (true) {
        ++*ticks;
        co_await engine::NextFrame{};
    }
}

engine::Routine Once(int* runs) {
    ++*runs;
    co_return;
}

// Every test starts from a fresh engine and an empty registry.
struct Fresh {
    // tree is built before the constructor body runs, so the registries are cleared on the new
    // engine. They are static and would otherwise carry slots over from an earlier test.
    TreeBuilder tree;
    Fresh() {
        CoroutineManager::DestroyAllCoroutine();
        MyCoroutine::CoroutineManager::DestroyAllCoroutine();
    }
};

}  // namespace

TEST(CoroutineManagerTest, SlotsRunSeveralRoutinesAndStopThemTogether) {
    Fresh fresh;
    CoroutineManager::DestroyCoroutine(kCountdown);  // never started: nothing happens
    int a = 0, b = 0, other = 0;
    CoroutineManager::CreateCoroutine(kCountdown, Ticker(&a));
    CoroutineManager::CreateCoroutine(kCountdown, Ticker(&b));
    CoroutineManager::CreateCoroutine(kShake, Ticker(&other));
    EXPECT_EQ(a, 1);  // the first step ran inside the call
    auto holder = engine::GameObject::Find("CoroutineManager");
    ASSERT_TRUE(holder);
    // One component per slot, not per routine: three routines share two slots.
    EXPECT_EQ(holder->GetComponents<CoroutineScript>().size(), 2u);

    fresh.tree.Frames(2);
    CoroutineManager::DestroyCoroutine(kCountdown);
    EXPECT_FALSE(CoroutineManager::ContainsCoroutine(kCountdown));
    EXPECT_TRUE(CoroutineManager::ContainsCoroutine(kShake));
    fresh.tree.Frames(2);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(other, 5);

    // Restarting gives a fresh runner; a finished slot stays until destroyed.
    int runs = 0;
    CoroutineManager::CreateCoroutine(kCountdown, Once(&runs));
    fresh.tree.Frame();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(CoroutineManager::ContainsCoroutine(kCountdown));

    CoroutineManager::DestroyAllCoroutine();
    EXPECT_FALSE(CoroutineManager::ContainsCoroutine(kShake));
    fresh.tree.Frame();
    // Clearing every slot removes the runners but leaves the holder, and the next start puts its
    // runner on the same object.
    EXPECT_EQ(engine::GameObject::Find("CoroutineManager"), holder);
    CoroutineManager::CreateCoroutine(kShake, Once(&runs));
    EXPECT_EQ(holder->GetComponents<CoroutineScript>().size(), 1u);
}

TEST(CoroutineManagerTest, SlotsSurviveSceneLoadsAndEngineDestroys) {
    Fresh fresh;
    engine::SceneManager::AddScene("Game", [] {});
    int ticks = 0;
    CoroutineManager::CreateCoroutine(kCountdown, Ticker(&ticks));
    engine::SceneManager::LoadScene("Game");
    fresh.tree.Frames(3);
    // One tick in the create call and one for each of the three frames: the scene load costs the
    // routine nothing.
    EXPECT_EQ(ticks, 4);

    // The engine destroying the holder: the next start makes it again.
    engine::Destroy(engine::GameObject::Find("CoroutineManager"));
    fresh.tree.Frame();
    // The slot counts as gone once its holder is destroyed, although the registry's own destroy
    // methods were not called.
    EXPECT_FALSE(CoroutineManager::ContainsCoroutine(kCountdown));
    CoroutineManager::CreateCoroutine(kCountdown, Ticker(&ticks));
    EXPECT_TRUE(engine::GameObject::Find("CoroutineManager"));
    EXPECT_TRUE(CoroutineManager::ContainsCoroutine(kCountdown));
}

TEST(CoroutineManagerTest, RoutineMayStopItsOwnSlot) {
    Fresh fresh;
    int after = 0;
    // The counter is a parameter, so the pointer is copied into the coroutine's own frame; a
    // capture would stay in the lambda object.
    auto selfStop = [](int* after) -> engine::Routine {
        co_await engine::NextFrame{};
        CoroutineManager::DestroyCoroutine(kCountdown);
        ++*after;  // runs on to the next wait
        co_await engine::NextFrame{};
        ++*after;
    };
    CoroutineManager::CreateCoroutine(kCountdown, selfStop(&after));
    fresh.tree.Frames(3);
    // Stopping from inside does not cut the running step short: the line after the call still
    // runs, but the routine is not resumed from its next wait.
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(CoroutineManager::ContainsCoroutine(kCountdown));
}

TEST(CoroutineManagerTest, TwoLevelRegistryBuildsItsTree) {
    using MyCoroutine::CoroutineType;
    using Registry = MyCoroutine::CoroutineManager;
    Fresh fresh;
    // Stopping something that never ran must not build the object tree as a side effect.
    Registry::DestroyCoroutine(CoroutineType::Resources, 5);
    Registry::DestroyCoroutine(CoroutineType::Resources);
    EXPECT_FALSE(engine::GameObject::Find("CoroutinesParent"));

    int ticks5 = 0, ticks6 = 0, other = 0;
    Registry::CreateCoroutine(CoroutineType::Resources, 5, Ticker(&ticks5));
    Registry::CreateCoroutine(CoroutineType::Resources, 6, Ticker(&ticks6));
    Registry::CreateCoroutine(CoroutineType::AssetBundle, -1, Ticker(&other));
    EXPECT_TRUE(engine::GameObject::Find("CoroutinesParent/Coroutine_3/Coroutine_3_5"));
    EXPECT_TRUE(engine::GameObject::Find("CoroutinesParent/Coroutine_3/Coroutine_3_6"));
    EXPECT_TRUE(engine::GameObject::Find("CoroutinesParent/Coroutine_4/Coroutine_4_-1"));

    Registry::DestroyCoroutine(CoroutineType::Resources, 5);
    fresh.tree.Frame();
    EXPECT_FALSE(engine::GameObject::Find("CoroutinesParent/Coroutine_3/Coroutine_3_5"));
    // The routine stopped at the destroy call, so the frame after it adds no tick, while id 6
    // under the same type goes on.
    EXPECT_EQ(ticks5, 1);
    EXPECT_EQ(ticks6, 2);
    Registry::CreateCoroutine(CoroutineType::Resources, 5, Ticker(&ticks5));
    EXPECT_TRUE(engine::GameObject::Find("CoroutinesParent/Coroutine_3/Coroutine_3_5"));

    // Without an id the whole type goes: its object and the routines under it.
    Registry::DestroyCoroutine(CoroutineType::Resources);
    fresh.tree.Frame();
    EXPECT_FALSE(engine::GameObject::Find("CoroutinesParent/Coroutine_3"));
    EXPECT_EQ(ticks6, 2);
    Registry::CreateCoroutine(CoroutineType::Resources, 7, Ticker(&ticks6));
    EXPECT_TRUE(engine::GameObject::Find("CoroutinesParent/Coroutine_3/Coroutine_3_7"));

    Registry::DestroyAllCoroutine();
    fresh.tree.Frame();
    EXPECT_TRUE(engine::GameObject::Find("CoroutinesParent"));
    EXPECT_FALSE(engine::GameObject::Find("CoroutinesParent/Coroutine_4"));
    EXPECT_EQ(other, 3);  // stopped at once, not at the end of the frame
}
