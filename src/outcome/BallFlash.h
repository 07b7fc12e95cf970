#pragma once
// The ball's flash of the shield and of the revive cushion: on a device of
// the poorest quality the ball takes the world texture set of the flash's
// index, elsewhere the flash's colour; afterwards it gets its own look back.

#include "engine/core/Vector.h"
#include "services/bridge/DeviceQualityChecker.h"
#include "themes/MaterialManager.h"

namespace game::BallFlash {

inline void Show(int index, engine::Color color) {
    if (DeviceQualityChecker::QualityIsPour()) {
        MaterialManager::SetBallIndex(index);
    } else {
        MaterialManager::setBallColor(color);
    }
}

inline void Restore() {
    if (DeviceQualityChecker::QualityIsPour()) {
        MaterialManager::SetBallIndex(MaterialManager::GetCurrentBallIndex());
    } else {
        MaterialManager::setBallColor(MaterialManager::GetCurrentBallColor());
    }
}

}  // namespace game::BallFlash
