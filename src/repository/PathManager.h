#pragma once
// Where the level repository lives on the device. So far only the two
// folders that asset-bundle loading needs. Both follow the engine's
// persistent data folder as it is when asked (tests point it elsewhere).

#include <string>

namespace game {

class PathManager {
public:
    static inline const std::string m_platformName = "ANDROID";
    static inline const std::string m_repositorysName = "Repositorys";

    // The persistent data folder + "/".
    static std::string m_localBasePath();
    // m_localBasePath + "Repositorys/ANDROID/Resources/": the bundle folder.
    static std::string m_localAssetBundlePath();
};

}  // namespace game
