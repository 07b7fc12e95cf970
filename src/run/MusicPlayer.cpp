#include "run/MusicPlayer.h"

#include "themes/MaterialManager.h"

namespace game {

bool MusicPlayer::ifAssetMusicExists(int /*trackNumber*/) {
    const auto materials = MaterialManager::m_materialManager;
    return !(materials && materials->IsReadLum());
}

}  // namespace game
