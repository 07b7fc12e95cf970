/*
 * Wraps the ABI's demangler so that callers get an ordinary string and never own its buffer.
 */
#include "framework/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace game::detail {

std::string Demangle(const char* mangled) {
    if (!mangled) return {};
    int status = 0;
    // The demangler allocates its result with malloc, so free must release it, not delete.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

std::string DemangledName(const std::type_info& type) {
    return Demangle(type.name());
}

}  // namespace game::detail
