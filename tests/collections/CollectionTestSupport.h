#pragma once
// Shared pieces of the collection tests: the log gate opened for a test, an
// enumeration with member names, and a value type without a text form.

#include <gtest/gtest.h>

#include <string_view>

#include "engine/Log.h"
#include "framework/Debuger.h"
#include "numeric/EnumTraits.h"

namespace collections_test {

// Opens the Debuger gate and captures the log for one test.
class GateOpen : public ::testing::Test {
protected:
    void SetUp() override { game::Debuger::EnableLog = true; }
    void TearDown() override { game::Debuger::EnableLog = false; }
    int Errors(std::string_view fragment = {}) const {
        return log.Count(engine::LogSeverity::Error, fragment);
    }
    int Warnings(std::string_view fragment = {}) const {
        return log.Count(engine::LogSeverity::Warning, fragment);
    }
    std::string LastText() const { return log.entries().empty() ? std::string() : log.entries().back().text; }

    engine::test::LogCapture log;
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
