/*
 * Exercises the object tree: lookup by name, path and tag, destruction, component queries,
 * activation, messages and sibling order. Each test builds a tree of its own through a
 * TreeBuilder, which takes slash-separated paths, then changes it and reads it back through
 * GameObject, Transform and component handles. Results are compared as handles, or as text through
 * PathOf where a readable path says more. Where a call is expected to log, a LogCapture is opened
 * before it.
 */
#include <gtest/gtest.h>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using namespace engine;
using engine::test::TreeBuilder;

namespace {
// Abstract, so it can never be added itself: a query for Shape has to match components by their
// base class.
struct Shape : Behaviour {
    virtual int corners() const = 0;
};
struct Square : Shape {
    int corners() const override { return 4; }
};
struct Triangle : Shape {
    int corners() const override { return 3; }
};

// The path of an object from its root, for readable expectations.
std::string PathOf(Ref<GameObject> go) {
    if (!go) return "none";
    std::string path = go->name;
    // Climbs from the parent to the root and puts each name in front: "Door", then "Shed/Door",
    // then "Town/Shed/Door". Two siblings of one name give the same text.
    for (auto t = go->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name + "/" + path;
    return path;
}

// Several objects share names; some sit inactive or under inactive parents.
void BuildTown(TreeBuilder& t) {
    t.Add("Town");
    // Adding this path twice makes two siblings named House, the first inactive. Door is added
    // between the two calls, so it hangs under the inactive one. The order of the calls is the
    // tree order the tests expect.
    t.Add("Town/House", {.active = false, .tag = "Building"});
    t.Add("Town/House/Door");
    t.Add("Town/House", {.tag = "Building"});
    // Shed is never added by itself; it is created here as the missing parent of Door, active and
    // without a tag.
    t.Add("Town/Shed/Door", {.tag = "Exit"});
    t.Add("Town/Shed/Window");
    t.Add("Door", {.tag = "Exit"});
    t.Add("Hidden", {.active = false});
    t.Add("Hidden/Window", {.tag = "Exit"});
}
}  // namespace

TEST(GameObjectTest, FindTable) {
    TreeBuilder tree;
    BuildTown(tree);
    struct Case {
        const char* query;
        const char* found;
    };
    const Case cases[] = {
        {"Door", "Town/Shed/Door"},      // the first active one in tree order
        {"House", "Town/House"},         // the inactive first House is skipped
        {"Window", "Town/Shed/Window"},  // Hidden/Window is inactive in hierarchy
        {"Town/Shed/Door", "Town/Shed/Door"},
        {"/Town/Shed", "Town/Shed"},
        {"Town/House/Door", "none"},  // the path takes the first House: inactive
        {"Hidden", "none"},
        {"Hidden/Window", "none"},
        {"Shed/Door", "none"},  // a path starts at a root
        {"Nowhere", "none"},
        {"door", "none"},  // exact names only
    };
    for (const auto& c : cases) EXPECT_EQ(PathOf(GameObject::Find(c.query)), c.found) << c.query;

    // Transform::Find walks inactive children too, first match per step.
    auto town = tree["Town"]->transform();
    EXPECT_EQ(PathOf(town->Find("House/Door")->gameObject()), "Town/House/Door");
    // Both Houses lack a Window, and the one under Shed does not count, so the last step fails and
    // the result is empty.
    EXPECT_FALSE(town->Find("House/Window"));
    EXPECT_EQ(PathOf(tree["Hidden"]->transform()->Find("Window")->gameObject()), "Hidden/Window");
}

TEST(GameObjectTest, TagFindsSeeActiveObjectsInTreeOrder) {
    TreeBuilder tree;
    BuildTown(tree);
    EXPECT_EQ(PathOf(GameObject::FindWithTag("Building")), "Town/House");
    // Both Houses have the same path text, so only comparing handles shows that the second, active
    // one was found.
    EXPECT_EQ(GameObject::FindWithTag("Building"), tree["Town"]->transform()->GetChild(1)->gameObject());
    std::vector<std::string> exits;
    for (auto& go : GameObject::FindAllWithTag("Exit")) exits.push_back(PathOf(go));
    // Hidden/Window carries the tag and is active itself, but its parent is not, so it is left
    // out. Town's subtree comes before the root Door.
    EXPECT_EQ(exits, (std::vector<std::string>{"Town/Shed/Door", "Door"}));
    EXPECT_FALSE(GameObject::FindWithTag("Nothing"));
}

TEST(GameObjectTest, DestroyReadsAsNoneAtOnce) {
    TreeBuilder tree;
    auto parent = tree.Add("P");
    auto child = tree.Add("P/C");
    auto grandChild = tree.Add("P/C/G");
    auto square = child->AddComponent<Square>();
    auto sibling = tree.Add("P/D");
    Ref<Transform> childTransform = child->transform();

    // No frame runs between this call and the checks below: handles to the object, its descendant,
    // its component and its transform must all read as none already.
    Destroy(child);
    EXPECT_FALSE(child);
    EXPECT_FALSE(grandChild);
    EXPECT_FALSE(square);
    EXPECT_FALSE(childTransform);
    EXPECT_TRUE(child == nullptr);
    EXPECT_FALSE(GameObject::Find("C"));
    EXPECT_FALSE(GameObject::Find("G"));
    // The parent's child list shrinks at once too, and D moves from index 1 to 0.
    EXPECT_EQ(parent->transform()->childCount(), 1);
    EXPECT_EQ(parent->transform()->GetChild(0), sibling->transform());
    EXPECT_TRUE(parent->GetComponentsInChildren<Square>().empty());
    EXPECT_FALSE(FindFirstOfType<Square>());

    // A same-frame rebuild gets fresh handles that old ones never match.
    auto again = tree.Add("P/C");
    EXPECT_TRUE(again);
    EXPECT_FALSE(again == child);
    // Lets any work put off to the end of the frame happen: it must neither revive the old handle
    // nor take the new object of the same path with it.
    tree.Frame();
    EXPECT_FALSE(child);
    EXPECT_TRUE(again);
    EXPECT_EQ(GameObject::Find("C"), again);
}

TEST(GameObjectTest, ArrowOnADeadHandleLogsAndThrows) {
    TreeBuilder tree;
    auto go = tree.Add("Gone");
    Destroy(go);
    test::LogCapture log;
    EXPECT_THROW(go->SetActive(false), NullRef);
    EXPECT_EQ(log.Count(LogSeverity::Error, "GameObject"), 1);
    // A handle that was never set throws the same NullRef as one whose object is gone. Testing it
    // or calling get() is the way to look without throwing.
    Ref<Square> never;
    EXPECT_THROW((void)never->corners(), NullRef);
    EXPECT_FALSE(never);
    EXPECT_EQ(never.get(), nullptr);
}

TEST(GameObjectTest, ComponentQueries) {
    TreeBuilder tree;
    auto root = tree.Add("Root");
    auto a = root->AddComponent<Square>();
    auto b = root->AddComponent<Triangle>();
    auto c = root->AddComponent<Square>();
    auto kid = tree.Add("Root/Kid");
    auto kidShape = kid->AddComponent<Triangle>();
    auto off = tree.Add("Root/Off", {.active = false});
    auto offShape = off->AddComponent<Square>();
    b->enabled = false;

    EXPECT_EQ(root->GetComponent<Shape>(), a);     // abstract base, add order
    EXPECT_EQ(root->GetComponent<Triangle>(), b);  // disabled still counts
    EXPECT_EQ(root->GetComponents<Square>(), (std::vector<Ref<Square>>{a, c}));
    EXPECT_EQ(root->GetComponents<Shape>().size(), 3u);
    EXPECT_EQ(off->GetComponent<Square>(), offShape);  // ignores active flags
    // The search starts at the object itself. Kid has no Square, so the root's is returned, but
    // its own Triangle wins over the root's.
    EXPECT_EQ(kid->GetComponentInParent<Square>(), a);
    EXPECT_EQ(kid->GetComponentInParent<Triangle>(), kidShape);
    EXPECT_EQ(root->GetComponentsInChildren<Shape>(), (std::vector<Ref<Shape>>{a, b, c, kidShape}));
    EXPECT_EQ(root->GetComponentsInChildren<Shape>(true),
              (std::vector<Ref<Shape>>{a, b, c, kidShape, offShape}));
    // Off is inactive, so the default walk leaves out even its own component, which GetComponent
    // did find above.
    EXPECT_TRUE(off->GetComponentsInChildren<Shape>().empty());
    // The walk in place visits the same components in the same order.
    for (const bool inactive : {false, true}) {
        std::vector<Ref<Shape>> walked;
        root->ForEachComponentInChildren<Shape>([&](Shape& shape) { walked.emplace_back(&shape); }, inactive);
        EXPECT_EQ(walked, root->GetComponentsInChildren<Shape>(inactive)) << inactive;
    }
    // Being disabled does not hide a component from the global finds, but sitting on an inactive
    // object does: b is found here, while offShape is missing from the Squares below.
    EXPECT_EQ(FindFirstOfType<Triangle>(), b);
    EXPECT_EQ(FindAllOfType<Square>(), (std::vector<Ref<Square>>{a, c}));
    EXPECT_EQ(a->GetComponent<Transform>(), root->transform());
    EXPECT_EQ(a->gameObject(), root);

    Destroy(b);
    EXPECT_EQ(root->GetComponents<Shape>(), (std::vector<Ref<Shape>>{a, c}));
    test::LogCapture log;
    // An object cannot lose its Transform: the call is refused with one error and the handle stays
    // valid.
    Destroy(root->transform());
    EXPECT_TRUE(root->transform());
    EXPECT_EQ(log.Count(LogSeverity::Error, "Transform"), 1);
}

TEST(GameObjectTest, ActiveInHierarchyFollowsAncestors) {
    TreeBuilder tree;
    auto p = tree.Add("P");
    auto c = tree.Add("P/C");
    auto other = tree.Add("Other", {.active = false});
    // The child's own flag is left alone; only the combined state changes, so switching the parent
    // back on restores it.
    p->SetActive(false);
    EXPECT_TRUE(c->activeSelf());
    EXPECT_FALSE(c->activeInHierarchy());
    p->SetActive(true);
    EXPECT_TRUE(c->activeInHierarchy());
    // Moving under an inactive object switches the child off without any SetActive call on it.
    c->transform()->SetParent(other->transform());
    EXPECT_FALSE(c->activeInHierarchy());
    // An empty handle as parent makes the object a root, so Other's state no longer reaches it.
    c->transform()->SetParent({});
    EXPECT_TRUE(c->activeInHierarchy());
}

TEST(GameObjectTest, MessagesReachRegisteredHandlersOnly) {
    struct Listener : Behaviour {
        std::vector<std::string> got;
        Listener() {
            // Handlers are bound to a message name, not to a method, and are registered as the
            // component is constructed. The argument arrives as a view, so it is copied into a
            // string to outlast the call.
            RegisterMessage("OnAnswer", [this](std::string_view arg) { got.emplace_back(arg); });
        }
    };
    TreeBuilder tree;
    auto go = tree.Add("NativeUtils");
    auto first = go->AddComponent<Listener>();
    auto second = go->AddComponent<Listener>();
    second->enabled = false;  // disabled components still receive
    test::LogCapture log;

    go->SendMessage("OnAnswer", "yes");
    EXPECT_EQ(first->got, std::vector<std::string>{"yes"});
    EXPECT_EQ(second->got, std::vector<std::string>{"yes"});

    go->SendMessage("Update");  // a method that exists but is not registered
    EXPECT_EQ(log.Count(LogSeverity::Warning, "Update"), 1);

    // An inactive object delivers nothing: `got` stays at one entry and a warning naming the
    // message is logged instead.
    go->SetActive(false);
    go->SendMessage("OnAnswer", "no");
    EXPECT_EQ(first->got.size(), 1u);
    EXPECT_EQ(log.Count(LogSeverity::Warning, "OnAnswer"), 1);
}

TEST(GameObjectTest, TreeOrderFollowsRootsAndSiblingIndex) {
    TreeBuilder tree;
    auto a = tree.Add("A");
    auto b = tree.Add("B");
    auto x = tree.Add("A/X", {.tag = "T"});
    auto y = tree.Add("A/Y", {.tag = "T"});
    auto z = tree.Add("B/Z", {.tag = "T"});
    a->transform()->SetParent(b->transform());  // A is now B's last child
    y->transform()->SetAsFirstSibling();
    // The tree is now B with children Z and A, and A with children Y and X. Walking it depth first
    // gives Z, Y, X, whatever order the objects were created in.
    std::vector<std::string> order;
    for (auto& go : GameObject::FindAllWithTag("T")) order.push_back(go->name);
    EXPECT_EQ(order, (std::vector<std::string>{"Z", "Y", "X"}));
    EXPECT_EQ(y->transform()->siblingIndex(), 0);
    EXPECT_EQ(a->transform()->siblingIndex(), 1);
    test::LogCapture log;
    b->transform()->SetParent(a->transform());  // a cycle: refused
    // The refused move changes neither link: B is still a root, and X still climbs through A to B.
    EXPECT_EQ(b->transform()->parent(), nullptr);
    EXPECT_EQ(x->transform()->root(), b->transform());
    (void)z;
}
