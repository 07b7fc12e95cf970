/*
 * Covers the component registry and Instantiate, which depends on it. ENGINE_COMPONENT gives a
 * type a name and a list of fields; the registry can then create the component by name and read or
 * write the fields without knowing the class. Instantiate copies an object tree with the
 * registered components and fields, points references inside the tree at the copies, and runs
 * Awake and OnEnable before it returns.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

using namespace engine;
using engine::test::journal;
using engine::test::Recorder;
using engine::test::TreeBuilder;

namespace {
enum class Mood { Calm, Angry };

struct Mover : Behaviour {
    float speed = 1;
    Mood mood = Mood::Calm;
    std::string label;
    Ref<Transform> target;
    std::vector<Ref<GameObject>> friends;
    // Absent from the registration below, so a copy starts from this default instead of the
    // original's value.
    int unregistered = 0;
    float awakeSpeed = -1;  // what Awake saw
    void Awake() override { awakeSpeed = speed; }
};

// Has no ENGINE_COMPONENT entry, so Instantiate leaves it out of the copy.
struct Unlisted : Behaviour {};

// Takes over its base's registered fields.
struct FastMover : Mover {
    int boost = 2;
};

struct Counter : Behaviour {
    int count() const { return m_count; }
    void SetCount(int c) { m_count = c; }

private:
    int m_count = 0;
};

ENGINE_COMPONENT(Mover, "test::Mover") {
    type.Field("speed", &Mover::speed);
    type.Field("mood", &Mover::mood);
    type.Field("label", &Mover::label);
    type.Field("target", &Mover::target);
    type.Field("friends", &Mover::friends);
}

ENGINE_COMPONENT(FastMover, "test::FastMover") {
    // Puts the five fields of Mover ahead of boost, in their own order, and lets them be set on a
    // FastMover.
    type.FieldsOf<Mover>();
    type.Field("boost", &FastMover::boost);
}

ENGINE_COMPONENT(Counter, "test::Counter") {
    // The member is private, so the field is read and written through the getter and setter.
    type.Field<int>("count", &Counter::count, &Counter::SetCount);
}

// An empty body registers the type without fields: copies get the component but none of its
// values, such as `label`.
ENGINE_COMPONENT(Recorder, "test::Recorder") {}
}  // namespace

TEST(ComponentRegistryTest, NamesFactoriesAndFields) {
    TreeBuilder tree;
    auto go = tree.Add("Go");
    const ComponentType* type = ComponentRegistry::Find("test::Mover");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(ComponentRegistry::Find<Mover>(), type);
    // Add returns a pointer to a base type, so the cast also checks that the name created the
    // right class.
    auto* mover = dynamic_cast<Mover*>(ComponentRegistry::Add(*go, "test::Mover"));
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(go->GetComponent<Mover>().get(), mover);

    EXPECT_EQ(type->Field("speed")->kind, FieldKind::Float);
    EXPECT_TRUE(type->Field("speed")->set(*mover, std::any(2.5f)));
    // A value of the wrong type is refused and leaves the field at 2.5.
    EXPECT_FALSE(type->Field("speed")->set(*mover, std::any(std::string("fast"))));
    EXPECT_EQ(mover->speed, 2.5f);
    EXPECT_EQ(std::any_cast<float>(type->Field("speed")->get(*mover)), 2.5f);
    EXPECT_EQ(type->Field("mood")->kind, FieldKind::Enum);
    // Enum fields are set as plain ints: 1 is Mood::Angry.
    EXPECT_TRUE(type->Field("mood")->set(*mover, std::any(1)));
    EXPECT_EQ(mover->mood, Mood::Angry);

    const FieldInfo* target = type->Field("target");
    EXPECT_EQ(target->kind, FieldKind::Ref);
    EXPECT_TRUE(target->setRef(*mover, go->transform().get()));
    EXPECT_EQ(mover->target, go->transform());
    EXPECT_FALSE(target->setRef(*mover, go.get()));  // a GameObject is not a Transform
    EXPECT_EQ(mover->target, go->transform());
    // Null is a legal value that clears the reference, unlike an object of the wrong type, which
    // is refused and changes nothing.
    EXPECT_TRUE(target->setRef(*mover, nullptr));
    EXPECT_FALSE(mover->target);
    // A list keeps the entries that fit: the Transform is dropped, the GameObject is stored, and
    // false reports that not everything was taken.
    EXPECT_FALSE(type->Field("friends")->setRefList(*mover, {go.get(), go->transform().get()}));
    EXPECT_EQ(mover->friends, std::vector<Ref<GameObject>>{go});

    auto* counter = dynamic_cast<Counter*>(ComponentRegistry::Add(*go, "test::Counter"));
    EXPECT_TRUE(ComponentRegistry::Find<Counter>()->Field("count")->set(*counter, std::any(7)));
    EXPECT_EQ(counter->count(), 7);

    const ComponentType* fast = ComponentRegistry::Find("test::FastMover");
    ASSERT_NE(fast, nullptr);
    std::vector<std::string> names;
    for (const auto& field : fast->fields) names.push_back(field.name);
    EXPECT_EQ(names, (std::vector<std::string>{"speed", "mood", "label", "target", "friends", "boost"}));
    auto* fastMover = dynamic_cast<FastMover*>(ComponentRegistry::Add(*go, "test::FastMover"));
    EXPECT_TRUE(fast->Field("speed")->set(*fastMover, std::any(9.0f)));
    EXPECT_EQ(fastMover->speed, 9.0f);

    test::LogCapture log;
    EXPECT_EQ(ComponentRegistry::Add(*go, "NoSuchType"), nullptr);
    EXPECT_EQ(log.Count(LogSeverity::Error, "NoSuchType"), 1);
    EXPECT_EQ(type->Field("missing"), nullptr);
}

TEST(InstantiateTest, CopiesTreeNamesPoseAndRegisteredFields) {
    TreeBuilder tree;
    auto outside = tree.Add("Outside");
    auto ball = tree.Add("Ball", {.tag = "Player", .layer = 3, .position = {1, 2, 3}, .euler = {0, 90, 0}});
    auto glow = tree.Add("Ball/Glow", {.position = {0, 1, 0}});
    tree.Add("Ball/Glow/Spark", {.active = false});
    auto mover = ball->AddComponent<Mover>();
    mover->speed = 4;
    mover->label = "fast";
    mover->target = glow->transform();  // inside: remapped
    mover->friends = {outside, glow};   // outside stays, inside remapped
    mover->unregistered = 9;
    mover->enabled = false;
    ball->AddComponent<Unlisted>();
    glow->AddComponent<Counter>()->SetCount(5);

    test::LogCapture log;
    auto holder = tree.Add("Holder", {.position = {10, 0, 0}});
    auto copy = Instantiate(ball, holder->transform());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name, "Ball(Clone)");
    EXPECT_EQ(copy->tag, "Player");
    EXPECT_EQ(copy->layer, 3);
    EXPECT_EQ(copy->transform()->parent(), holder->transform());
    EXPECT_EQ(copy->transform()->localPosition(), Vector3(1, 2, 3));  // local pose kept under a parent
    // The holder stands at x = 10 and the copy keeps its local x = 1, hence 11.
    EXPECT_EQ(copy->transform()->position(), Vector3(11, 2, 3));
    auto copyGlow = copy->transform()->Find("Glow");
    ASSERT_TRUE(copyGlow);
    // Only the root of the copy gets the "(Clone)" suffix; names further down stay as they were,
    // so Find by path works on a copy.
    EXPECT_EQ(copyGlow->gameObject()->name, "Glow");
    auto spark = copyGlow->Find("Spark");
    ASSERT_TRUE(spark);
    EXPECT_FALSE(spark->gameObject()->activeSelf());

    auto copyMover = copy->GetComponent<Mover>();
    ASSERT_TRUE(copyMover);
    EXPECT_EQ(copyMover->speed, 4);
    EXPECT_EQ(copyMover->label, "fast");
    EXPECT_EQ(copyMover->target, copyGlow);
    EXPECT_EQ(copyMover->friends, (std::vector<Ref<GameObject>>{outside, copyGlow->gameObject()}));
    EXPECT_EQ(copyMover->unregistered, 0);
    // The enabled flag is carried over although it is not among the registered fields.
    EXPECT_FALSE(copyMover->enabled);
    EXPECT_EQ(copyMover->awakeSpeed, 4);  // fields are in place before Awake
    EXPECT_EQ(copyGlow->GetComponent<Counter>()->count(), 5);
    EXPECT_FALSE(copy->GetComponent<Unlisted>());
    EXPECT_EQ(log.Count(LogSeverity::Warning, "unregistered"), 1);

    // Without a parent the copy takes the original's world pose.
    auto second = Instantiate(glow);
    EXPECT_EQ(second->name, "Glow(Clone)");
    EXPECT_EQ(second->transform()->parent(), nullptr);
    // Glow sits at (0, 1, 0) under Ball at (1, 2, 3). Ball's turn about the y axis does not move
    // that offset, so both are at (1, 3, 3), although the copy has no parent to add anything.
    EXPECT_EQ(second->transform()->position(), glow->transform()->position());
    // A pose given explicitly is in world space even when a parent is passed: world x = 0 under a
    // holder at x = 10 becomes local x = -10.
    auto placed = Instantiate(ball, Vector3{0, 0, 5}, Quaternion::identity(), holder->transform());
    EXPECT_EQ(placed->transform()->position(), Vector3(0, 0, 5));
    EXPECT_EQ(placed->transform()->localPosition(), Vector3(-10, 0, 5));
    // The suffix is added again for a copy of a copy.
    EXPECT_EQ(Instantiate(placed)->name, "Ball(Clone)(Clone)");
}

TEST(InstantiateTest, AwakeAndOnEnableRunForTheWholeTreeBeforeReturn) {
    TreeBuilder tree;
    auto prototype = tree.Add("Proto");
    tree.Add<Recorder>("Proto")->label = "root";
    tree.Add<Recorder>("Proto/Kid")->label = "kid";
    tree.Add("Proto/Off", {.active = false});
    tree.Add<Recorder>("Proto/Off")->label = "off";
    // Throws away the prototype's own Awake and OnEnable lines, so that the journal holds only
    // what Instantiate causes.
    journal().Take();
    auto copy = Instantiate(prototype);
    // `label` is not registered: the copies write their object names.
    EXPECT_EQ(journal().Take(), (std::vector<std::string>{"Proto(Clone).Awake@0", "Proto(Clone).OnEnable@0",
                                                          "Kid.Awake@0", "Kid.OnEnable@0"}));
    // The copy of Off is there but wrote nothing, since it is inactive and has not been woken.
    // Only a query that includes inactive objects counts it.
    EXPECT_EQ(copy->GetComponentsInChildren<Recorder>(true).size(), 3u);
    Ref<GameObject> none;
    test::LogCapture log;
    EXPECT_FALSE(Instantiate(none));
    EXPECT_EQ(log.Count(LogSeverity::Error, "Instantiate"), 1);
}
