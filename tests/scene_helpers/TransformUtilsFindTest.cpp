/*
 * Checks searching a hierarchy by name, number or tag, and the operations that hide, list, move,
 * swap or copy its objects. Each test builds its own small tree and compares names, parents or
 * positions after a call. Several searches return an optional list, so no list at all and a list
 * without entries are different answers, and the tests keep them apart. Error paths are read from
 * the log.
 */
#include <gtest/gtest.h>

#include "engine/assets/TreeBuilder.h"
#include "scene_helpers/TransformUtilsFind.h"
#include "tests/support/LogGate.h"

namespace TU = game::TransformUtils;

namespace {
// An absent list and an empty one both become an empty vector here, so tests that care about the
// difference check the optional itself.
std::vector<std::string> Names(const std::optional<TU::TransformList>& list) {
    std::vector<std::string> names;
    if (list)
        for (const auto& t : *list) names.push_back(t->gameObject()->name);
    return names;
}

class TransformUtilsFindTest : public ::testing::Test {
protected:
    engine::test::TreeBuilder tree;
};
}  // namespace

// Hiding moves the object 100000 to the left along x and leaves it active. From 3 it goes to
// -99997, a second Hide changes nothing, and Show brings it back to 3. At -50000 neither call
// moves it. Hide takes 60000 to -40000, which Show does not count as hidden, so the round trip
// needs a hidden x below that middle value.
TEST_F(TransformUtilsFindTest, HideAndShowByDisplacement) {
    struct Case {
        float x;
        bool show;
        float expected;
    } cases[] = {
        {3, false, 3 - 100000}, {3 - 100000, false, 3 - 100000}, {3 - 100000, true, 3},
        {3, true, 3},           {-50000, false, -50000},         {-50000, true, -50000},
        {60000, false, -40000}, {-40000, true, -40000},
    };
    auto item = tree.Add("Item");
    for (const auto& c : cases) {
        item->transform()->SetLocalPosition({c.x, 5, 6});
        if (c.show)
            TU::Show(item);
        else
            TU::Hide(item);
        EXPECT_FLOAT_EQ(item->transform()->localPosition().x, c.expected)
            << c.x << (c.show ? " show" : " hide");
        EXPECT_FLOAT_EQ(item->transform()->localPosition().y, 5);
        EXPECT_TRUE(item->activeSelf());
    }
}

TEST_F(TransformUtilsFindTest, SortedSearchOrdersByTheNumberAfterThePrefix) {
    auto root = tree.Add("Root");
    for (const char* name : {"part2", "part10", "part1"}) tree.Add(std::string("Root/") + name);
    // Sorting compares numbers, not text, so part10 comes after part2. Without sorting the order
    // of the tree remains.
    EXPECT_EQ(Names(TU::FindAll("part", root->transform(), true)),
              (std::vector<std::string>{"part1", "part2", "part10"}));
    EXPECT_EQ(Names(TU::FindAll("part", root->transform(), false)),
              (std::vector<std::string>{"part2", "part10", "part1"}));

    // Unnumbered matches get their subtree position + 1000; signs and blanks parse.
    auto other = tree.Add("Other");
    for (const char* name : {"part1", "x", "part", "part-2", "partA", "part 3", "part01"})
        tree.Add(std::string("Other/") + name);
    // The names part1 and part01 both have the key 1 and keep their tree order. The object x lacks
    // the prefix and is left out.
    EXPECT_EQ(Names(TU::SortedSearch("part", other->transform())),
              (std::vector<std::string>{"part-2", "part1", "part01", "part 3", "part", "partA"}));
    EXPECT_FALSE(TU::FindAll("", other->transform(), false));
}

TEST_F(TransformUtilsFindTest, FindAllWithoutParentLogs) {
    test::OpenLog log;
    // A null parent gives no list, which the caller must tell from a search without matches, and
    // leaves an error in the log.
    EXPECT_FALSE(TU::FindAll("part", {}, true));
    EXPECT_TRUE(log.Contains("TFUT: ERROR: Null transform passed to FindAll"));
}

TEST_F(TransformUtilsFindTest, FindsByNameUnderAParent) {
    auto root = tree.Add("Root");
    tree.Add("Root/Group/anim");
    // Find accepts a name in another case and reaches below the direct children. FindChild insists
    // on the exact case, and also tests the transform it starts from.
    EXPECT_TRUE(TU::Find("Anim", root->transform()));
    EXPECT_FALSE(TU::FindChild(root->transform(), "Anim"));
    EXPECT_TRUE(TU::FindChild(root->transform(), "anim"));
    EXPECT_EQ(TU::FindChild(root->transform(), "Root"), root->transform());

    auto empty = tree.Add("Empty");
    {
        test::OpenLog log;
        EXPECT_FALSE(TU::Find("anim", empty->transform()));
        EXPECT_TRUE(log.Contains("Woo"));
    }

    // Scene-wide: the name as given, then lower case, then upper case.
    auto lower = tree.Add("ring");
    EXPECT_EQ(TU::Find("RING"), lower->transform());
    EXPECT_FALSE(TU::Find("Ring2"));
}

TEST_F(TransformUtilsFindTest, ChildrenListsAndTransfers) {
    auto a = tree.Add("A");
    tree.Add("A/C/G1");
    tree.Add("A/C/G2");
    tree.Add("A/Off", {.active = false});
    // The list covers grandchildren as well as children and leaves out the inactive object.
    EXPECT_EQ(Names(TU::GetChildren(a->transform())), (std::vector<std::string>{"C", "G1", "G2"}));
    EXPECT_FALSE(TU::IsBarren(a->transform()));
    auto b = tree.Add("B");
    EXPECT_TRUE(TU::IsBarren(b->transform()));
    EXPECT_FALSE(TU::GetChildren(b->transform()));

    // A parent with children but none of the wanted type gives an empty list, whereas a parent
    // without children gives no list.
    auto none = TU::GetChildrenAs<engine::Behaviour>(a->transform());
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
    EXPECT_FALSE(TU::GetChildrenAs<engine::Behaviour>(b->transform()));

    // The transfer flattens the branch: C, G1 and G2 each become direct children of B, which makes
    // the count 3.
    TU::TransferChildren(a->transform(), b->transform());
    EXPECT_EQ(b->transform()->childCount(), 3);
    EXPECT_EQ(a->transform()->childCount(), 1);  // the inactive child stays
}

TEST_F(TransformUtilsFindTest, SwitchParentsAndNullArguments) {
    auto p = tree.Add("P");
    auto x = tree.Add("P/X");
    auto y = tree.Add("P/Y");
    // Two objects under the same parent have nothing to swap and stay where they are.
    TU::SwitchParents(x->transform(), y->transform());
    EXPECT_EQ(x->transform()->parent(), p->transform());

    auto q = tree.Add("Q");
    auto z = tree.Add("Q/Z");
    // Kid shows that children are exchanged too: X moves to Q, but Kid stays behind and ends up
    // under Z.
    tree.Add("P/X/Kid");
    TU::SwitchParents(x->transform(), z->transform());
    EXPECT_EQ(x->transform()->parent(), q->transform());
    EXPECT_EQ(z->transform()->parent(), p->transform());
    EXPECT_EQ(z->transform()->Find("Kid")->gameObject()->name, "Kid");

    test::OpenLog log;
    TU::TransferChildren({}, z->transform());
    EXPECT_TRUE(log.Contains("Error NUL - recieved null"));
    EXPECT_TRUE(log.Contains("'oldParent'"));
}

TEST_F(TransformUtilsFindTest, TagSearchAndTexts) {
    auto root = tree.Add("Root");
    tree.Add("Root/Gem", {.tag = "Pickup"});
    tree.Add("Root/Gem2", {.tag = "Other"});
    // Name and tag are matched without regard to case by default, and the final true of the next
    // search demands the exact case.
    EXPECT_TRUE(TU::FindChildWithTag("gem", "pickup", root->transform()));
    engine::Ref<engine::Transform> found;
    EXPECT_FALSE(TU::TryFindChildWithTag(found, "gem", "pickup", root->transform(), true));
    EXPECT_TRUE(TU::FindWithTag("Gem", "Pickup"));
    EXPECT_EQ(Names(TU::FindAllTagged("Other")), (std::vector<std::string>{"Gem2"}));

    std::optional<std::string> rest;
    EXPECT_TRUE(TU::StartsWith("state1", "state", rest));
    EXPECT_EQ(rest, "1");
    // A complete match leaves no rest, so the output is cleared instead of being set to an empty
    // text.
    EXPECT_TRUE(TU::StartsWith("state", "state", rest));
    EXPECT_FALSE(rest);
    // The output is written even when the match fails: it holds what lies beyond the length of the
    // prefix, here the 1 after five characters. Callers must look at the return value first.
    EXPECT_FALSE(TU::StartsWith("stage1", "state", rest));
    EXPECT_EQ(rest, "1");

    auto part3 = tree.Add("part3");
    EXPECT_EQ(TU::NumberedTransform(part3->transform(), 3).ToString(), "3. part3");
}

TEST_F(TransformUtilsFindTest, DuplicateKeepsParentPlaceAndScale) {
    auto parent = tree.Add("P", {.position = {1, 0, 0}});
    auto original = tree.Add("P/Thing", {.position = {2, 3, 0}, .euler = {0, 30, 0}, .scale = {2, 1, 1}});
    auto copy = TU::Duplicate(original, "Copy");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name, "Copy");
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(copy->transform()->position(), original->transform()->position());
    EXPECT_EQ(copy->transform()->localScale(), engine::Vector3(2, 1, 1));
    // Without a given name the copy takes the original's name with (Clone) added.
    EXPECT_EQ(TU::Duplicate(original)->name, "Thing(Clone)");
}
