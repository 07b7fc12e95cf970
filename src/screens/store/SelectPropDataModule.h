#pragma once
// The pre-run item selection's data module: the levitate's use, which the
// HUD's levitate button shares.

#include <string>

#include "screen_registry/DataModule.h"

namespace game {

class SelectPropDataModule : public DataModule {
public:
    std::string GetName() override;
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}

    // How long a levitation carries the ball over falls.
    static constexpr float kFloatingSeconds = 3.0f;

    // Adds the levitation to the run's items, shows it on the ball and plays
    // its sound.
    static void UseFloating();
};

}  // namespace game
