#pragma once
// A self-contained loading bar for a scene of its own: every renderer on its
// object and below shows "_Ammount" filling from 0 to 1 over
// EstimatedLoadingTime, after which the first scene is loaded.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/media/Renderer.h"

namespace game {

class LoadingBar : public engine::Behaviour {
public:
    float EstimatedLoadingTime = 2;
    float loadingTimer = 0;
    bool loaded = false;
    bool valid = false;
    std::vector<engine::Ref<engine::Renderer>> renderers;

    void Start() override;
    void Update() override;
    // Sets the material float "_Ammount" of every renderer's own material.
    void ShowLoadingPercent(float loadingPercent);
};

}  // namespace game
