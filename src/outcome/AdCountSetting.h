#pragma once
// The rewarded-video allowances of the shield and the levitate: an int in
// the key-value store under the setting's name, 0 when absent.

#include <cstdint>
#include <string>

#include "persistence/EncodeConfig.h"
#include "persistence/PlayerPrefences.h"

namespace game {

// One video of the allowance was watched.
inline void LowerAdCount(EncodeConfig::Key key) {
    const std::string name = EncodeConfig::KeyName(key);
    const int count = PlayerPrefences::GetInt(name, 0);
    PlayerPrefences::SetInt(name, count == INT32_MIN ? count : count - 1);
}

}  // namespace game
