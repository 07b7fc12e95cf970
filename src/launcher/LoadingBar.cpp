/*
 * Fills the bar by counting a timer down from EstimatedLoadingTime, not by measuring any real
 * loading; when it runs out the full bar is drawn, and the scene change waits for the next Update
 * so that the full bar can be seen.
 */
#include "launcher/LoadingBar.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/media/Material.h"
#include "framework/TextFormat.h"

namespace game {

ENGINE_COMPONENT(game::LoadingBar, "LoadingBar") {
    type.Field("EstimatedLoadingTime", &game::LoadingBar::EstimatedLoadingTime);
}

void LoadingBar::Start() {
    renderers = gameObject()->GetComponentsInChildren<engine::Renderer>(true);
    if (renderers.empty()) {
        engine::Log::Error(TextFormat::Format(
            "LDBR: ERROR: LoadingBar was unable to find any renderers on {0} or it's children",
            {gameObject()->name}));
        valid = false;
        return;
    }
    valid = true;
    ShowLoadingPercent(0);
    loaded = false;
    loadingTimer = EstimatedLoadingTime;
}

void LoadingBar::Update() {
    if (!valid) return;
    if (loaded) {
        engine::SceneManager::LoadScene(0);
        return;
    }
    // With an estimate of 2 seconds and 0.5 left, the bar shows 1 - 0.5 / 2 = 0.75. An estimate of
    // 0 takes the first branch at once and so never reaches the division.
    loadingTimer -= engine::Time::smoothDelta();
    if (loadingTimer <= 0) {
        loaded = true;
        ShowLoadingPercent(1);
    } else {
        ShowLoadingPercent(1 - loadingTimer / EstimatedLoadingTime);
    }
}

void LoadingBar::ShowLoadingPercent(float loadingPercent) {
    for (const auto& renderer : renderers)
        if (renderer)
            if (auto material = renderer->material()) material->SetFloat("_Ammount", loadingPercent);
}

}  // namespace game
