#include "persistence/Utf8Text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

using game::Utf8Text::AreValidUtf8Within;
using game::Utf8Text::Batch;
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

namespace {

// Well-formed UTF-8 by the definition's own table of byte ranges, one
// sequence at a time: what the checker's faster forms must agree with.
bool WellFormed(const std::vector<uint8_t>& bytes) {
    for (size_t i = 0; i < bytes.size();) {
        const uint8_t lead = bytes[i];
        size_t length = 1;
        uint8_t low = 0x80, high = 0xBF;
        if (lead < 0x80)
            length = 1;
        else if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3, low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
        else if (lead >= 0xF0 && lead <= 0xF4)
            length = 4, low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
        else
            return false;
        if (bytes.size() - i < length) return false;
        for (size_t k = 1; k < length; ++k) {
            const uint8_t b = bytes[i + k];
            if (k == 1 ? (b < low || b > high) : (b < 0x80 || b > 0xBF)) return false;
        }
        i += length;
    }
    return true;
}

// The check of a text alone (its last block copied), and of the same text
// inside a larger buffer whose bytes around it would be ill-formed if they
// were counted (its last block read whole and masked), checked in one call
// with a valid text after it; and the same two texts in a batch, the first
// copied with the ill-formed bytes after it, and in a batch that checks them
// where they lie.
int Disagreements(const std::vector<uint8_t>& text) {
    const bool expected = WellFormed(text);
    static uint8_t buffer[5 + 256 + 40] = {0xE5, 0x85, 0xB3, 0xE6,
                                           0x97};  // a valid character, then a cut one
    std::memcpy(buffer + 5, text.data(), text.size());
    std::memset(buffer + 5 + text.size(), 0x80, 40);
    const std::string_view texts[] = {{reinterpret_cast<const char*>(buffer) + 5, text.size()},
                                      {reinterpret_cast<const char*>(buffer), 3}};
    static Batch batch, inPlace;
    batch.Add(texts[0], text.size() + 40);
    batch.Add(texts[1]);
    inPlace.AddInPlace(texts[0], text.size() + 40);
    inPlace.AddInPlace(texts[1], 3);
    return (IsValidUtf8(text) != expected) + (AreValidUtf8Within(buffer, texts) != expected) +
           (batch.Valid() != expected) + (inPlace.Valid() != expected);
}

}  // namespace

// Each check this processor has (one byte at a time, 32 or 64 bytes at once).
class Utf8CheckTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { game::Utf8Text::detail::UseCheckWidth(GetParam()); }
    void TearDown() override {
        game::Utf8Text::detail::UseCheckWidth(game::Utf8Text::detail::CheckWidths().back());
    }
};

INSTANTIATE_TEST_SUITE_P(Widths, Utf8CheckTest, ::testing::ValuesIn(game::Utf8Text::detail::CheckWidths()));

TEST_P(Utf8CheckTest, TextsCheckedAtOnceAreCheckedApart) {
    const std::string buffer = "ab\xE6\x97\xA5 \xE6\x97\xA5\x80";
    const std::string_view all(buffer);
    const std::string_view cut[] = {all.substr(0, 3), all.substr(3, 2)};  // one character split in two
    const std::string_view whole[] = {all.substr(0, 5), all.substr(5, 4)};
    const std::string_view stray[] = {all.substr(0, 5), all.substr(5, 5)};
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(buffer.data()), buffer.size());
    EXPECT_FALSE(AreValidUtf8Within(bytes, cut));
    EXPECT_TRUE(AreValidUtf8Within(bytes, whole));
    EXPECT_FALSE(AreValidUtf8Within(bytes, stray));
    EXPECT_TRUE(AreValidUtf8Within(bytes, {}));

    // A batch agrees, and is empty again once checked.
    Batch batch;
    EXPECT_TRUE(batch.Valid());
    using Texts = std::span<const std::string_view>;
    for (const auto& [texts, valid] :
         {std::pair{Texts(cut), false}, {Texts(whole), true}, {Texts(stray), false}}) {
        for (const std::string_view text : texts) ASSERT_TRUE(batch.Add(text, all.end() - text.begin()));
        EXPECT_EQ(batch.Valid(), valid);
        EXPECT_TRUE(batch.empty());
    }
    // A text that does not fit in what is left is refused and adds nothing.
    const std::string big(Batch::kCapacity - 10, 'a');
    ASSERT_TRUE(batch.Add(big));
    EXPECT_FALSE(batch.Add("012345678"));
    EXPECT_TRUE(batch.Add("01234567"));
    EXPECT_EQ(batch.room(), 0u);
    EXPECT_FALSE(batch.Add(""));
    EXPECT_TRUE(batch.Valid());

    // Texts added where they lie are checked with the copies, each apart.
    for (const auto& [texts, valid] :
         {std::pair{Texts(cut), false}, {Texts(whole), true}, {Texts(stray), false}}) {
        ASSERT_TRUE(batch.Add(texts[0], all.end() - texts[0].begin()));
        ASSERT_TRUE(batch.AddInPlace(texts[1], all.end() - texts[1].begin()));
        EXPECT_EQ(batch.Valid(), valid);
        EXPECT_TRUE(batch.empty());
    }
    for (size_t i = 0; i < Batch::kInPlaceCapacity; ++i) ASSERT_TRUE(batch.AddInPlace(whole[0], 9));
    EXPECT_EQ(batch.roomInPlace(), 0u);
    EXPECT_FALSE(batch.AddInPlace(cut[0], 9)) << "no room: refused, adding nothing";
    EXPECT_TRUE(batch.Valid());
    EXPECT_EQ(batch.roomInPlace(), Batch::kInPlaceCapacity);
}

TEST_P(Utf8CheckTest, TextsInPlaceNearEachOtherAreStillCheckedApart) {
    // Table rows: short texts a few bytes apart, the bytes between them
    // anything (lengths, numbers). Each layout must be judged as its texts
    // one by one: texts that touch, that follow with one byte between, that
    // cross the end of 64 bytes, longer ones, and a cut character on either
    // side of a gap of continuation and lead bytes.
    const std::string jp = "\xE6\x97\xA5";
    const std::string lead = "\xE6\x97", tail = "\x80";
    struct Piece {
        std::string text;
        std::string gap;  // the bytes after the text
    };
    const std::vector<std::vector<Piece>> layouts = {
        {{"name " + jp, "\x01\x10"}, {jp + " 12", "\xE6"}, {"ok", ""}},
        {{"a" + lead, "\x80\x80"}, {"b", ""}},                           // cut before a gap of tails
        {{"a", "\xE6\x97"}, {tail + "b", ""}},                           // a tail after a gap of leads
        {{"ab" + lead, ""}, {tail + "c", ""}},                           // touching: a character split in two
        {{std::string(60, 'x') + jp, "\x01"}, {jp, "\x02"}, {"z", ""}},  // across 64 bytes
        {{std::string(70, 'y') + jp, "\x03"}, {"q" + lead, "\xA5"}, {"r", ""}},
        {{std::string(63, 'w') + "\xE6", "\x97\xA5"}, {"s", ""}},  // a lead as the 64th byte
    };
    for (size_t l = 0; l < layouts.size(); ++l) {
        std::string buffer;
        std::vector<std::pair<size_t, size_t>> at;
        for (const Piece& piece : layouts[l]) {
            at.emplace_back(buffer.size(), piece.text.size());
            buffer += piece.text + piece.gap;
        }
        bool expected = true;
        Batch batch;
        for (const auto& [offset, size] : at) {
            const std::string_view text(buffer.data() + offset, size);
            expected =
                expected && IsValidUtf8(std::span(reinterpret_cast<const uint8_t*>(text.data()), size));
            ASSERT_TRUE(batch.AddInPlace(text, buffer.size() - offset));
        }
        EXPECT_EQ(batch.Valid(), expected) << "layout " << l;
    }
}

TEST_P(Utf8CheckTest, TheCheckAgreesWithTheDefinitionAtEveryPlaceOfABlock) {
    // Every pair of bytes (of ASCII first bytes, three), and every lead
    // above ASCII with the boundary values of the bytes after it, each put
    // where it crosses the end of one of the checker's blocks or ends the text.
    const size_t block = GetParam() == 64 ? 64 : 32;
    int mismatches = 0;
    std::vector<uint8_t> text;
    auto check = [&](std::initializer_list<uint8_t> sequence) {
        // Alone, ending a block, and across the end of a block.
        for (auto [before, after] :
             {std::pair<size_t, size_t>{0, 0}, {block - 2, 0}, {block - 1, block + 1}}) {
            text.assign(before, 'a');
            text.insert(text.end(), sequence);
            text.insert(text.end(), after, 'z');
            if (Disagreements(text) > 0 && ++mismatches < 10)
                ADD_FAILURE() << "before " << before << ", after " << after << ", bytes " << std::hex
                              << int(*sequence.begin()) << " " << int(sequence.begin()[1]);
        }
    };
    for (int a = 0; a < 256; a = a == 0 ? 0x41 : a == 0x41 ? 0x7F : a + 1)  // ASCII leads alike
        for (int b = 0; b < 256; ++b) check({uint8_t(a), uint8_t(b)});
    // Second bytes at the edges of every lead's ranges, and a few others.
    const uint8_t seconds[] = {0x00, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xFF};
    const uint8_t others[] = {0x41, 0x80, 0xBF, 0xC0};
    for (int a = 0xC0; a < 256; ++a)
        for (uint8_t b : seconds)
            for (uint8_t c : others) {
                check({uint8_t(a), b, c});
                for (uint8_t d : others) check({uint8_t(a), b, c, d});
            }
    // Texts of every length up to three blocks of 32 bytes, with a whole, a
    // cut or a stray sequence at every place.
    for (size_t length = 1; length <= 96; ++length)
        for (size_t at = 0; at < length; ++at)
            for (std::string_view piece :
                 {"\xE6\x97\xA5", "\xF0\x9F\x8E\xB5", "\xE6\x97", "\x80", "\xC3\xA9"}) {
                text.assign(length, 'a');
                text.insert(text.begin() + static_cast<long>(at), piece.begin(), piece.end());
                text.resize(length);
                if (Disagreements(text) > 0 && ++mismatches < 10)
                    ADD_FAILURE() << "length " << length << ", at " << at << ", piece of " << piece.size();
            }
    EXPECT_EQ(mismatches, 0);
}
