#pragma once
// Developer and view switches of the framework layer, one scene object for
// the process. visualType is the player's view mode (0, 1 or 2), written by
// the launcher and the settings screen from the stored choice. buffTime is
// the steering factor: the ball's sideways speed is multiplied by it; the
// stored sensitivity writes it (DeviceSensitiveUtil::checkLogic).
// test_prefab_name names the pooled objects whose parking the pools trace to
// the engine's error log (a copy matches when its name contains it).

#include <string>

#include "framework/SingletonMono.h"

namespace game {

class QvTest : public SingletonMono<QvTest> {
public:
    int visualType = 0;
    float buffTime = 1;
    std::string test_prefab_name = "02_enemyCrusher";
};

}  // namespace game
