#pragma once
// The notice badge: a button whose notice picture (bg) shows while it is
// held. When the component wakes it fits the 640 by 1000 picture to the
// screen (by height on screens narrower than the picture's aspect 0.64, by
// width otherwise), scaled back by the UI's scale factor, and hides it. The
// scene's controls call the four operations.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Root.h"

namespace game {

class btnOf12Logic : public engine::Behaviour {
public:
    static constexpr float kPictureWidth = 640;
    static constexpr float kPictureHeight = 1000;
    static constexpr float kPictureAspect = kPictureWidth / kPictureHeight;

    // Set in the scene.
    engine::Ref<engine::GameObject> mainCanvas;
    engine::Ref<engine::GameObject> bg;
    // Found when the component wakes: the child "bg" of this object and the
    // UI root whose scale factor the picture's scale divides by.
    engine::Ref<engine::GameObject> imgBg;
    engine::Ref<ui::Root> cs;

    void Awake() override;

    void btnDown();
    void btnUp();
    void btnInGame();
    void show();

    // The picture's scale factor on a screen of that size: the height over
    // 1000 when the width over the height is below 0.64, else the width over
    // 640.
    static float FitFactor(int screenWidth, int screenHeight);
};

}  // namespace game
