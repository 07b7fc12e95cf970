#pragma once
// The source of one replacement world picture: level 94's built-in picture
// "world94". The component's two scene members are kept for the scene and
// read by no code.

#include "engine/core/Asset.h"
#include "engine/media/Texture.h"
#include "framework/SingletonMono.h"

namespace game {

class QvBackWorldImg : public SingletonMono<QvBackWorldImg> {
public:
    engine::Asset<engine::Texture> world94;
    int a = 0;

    // Logs the engine's target frame rate.
    void Start() override;

    // Level 94's built-in picture; none for every other level.
    static engine::Asset<engine::Texture> GetWorldOfLevel(int level);
};

}  // namespace game
