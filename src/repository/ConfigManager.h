#pragma once
// The build configuration: the repository version built into this package,
// the resource server's base address, the free space a repository restore
// needs and the release flag. The launcher fills it at start from the text
// asset "Base/JsonData/ConfigManager" (RefreshConfigManager).

#include <optional>
#include <string>
#include <string_view>

#include "BuildSettings.h"

namespace game {

class ConfigManager {
public:
    // The repository version built into this package: three dot-separated parts.
    static inline std::string m_version;
    // The base of the remote version list and version folders, ending in "/".
    static inline std::string m_httpBasePath = std::string(BuildSettings::RESOURCE_BASE_URL);
    // Free megabytes the repository restore and the low-space notice require.
    static inline int m_needMem = 50;
    static inline bool m_isRelease = false;

    static inline const std::string kConfigAssetPath = "Base/JsonData/ConfigManager";

    // Reads kConfigAssetPath through ResourcesManager and applies it; a
    // missing asset changes nothing but the override below.
    static void RefreshConfigManager();
    // Applies one configuration text: a JSON object with "resourcesVersion"
    // (m_version), "isRelease" (an integer as a string or a number: exactly 1
    // makes a release, which also sets DebugConfig::IsRelease), and
    // "httpBasePath" (the base of a release) or "httpTestPath" (the base of
    // any other build). An empty text changes nothing. A missing key keeps
    // its field's value and a text that is no JSON object keeps them all,
    // each logged; an "isRelease" that is no integer reads as not release.
    static void RefreshConfigManager(std::string_view text);

    // A resource server named at run time (the launcher's --level-server,
    // or the build's own level package): when set, it replaces the
    // configured base every time the configuration is read; set to an empty
    // text, no server is asked. Unset: the configuration's base stands.
    static inline std::optional<std::string> m_httpBasePathOverride;
};

}  // namespace game
