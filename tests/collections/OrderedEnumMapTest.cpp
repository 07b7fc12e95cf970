/*
 * Checks a map keyed by an enumeration that lists its keys in the order they were added, not in
 * enum order. One map goes through adding, indexing, erasing and failed lookups, so later
 * expectations depend on the earlier steps.
 */
#include "collections/OrderedEnumMap.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace test {
enum class SegmentType { Start = 0, End = 1, Level = 2 };
}  // namespace test

// Must be declared before the first use that would instantiate the traits for this type, so it
// stands ahead of the tests that use the map.
template <>
struct game::EnumTraits<test::SegmentType> {
    static constexpr std::string_view Name = "SegmentType";
    static constexpr EnumMember<test::SegmentType> Members[] = {{test::SegmentType::Start, "Start"},
                                                                {test::SegmentType::End, "End"},
                                                                {test::SegmentType::Level, "Level"}};
};

using test::SegmentType;
using Map = game::ArrayUtils::OrderedEnumMap<SegmentType, std::string>;

namespace {

TEST(OrderedEnumMapTest, WalksInAddOrderAndFindsByKey) {
    Map map;
    EXPECT_FALSE(map.find(SegmentType::End));
    EXPECT_TRUE(map.add(SegmentType::Level, "level"));
    EXPECT_TRUE(map.add(SegmentType::Start, "start"));
    // A second add of the same key is refused and leaves the first value, checked through at
    // below.
    EXPECT_FALSE(map.add(SegmentType::Level, "again"));
    // Indexing with a missing key inserts it, behind the keys already there.
    map[SegmentType::End] = "end";
    EXPECT_EQ(map.keys(),
              (std::vector<SegmentType>{SegmentType::Level, SegmentType::Start, SegmentType::End}));
    EXPECT_EQ(map.at(SegmentType::Level), "level");

    // Erasing keeps the order of the rest, and their lookups.
    EXPECT_TRUE(map.erase(SegmentType::Level));
    EXPECT_FALSE(map.erase(SegmentType::Level));
    EXPECT_EQ(map.keys(), (std::vector<SegmentType>{SegmentType::Start, SegmentType::End}));
    EXPECT_EQ(*map.find(SegmentType::End), "end");
    EXPECT_FALSE(map.contains(SegmentType::Level));

    try {
        map.at(SegmentType::Level);
        // Reached when at returns instead of throwing; without it the test would pass with no
        // exception.
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "The given key 'Level' was not present in the dictionary.");
    }
    // A value outside the enum is never a key.
    EXPECT_FALSE(map.contains(static_cast<SegmentType>(7)));
    // Looking up a key outside the enum just answers false, but adding one throws.
    EXPECT_THROW(map.add(static_cast<SegmentType>(-1), "x"), std::out_of_range);
}

}  // namespace
