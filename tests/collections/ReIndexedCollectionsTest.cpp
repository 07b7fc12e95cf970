/*
 * Checks lists that keep two levels: stored values, and an index list that maps each visible
 * position to a storage slot. GeniList stores equal values once and shows them at several
 * positions, while WeightedList stores an entry once and repeats its slot as often as its weight.
 * Lengths, searches and edits differ in which level they address, so the tests compare the visible
 * sequence with the storage and the index list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CollectionTestSupport.h"
#include "collections/WeightedCollections.h"

using namespace game::ArrayUtils;
using collections_test::GateOpen;

namespace {

// Reads through Item position by position, so the text shows the translation from visible index to
// storage.
template <class Collection>
std::string Visible(Collection& collection) {
    std::string text;
    for (int32_t i = 0; i < collection.Length(); ++i) text += collection.Item(i);
    return text;
}

// The index list, read through the collection's own listing of every visible
// index's storage slot.
class OpenWeighted : public WeightedList<std::string> {
public:
    // Returns none as long as no index list has been created.
    std::string IndexList() { return indexList ? indexList->ToString() : "none"; }
};

}  // namespace

TEST(GeniListTest, StoresEachValueOnceAndShowsEveryAddition) {
    GeniList<std::string> list;
    std::vector<int32_t> returned;
    for (const char* value : {"a", "b", "a", "c", "b"}) returned.push_back(list.Add(value));
    // That index need not belong to the value added: the second a returns 1, the slot of b,
    // although a is stored in slot 0.
    EXPECT_EQ(returned, (std::vector<int32_t>{0, 1, 1, 2, 2})) << "Add returns the last stored index";
    EXPECT_EQ(list.Length(), 5);
    EXPECT_EQ(list.LengthReal(), 3);
    EXPECT_EQ(Visible(list), "abacb");
    EXPECT_EQ(list.ToString(), "a, b, a, c, b");
    EXPECT_EQ(list.ToString(true), "a, b, c");
    // Searches work on the storage: c is in slot 2 though it shows at position 3, and a counts
    // once though it shows twice.
    EXPECT_EQ(list.IndexOf("c"), 2);
    EXPECT_EQ(list.TotalOf("a"), 1);

    // Position 2 leads to storage slot 0, which position 0 shares, so both turn into d.
    list.SetItem(2, "d");
    EXPECT_EQ(Visible(list), "dbdcb") << "a write changes every position sharing the value";
    EXPECT_EQ(list.ToString(true), "d, b, c");
}

TEST(GeniListTest, AddingAStoredValueKeepsTheStorage) {
    GeniList<std::string> list;
    EXPECT_EQ(list.Add("a"), 0);
    EXPECT_TRUE(list.IsFull());
    // The storage is full, yet a repeated value needs no slot there and merely lengthens the
    // visible list.
    EXPECT_EQ(list.Add("a"), 0);
    EXPECT_EQ(list.Length(), 2);
    EXPECT_EQ(list.LengthReal(), 1);
    EXPECT_EQ(list.ToArray()->size(), 1u);
}

TEST_F(GateOpen, GeniListBadVisibleIndexReadsStorageZero) {
    GeniList<std::string> list;
    for (const char* value : {"a", "b", "a"}) list.Add(value);
    // The failed lookup in the index list logs once and yields slot 0, which holds a.
    EXPECT_EQ(list.Item(7), "a");
    EXPECT_EQ(
        Errors("LIST: attempt to get value from List using the invalid index: 7 (outside of current index "
               "range 0 to 3 (3)"),
        1);

    // With nothing stored, both levels fail: the index list logs under LIST, then the read of
    // storage slot 0 logs under GNLT.
    GeniList<std::string> empty;
    EXPECT_EQ(empty.Item(0), "");
    EXPECT_EQ(Errors("LIST: attempt to get value from List using the invalid index: 0"), 1);
    EXPECT_EQ(
        Errors("GNLT: attempt to get value from Genius List using the invalid index: 0 (outside of current "
               "index range 0 to 0 (0)"),
        1);
}

TEST(GeniListTest, ClearKeepsTheOldIndexListUntilTheNextAdd) {
    GeniList<std::string> list;
    for (const char* value : {"a", "b", "a", "c", "b"}) list.Add(value);
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
    // Length still counts the old index list, so after Clear it must not be used to tell whether
    // there are entries; IsEmpty already answers true.
    EXPECT_EQ(list.Length(), 5);
    EXPECT_EQ(list.ToString(), "Null");
    EXPECT_EQ(list.Add("a"), 0);
    EXPECT_EQ(list.Length(), 1);
    EXPECT_EQ(list.ToString(), "a");
}

TEST(WeightedListTest, WeightsBecomeRunsOfVisibleIndexes) {
    OpenWeighted list;
    // Add returns the storage slot, not a visible position, so the entry after a run of three gets
    // 1.
    EXPECT_EQ(list.Add("x", 3), 0);
    EXPECT_EQ(Visible(list), "xxx");
    EXPECT_EQ(list.Add("y", 1), 1);
    EXPECT_EQ(list.Add("x", 2), 2) << "an equal value is stored again with its own run";
    EXPECT_EQ(list.IndexList(), "0, 0, 0, 1, 2, 2");
    EXPECT_EQ(list.IndexOf("x"), 0);
    EXPECT_EQ(list.Length(), 6);
    EXPECT_EQ(list.LengthReal(), 3);
    EXPECT_EQ(list.ToString(), "x, x, x, y, x, x");
    EXPECT_EQ(list.ToString(true), "x, y, x");
    // The value y is already stored, so nothing is added. Then z takes slot 3 with a default
    // weight of 1, which brings the six positions to seven.
    list.AddNew("y");
    EXPECT_EQ(list.Add("z"), 3);
    EXPECT_EQ(list.Length(), 7);
}

TEST_F(GateOpen, WeightedListRefusesWeightsBelowOne) {
    OpenWeighted list;
    // A weight of 0 is refused without a log entry, a negative one with an error. Neither creates
    // storage.
    EXPECT_EQ(list.Add("x", 0), -1);
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(list.Add("x", -2), -1);
    EXPECT_EQ(
        LastText(),
        "WTLT: Input error: received invalid value of -2 for weights in Weighted List.Add() - please enter a "
        "value of 1 or more");
    EXPECT_EQ(list.ToArray(), nullptr);
}

TEST(WeightedListTest, SmartAddWeighsByOccurrence) {
    OpenWeighted list;
    // Returns the number of distinct values added, here 3. The count of each value becomes its
    // weight, and the slots follow first appearance.
    EXPECT_EQ(list.SmartAdd({"x", "y", "x", "z", "x"}), 3);
    EXPECT_EQ(list.IndexList(), "0, 0, 0, 1, 2");
    EXPECT_EQ(list.ToString(), "x, x, x, y, z");
    // The earlier y in slot 1 keeps its weight; the new pair is stored as another entry in slot 3.
    EXPECT_EQ(list.SmartAdd({"y", "y"}), 1);
    EXPECT_EQ(list.IndexList(), "0, 0, 0, 1, 2, 3, 3");

    WeightedList<std::string> fromNothing(std::vector<std::string>{});
    EXPECT_EQ(fromNothing.ToArray(), nullptr);
    WeightedList<std::string> fromValues(std::vector<std::string>{"b", "a", "b"});
    EXPECT_EQ(fromValues.ToString(), "b, b, a");
}

TEST(WeightedListTest, RemovalAndInsertKeepTheIndexListInStep) {
    OpenWeighted list;
    list.Add("x", 2);
    list.Add("y", 1);
    list.Add("z", 2);
    // The index names a storage slot, so y goes together with its run, and the slots behind it
    // move down: 0, 0, 1, 2, 2 becomes 0, 0, 1, 1.
    list.RemoveAt(1);
    EXPECT_EQ(list.IndexList(), "0, 0, 1, 1");
    EXPECT_EQ(Visible(list), "xxzz");
    // The new entry takes slot 0, so existing indexes rise by one, but its own index is appended
    // at the end. That is why w shows last.
    list.Insert(0, "w");
    EXPECT_EQ(list.IndexList(), "1, 1, 2, 2, 0");
    EXPECT_EQ(Visible(list), "xxzzw");
}
