#include "services/bridge/NativeUtils.h"

namespace game::NativeUtils {

bool Call_bool(std::string_view, const std::vector<std::string>&) { return false; }

}  // namespace game::NativeUtils
