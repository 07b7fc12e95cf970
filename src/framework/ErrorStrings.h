/*
 * Builds the text of error messages from values, their names and their types, keeping no state
 * between calls. The detail helpers do the groundwork: IsNone tells an absent value from a present
 * one, and ValueText picks at compile time how a type is printed, following a handle to its
 * target. The templates join those texts with TypeName, and many end with TypeString so that the
 * log shows the type beside the value. No builder tests the fault it reports, apart from none
 * checks that choose the wording: the caller finds the fault, then picks the builder.
 */
#pragma once
// The standard error messages of the scene-object utilities and the particle
// code. Every message begins "Error" (the parse texts "Erorr"), a three-letter
// code and " - ", so a log search by code finds every fault of one kind; the
// wording, misspellings included, is what those searches look for. The
// builders only return text: callers pass it to Debuger::LogError.

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Log.h"
#include "framework/TypeName.h"
#include "framework/ValueText.h"

namespace game {

namespace detail {

// Matches the exact type, so a const or reference type would count as no optional. The helpers
// below deduce T from a const T& parameter, which strips both.
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Whether a value reads as none: empty pointers, handles and optionals.
template <class T>
bool IsNone(const T& value) {
    // Only the first matching branch is compiled for a given T. Numbers and enums are kept out of
    // the bool test, so 0 and false are values and not none; a type with no bool conversion, such
    // as std::string, is never none, even when empty.
    if constexpr (std::is_pointer_v<T>)
        return value == nullptr;
    else if constexpr (IsOptional<T>::value)
        return !value.has_value();
    else if constexpr (std::is_constructible_v<bool, const T&> && !std::is_arithmetic_v<T> &&
                       !std::is_enum_v<T>)
        return !static_cast<bool>(value);
    else
        return false;
}

// Gives the printed form of a value; the tests run from top to bottom and the first that fits T
// wins. The order matters: an enum must be caught before the general tests, and a dereferenceable
// handle before the ToString test, so that it prints its target. Optionals and handles recurse, so
// an optional holding a pointer ends at the pointee's text.
template <class T>
std::string ValueText(const T& value) {
    if constexpr (PlainValue<T>) {
        return PlainValueText(value);
    } else if constexpr (std::is_enum_v<T>) {
        // An enum with a ToString that argument lookup finds prints that text. Without one it
        // prints its underlying number: an enumerator of value 2 reads "2", even if the base type
        // is a char, since std::to_string promotes it to int.
        if constexpr (requires { std::string(ToString(value)); }) return std::string(ToString(value));
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (IsOptional<T>::value) {
        // An empty optional prints as empty text, which leaves a visible gap in the message.
        return value ? ValueText(*value) : std::string();
    } else if constexpr (requires { *value; }) {
        // IsNone must run before the dereference; a null pointer or empty handle gives empty text
        // in place of a read through null.
        return IsNone(value) ? std::string() : ValueText(*value);
    } else if constexpr (requires { std::string(value.ToString()); }) {
        return std::string(value.ToString());
    } else {
        // Last resort for a type with no text form: its name stands in for the value, so the
        // message builders still compile for it.
        return TypeName<T>();
    }
}

}  // namespace detail

class ErrorStrings {
public:
    // "Error UHB": a button without code, named after its object. Takes any
    // handle whose target has a name (an object, component or transform).
    template <class Handle>
    static std::string UncodedButton(const Handle& button) {
        // A none handle is answered here, before the line below asks for the name of its target.
        if (detail::IsNone(button)) return NullButton();
        return "Error UHB - attempt to activate button named '" + engine::LogContext(button).name +
               "' when no code has been written to handle what that button does when activated";
    }
    static std::string NullButton();

    // The range shown runs from minValidIndex to arrayLength - 1.
    static std::string IndexOutOfRange(int outOfRangeIndexValue, std::string_view indexVariableName,
                                       int minValidIndex, int arrayLength);
    // Index 5 in a length of 3 reads "an index with an invalid value of 5(outside range of 0 to
    // 2)".
    static std::string IndexOutOfRange(int index, int arrayLength) {
        return IndexOutOfRange(index, "", 0, arrayLength);
    }
    static std::string IndexOutOfRange(int index, std::string_view name, int arrayLength) {
        return IndexOutOfRange(index, name, 0, arrayLength);
    }
    // With three arguments the type of the second decides the meaning: an int is the lower bound,
    // a text is the variable's name.
    static std::string IndexOutOfRange(int index, int minValidIndex, int arrayLength) {
        return IndexOutOfRange(index, "", minValidIndex, arrayLength);
    }
    // The constraint keeps this template away from plain numbers. Without it a size_t length would
    // match Array exactly, beat the int overload and then fail to compile on size(); as it is, the
    // length converts to int.
    template <class Array>
    requires requires(const Array& a) { a.size(); }
    static std::string IndexOutOfRange(int index, const Array& array) {
        return IndexOutOfRange(index, "", 0, static_cast<int>(array.size()));
    }
    template <class Array>
    requires requires(const Array& a) { a.size(); }
    static std::string IndexOutOfRange(int index, std::string_view name, const Array& array) {
        return IndexOutOfRange(index, name, 0, static_cast<int>(array.size()));
    }
    template <class Array>
    requires requires(const Array& a) { a.size(); }
    // The minimum comes from the caller, but the upper end still follows the array: minimum 1 with
    // four elements shows 1 to 3.
    static std::string IndexOutOfRange(int index, int minValidIndex, const Array& array) {
        return IndexOutOfRange(index, "", minValidIndex, static_cast<int>(array.size()));
    }

    // All three values share one T, so mixing an int with a double does not compile unless T is
    // written out. The limits are only printed; whether the value really lies outside them is for
    // the caller to test first.
    template <class T>
    static std::string ValueOutOfRange(const T& outOfRangeValue, std::string_view outOfRangeVariableName,
                                       const T& rangeMinimumValue, const T& rangeMaximumValue) {
        return "Error OOR - recieved a '" + std::string(outOfRangeVariableName) + "' with a value of " +
               detail::ValueText(outOfRangeValue) + " out the expected range of " +
               detail::ValueText(rangeMinimumValue) + " to " + detail::ValueText(rangeMaximumValue) + "  " +
               TypeString<T>();
    }
    // Without a minimum, the type's default value is the minimum.
    template <class T>
    static std::string ValueOutOfRange(const T& outOfRangeValue, std::string_view outOfRangeVariableName,
                                       const T& rangeMaximumValue) {
        // T{} is 0 for the number types, so a range that begins below zero needs the form with an
        // explicit minimum. T must also be default-constructible.
        return ValueOutOfRange(outOfRangeValue, outOfRangeVariableName, T{}, rangeMaximumValue);
    }

    // Int and float have their own codes, UEI and UEV. A double converts equally well to both, so
    // passing one is ambiguous and does not compile; write 2.5f or cast.
    static std::string ValueUneven(int unevenInteger, std::string_view nameOfInteger);
    static std::string ValueUneven(float unevenFloat, std::string_view nameOfFloat);

    static std::string FunctionAlreadyInitialized(std::string_view nameOfFunction);
    // The function name is the first argument although the class is printed first. Both are string
    // views, so swapped arguments still compile and only show in the message.
    static std::string FunctionAlreadyInitialized(std::string_view nameOfFunction,
                                                  std::string_view nameOfClass);
    static std::string FunctionNotInitialized(std::string_view nameOfFunction);
    static std::string FunctionNotInitialized(std::string_view nameOfFunction, std::string_view nameOfClass);
    static std::string FunctionNotOverriden(std::string_view nameOfFunction);
    static std::string FunctionNotOverriden(std::string_view nameOfFunction, std::string_view nameOfClass);
    static std::string Impossible();

    template <class T>
    static std::string ActedAlreadyOn(const T& alreadyActedVariable, std::string_view variableName,
                                      std::string_view actionDescription) {
        // The action is printed twice, the second time with "ed" added, so pass a bare verb that
        // takes that ending: "unlock" gives "attempt to unlock already unlocked".
        const std::string action(actionDescription);
        return "Error ACT - attempt to " + action + " already " + action + "ed '" +
               detail::ValueText(alreadyActedVariable) + "' named '" + std::string(variableName) + "'  " +
               TypeString<T>();
    }

    template <class T>
    static std::string AttemptToAddDuplicate(const T& variableTriedToAdd, std::string_view nameOfVariable,
                                             std::string_view nameOfListTriedToAddTo) {
        // Formatted once because the message shows it twice, as the value offered and as the one
        // already in the list.
        const std::string value = detail::ValueText(variableTriedToAdd);
        return "Error ARL - attempt to add ANOTHER '" + std::string(nameOfVariable) + "' with a value of " +
               value + " to the list '" + std::string(nameOfListTriedToAddTo) +
               "', which already contained a " + value + "   " + TypeString<T>();
    }

    template <class T>
    static std::string CaseUnhandled(const T& unhandledCase, std::string_view caseVariableName,
                                     std::string_view nameOfFunction) {
        // An enum without a ToString appears as a bare number here, so the type at the end is what
        // tells which enum it belongs to.
        return "Error UHA - a case statement in function named '" + std::string(nameOfFunction) +
               "' does not yet contain code to handle the case of '" + detail::ValueText(unhandledCase) +
               "' for the variable named " + std::string(caseVariableName) + "  " + TypeString<T>();
    }

    // T is the component type looked for; the handle is the object searched.
    template <class T, class Handle>
    static std::string NoComponentFound(const Handle& searched) {
        // T cannot be deduced and must be written at the call, while Handle follows from the
        // argument. A none handle still yields a message that names the component looked for.
        std::string text = "Error UFC - unable to find a " + TypeName<T>() + " Component under ";
        if (detail::IsNone(searched)) return text + "a scene object that was null";
        return text + "the scene object named '" + engine::LogContext(searched).name + "'";
    }

    template <class T>
    static std::string ParseFailed(std::string_view unparsableString, std::string_view nameOfStringVariable) {
        // T, the target of the parse, must be written at the call. Its name is used in full, so
        // the article follows the first letter of the whole name and not of the part after the
        // last slash.
        return "Erorr UPA - unable to parse '" + std::string(nameOfStringVariable) + "'s value of " +
               std::string(unparsableString) + " into " + An(TypeName<T>());
    }
    template <class T>
    static std::string ParseFailed(std::string_view unparsableString, std::string_view nameOfStringVariable,
                                   std::string_view wholeUnparsableString) {
        // For a text parsed in pieces: with "4,x,9" the unparsable part is "x" and the whole is
        // "4,x,9". The name is copied once because it is printed twice.
        const std::string name(nameOfStringVariable);
        return "Erorr UPA - unable to parse part of '" + name + "'s, specifically " +
               std::string(unparsableString) + " into " + An(TypeName<T>()) + ",(" + name +
               "'s whole value was '" + std::string(wholeUnparsableString) + "'";
    }

    template <class T>
    static std::string UnableToFind(std::string_view nameUsedToSearch) {
        // The UnableToFind forms share the code UFD, so one log search finds them all. T must be
        // written here, as no argument carries it.
        return "Error UFD - unable to find a " + ShortenedTypeString<T>() + " using search-name '" +
               std::string(nameUsedToSearch) + "'";
    }
    template <class T>
    static std::string UnableToFind(const T& /*unfoundVariable*/, std::string_view nameUsedToSearch) {
        // The variable is there only to let the compiler deduce T; its value is not read, so an
        // empty handle is fine.
        return UnableToFind<T>(nameUsedToSearch);
    }
    template <class T>
    static std::string UnableToFind(std::string_view nameUsedToSearch, int expectedTotalToFind) {
        // The third argument selects among the counted forms: an int is the number found, a text
        // is the parent searched under, and none at all gives this one.
        return "Error UFD - unable to find " + std::to_string(expectedTotalToFind) + " " +
               ShortenedTypeString<T>() + "/s using search-name '" + std::string(nameUsedToSearch) + "'";
    }
    template <class T>
    static std::string UnableToFind(std::string_view nameUsedToSearch, int expectedTotalToFind,
                                    int totalActuallyFound) {
        // The found total is printed first although it is the last argument: ("Gem", 3, 1) reads
        // "found 1 instead of 3". Both are ints, so swapping them compiles and reverses the
        // meaning.
        return "Error UFD - found " + std::to_string(totalActuallyFound) + " instead of " +
               std::to_string(expectedTotalToFind) + " " + ShortenedTypeString<T>() +
               "/s using search-name '" + std::string(nameUsedToSearch) + "'";
    }
    template <class T>
    static std::string UnableToFind(std::string_view nameUsedToSearch, int expectedTotalToFind,
                                    int totalActuallyFound, std::string_view parentSearchedUnder) {
        return "Error UFD - found " + std::to_string(totalActuallyFound) + " instead of " +
               std::to_string(expectedTotalToFind) + " " + ShortenedTypeString<T>() + "/s under '" +
               std::string(parentSearchedUnder) + "' using search-name '" + std::string(nameUsedToSearch) +
               "'";
    }
    template <class T>
    static std::string UnableToFind(std::string_view nameUsedToSearch, int expectedTotalToFind,
                                    std::string_view parentSearchedUnder) {
        return "Error UFD - unable to find " + std::to_string(expectedTotalToFind) + " " +
               ShortenedTypeString<T>() + "/s under '" + std::string(parentSearchedUnder) +
               "' using search-name '" + std::string(nameUsedToSearch) + "'";
    }
    template <class T>
    static std::string UnableToFind(std::string_view nameUsedToSearch, std::string_view parentSearchedUnder) {
        // The search name is the first argument and the parent the second, but the message prints
        // them the other way round.
        return "Error UFD - unable to find a " + ShortenedTypeString<T>() + " under '" +
               std::string(parentSearchedUnder) + "' using search-name '" + std::string(nameUsedToSearch) +
               "'";
    }
    template <class T>
    static std::string UnableToFind(const T& /*unfoundVariable*/, std::string_view nameUsedToSearch,
                                    std::string_view parentSearchedUnder) {
        return UnableToFind<T>(nameUsedToSearch, parentSearchedUnder);
    }

    template <class T>
    static std::string UnableToFindInList(const T& unlistedVar, std::string_view varName,
                                          std::string_view listName) {
        // Prints the name, the value and the list, because the name alone would not tell which
        // entry was missing.
        return "Error ULV - unable to find '" + std::string(varName) + "' of value '" +
               detail::ValueText(unlistedVar) + "' under list named '" + std::string(listName) + "'  " +
               TypeString<T>();
    }

    template <class T>
    static std::string UnexpectedDuplicate(const T& duplicateVariable,
                                           std::string_view nameOfDuplicateVariable,
                                           std::string_view nameOfListContainingDuplicate,
                                           int indexOfDuplicateVariable = -1) {
        std::string text = "Error DUP - a duplicate '" + std::string(nameOfDuplicateVariable) +
                           "' value of " + detail::ValueText(duplicateVariable) + " was found under '" +
                           std::string(nameOfListContainingDuplicate) + "'";
        // -1 stands for an unknown index and leaves the part out; index 0 is a real position and
        // is printed.
        if (indexOfDuplicateVariable != -1) text += " at index " + std::to_string(indexOfDuplicateVariable);
        return text + "  " + TypeString<T>();
    }

    // Names T in full, not shortened.
    template <class T>
    static std::string ValueNull(const T& /*nullVar*/, std::string_view nullVarName,
                                 std::string_view parentName = {}) {
        // Only the type of the first argument is used. Nothing checks that it is null, so a set
        // value passed here is reported as null all the same.
        std::string text = "Error NUL - recieved null " + TypeName<T>() + "-type variable named '" +
                           std::string(nullVarName) + "'";
        if (!parentName.empty()) text += " under parent " + std::string(parentName);
        return text;
    }
    template <class T>
    static std::string ValueNull(const T& maybeNullVariable1, std::string_view nameOfMaybeNullVariable1,
                                 const T& maybeNullVariable2, std::string_view nameOfMaybeNullVariable2,
                                 std::string_view parentName = {}) {
        // Both values are tested here, so a caller can pass the pair without knowing which one is
        // missing. One shared T means both must have the same type.
        const bool firstNone = detail::IsNone(maybeNullVariable1);
        const bool secondNone = detail::IsNone(maybeNullVariable2);
        const std::string names = "-type variables named '" + std::string(nameOfMaybeNullVariable1) +
                                  "' and '" + std::string(nameOfMaybeNullVariable2) + "'";
        std::string text;
        // Two none values, two set values and exactly one none each get their own text. In the
        // last case the name follows the none value: first set and second none reports the second
        // name. The first variable can be passed either way, since the single form reads only its
        // type.
        if (firstNone && secondNone)
            text = "Error NLS - recieved two null " + ShortenedTypeString<T>() + names;
        else if (!firstNone && !secondNone)
            text = "Error NNL - the function ErrorStrings.ValueNull was passed two NOT Null " +
                   ShortenedTypeString<T>() + names +
                   " - double check the error-handling functions that incorrectly said one of these values "
                   "was null";
        else
            text = ValueNull(maybeNullVariable1,
                             firstNone ? nameOfMaybeNullVariable1 : nameOfMaybeNullVariable2);
        // Added once for all three outcomes, which is why the single-value call above is made
        // without a parent; passing it there too would print it twice.
        if (!parentName.empty()) text += " under parent named '" + std::string(parentName) + "'";
        return text;
    }

    template <class T>
    static std::string ValuesUnequal(const T& firstVariable, std::string_view nameOfFirstVariable,
                                     const T& secondVariable, std::string_view nameOfSecondVariable) {
        // The values are not compared here. If their printed forms look alike, the type at the end
        // may be the only hint as to why they differ.
        return "Error UEQ - the variables '" + std::string(nameOfFirstVariable) + "' and '" +
               std::string(nameOfSecondVariable) + "' were NOT equal as expected(their values were " +
               detail::ValueText(firstVariable) + " and " + detail::ValueText(secondVariable) +
               " respectively,  " + TypeString<T>();
    }

    template <class T>
    static std::string ValueUnexpected(const T& unexpectedVar, std::string_view varName) {
        return "Error EXV - recieved unexpected value for '" + std::string(varName) + "' of '" +
               detail::ValueText(unexpectedVar) + "'  " + TypeString<T>();
    }

    // "(variable type: <short name>)", or without the brackets.
    template <class T>
    static std::string TypeString(bool bracket = true) {
        // T must be written in this form. The overload below takes a variable instead, so that T
        // can be deduced from it.
        const std::string text = "variable type: " + ShortenedTypeString<T>();
        return bracket ? "(" + text + ")" : text;
    }
    template <class T>
    static std::string TypeString(const T& /*variable*/, bool bracket = true) {
        return TypeString<T>(bracket);
    }
    // The full name after its last "/". The bracket choice only shapes the
    // text of an unknown type, and a C++ type is always known.
    template <class T>
    static std::string ShortenedTypeString(bool /*bracket*/ = true) {
        // A full name "ui/Panel" becomes "Panel", so types in different folders that share a last
        // part read the same in these messages.
        return ShortTypeName(TypeName<T>());
    }
    template <class T>
    static std::string ShortenedTypeString(const T& /*variable*/, bool bracket = true) {
        return ShortenedTypeString<T>(bracket);
    }

    // The pointer form counts a null pointer as empty, so the null test must stay ahead of the
    // dereference. A std::string or a literal goes to the view form.
    static bool IsEmptyString(const std::string* queryString) { return !queryString || queryString->empty(); }
    static bool IsEmptyString(std::string_view queryString) { return queryString.empty(); }
    // Both negative forms call their positive twin, so a change to what counts as empty is made in
    // one place.
    static bool IsntEmptyString(const std::string* queryString) { return !IsEmptyString(queryString); }
    static bool IsntEmptyString(std::string_view queryString) { return !IsEmptyString(queryString); }
    // "an " before a lower-case vowel, "a " otherwise.
    static std::string An(std::string_view text);

private:
    // Not a template, so its one body sits in the source file and serves ShortenedTypeString for
    // each T.
    static std::string ShortTypeName(const std::string& fullName);
};

}  // namespace game
