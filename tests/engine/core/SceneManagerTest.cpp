/*
 * Checks scene loading from request to result. A load asked for during a frame takes effect when
 * that frame ends: unmarked roots are destroyed, the new scene's builder runs, then the listeners
 * are called. Each load therefore needs tree.Frame() before its outcome can be checked.
 */
#include <gtest/gtest.h>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Frame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

using namespace engine;
using engine::test::TreeBuilder;

TEST(SceneManagerTest, LoadKeepsMarkedRootsAndReplacesTheRest) {
    TreeBuilder tree;
    int menu = SceneManager::AddScene("SceneTestMenu", [] { GameObject::Create("MenuRoot"); });
    int game = SceneManager::AddScene(
        "SceneTestGame", [] { GameObject::Create("Inner", GameObject::Create("GameRoot")->transform()); });
    auto keeper = tree.Add("Manager");
    auto keptChild = tree.Add("Manager/Child");
    auto marked = tree.Add("Other/Deep");
    DontDestroyOnLoad(marked);  // marks the root "Other"
    auto lost = tree.Add("Level");
    std::vector<int> loaded;
    // The listener looks up an object of the new scene, so a callback sent before the builder had
    // run would fail here.
    auto id = SceneManager::sceneLoaded.Connect([&](int index) {
        loaded.push_back(index);
        EXPECT_TRUE(GameObject::Find(index == menu ? "MenuRoot" : "GameRoot/Inner"));
    });
    DontDestroyOnLoad(keeper);

    SceneManager::LoadScene("SceneTestMenu");
    EXPECT_TRUE(lost);  // the load waits for the end of the frame
    tree.Frame();
    EXPECT_FALSE(lost);
    EXPECT_TRUE(keeper && keptChild && marked);
    EXPECT_TRUE(GameObject::Find("MenuRoot"));
    EXPECT_EQ(SceneManager::activeSceneIndex(), menu);
    EXPECT_EQ(SceneManager::activeSceneName(), "SceneTestMenu");

    SceneManager::LoadScene(game);
    tree.Frame();
    EXPECT_FALSE(GameObject::Find("MenuRoot"));
    EXPECT_TRUE(keeper && keptChild && marked);
    EXPECT_EQ(loaded, (std::vector<int>{menu, game}));

    test::LogCapture log;
    // An unknown name and an index out of range each log one error and leave the loaded list at
    // two entries.
    SceneManager::LoadScene("NoSuchScene");
    SceneManager::LoadScene(9999);
    tree.Frame();
    EXPECT_EQ(log.Count(LogSeverity::Error, "LoadScene"), 2);
    EXPECT_EQ(loaded.size(), 2u);
    // The listener refers to locals of this test, while the signal is static and outlives them.
    SceneManager::sceneLoaded.Disconnect(id);
}
