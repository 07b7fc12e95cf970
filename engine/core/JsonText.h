#pragma once
// Reading JSON content safely. Content comes from outside (resources,
// bundles, downloads), so its shape is never trusted: a text nesting deeper
// than kMaxNesting is refused before it is parsed (walking or printing a
// value recurses once per level), and a value shown in a message is cut to
// a short excerpt.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine::jsontext {

// Far beyond what content needs (a template tree of 100 nodes nests about
// 200 deep) and far below what exhausts a stack.
inline constexpr int kMaxNesting = 256;
inline constexpr size_t kExcerptLength = 80;

// The document; a discarded value (`is_discarded()`) when the text is not
// JSON or nests too deep, with the reason in `reason` when given.
nlohmann::json Parse(std::string_view text, std::string* reason = nullptr);

// The value's JSON text, cut after kExcerptLength bytes (on a character
// boundary) with "..." appended.
std::string Excerpt(const nlohmann::json& value);

// Whether the document is an object whose "format" is the text `format` (a
// "format" of another type is no format: asking it for text would throw).
bool HasFormat(const nlohmann::json& doc, std::string_view format);

// The value as an int when it is a whole number written as one, within
// int's range; none for any other value (3.0, 2.5, 9e66, a text), so that no
// reader casts a number an int does not hold (that is undefined).
std::optional<int> Int(const nlohmann::json& value);

}  // namespace engine::jsontext
