/*
 * Checks that jsontext::Int gives a number only for integers in int's range, and nothing for other
 * values, without rounding or clamping.
 */
#include "engine/core/JsonText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(JsonTextTest, IntTakesOnlyWholeNumbersAnIntHolds) {
    struct Case {
        std::string text;
        std::optional<int> number;
    };
    // Both ends of the range and their neighbours are listed; the minimum is computed because
    // 2147483648 exceeds an int. "3.0" and "-2e3" are whole in value but are refused for their
    // notation.
    const std::vector<Case> cases = {
        {"0", 0},
        {"-17", -17},
        {"3.0", std::nullopt},
        {"-2e3", std::nullopt},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"18446744073709551615", std::nullopt},
        {"9e66", std::nullopt},
        {"-9e66", std::nullopt},
        {"2147483647.5", std::nullopt},
        {"2.5", std::nullopt},
        {"\"7\"", std::nullopt},
        {"true", std::nullopt},
        {"null", std::nullopt},
        {"[1]", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(jsontext::Int(jsontext::Parse(c.text)), c.number) << c.text;
}

}  // namespace
}  // namespace engine
