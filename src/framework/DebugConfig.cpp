/*
 * Keeps the debug switches in memory and turns two typed texts into a prize message for the
 * bridge.
 */
#include "framework/DebugConfig.h"

#include <string>

#include "engine/core/Text.h"
#include "framework/Debuger.h"
#include "services/bridge/NativeUtils.h"

namespace game {

void DebugConfig::SetDebugLog(bool value) {
    debugLog = value;
    Debuger::EnableLog = value;
}

bool DebugConfig::ApplyProps(std::string_view key, std::string_view num) {
    // An empty text returns true, so the caller reads it as nothing to do, not as a failure.
    if (key.empty() || num.empty()) return true;
    if (!engine::text::ParseInt(key) || !engine::text::ParseInt(num)) {
        Debuger::LogError("DebugConfig: ApplyProps(\"" + std::string(key) + "\", \"" + std::string(num) +
                          "\") takes two whole numbers; nothing given");
        return false;
    }
    // The texts go out as typed: key "3" with num "50" sends "-1|3|50".
    NativeUtils::sendPrize("-1|" + std::string(key) + "|" + std::string(num));
    return true;
}

void DebugConfig::ResetForTests() {
    IsRelease = true;
    RoleDebug = false;
    debugLog = false;
    notDeath = false;
    levelUnlock = false;
    debugDeath100 = false;
    disableInterstitial = false;
    debugTimeScale = false;
}

}  // namespace game
