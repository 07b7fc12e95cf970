#pragma once
// Shared pieces of the collection tests: the log gate opened for a test, an
// enumeration with member names, and a value type without a text form.

#include <gtest/gtest.h>

#include <string_view>

#include "numeric/EnumTraits.h"
#include "tests/support/LogGate.h"

namespace collections_test {

// Opens the Debuger gate and captures the log for one test.
class GateOpen : public ::testing::Test {
protected:
    int Errors(std::string_view fragment = {}) const { return log.Errors(fragment); }
    int Warnings(std::string_view fragment = {}) const { return log.Warnings(fragment); }
    std::string LastText() const { return log.LastText(); }

    test::OpenLog log;
};

enum class Fruit { Apple = 0, Pear = 1, Plum = 2 };
inline std::string_view ToString(Fruit fruit) {
    switch (fruit) {
        case Fruit::Apple:
            return "Apple";
        case Fruit::Pear:
            return "Pear";
        case Fruit::Plum:
            return "Plum";
    }
    return {};
}

struct Opaque {
    int a = 0;
    bool operator==(const Opaque&) const = default;
};

}  // namespace collections_test

template <>
struct game::EnumTraits<collections_test::Fruit> {
    static constexpr std::string_view Name = "Fruit";
    static constexpr game::EnumMember<collections_test::Fruit> Members[] = {
        {collections_test::Fruit::Apple, "Apple"},
        {collections_test::Fruit::Pear, "Pear"},
        {collections_test::Fruit::Plum, "Plum"},
    };
};
