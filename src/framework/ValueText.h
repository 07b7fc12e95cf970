#pragma once
// The text of a plain value, written one way everywhere in the game: error
// texts, collection dumps, stored values and conversions. Bools read
// "True"/"False", floats and doubles take engine::text's forms, integers
// their decimal digits, and texts stay as they are (a null C string is the
// empty text). Richer values (optionals, enumerations, handles) are written
// by the callers' own rules around this one.

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Text.h"

namespace game {

template <class T>
concept PlainValue = std::is_arithmetic_v<T> || std::is_convertible_v<const T&, std::string_view> ||
    std::is_convertible_v<const T&, std::string>;

template <PlainValue T>
std::string PlainValueText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return engine::text::FormatBool(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return engine::text::FormatFloat(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return engine::text::FormatDouble(static_cast<double>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        if constexpr (std::is_pointer_v<T>)
            if (value == nullptr) return {};
        return std::string(std::string_view(value));
    } else {
        return std::string(value);
    }
}

}  // namespace game
