#pragma once
// Texts by id carry numbered placeholders ("还剩{0}个球"): this fills them.

#include <string>
#include <string_view>
#include <vector>

namespace game::TextFormat {

// Every "{i}" of the format replaced by args[i]; a placeholder without an
// argument, and any other brace, stays as it is.
std::string Format(std::string_view format, const std::vector<std::string>& args);

}  // namespace game::TextFormat
