/*
 * Checks that scene files listed in an index can be loaded by name, and that malformed scenes and
 * indices are refused. The first test goes the whole way from JSON files through RegisterIndex and
 * LoadScene to live objects; the second hands bad text straight to SceneFile::Read and then
 * registers a bad index. TreeBuilder's Frame advances the engine between a load request and the
 * checks.
 */
#include <gtest/gtest.h>

#include "ResourceFolder.h"
#include "engine/assets/SceneFile.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

using namespace engine;

namespace {

// Notes during Awake whether its reference was already set; looking at the field later could not
// show that order.
struct Watcher : Behaviour {
    Ref<GameObject> other;
    bool sawOtherAtAwake = false;
    void Awake() override { sawOtherAtAwake = bool(other); }
};

ENGINE_COMPONENT(Watcher, "test::SceneWatcher") {
    type.Field("other", &Watcher::other);
}

TEST(SceneFileTest, IndexedScenesBuildTheirRootsUnderTheirOwnNames) {
    engine::test::TreeBuilder tree;
    engine::test::ResourceFolder folder;
    folder.Put("Scenes/index.json", R"({"format":"scenes1","scenes":["FileTestLoading","FileTestMain"]})");
    folder.Put("Scenes/FileTestLoading.scene.json", R"({"format":"scene1","roots":[{"name":"Splash"}]})");
    // Camera refers to id 2, a root that comes after it in the file, and Board is inactive. The
    // reference must resolve all the same.
    folder.Put("Scenes/FileTestMain.scene.json", R"({"format":"scene1","roots":[
        {"id":1,"name":"Camera","components":[{"type":"test::SceneWatcher","fields":{"other":{"$ref":2}}}]},
        {"id":2,"name":"Board","active":false,"children":[{"name":"Row"}]}]})");

    // Returns the number of scenes registered, here the two names of the index.
    ASSERT_EQ(SceneFile::RegisterIndex(), 2);
    SceneManager::LoadScene("FileTestMain");
    tree.Frame();
    auto camera = GameObject::Find("Camera");
    ASSERT_TRUE(camera) << "roots keep their own names";
    auto watcher = camera->GetComponent<Watcher>();
    ASSERT_TRUE(watcher);
    EXPECT_TRUE(watcher->sawOtherAtAwake) << "references across roots resolve before Awake";
    EXPECT_EQ(watcher->other->name, "Board");
    EXPECT_FALSE(watcher->other->activeSelf());
    EXPECT_EQ(SceneManager::activeSceneName(), "FileTestMain");

    SceneManager::LoadScene("FileTestLoading");
    // The switch is complete after this frame: the new scene's root exists and the old scene's
    // Camera is gone.
    tree.Frame();
    EXPECT_TRUE(GameObject::Find("Splash"));
    EXPECT_FALSE(GameObject::Find("Camera"));
}

TEST(SceneFileTest, BadScenesAndIndicesAreRefused) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {R"({"format":"scene2","roots":[]})", "unknown scene format"},
        {R"({"format":"scene1"})", "no \"roots\""},
        {R"({"format":"scene1","roots":[{"id":1},{"id":1}]})", "used twice"},
        {"not json", "not JSON"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(SceneFile::Read(c.text, "S", &error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    engine::test::ResourceFolder folder;
    folder.Put("Scenes/index.json", R"({"format":"scenes9","scenes":[]})");
    engine::test::LogCapture log;
    // An index of an unknown format registers nothing, and its one error names the format that was
    // expected.
    EXPECT_EQ(SceneFile::RegisterIndex(), 0);
    EXPECT_EQ(log.Count(LogSeverity::Error, "scenes1"), 1);
}

}  // namespace
