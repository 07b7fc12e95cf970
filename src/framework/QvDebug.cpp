/*
 * Writes one fixed line to the engine's error log, unconditionally.
 */
#include "framework/QvDebug.h"

#include "engine/core/Log.h"

namespace game {

void QvDebug::TestOfAndroid() {
    engine::Log::Error("测试执行安卓逻辑");
}

}  // namespace game
