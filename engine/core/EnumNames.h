#pragma once
// Names of enum values, for content that writes enums by name ("PingPong")
// rather than by number. A type registers its names once, next to its
// component registration:
//   EnumNames::Register<WrapMode>({{"Once", WrapMode::Once}, {"Loop", WrapMode::Loop}});

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine::EnumNames {

void Register(std::type_index type, std::vector<std::pair<std::string, int>> names);

template <class E>
void Register(std::initializer_list<std::pair<const char*, E>> names) {
    std::vector<std::pair<std::string, int>> list;
    for (const auto& [name, value] : names) list.emplace_back(name, static_cast<int>(value));
    Register(std::type_index(typeid(E)), std::move(list));
}

// The value of the name; none for an unknown type or name.
std::optional<int> Find(std::type_index type, std::string_view name);

}  // namespace engine::EnumNames
