/*
 * Holds a process-wide table from an enum's type to its name and value pairs; registering a type
 * again replaces its whole list.
 */
#include "engine/core/EnumNames.h"

#include <map>

namespace engine::EnumNames {

namespace {
std::map<std::type_index, std::vector<std::pair<std::string, int>>>& Table() {
    // Built on first use, so registrations made during static initialisation find it ready.
    static std::map<std::type_index, std::vector<std::pair<std::string, int>>> table;
    return table;
}
}  // namespace

void Register(std::type_index type, std::vector<std::pair<std::string, int>> names) {
    Table()[type] = std::move(names);
}

std::optional<int> Find(std::type_index type, std::string_view name) {
    auto it = Table().find(type);
    if (it == Table().end()) return std::nullopt;
    for (const auto& [entry, value] : it->second)
        if (entry == name) return value;
    return std::nullopt;
}

}  // namespace engine::EnumNames
