#include <gtest/gtest.h>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/SceneManager.h"
#include "framework/SingletonMono.h"

using namespace game;
using engine::test::TreeBuilder;

namespace game::monotest {
// One type per test: the quitting state of a type lasts for the process.
struct Created : SingletonMono<Created> {};
struct Found : SingletonMono<Found> {};
struct Twice : SingletonMono<Twice> {};
struct Destroyed : SingletonMono<Destroyed> {};
struct AsksInAwake : SingletonMono<AsksInAwake> {
    engine::Ref<AsksInAwake> seen;
    void Awake() override { seen = Instance(); }
};
}  // namespace game::monotest

using namespace game::monotest;

TEST(SingletonMonoTest, CreatesOnePersistentObjectWhenNoneIsFound) {
    TreeBuilder tree;
    Created::ResetForTests();
    engine::SceneManager::AddScene("Empty", [] {});
    auto first = Created::Instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameObject()->name, "(singleton) game::monotest::Created");
    EXPECT_EQ(Created::Instance(), first);
    engine::SceneManager::LoadScene("Empty");
    tree.Frame();
    EXPECT_EQ(Created::Instance(), first);  // survived the load
    EXPECT_EQ(engine::FindAllOfType<Created>().size(), 1u);

    // A T asking for itself while being made gets itself, not a second T.
    AsksInAwake::ResetForTests();
    auto self = AsksInAwake::Instance();
    EXPECT_EQ(self->seen, self);
    EXPECT_EQ(engine::FindAllOfType<AsksInAwake>().size(), 1u);
}

TEST(SingletonMonoTest, FoundInstancesAreUsedAsTheyAre) {
    TreeBuilder tree;
    Found::ResetForTests();
    Twice::ResetForTests();
    auto placed = tree.Add<Found>("Scene/Found");
    engine::SceneManager::AddScene("Empty", [] {});
    EXPECT_EQ(Found::Instance(), placed);

    auto a = tree.Add<Twice>("Scene/A");
    tree.Add<Twice>("Scene/B");
    EXPECT_EQ(Twice::Instance(), a);
    EXPECT_FALSE(engine::GameObject::Find("(singleton) game::monotest::Twice"));

    // A found instance is not made persistent: the load takes it with the scene.
    engine::SceneManager::LoadScene("Empty");
    tree.Frame();
    EXPECT_FALSE(placed);
    EXPECT_FALSE(Found::Instance());
}

TEST(SingletonMonoTest, AfterADestroyItAnswersNoneForGood) {
    TreeBuilder tree;
    Destroyed::ResetForTests();
    auto first = Destroyed::Instance();
    engine::Destroy(first->gameObject());
    EXPECT_FALSE(Destroyed::Instance());  // at once, before the end of the frame
    tree.Frame();
    tree.Add<Destroyed>("Later");
    EXPECT_FALSE(Destroyed::Instance());
}
