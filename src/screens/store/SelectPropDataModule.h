#pragma once
// The pre-run item selection's data module. So far only the levitate's use,
// which the HUD's levitate button shares.

namespace game {

class SelectPropDataModule {
public:
    // How long a levitation carries the ball over falls.
    static constexpr float kFloatingSeconds = 3.0f;

    // Adds the levitation to the run's items, shows it on the ball and plays
    // its sound.
    static void UseFloating();
};

}  // namespace game
