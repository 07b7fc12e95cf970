/*
 * Checks that a number is found in a text list only as a complete run of digits.
 */
#include <gtest/gtest.h>

#include "numeric/ParseUtils.h"

namespace {

struct ListCase {
    const char* list;
    int number;
    bool listed;
};

TEST(ListsWholeNumberTest, AnEntryMatchesOnlyAsAWholeNumber) {
    // Other characters, a minus included, act as separators, so -3 is never found. Leading zeros
    // are ignored, and oversized runs match nothing.
    const ListCase cases[] = {
        {"10", 1, false},          {"10", 10, true},        {"1,10", 1, true},
        {"21|31|41", 1, false},    {"5, 12 ,40", 12, true}, {"", 0, false},
        {"a1b", 1, true},          {"-3,3", -3, false},     {"2-3", 3, true},
        {"99999999999", 1, false}, {"007", 7, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(game::ParseUtils::ListsWholeNumber(c.list, c.number), c.listed)
            << c.list << " " << c.number;
}

}  // namespace
