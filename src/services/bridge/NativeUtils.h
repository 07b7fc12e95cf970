#pragma once
// Calls into the Android side by method name. While the bridge is disabled
// (always, on a desktop without the Android stand-in) a bool call answers
// false, which every caller reads as "not allowed".

#include <string>
#include <string_view>
#include <vector>

namespace game::NativeUtils {

bool Call_bool(std::string_view method, const std::vector<std::string>& args = {});

}  // namespace game::NativeUtils
