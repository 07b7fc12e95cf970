#pragma once
// Developer and view switches of the framework layer, one scene object for
// the process. visualType is the player's view mode (0, 1 or 2), written by
// the launcher and the settings screen from the stored choice.

#include "framework/SingletonMono.h"

namespace game {

class QvTest : public SingletonMono<QvTest> {
public:
    int visualType = 0;
};

}  // namespace game
