/*
 * Turns a mangled type name into readable text, and hands back the name it was given when
 * demangling fails.
 */
#include "collections/CollectionElement.h"

#include <cxxabi.h>

#include <cstdlib>

namespace game::ArrayUtils::detail {

std::string Demangle(const char* mangledName) {
    int status = 0;
    char* readable = abi::__cxa_demangle(mangledName, nullptr, nullptr, &status);
    if (status != 0 || readable == nullptr) return mangledName;
    std::string name(readable);
    // The demangler allocates this buffer with malloc, so it is freed once copied.
    std::free(readable);
    return name;
}

}  // namespace game::ArrayUtils::detail
