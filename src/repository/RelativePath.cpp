/*
 * Judges a relative name by its text alone, without touching the disk: "a/../b" is refused, while
 * "..a/b" passes.
 */
#include "repository/RelativePath.h"

#include "engine/core/Text.h"

namespace game::RelativePath {

bool StaysInside(std::string_view name) {
    if (name.starts_with('/') || name.find('\0') != std::string_view::npos) return false;
    if (name.size() >= 2 && name[1] == ':') return false;
    for (std::string_view part : engine::text::Split(name, '/'))
        if (part == "..") return false;
    return true;
}

}  // namespace game::RelativePath
