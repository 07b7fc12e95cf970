#pragma once
// The post-effect component on the main camera, which the follow camera
// switches as a theme asks: off, or one of the film grain, the green
// monitor, the colour monitor and the retro look, and the short effect of a
// shake. The effects themselves come with the camera effects; until then the
// component takes every switch and shows the picture unchanged.

#include "engine/Behaviour.h"

namespace game {

class CameraPostEffectManager : public engine::Behaviour {
public:
    void TurnOff() { active = Effect::None; }
    void TurnOnFilmGrain() { active = Effect::FilmGrain; }
    void TurnOnGreenMonitor() { active = Effect::GreenMonitor; }
    void TurnOnColorMonitor() { active = Effect::ColorMonitor; }
    void TurnOnRetro() { active = Effect::Retro; }
    // The effect of a camera shake.
    void ActivateEffect() {}

    // The effect last switched on.
    enum class Effect { None, FilmGrain, GreenMonitor, ColorMonitor, Retro };
    Effect active = Effect::None;
};

}  // namespace game
