#pragma once
// The developer overlay of the frame-rate meter (QvFps): the window rate,
// the last frame's rate and the average, the average followed by the
// engine's target frame rate. It shows only where the phone's side allows
// the developer node; elsewhere it hides its root and switches itself off.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"

namespace game {

class UI_QvFps : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> mainNode;
    engine::Ref<ui::Label> txt_curFps, txt_timeFps, txt_avgFps;
    // The per-frame refresh runs only while true.
    bool runUpdate = true;

    void Start() override;
    void Update() override;

    // For scene buttons.
    void showFps();
    void hideFps();
};

}  // namespace game
