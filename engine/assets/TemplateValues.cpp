/*
 * Keeps one program-wide table from a C++ type to the reader of its JSON.
 */
#include "engine/assets/TemplateValues.h"

#include <map>

namespace engine::TemplateValues {

namespace {
std::map<std::type_index, Reader>& Readers() {
    // Built on first use, so registrations made during static initialisation find it ready.
    static std::map<std::type_index, Reader> readers;
    return readers;
}
}  // namespace

void Register(std::type_index type, Reader reader) {
    Readers()[type] = std::move(reader);
}

const Reader* Find(std::type_index type) {
    auto it = Readers().find(type);
    return it == Readers().end() ? nullptr : &it->second;
}

}  // namespace engine::TemplateValues
