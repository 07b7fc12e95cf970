// The build configuration from arbitrary text, read over the defaults: the
// values it gives or the defaults kept with a logged reason, never a crash.

#include "FuzzInput.h"
#include "framework/DebugConfig.h"
#include "repository/ConfigManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietEngine();
    game::ConfigManager::m_version.clear();
    game::ConfigManager::m_httpBasePath.clear();
    game::ConfigManager::m_isRelease = false;
    game::ConfigManager::RefreshConfigManager(fuzz::Text(data, size));
    return 0;
}
