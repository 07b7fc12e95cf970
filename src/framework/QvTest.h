#pragma once
// Developer and view switches of the framework layer, one scene object for
// the process. visualType is the player's view mode (0, 1 or 2), written by
// the launcher and the settings screen from the stored choice. buffTime is
// the steering factor: the ball's sideways speed is multiplied by it; the
// stored sensitivity writes it (DeviceSensitiveUtil::checkLogic).

#include "framework/SingletonMono.h"

namespace game {

class QvTest : public SingletonMono<QvTest> {
public:
    int visualType = 0;
    float buffTime = 1;
};

}  // namespace game
