#pragma once
// What the smart collections need to know of an element type: when two
// entries are equal, how an entry reads as text, and the type's full name for
// error texts. One definition serves every element type; a type takes part
// through what it already has:
//   - equality: floats treat NaN as equal to NaN (and 0 as -0); optionals
//     compare presence, then value; shared references compare by identity;
//     every other type uses its operator== (value types default theirs to
//     compare field by field).
//   - text: bools "True"/"False", numbers by engine::text, texts as they are,
//     optionals empty when without a value, enumerations by their member name
//     when their owner describes them (EnumTraits; the number otherwise),
//     types with a `ToString()` member by it, shared references by their
//     target and engine handles by their object's name (both empty for
//     none), anything else by its full type name.
// Error texts name an element type by its full name (TypeName).

#include <cmath>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/TypeName.h"
#include "framework/ValueText.h"
#include "numeric/EnumUtils.h"

namespace game::ArrayUtils {

namespace detail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class E>
concept HasEnumName = std::is_enum_v<E> && requires(E e) {
    std::string(ToString(e));
};

// A weak handle to an engine object (engine::Ref): compared by identity,
// written as the object's name.
template <class T>
concept IsHandle = !IsSharedPtr<T>::value && requires(const T& handle) {
    { handle.get() } -> std::convertible_to<const volatile void*>;
};

template <class T>
concept HasToStringMember = requires(const T& t) {
    std::string(t.ToString());
};
}  // namespace detail

template <class T>
bool ElementEquals(const T& first, const T& second) {
    if constexpr (std::is_floating_point_v<T>) {
        return first == second || (std::isnan(first) && std::isnan(second));
    } else if constexpr (detail::IsOptional<T>::value) {
        if (first.has_value() != second.has_value()) return false;
        return !first.has_value() || ElementEquals(*first, *second);
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        return first.get() == second.get();
    } else {
        return first == second;
    }
}

template <class T>
std::string ElementToString(const T& value) {
    if constexpr (PlainValue<T>) {
        return PlainValueText(value);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (DescribedEnum<T>) return EnumUtils::ToString(value, false);
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (detail::IsOptional<T>::value) {
        return value.has_value() ? ElementToString(*value) : std::string();
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        return value ? ElementToString(*value) : std::string();
    } else if constexpr (detail::HasToStringMember<T>) {
        return std::string(value.ToString());
    } else if constexpr (detail::IsHandle<T>) {
        const auto* target = value.get();
        if (target == nullptr) return std::string();
        if constexpr (requires { target->name; })
            return std::string(target->name);
        else if constexpr (requires { target->gameObjectName(); })
            return std::string(target->gameObjectName());
        else
            return TypeName<std::remove_cvref_t<decltype(*target)>>();
    } else {
        return TypeName<T>();
    }
}

// The first of the first `count` entries equal to the value, or -1.
template <class T>
int32_t IndexOfEqual(const std::vector<T>& entries, int32_t count, const T& value) {
    for (int32_t i = 0; i < count; ++i)
        if (ElementEquals(static_cast<const T&>(entries[i]), value)) return i;
    return -1;
}

}  // namespace game::ArrayUtils
