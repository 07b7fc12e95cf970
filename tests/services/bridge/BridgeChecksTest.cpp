/*
 * Runs the bridge's input checks over tables of accepted and refused texts: web addresses, file
 * names and relative paths, and decimal numbers of 32 and 64 bits. The checks keep no state that
 * the tables rely on, so a new case is just another row.
 */
#include "services/bridge/BridgeChecks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

using namespace game;

TEST(BridgeChecksTest, AddressesNamesAndNumbers) {
    struct Address {
        std::string text;
        bool web;
    };
    // The scheme may be in capitals, but something must follow it, and a space or line break is
    // refused. The last row is 3008 characters long and fails on length alone.
    for (const Address& c :
         {Address{"https://example.org/a?b=c", true}, Address{"HTTP://example.org", true},
          Address{"https://", false}, Address{"ftp://example.org", false},
          Address{"javascript:alert(1)", false}, Address{"https://a b", false},
          Address{"https://a\nb", false}, Address{"https://" + std::string(3000, 'a'), false}})
        EXPECT_EQ(BridgeChecks::IsWebAddress(c.text), c.web) << c.text.substr(0, 40);

    struct Name {
        std::string text;
        bool plain, inside;
    };
    // A plain name has no folder part, while a path inside may have one, as Bundles/level3 shows.
    // The last row passes its length of 3, because without it the string would end at the zero
    // byte and become the valid name "a".
    for (const Name& c :
         {Name{"a.bytes", true, true}, Name{"Bundles/level3", false, true}, Name{"..", false, false},
          Name{"a/../b", false, false}, Name{"/etc/x", false, false}, Name{"", false, false},
          Name{"a\\b", false, false}, Name{"a/", false, false}, Name{std::string("a\0b", 3), false, false}}) {
        EXPECT_EQ(BridgeChecks::IsPlainFileName(c.text), c.plain) << c.text;
        EXPECT_EQ(BridgeChecks::IsRelativePathInside(c.text), c.inside) << c.text;
    }

    struct Number {
        const char* text;
        std::optional<int32_t> value;
    };
    // The lowest value is written as -2147483647 - 1 because 2147483648 does not fit an int before
    // the minus is applied.
    for (const Number& c :
         {Number{"12", 12}, Number{"-1", -1}, Number{"0", 0}, Number{"2147483647", 2147483647},
          Number{"2147483648", std::nullopt}, Number{"-2147483648", -2147483647 - 1},
          Number{" 1", std::nullopt}, Number{"1 ", std::nullopt}, Number{"+1", std::nullopt},
          Number{"1e3", std::nullopt}, Number{"", std::nullopt}, Number{"-", std::nullopt},
          Number{"99999999999", std::nullopt}})
        EXPECT_EQ(BridgeChecks::ParseDecimal(c.text), c.value) << c.text;

    struct Long {
        const char* text;
        std::optional<int64_t> value;
    };
    // One step past either limit gives no value instead of wrapping round. Leading zeros are
    // allowed and stay decimal: 00012 is 12, not octal 10.
    for (const Long& c : {Long{"1700000000000", 1700000000000}, Long{"9223372036854775807", INT64_MAX},
                          Long{"9223372036854775808", std::nullopt}, Long{"-9223372036854775808", INT64_MIN},
                          Long{"-9223372036854775809", std::nullopt}, Long{"17e11", std::nullopt},
                          Long{"1.5", std::nullopt}, Long{"00012", 12}})
        EXPECT_EQ(BridgeChecks::ParseDecimal64(c.text), c.value) << c.text;
}
