/*
 * Checks that a walk visits the items listed when it began, minus those removed before their turn.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/InstanceList.h"

using engine::InstanceList;

namespace {

struct Item {
    int id;
};

TEST(InstanceListTest, AListedWalkSkipsWhatLeavesAndNotWhatComes) {
    using List = InstanceList<Item>;
    // While a is visited, b leaves and d joins: the outer walk gives 1, 3, and the inner one,
    // begun afterwards, gives 1, 3, 4.
    Item a{1}, b{2}, c{3}, d{4};
    for (Item* i : {&a, &b, &c}) List::Add(i);
    std::vector<int> seen, inner;
    List::ForEachListed([&](Item* item) {
        seen.push_back(item->id);
        if (item == &a) {
            List::Remove(&b);
            List::Add(&d);
            // A walk inside the walk sees the list as it is now.
            List::ForEachListed([&](Item* i) { inner.push_back(i->id); });
        }
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 3}));
    EXPECT_EQ(inner, (std::vector<int>{1, 3, 4}));
    // The list is static and holds pointers to these locals.
    for (Item* i : {&a, &c, &d}) List::Remove(i);
    EXPECT_TRUE(List::Items().empty());
}

}  // namespace
