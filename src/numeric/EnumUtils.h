#pragma once
// Tests and conversions between ints, texts and the members of an enum type
// described by EnumTraits: membership, parsing by value or by name, the size
// of the unbroken run of values from 0, the member after a given one
// (wrapping to 0) and a member's name in words.
//
// ParseToEnum takes its out results by address: its flag `stringCanBeNumber`
// and its out results are both bools, and by-reference outs would make the
// short forms ambiguous.

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Text.h"
#include "numeric/EnumTraits.h"

namespace game::EnumUtils {

namespace detail {
template <DescribedEnum T>
const std::vector<int>& SortedValues() {
    static const std::vector<int> values = [] {
        std::vector<int> sorted;
        for (const auto& member : EnumTraits<T>::Members) sorted.push_back(static_cast<int>(member.value));
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    }();
    return values;
}

inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

template <DescribedEnum T>
bool ValueOfName(std::string_view name, int& value) {
    for (const auto& member : EnumTraits<T>::Members)
        if (EqualsIgnoreCase(member.name, name)) {
            value = static_cast<int>(member.value);
            return true;
        }
    return false;
}
}  // namespace detail

template <DescribedEnum T>
bool CanParseToEnum(int enumInt) {
    const auto& values = detail::SortedValues<T>();
    return std::binary_search(values.begin(), values.end(), enumInt);
}

template <DescribedEnum T>
bool CanParseToEnum(int enumInt, T& parsedEnum) {
    bool isMember = CanParseToEnum<T>(enumInt);
    parsedEnum = isMember ? static_cast<T>(enumInt) : static_cast<T>(0);
    return isMember;
}

template <DescribedEnum T>
T ParseToEnum(int enumInt, bool& parseSuccesful) {
    T parsed;
    parseSuccesful = CanParseToEnum<T>(enumInt, parsed);
    return parsed;
}

template <DescribedEnum T>
T ParseToEnum(int enumInt) {
    bool parseSuccesful;
    return ParseToEnum<T>(enumInt, parseSuccesful);
}

// The text form. A text that is an int passes whatever its number (member or
// not); `stringCanBeNumber` only decides whether `stringWasNumber` can be
// true. Names are matched with case and surrounding blanks ignored, and names
// joined by commas combine their values by bitwise or.
template <DescribedEnum T>
bool CanParseToEnum(std::string_view enumString, T& parsedEnum, bool stringCanBeNumber,
                    bool& stringWasNumber) {
    stringWasNumber = false;
    parsedEnum = static_cast<T>(0);
    if (enumString.empty()) return false;
    std::optional<int> number = engine::text::ParseInt(enumString);
    if (stringCanBeNumber && number) {
        stringWasNumber = CanParseToEnum<T>(*number);
        if (stringWasNumber) {
            parsedEnum = static_cast<T>(*number);
            return true;
        }
    }
    if (number) {
        parsedEnum = static_cast<T>(*number);
        return true;
    }
    int combined = 0;
    std::string_view rest = enumString;
    while (true) {
        size_t comma = rest.find(',');
        std::string_view name = engine::text::Trim(rest.substr(0, comma));
        int value;
        if (name.empty() || !detail::ValueOfName<T>(name, value)) return false;
        combined |= value;
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    parsedEnum = static_cast<T>(combined);
    return true;
}

template <DescribedEnum T>
bool CanParseToEnum(std::string_view enumString, bool stringCanBeNumber, bool& stringWasNumber) {
    T parsed;
    return CanParseToEnum<T>(enumString, parsed, stringCanBeNumber, stringWasNumber);
}
template <DescribedEnum T>
bool CanParseToEnum(std::string_view enumString) {
    bool wasNumber;
    return CanParseToEnum<T>(enumString, false, wasNumber);
}
template <DescribedEnum T>
bool CanParseToEnum(std::string_view enumString, bool stringCanBeNumber) {
    bool wasNumber;
    return CanParseToEnum<T>(enumString, stringCanBeNumber, wasNumber);
}
template <DescribedEnum T>
bool CanParseToEnum(std::string_view enumString, T& parsedEnum) {
    bool wasNumber;
    return CanParseToEnum<T>(enumString, parsedEnum, false, wasNumber);
}
template <DescribedEnum T>
bool CanParseToEnum(std::string_view enumString, T& parsedEnum, bool stringCanBeNumber) {
    bool wasNumber;
    return CanParseToEnum<T>(enumString, parsedEnum, stringCanBeNumber, wasNumber);
}

template <DescribedEnum T>
bool CannotParseToEnum(int enumInt) {
    return !CanParseToEnum<T>(enumInt);
}
template <DescribedEnum T>
bool CannotParseToEnum(int enumInt, T& parsedEnum) {
    return !CanParseToEnum<T>(enumInt, parsedEnum);
}
template <DescribedEnum T>
bool CannotParseToEnum(std::string_view enumString, T& parsedEnum, bool stringCanBeNumber,
                       bool& stringWasNumber) {
    return !CanParseToEnum<T>(enumString, parsedEnum, stringCanBeNumber, stringWasNumber);
}
template <DescribedEnum T>
bool CannotParseToEnum(std::string_view enumString, bool stringCanBeNumber, bool& stringWasNumber) {
    return !CanParseToEnum<T>(enumString, stringCanBeNumber, stringWasNumber);
}
template <DescribedEnum T>
bool CannotParseToEnum(std::string_view enumString) {
    return !CanParseToEnum<T>(enumString);
}
template <DescribedEnum T>
bool CannotParseToEnum(std::string_view enumString, bool stringCanBeNumber) {
    return !CanParseToEnum<T>(enumString, stringCanBeNumber);
}
template <DescribedEnum T>
bool CannotParseToEnum(std::string_view enumString, T& parsedEnum) {
    return !CanParseToEnum<T>(enumString, parsedEnum);
}
template <DescribedEnum T>
bool CannotParseToEnum(std::string_view enumString, T& parsedEnum, bool stringCanBeNumber) {
    return !CanParseToEnum<T>(enumString, parsedEnum, stringCanBeNumber);
}

// The member the text form delivers, T's zero value when it fails.
template <DescribedEnum T>
T ParseToEnum(std::string_view enumString, bool* parseSuccesful = nullptr, bool stringCanBeNumber = false,
              bool* stringWasNumber = nullptr) {
    T parsed;
    bool wasNumber;
    bool success = CanParseToEnum<T>(enumString, parsed, stringCanBeNumber, wasNumber);
    if (parseSuccesful) *parseSuccesful = success;
    if (stringWasNumber) *stringWasNumber = wasNumber;
    return parsed;
}
template <DescribedEnum T>
T ParseToEnum(std::string_view enumString, bool stringCanBeNumber, bool* stringWasNumber = nullptr) {
    return ParseToEnum<T>(enumString, nullptr, stringCanBeNumber, stringWasNumber);
}

template <DescribedEnum T>
int ToInt(T enumValue) {
    return static_cast<int>(enumValue);
}

inline void AddWord(std::string& runningString, std::string_view newWord) {
    if (runningString.empty())
        runningString = newWord;
    else
        (runningString += ' ') += newWord;
}

// The member's name; with addSpaces split before every later character that
// is not a lower-case letter ("ChineseSimplified" gives "Chinese Simplified",
// "OK" gives "O K", "Language11" gives "Language 1 1").
template <DescribedEnum T>
std::string ToString(T enumValue, bool addSpaces) {
    std::string name;
    for (const auto& member : EnumTraits<T>::Members)
        if (member.value == enumValue) {
            name = member.name;
            break;
        }
    if (name.empty()) name = std::to_string(static_cast<int>(enumValue));
    if (!addSpaces) return name;
    auto isWordStart = [](char c) { return !std::islower(static_cast<unsigned char>(c)); };
    if (std::none_of(name.begin() + 1, name.end(), isWordStart)) return name;
    std::string words;
    size_t start = 0;
    for (size_t i = 1; i <= name.size(); ++i)
        if (i == name.size() || isWordStart(name[i])) {
            AddWord(words, std::string_view(name).substr(start, i - start));
            start = i;
        }
    return words;
}

// The last value of the unbroken run 0, 1, 2, ...; -1 when 0 is no member.
template <DescribedEnum T>
int MaxEnumAsInt() {
    int value = 0;
    while (CanParseToEnum<T>(value)) ++value;
    return value - 1;
}
template <DescribedEnum T>
float MaxEnumAsFloat() {
    return static_cast<float>(MaxEnumAsInt<T>());
}
template <DescribedEnum T>
T MaxEnum() {
    return ParseToEnum<T>(MaxEnumAsInt<T>());
}
template <DescribedEnum T>
int TotalEnums() {
    return MaxEnumAsInt<T>() + 1;
}
template <DescribedEnum T>
float TotalEnumsAsFloat() {
    return MaxEnumAsFloat<T>() + 1.0f;
}

// The member after enumInt; past the last member it wraps to 0, which is
// returned even when 0 is no member.
template <DescribedEnum T>
T GetNextEnum(int enumInt, bool& wrappedToZero) {
    // Past the int range there is no next value, so that wraps too.
    wrappedToZero = enumInt == std::numeric_limits<int>::max() || !CanParseToEnum<T>(enumInt + 1);
    int next = wrappedToZero ? 0 : enumInt + 1;
    return static_cast<T>(next);
}
template <DescribedEnum T>
T NextEnum(int enumInt) {
    bool wrapped;
    return GetNextEnum<T>(enumInt, wrapped);
}
template <DescribedEnum T>
T NextEnum(int enumInt, bool& wrappedToZero) {
    return GetNextEnum<T>(enumInt, wrappedToZero);
}
template <DescribedEnum T>
T NextEnum(T enumValue) {
    return NextEnum<T>(ToInt(enumValue));
}
template <DescribedEnum T>
T NextEnum(T enumValue, bool& wrappedToZero) {
    return GetNextEnum<T>(ToInt(enumValue), wrappedToZero);
}
// In place.
template <DescribedEnum T>
void NextEnum(T* enumValue) {
    *enumValue = NextEnum<T>(*enumValue);
}
template <DescribedEnum T>
void NextEnum(T* enumValue, bool& wrappedToZero) {
    *enumValue = NextEnum<T>(*enumValue, wrappedToZero);
}

}  // namespace game::EnumUtils
