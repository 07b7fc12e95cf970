#include "repository/PathManager.h"

#include "engine/ApplicationInfo.h"

namespace game {

std::string PathManager::m_localBasePath() {
    return engine::Application::persistentDataPath() + "/";
}

std::string PathManager::m_localAssetBundlePath() {
    return m_localBasePath() + m_repositorysName + "/" + m_platformName + "/Resources/";
}

}  // namespace game
