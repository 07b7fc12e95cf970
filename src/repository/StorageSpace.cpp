/*
 * Asks the native bridge for the free bytes and offers the answer raw or as a logged float.
 */
#include "repository/StorageSpace.h"

#include <string>

#include "engine/core/Text.h"
#include "framework/Debuger.h"
#include "repository/PathManager.h"
#include "services/bridge/NativeUtils.h"

namespace game::StorageSpace {

int64_t PathMemory() {
    return NativeUtils::Call_long("getPathMemory", {PathManager::m_localBasePath()});
}

float LaveMem() {
    const int64_t bytes = PathMemory();
    // An answer of -1 becomes 0. Large values lose their low digits: 16777217 bytes becomes
    // 16777216.
    const float free = bytes < 1 ? 0.0f : static_cast<float>(bytes);
    Debuger::Log("GetLaveMem: " + engine::text::FormatFloat(free));
    return free;
}

}  // namespace game::StorageSpace
