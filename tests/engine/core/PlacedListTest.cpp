#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/PlacedList.h"

using engine::ListPlace;

namespace {

struct Item {
    int id;
    ListPlace place;
};
using List = engine::PlacedList<Item, &Item::place>;

std::vector<int> Ids(const List& list) {
    std::vector<int> ids;
    for (const Item* item : list.items()) ids.push_back(item->id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

TEST(PlacedListTest, RemovingFillsTheGapWithTheLastAndEachItemIsListedOnce) {
    List list;
    Item a{1, {}}, b{2, {}}, c{3, {}};
    for (Item* i : {&a, &b, &c, &b}) list.Add(i);
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2, 3}));
    list.Remove(&a);
    list.Remove(&a);
    EXPECT_EQ(Ids(list), (std::vector<int>{2, 3}));
    EXPECT_EQ(a.place.index, ListPlace::kOut);
    // The last item took the freed place and knows it: removing it works.
    EXPECT_EQ(c.place.index, 0u);
    list.Remove(&c);
    EXPECT_EQ(Ids(list), (std::vector<int>{2}));
    EXPECT_EQ(b.place.index, 0u);
}

// The per-frame lists are filled as pooled items switch on mid-run: the room
// the items made when they were built must hold them all, in any order of
// switching, without the list moving its storage.
TEST(PlacedListTest, ItemsThatMadeRoomAreListedWithoutTheStorageMoving) {
    List list;
    std::vector<Item> items(37);
    for (int i = 0; i < 37; ++i) {
        items[i].id = i;
        list.MakeRoom();
    }
    list.Add(&items[0]);
    const Item* const* storage = list.items().data();
    for (int pass = 0; pass < 3; ++pass) {
        for (Item& item : items) list.Add(&item);
        for (int i = pass; i < 37; i += 2) list.Remove(&items[i]);
    }
    for (Item& item : items) list.Add(&item);
    EXPECT_EQ(list.items().size(), 37u);
    EXPECT_EQ(list.items().data(), storage);
}

}  // namespace
