#pragma once
// Int and float parsing of texts, in forms that answer whether the text parses
// and forms that return an optional value. Trimming removes only the space
// character; the parse itself allows white space around the number.

#include <optional>
#include <string_view>

namespace game::ParseUtils {

// returnInt is -1 for an empty text and 0 for a text that is no int.
bool CanParseToInt(std::string_view intString, bool trimString, int& returnInt);
bool CanParseToInt(std::string_view intString, int& returnInt);
bool CannotParseToInt(std::string_view intString, int& returnInt);
bool CannotParseToInt(std::string_view intString, bool trimString, int& returnInt);
std::optional<int> ParseToNullableInt(std::string_view intString, bool trimString);
std::optional<int> ParseToNullableInt(std::string_view intString);

// returnFloat is -1 for an empty text and 0 for a text that is no float.
bool CanParseToFloat(std::string_view floatString, bool trimString, float& returnFloat);
bool CanParseToFloat(std::string_view floatString, float& returnFloat);
bool CannotParseToFloat(std::string_view floatString, float& returnFloat);
bool CannotParseToFloat(std::string_view floatString, bool trimString, float& returnFloat);
std::optional<float> ParseToNullableFloat(std::string_view floatString, bool trimString);
std::optional<float> ParseToNullableFloat(std::string_view floatString);

// Whether a list of whole numbers holds the number as one of its entries:
// the entries are the runs of digits between any other characters, so "1"
// is not found in "10,21" and no negative number is ever listed.
bool ListsWholeNumber(std::string_view list, int number);

}  // namespace game::ParseUtils
