#pragma once
// Names that come from outside (zip entries, the repository description,
// download addresses) become paths under a folder of ours only through this
// test, so that none of them can reach outside that folder.

#include <string_view>

namespace game::RelativePath {

// True when the "/"-separated name, put after a folder and "/", stays inside
// that folder: not absolute (no leading "/", no drive letter), no ".." part,
// no NUL character.
bool StaysInside(std::string_view name);

}  // namespace game::RelativePath
