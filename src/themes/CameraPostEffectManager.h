#pragma once
// The post-effect switchboard on the main camera. Its lists, filled in the
// scene, hold the image-effect components of each screen effect, split into
// a high-end and a low-end list (the colour monitor has one list); the
// follow camera switches whole lists on and off as a theme asks. Only the
// low-end lists are ever switched on, and only above the poorest device
// quality; the retro lists are never switched on. The colour monitor also
// takes its tint from the current theme number.

#include <vector>

#include "engine/core/Behaviour.h"
#include "themes/ImageEffects.h"

namespace game {

class CameraPostEffectManager : public engine::Behaviour {
public:
    using Components = std::vector<engine::Ref<engine::Behaviour>>;

    Components HighEndPostEffectFilmGrainComponents, LowEndPostEffectFilmGrainComponents;
    Components HighEndPostEffectRetroComponents, LowEndPostEffectRetroComponents;
    Components HighEndPostEffectGreenMonitorComponents, LowEndPostEffectGreenMonitorComponents;
    std::vector<engine::Ref<ColorMonitor>> HighEndPostEffectColorMonitorComponents;

    // Set by an effect's TurnOn, cleared by TurnOff; nothing reads them.
    bool FilmGrain_On = false, Retro_On = false, GreenMonitor_On = false, ColorMonitor_On = false;
    // Always true; nothing reads it.
    bool HighEffectDeviceCheck() const { return true; }

    void TurnOnFilmGrain();
    void TurnOnGreenMonitor();
    void TurnOnColorMonitor();
    void TurnOnRetro();
    // Every list off, in a fixed order, and every flag cleared.
    void TurnOff();
    // The camera shake's post-effect option: reads the device quality and
    // does nothing else.
    void ActivateEffect();

    // The colour monitor's settings of a theme number; none for a theme
    // that keeps the settings it has.
    struct ColorMonitorSettings {
        engine::Color color;
        float greenIntensity, backgroundIntensity, effectIntensity;
    };
    static std::optional<ColorMonitorSettings> ColorMonitorSettingsFor(int themeNumber);

private:
    static void Switch(const Components& list, bool on);
};

}  // namespace game
