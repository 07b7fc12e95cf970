#pragma once
// The busy overlay: a spinning symbol shown while a purchase is in progress.
// The purchase screens open it before they ask for a purchase and close it in
// their answers; it closes itself after 20 seconds of game time when nobody
// does. Its root is the view pool's prebuilt one and lives for the process.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Tweens.h"
#include "screen_registry/ViewModule.h"

namespace game {

class ProcessingViewModule : public ViewModule {
public:
    static constexpr float kCloseAfterSeconds = 20;

    std::string GetName() override;
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
    engine::Ref<engine::GameObject> OnCreate() override;
    // Spins from the start and starts the 20-second close timer.
    void OnOpen() override;
    // Stops the spin and the timer.
    void OnClose() override;

    engine::Ref<ui::TweenRotation> m_tweenRotation;

private:
    engine::Routine CloseLater();
};

}  // namespace game
