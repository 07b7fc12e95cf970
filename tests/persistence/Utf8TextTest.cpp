#include "persistence/Utf8Text.h"

#include <gtest/gtest.h>

using game::Utf8Text::IsValidUtf8;
using game::Utf8Text::ToValidUtf8;

TEST(Utf8TextTest, IllFormedSequencesBecomeOneReplacementPerMaximalSubpart) {
    const std::string R = "\xEF\xBF\xBD";
    const struct {
        std::string in, out;
    } cases[] = {
        {"plain ascii", "plain ascii"},
        {"关卡 \xF0\x9F\x8E\xB5", "关卡 \xF0\x9F\x8E\xB5"},
        {"a\x80z", "a" + R + "z"},            // lone continuation byte
        {"\xC0\xAF", R + R},                  // overlong lead never valid
        {"\xE0\x80\x80", R + R + R},          // overlong three-byte form
        {"\xED\xA0\x80", R + R + R},          // surrogate
        {"\xF4\x90\x80\x80", R + R + R + R},  // above U+10FFFF
        {"\xE6\x97", R},                      // truncated at the end
        {"\xE6\x97z", R + "z"},               // truncated before a letter
        {"\xF0\x9F\x8E", R},                  // truncated four-byte form
        {std::string("a\0b", 3), std::string("a\0b", 3)},
        {"more than eight ascii bytes, then 关卡", "more than eight ascii bytes, then 关卡"},
        {"more than eight ascii bytes\x80", "more than eight ascii bytes" + R},
        {"eight by\xE6\x97tes and more ascii", "eight by" + R + "tes and more ascii"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToValidUtf8(c.in), c.out) << c.in;
        const std::span bytes(reinterpret_cast<const uint8_t*>(c.in.data()), c.in.size());
        EXPECT_EQ(IsValidUtf8(bytes), c.in == c.out) << c.in;
    }
}
