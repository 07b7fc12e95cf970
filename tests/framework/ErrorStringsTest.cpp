/*
 * Pins the wording of the messages ErrorStrings builds. The texts are compared letter for letter,
 * so spelling, punctuation and double spaces are part of the expected output. Widget and Handle
 * take the place of a named object and the engine handle pointing at it, which lets the button and
 * search messages be built without a scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/ErrorStrings.h"

using namespace game;

namespace game::errortest {
// The qualified name of this type is part of the expected texts, so it needs a namespace with a
// name. Inside the unnamed namespace below it would not read game::errortest::Widget.
struct Widget {
    std::string name;
};
}  // namespace game::errortest

namespace {
using game::errortest::Widget;

// A handle in the engine's shape: bool test and get() to a named target.
struct Handle {
    // A handle built without a target tests false, which leads UncodedButton to its null text.
    const Widget* target = nullptr;
    explicit operator bool() const { return target != nullptr; }
    const Widget* get() const { return target; }
};
}  // namespace

TEST(ErrorStringsTest, ExactTexts) {
    const Widget play{"Play"};
    // A pair holds the built text and the wanted one. The index messages take an exclusive upper
    // bound and print the last valid index: bound 5 reads "0 to 4", and a vector of three elements
    // reads "0 to 2". ValueOutOfRange prints its bound as given, so 10 stays 10. Where a message
    // ends with a variable type, it is the C++ type of the argument: 4 gives int, 1.5f gives
    // float.
    const std::pair<std::string, std::string> cases[] = {
        {ErrorStrings::IndexOutOfRange(7, 5),
         "Error OOR - recieved an index with an invalid value of 7(outside range of 0 to 4)"},
        {ErrorStrings::IndexOutOfRange(7, "idx", 1, 5),
         "Error OOR - recieved an 'idx' index with an invalid value of 7(outside range of 1 to 4)"},
        {ErrorStrings::IndexOutOfRange(-1, "idx", std::vector<int>(3)),
         "Error OOR - recieved an 'idx' index with an invalid value of -1(outside range of 0 to 2)"},
        {ErrorStrings::ValueOutOfRange(12, "speed", 10),
         "Error OOR - recieved a 'speed' with a value of 12 out the expected range of 0 to 10  (variable "
         "type: int)"},
        {ErrorStrings::ValueUneven(3, "rows"), "Error UEI - recieved uneven integer value of 3 for 'rows'"},
        {ErrorStrings::ValueUneven(2.5f, "width"),
         "Error UEV - recieved uneven integer value of 2.5 for 'width'"},
        {ErrorStrings::FunctionAlreadyInitialized("Hide", "C"),
         "Error AIN - attempt to initalize 'C.Hide' more than once"},
        {ErrorStrings::FunctionNotInitialized("Hide", "C"),
         "Error NIN - attempt to call function 'Hide.C' befores it was full initialized"},
        {ErrorStrings::FunctionNotOverriden("Hide", "C"),
         "Error NOR - the function 'C.Hide' was NOT overriden by a subclass as expected"},
        {ErrorStrings::Impossible(), "Error IMP - the impossible has happened!  REPENT!!"},
        {ErrorStrings::ActedAlreadyOn(std::string("x"), "cell", "lock"),
         "Error ACT - attempt to lock already locked 'x' named 'cell'  (variable type: std::string)"},
        {ErrorStrings::AttemptToAddDuplicate(4, "id", "ids"),
         "Error ARL - attempt to add ANOTHER 'id' with a value of 4 to the list 'ids', which already "
         "contained a 4   "
         "(variable type: int)"},
        {ErrorStrings::UnexpectedDuplicate(4, "id", "ids"),
         "Error DUP - a duplicate 'id' value of 4 was found under 'ids'  (variable type: int)"},
        {ErrorStrings::UnexpectedDuplicate(4, "id", "ids", 2),
         "Error DUP - a duplicate 'id' value of 4 was found under 'ids' at index 2  (variable type: int)"},
        {ErrorStrings::ParseFailed<int>("x1", "count"),
         "Erorr UPA - unable to parse 'count's value of x1 into an int"},
        {ErrorStrings::ParseFailed<float>("x", "pos", "1,x"),
         "Erorr UPA - unable to parse part of 'pos's, specifically x into a float,(pos's whole value was "
         "'1,x'"},
        {ErrorStrings::UnableToFind<Widget>("Ball", 2, 1, "Root"),
         "Error UFD - found 1 instead of 2 game::errortest::Widget/s under 'Root' using search-name 'Ball'"},
        {ErrorStrings::UnableToFind<Widget>("Ball", "Root"),
         "Error UFD - unable to find a game::errortest::Widget under 'Root' using search-name 'Ball'"},
        {ErrorStrings::UncodedButton(Handle{&play}),
         "Error UHB - attempt to activate button named 'Play' when no code has been written to handle what "
         "that "
         "button does when activated"},
        {ErrorStrings::UncodedButton(Handle{}), "Error UHB - attempt to activate a null button"},
        {ErrorStrings::ValuesUnequal(1.5f, "a", 2.0f, "b"),
         "Error UEQ - the variables 'a' and 'b' were NOT equal as expected(their values were 1.5 and 2 "
         "respectively,  "
         "(variable type: float)"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

// The two-value form picks its message by which values are null: both, neither or just one, and in
// the last case it names that one. A parent is added when one is given.
TEST(ErrorStringsTest, ValueNullBranches) {
    const auto some = std::make_shared<int>(1);
    const std::shared_ptr<int> none;
    const std::string type = "std::shared_ptr<int>";
    EXPECT_EQ(ErrorStrings::ValueNull(none, "a", "Root"),
              "Error NUL - recieved null " + type + "-type variable named 'a' under parent Root");
    EXPECT_EQ(ErrorStrings::ValueNull(none, "a", none, "b"),
              "Error NLS - recieved two null " + type + "-type variables named 'a' and 'b'");
    // With no null value the message reports the call itself. Just its first 60 characters are
    // compared, so the wording after them is not pinned.
    EXPECT_EQ(ErrorStrings::ValueNull(some, "a", some, "b").substr(0, 60),
              "Error NNL - the function ErrorStrings.ValueNull was passed t");
    EXPECT_EQ(ErrorStrings::ValueNull(some, "a", none, "b", "P"),
              "Error NUL - recieved null " + type + "-type variable named 'b' under parent named 'P'");
    EXPECT_EQ(ErrorStrings::ValueNull(none, "a", some, "b"),
              "Error NUL - recieved null " + type + "-type variable named 'a'");
}

TEST(ErrorStringsTest, TypeTextsAndArticles) {
    EXPECT_EQ(ErrorStrings::TypeString<Widget>(), "(variable type: game::errortest::Widget)");
    // Passing false leaves out the surrounding brackets.
    EXPECT_EQ(ErrorStrings::TypeString<Widget>(false), "variable type: game::errortest::Widget");
    EXPECT_EQ(ErrorStrings::ShortenedTypeString(3), "int");
    // The article follows the first letter as written, not its sound: "unit" gets "an". Only
    // lower-case vowels count here, so "Apple" gets "a" while "apple" gets "an". An empty word
    // still yields the article and its space.
    const std::pair<const char*, const char*> articles[] = {
        {"apple", "an apple"}, {"Apple", "a Apple"}, {"unit", "an unit"}, {"ball", "a ball"}, {"", "a "}};
    for (auto [word, expected] : articles) EXPECT_EQ(ErrorStrings::An(word), expected);
    const std::string empty, filled = "x";
    // The checks take pointers, and a null pointer counts as empty just like a pointer to an empty
    // string.
    EXPECT_TRUE(ErrorStrings::IsEmptyString(nullptr));
    EXPECT_TRUE(ErrorStrings::IsEmptyString(&empty));
    EXPECT_TRUE(ErrorStrings::IsntEmptyString(&filled));
}
