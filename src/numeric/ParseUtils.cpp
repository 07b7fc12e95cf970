/*
 * Turns text into ints and floats through one shared template that optionally trims, rejects empty
 * text and hands the rest to the engine's parser. The bool forms, their negations and the optional
 * forms all end in that template, so they agree on which texts parse. The list search runs the
 * optional int form on each run of digits it finds.
 */
#include "numeric/ParseUtils.h"

#include <cctype>

#include "engine/core/Text.h"

namespace game::ParseUtils {

namespace {
// Only the view is narrowed, so the result still points into the caller's text.
std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

template <class T, class Parse>
bool CanParse(std::string_view text, bool trimString, T& result, Parse parse) {
    // Written before any exit, so the out value is set on every path. A text of only spaces keeps
    // the -1 when trimmed, while a text the parser rejects ends with 0.
    result = static_cast<T>(-1);
    if (trimString) text = TrimSpaces(text);
    if (text.empty()) return false;
    std::optional<T> parsed = parse(text);
    result = parsed.value_or(static_cast<T>(0));
    return parsed.has_value();
}
}  // namespace

bool CanParseToInt(std::string_view intString, bool trimString, int& returnInt) {
    return CanParse(intString, trimString, returnInt, engine::text::ParseInt);
}
bool CanParseToInt(std::string_view intString, int& returnInt) {
    return CanParseToInt(intString, true, returnInt);
}
bool CannotParseToInt(std::string_view intString, int& returnInt) {
    return !CanParseToInt(intString, returnInt);
}
bool CannotParseToInt(std::string_view intString, bool trimString, int& returnInt) {
    return !CanParseToInt(intString, trimString, returnInt);
}
std::optional<int> ParseToNullableInt(std::string_view intString, bool trimString) {
    // Can stay uninitialised because CanParse assigns it before returning.
    int value;
    if (CanParseToInt(intString, trimString, value)) return value;
    return std::nullopt;
}
std::optional<int> ParseToNullableInt(std::string_view intString) {
    return ParseToNullableInt(intString, true);
}

bool CanParseToFloat(std::string_view floatString, bool trimString, float& returnFloat) {
    return CanParse(floatString, trimString, returnFloat, engine::text::ParseFloat);
}
bool CanParseToFloat(std::string_view floatString, float& returnFloat) {
    return CanParseToFloat(floatString, true, returnFloat);
}
bool CannotParseToFloat(std::string_view floatString, float& returnFloat) {
    return !CanParseToFloat(floatString, returnFloat);
}
bool CannotParseToFloat(std::string_view floatString, bool trimString, float& returnFloat) {
    return !CanParseToFloat(floatString, trimString, returnFloat);
}
std::optional<float> ParseToNullableFloat(std::string_view floatString, bool trimString) {
    float value;
    if (CanParseToFloat(floatString, trimString, value)) return value;
    return std::nullopt;
}
std::optional<float> ParseToNullableFloat(std::string_view floatString) {
    return ParseToNullableFloat(floatString, true);
}

bool ListsWholeNumber(std::string_view list, int number) {
    // The cast matters: isdigit is undefined for negative char values, which bytes outside ASCII
    // can have.
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    size_t i = 0;
    while (i < list.size()) {
        if (!digit(list[i])) {
            ++i;
            continue;
        }
        size_t end = i + 1;
        while (end < list.size() && digit(list[end])) ++end;
        // A run the parser rejects is passed over and the search goes on. A minus sign is a
        // separator like any other, so "3,-5" lists 5.
        if (auto value = ParseToNullableInt(list.substr(i, end - i)); value && *value == number) return true;
        i = end;
    }
    return false;
}

}  // namespace game::ParseUtils
