#pragma once
// What the enum helpers know of an enum type: its name and its members, in
// declaration order. The subsystem that owns an enum specialises EnumTraits
// for it next to the enum:
//
//   template <> struct game::EnumTraits<game::SegmentType> {
//       static constexpr std::string_view Name = "SegmentType";
//       static constexpr game::EnumMember<game::SegmentType> Members[] = {
//           {game::SegmentType::Start, "Start"}, ...};
//   };

#include <concepts>
#include <string_view>
#include <type_traits>

namespace game {

template <class T>
struct EnumMember {
    T value;
    std::string_view name;
};

template <class T>
struct EnumTraits;

template <class T>
concept DescribedEnum = std::is_enum_v<T> && requires {
    { EnumTraits<T>::Name } -> std::convertible_to<std::string_view>;
    EnumTraits<T>::Members[0];
};

}  // namespace game
