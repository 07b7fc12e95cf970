#pragma once
// The pendulum's impact: its clip carries an event mark named "Execute" at
// the moment the swing hits, which plays the pendulum's sound (when sound is
// on and the run has started) and shakes the camera in every case.

#include "engine/core/Behaviour.h"
#include "engine/media/AudioSource.h"

namespace game {

class AnimationEvtByBaichui : public engine::Behaviour {
public:
    // The impact sound; set in the pendulum's template.
    engine::Ref<engine::AudioSource> sound;

    AnimationEvtByBaichui();
    void Execute();
};

}  // namespace game
