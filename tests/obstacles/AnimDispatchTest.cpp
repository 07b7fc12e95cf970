/*
 * Checks the table that maps each animation kind to a place and, for animated kinds, to a routine
 * with a setting. The shared table is checked for complete rows without duplicates, and a table
 * built locally shows what a second row for one kind does. A kind added without a row fails the
 * first test by its name.
 */
#include <gtest/gtest.h>

#include "numeric/EnumUtils.h"
#include "obstacles/AnimDispatch.h"

namespace {

using game::AnimDispatch;
using AnimType = AnimDispatch::AnimType;
using Place = AnimDispatch::Place;

TEST(AnimDispatchTest, EveryKindHasExactlyOnePlace) {
    const AnimDispatch& table = AnimDispatch::Table();
    // The text after << is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(table.Doubled().empty())
        << "a kind was written by two rows: " << game::EnumUtils::ToString(table.Doubled().front(), false);
    // Every kind a layout can name is either still on purpose or animated.
    for (int kind = 0; kind < AnimDispatch::kindCount; ++kind) {
        auto animType = static_cast<AnimType>(kind);
        // Unset means that no row was written for the kind, which differs from NoAnimation, a
        // deliberate choice to keep it still.
        EXPECT_NE(table.PlaceOf(animType), Place::Unset) << game::EnumUtils::ToString(animType, false);
        if (table.PlaceOf(animType) == Place::Routine) {
            EXPECT_NE(table.ActionOf(animType).routine, nullptr)
                << game::EnumUtils::ToString(animType, false);
        }
    }
}

TEST(AnimDispatchTest, KindsWithoutAnimationHaveNoRoutine) {
    const AnimDispatch& table = AnimDispatch::Table();
    for (AnimType animType : {AnimType::SuperJumper, AnimType::Null, AnimType::Wyrm, AnimType::Incline_End,
                              AnimType::Enemy_1109_Level93}) {
        EXPECT_EQ(table.PlaceOf(animType), Place::NoAnimation) << game::EnumUtils::ToString(animType, false);
        EXPECT_EQ(table.ActionOf(animType).routine, nullptr);
    }
    EXPECT_EQ(table.PlaceOf(AnimType::Save), Place::Routine);
    EXPECT_NE(table.ActionOf(AnimType::Save).routine, nullptr);
    // A value outside the kinds has no place and no action.
    EXPECT_EQ(table.PlaceOf(static_cast<AnimType>(886)), Place::Unset);
    // An index outside the table still yields an action, one with a null routine, so callers can
    // test the routine instead of the range.
    EXPECT_EQ(table.ActionOf(static_cast<AnimType>(-1)).routine, nullptr);
}

TEST(AnimDispatchTest, ASecondRowForAKindKeepsTheFirstAndIsReported) {
    // A table of its own keeps these duplicate rows out of the shared one.
    AnimDispatch table;
    auto first = [](int32_t, int32_t, int32_t) {};
    auto second = [](int32_t, int32_t, int32_t) {};
    table.SetRoutine(AnimType::Riser, first, 3);
    table.SetRoutine(AnimType::Riser, second, 4);
    table.SetNoAnimation(AnimType::Riser);
    // A lambda without captures converts to a plain function pointer, and the cast gives both
    // sides the same type to compare.
    EXPECT_EQ(table.ActionOf(AnimType::Riser).routine, static_cast<AnimDispatch::Routine>(first));
    EXPECT_EQ(table.ActionOf(AnimType::Riser).setting, 3);
    // Both later writes are refused and each adds an entry, so the same kind is listed twice.
    ASSERT_EQ(table.Doubled().size(), 2u);
    EXPECT_EQ(table.Doubled()[0], AnimType::Riser);
}

}  // namespace
