/*
 * Checks the enum helpers and the number parsers they sit beside. Enum values are tested for
 * membership, counted, stepped through, parsed from text and written out as words. Failed parses
 * report through a bool and also overwrite the output with a fixed value, so the tests start
 * outputs at other values to prove the write. Several enums have gaps or no member 0, because
 * counting and stepping depend on consecutive values from 0.
 */
#include <gtest/gtest.h>

#include "TestEnums.h"
#include "numeric/EnumUtils.h"
#include "numeric/ParseUtils.h"

using namespace testenums;
namespace EnumUtils = game::EnumUtils;
namespace ParseUtils = game::ParseUtils;

TEST(EnumUtilsTest, MembershipByValue) {
    EXPECT_TRUE(EnumUtils::CanParseToEnum<Segment>(2));
    EXPECT_FALSE(EnumUtils::CanParseToEnum<Segment>(3));
    EXPECT_TRUE(EnumUtils::CannotParseToEnum<Segment>(-1));
    bool ok = true;
    // A failed parse returns the member with value 0, so only the flag tells it from a real Start.
    EXPECT_EQ(EnumUtils::ParseToEnum<Segment>(3, ok), Segment::Start);
    EXPECT_FALSE(ok);
    Gapped parsed;
    // Membership looks at the actual members: 5 is valid although 3 is missing before it.
    EXPECT_TRUE(EnumUtils::CanParseToEnum<Gapped>(5, parsed));
    EXPECT_EQ(parsed, Gapped::Five);
}

TEST(EnumUtilsTest, SizesAndNextMember) {
    // The count climbs from 0 and stops at the first value without a member, hence -1 when 0
    // itself is missing. The total is one more: 6 gives 7.
    EXPECT_EQ(EnumUtils::MaxEnumAsInt<Stage>(), 6);
    EXPECT_EQ(EnumUtils::MaxEnumAsInt<Language>(), 11);
    EXPECT_EQ(EnumUtils::MaxEnumAsInt<Segment>(), 2);
    EXPECT_EQ(EnumUtils::MaxEnumAsInt<Gapped>(), 2);  // the gap ends the count
    EXPECT_EQ(EnumUtils::MaxEnumAsInt<NoZero>(), -1);
    EXPECT_EQ(EnumUtils::TotalEnumsAsFloat<Stage>(), 7.0f);
    EXPECT_EQ(EnumUtils::TotalEnums<Segment>(), 3);
    EXPECT_EQ(EnumUtils::MaxEnum<Stage>(), Stage::Grooving);

    bool wrapped = false;
    EXPECT_EQ(EnumUtils::GetNextEnum<Stage>(6, wrapped), Stage::Reading);
    EXPECT_TRUE(wrapped);
    EXPECT_EQ(EnumUtils::GetNextEnum<Stage>(2, wrapped), Stage::Creating);
    EXPECT_FALSE(wrapped);
    // 3 is not a member, so stepping from Two returns to zero and does not jump the gap to Five.
    EXPECT_EQ(EnumUtils::NextEnum(Gapped::Two, wrapped), Gapped::Zero);
    EXPECT_TRUE(wrapped);
    EXPECT_EQ(static_cast<int>(EnumUtils::NextEnum<NoZero>(2)), 0);  // 0 even when no member has it
    Stage stage = Stage::Grooving;
    EnumUtils::NextEnum(&stage);
    EXPECT_EQ(stage, Stage::Reading);
    // Adding 1 to the largest int would overflow; this input must be treated as a wrap.
    EXPECT_EQ(EnumUtils::GetNextEnum<Stage>(std::numeric_limits<int>::max(), wrapped), Stage::Reading);
    EXPECT_TRUE(wrapped);
    // Stepping onto the member 0 is no wrap; onto a 0 that is no member it is.
    EXPECT_EQ(EnumUtils::GetNextEnum<Stage>(-1, wrapped), Stage::Reading);
    EXPECT_FALSE(wrapped);
    EXPECT_EQ(static_cast<int>(EnumUtils::GetNextEnum<NoZero>(-1, wrapped)), 0);
    EXPECT_TRUE(wrapped);
}

TEST(EnumUtilsTest, TextForm) {
    struct Case {
        const char* text;
        bool canBeNumber;
        bool ok;
        int value;
        bool wasNumber;
    };
    // Names are trimmed and matched without regard to case. A number parses even when no member
    // has it, as 7 shows, and even when canBeNumber is false. wasNumber is true only for a number
    // that is a member with canBeNumber set, so "2" reports it and "7" does not.
    const Case cases[] = {
        {"level", false, true, 2, false}, {"  End ", false, true, 1, false},
        {"2", true, true, 2, true},       {"7", true, true, 7, false},
        {"7", false, true, 7, false},     {"2", false, true, 2, false},
        {"", true, false, 0, false},      {"Lvl", false, false, 0, false},
        {" -1 ", true, true, -1, false},  {"Start,", false, false, 0, false},
    };
    for (const Case& c : cases) {
        // Level is not 0, so a failed parse has to reset the value, and wasNumber starts as the
        // opposite of the expected answer.
        Segment parsed = Segment::Level;
        bool wasNumber = !c.wasNumber;
        EXPECT_EQ(EnumUtils::CanParseToEnum<Segment>(c.text, parsed, c.canBeNumber, wasNumber), c.ok)
            << c.text;
        EXPECT_EQ(static_cast<int>(parsed), c.value) << c.text;
        EXPECT_EQ(wasNumber, c.wasNumber) << c.text;
        EXPECT_EQ(EnumUtils::CannotParseToEnum<Segment>(c.text, c.canBeNumber), !c.ok) << c.text;
    }
    // Comma-separated names combine into one value, here 5, while a single unknown name below
    // fails the whole list.
    EXPECT_EQ(EnumUtils::ParseToEnum<Flags>("red, Green"), static_cast<Flags>(5));
    bool ok = true;
    EXPECT_EQ(EnumUtils::ParseToEnum<Flags>("Red, Purple", &ok), Flags::None);
    EXPECT_FALSE(ok);
    bool wasNumber = false;
    EXPECT_EQ(EnumUtils::ParseToEnum<Segment>("1", true, &wasNumber), Segment::End);
    EXPECT_TRUE(wasNumber);
}

TEST(EnumUtilsTest, NamesInWords) {
    EXPECT_EQ(EnumUtils::ToString(Language::ChineseSimplified, true), "Chinese Simplified");
    EXPECT_EQ(EnumUtils::ToString(Language::ChineseSimplified, false), "ChineseSimplified");
    EXPECT_EQ(EnumUtils::ToString(Language::Korean, true), "Korean");
    // A space goes before each capital, digit or underscore after the first character, so runs of
    // them are split as well.
    EXPECT_EQ(EnumUtils::ToString(Odd::OK, true), "O K");
    EXPECT_EQ(EnumUtils::ToString(Odd::Language11, true), "Language 1 1");
    EXPECT_EQ(EnumUtils::ToString(Odd::lower, true), "lower");
    EXPECT_EQ(EnumUtils::ToString(Odd::Incline_Start, true), "Incline _ Start");
    // A value without a member is written as its number.
    EXPECT_EQ(EnumUtils::ToString(static_cast<Segment>(9), true), "9");
    EXPECT_EQ(EnumUtils::ToInt(Stage::Spooling), 4);
    std::string words;
    EnumUtils::AddWord(words, "a");
    EnumUtils::AddWord(words, "b");
    EXPECT_EQ(words, "a b");
}

TEST(ParseUtilsTest, IntsAndFloats) {
    struct Case {
        const char* text;
        bool trim;
        bool ok;
        int value;
    };
    // Blank text yields -1 and unreadable text yields 0. The trim flag makes no difference to " 42
    // ". 2147483648 is one above the largest int and fails, and exponents are refused here though
    // the float parser below accepts them.
    const Case cases[] = {
        {" 42 ", true, true, 42},       {" 42 ", false, true, 42}, {"4 2", true, false, 0},
        {"   ", true, false, -1},       {"", false, false, -1},    {"-7", true, true, -7},
        {"2147483648", true, false, 0}, {"1e3", true, false, 0},   {"\t5\t", true, true, 5},
    };
    for (const Case& c : cases) {
        int value = 99;
        EXPECT_EQ(ParseUtils::CanParseToInt(c.text, c.trim, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(ParseUtils::CannotParseToInt(c.text, c.trim, value), !c.ok) << c.text;
    }
    EXPECT_EQ(ParseUtils::ParseToNullableInt(" 3"), 3);
    EXPECT_EQ(ParseUtils::ParseToNullableInt("x"), std::nullopt);

    float f = 0;
    EXPECT_FALSE(ParseUtils::CanParseToFloat(" ", f));
    EXPECT_EQ(f, -1.0f);
    EXPECT_FALSE(ParseUtils::CanParseToFloat("abc", f));
    EXPECT_EQ(f, 0.0f);
    EXPECT_TRUE(ParseUtils::CanParseToFloat("-1.5e1", f));
    EXPECT_EQ(f, -15.0f);
    EXPECT_EQ(ParseUtils::ParseToNullableFloat(" 2.5 "), 2.5f);
    EXPECT_EQ(ParseUtils::ParseToNullableFloat("abc"), std::nullopt);
}
