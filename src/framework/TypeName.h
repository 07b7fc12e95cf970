#pragma once
// The full, namespace-qualified name of a type as the game's texts show it
// ("game::QvLog"): singleton object names and error texts use it.

#include <string>
#include <type_traits>
#include <typeinfo>

namespace game {

namespace detail {
std::string DemangledName(const std::type_info& type);
// A mangled symbol name in its readable form; the name itself when it does
// not demangle.
std::string Demangle(const char* mangled);
}  // namespace detail

template <class T>
std::string TypeName() {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<Plain, std::string>)
        return "std::string";
    else
        return detail::DemangledName(typeid(Plain));
}

}  // namespace game
