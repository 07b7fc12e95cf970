#pragma once
// Springs ease an object towards a target position in real time (they
// ignore the time scale): each frame they close 1 − e^(−strength·dt) of the
// remaining distance and snap, disable themselves and run onFinished once
// within 0.1 units. SpringPanel does the same for a scroll view's panel,
// keeping its clip offset opposite to the move so the content stays put.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Callbacks.h"

namespace ui {

float SpringFactor(float strength, float deltaTime);

class Spring : public engine::Behaviour {
public:
    engine::Vector3 target;
    float strength = 10;
    bool worldSpace = false;
    Callbacks onFinished;

    static engine::Ref<Spring> Begin(engine::Ref<engine::GameObject> go, engine::Vector3 target,
                                     float strength);
    void Update() override;
};

class SpringPanel : public engine::Behaviour {
public:
    engine::Vector3 target;  // local position of the panel's object
    float strength = 10;
    Callbacks onFinished;

    static engine::Ref<SpringPanel> Begin(engine::Ref<engine::GameObject> go, engine::Vector3 target,
                                          float strength);
    void Update() override;
};

}  // namespace ui
