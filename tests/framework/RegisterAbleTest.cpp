/*
 * Checks a registry that maps keys to values and hands out a live view of its keys. The view is
 * taken while the registry is empty and is read again after entries are added, replaced and
 * removed, without being fetched anew. A second registry of plain ints checks the view against the
 * standard range algorithms.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ranges>

#include "framework/RegisterAble.h"

using namespace game;

TEST(RegisterAbleTest, ReplacesRemovesAndKeysAreALiveView) {
    RegisterAble<std::string, std::shared_ptr<int>> registry;
    auto keys = registry.GetAllKeys();
    EXPECT_TRUE(keys.empty());

    registry.Register("a", std::make_shared<int>(1));
    registry.Register("b", std::make_shared<int>(2));
    // Registering "a" again swaps its value but keeps its place, so the keys stay {"a", "b"} with
    // no second "a".
    registry.Register("a", std::make_shared<int>(3));
    EXPECT_EQ(*registry.GetByKey("a"), 3);
    EXPECT_EQ(registry.GetByKey("missing"), nullptr);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.end()), (std::vector<std::string>{"a", "b"}));

    registry.UnRegister("missing");
    registry.UnRegister("a");
    EXPECT_EQ(registry.GetByKey("a"), nullptr);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.end()), (std::vector<std::string>{"b"}));
}

// The key view is a plain range: the standard range algorithms take it.
TEST(RegisterAbleTest, KeysWorkWithRangeAlgorithms) {
    static_assert(std::ranges::random_access_range<RegisterAble<int, int*>::KeyView>);
    RegisterAble<int, int*> registry;
    for (int key : {5, 3, 9}) registry.Register(key, nullptr);
    const auto keys = registry.GetAllKeys();
    EXPECT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys.begin()[2], 9);
    // Keys come in registration order, not sorted: in {5, 3, 9} the 3 is at offset 1.
    EXPECT_EQ(std::ranges::find(keys, 3) - keys.begin(), 1);
    EXPECT_EQ(std::ranges::max(keys), 9);
    EXPECT_EQ(std::ranges::count_if(keys, [](int key) { return key > 4; }), 2);
}
