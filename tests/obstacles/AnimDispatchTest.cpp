#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include "numeric/EnumUtils.h"
#include "obstacles/AnimDispatch.h"

namespace {

using game::AnimDispatch;
using AnimType = AnimDispatch::AnimType;
using Place = AnimDispatch::Place;

// The kinds no family writes yet, by family, from the list beside this test.
std::map<std::string, std::set<int>> KindsWithoutRow(std::set<std::string>& unknownNames,
                                                     std::set<std::string>& listedTwice) {
    std::ifstream file(ROLLING_SOURCE_DIR "/tests/obstacles/AnimTypesWithoutRow.txt");
    EXPECT_TRUE(file.good()) << "the list of kinds without a row is missing";
    std::map<std::string, std::set<int>> families;
    std::set<int> seen;
    std::string family;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            family = line.substr(1, line.size() - 2);
            continue;
        }
        AnimType animType{};
        if (!game::EnumUtils::CanParseToEnum(line, animType) ||
            game::EnumUtils::ToString(animType, false) != line) {
            unknownNames.insert(line);
            continue;
        }
        if (!seen.insert(static_cast<int>(animType)).second) listedTwice.insert(line);
        families[family].insert(static_cast<int>(animType));
    }
    return families;
}

TEST(AnimDispatchTest, EveryKindHasExactlyOnePlace) {
    const AnimDispatch& table = AnimDispatch::Table();
    EXPECT_TRUE(table.Doubled().empty())
        << "a kind was written by two rows: " << game::EnumUtils::ToString(table.Doubled().front(), false);

    std::set<std::string> unknownNames;
    std::set<std::string> listedTwice;
    auto families = KindsWithoutRow(unknownNames, listedTwice);
    EXPECT_TRUE(unknownNames.empty()) << "not a kind: " << *unknownNames.begin();
    EXPECT_TRUE(listedTwice.empty()) << "listed twice: " << *listedTwice.begin();
    std::set<int> withoutRow;
    for (const auto& [family, kinds] : families) withoutRow.insert(kinds.begin(), kinds.end());

    for (int kind = 0; kind < AnimDispatch::kindCount; ++kind) {
        auto animType = static_cast<AnimType>(kind);
        bool written = table.PlaceOf(animType) != Place::Unset;
        bool listed = withoutRow.count(kind) > 0;
        EXPECT_NE(written, listed) << game::EnumUtils::ToString(animType, false)
                                   << (written ? " has a row and is still listed as without one"
                                               : " has no row and is not listed as waiting for one");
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
    EXPECT_EQ(table.ActionOf(static_cast<AnimType>(-1)).routine, nullptr);
}

TEST(AnimDispatchTest, ASecondRowForAKindKeepsTheFirstAndIsReported) {
    AnimDispatch table;
    auto first = [](int32_t, int32_t, int32_t) {};
    auto second = [](int32_t, int32_t, int32_t) {};
    table.SetRoutine(AnimType::Riser, first, 3);
    table.SetRoutine(AnimType::Riser, second, 4);
    table.SetNoAnimation(AnimType::Riser);
    EXPECT_EQ(table.ActionOf(AnimType::Riser).routine, static_cast<AnimDispatch::Routine>(first));
    EXPECT_EQ(table.ActionOf(AnimType::Riser).setting, 3);
    ASSERT_EQ(table.Doubled().size(), 2u);
    EXPECT_EQ(table.Doubled()[0], AnimType::Riser);
}

}  // namespace
