/*
 * Switches groups of image effects on the main camera on and off. Each TurnOn method sets the
 * enabled state of its own effect's lists and raises a flag, leaving the other effects as they
 * are, so effects add up until TurnOff clears them together. Device quality decides whether film
 * grain and the two monitors come on, and the colour monitor also takes settings looked up by the
 * current theme number.
 */
#include "themes/CameraPostEffectManager.h"

#include "engine/core/ComponentRegistry.h"
#include "level/LevelDesigner.h"
#include "services/bridge/DeviceQualityChecker.h"

// The main camera's post-effect switchboard; the game scene fills its lists
// with the image effects on the same camera.
ENGINE_COMPONENT(game::CameraPostEffectManager, "CameraPostEffectManager") {
    using M = game::CameraPostEffectManager;
    // Each string is the name a list is registered under, apart from the C++ member name, so
    // changing one cuts the list off from scene data that uses it.
    type.Field("HighEndPostEffectFilmGrainComponents", &M::HighEndPostEffectFilmGrainComponents)
        .Field("LowEndPostEffectFilmGrainComponents", &M::LowEndPostEffectFilmGrainComponents)
        .Field("HighEndPostEffectRetroComponents", &M::HighEndPostEffectRetroComponents)
        .Field("LowEndPostEffectRetroComponents", &M::LowEndPostEffectRetroComponents)
        .Field("HighEndPostEffectGreenMonitorComponents", &M::HighEndPostEffectGreenMonitorComponents)
        .Field("LowEndPostEffectGreenMonitorComponents", &M::LowEndPostEffectGreenMonitorComponents)
        .Field("HighEndPostEffectColorMonitorComponents", &M::HighEndPostEffectColorMonitorComponents);
}

namespace game {

// Empty references are skipped, so a gap in a list is harmless. The colour monitors need loops of
// their own because a vector of ColorMonitor references is not a Components list.
void CameraPostEffectManager::Switch(const Components& list, bool on) {
    for (const auto& component : list)
        if (component) component->enabled = on;
}

void CameraPostEffectManager::TurnOnFilmGrain() {
    Switch(HighEndPostEffectFilmGrainComponents, false);
    // The quality answer is itself the on value, so on a poor device this switches the list off
    // rather than leaving it as it was.
    Switch(LowEndPostEffectFilmGrainComponents, DeviceQualityChecker::QualityIsNotPour());
    FilmGrain_On = true;
}

void CameraPostEffectManager::TurnOnGreenMonitor() {
    Switch(HighEndPostEffectGreenMonitorComponents, false);
    Switch(LowEndPostEffectGreenMonitorComponents, DeviceQualityChecker::QualityIsNotPour());
    GreenMonitor_On = true;
}

void CameraPostEffectManager::TurnOnRetro() {
    Switch(HighEndPostEffectRetroComponents, false);
    Switch(LowEndPostEffectRetroComponents, false);
    Retro_On = true;
}

std::optional<CameraPostEffectManager::ColorMonitorSettings> CameraPostEffectManager::ColorMonitorSettingsFor(
    int themeNumber) {
    switch (themeNumber) {
        // For theme 16 the colour is (1, 0.741, 0, 1), as 189 / 255.0f is about 0.741; the float
        // divisor matters, since 189 / 255 in integers would be 0.
        case 16:
            return ColorMonitorSettings{{1, 189 / 255.0f, 0, 1}, 0.43f, 0, 0.679f};
        case 17:
            return ColorMonitorSettings{{1, 0, 0, 1}, 0.43f, 0, 0.679f};
        case 19:
            return ColorMonitorSettings{{1, 142 / 255.0f, 0, 1}, 0.43f, 0, 0.679f};
        case 20:
            return ColorMonitorSettings{{1, 79 / 255.0f, 0, 1}, 0.43f, 0, 0.75f};
        case 22:
            return ColorMonitorSettings{{1, 207 / 255.0f, 122 / 255.0f, 1}, 0.5f, 0.054f, 0.5f};
        default:
            return std::nullopt;
    }
}

void CameraPostEffectManager::TurnOnColorMonitor() {
    if (DeviceQualityChecker::QualityIsNotPour()) {
        const auto settings = ColorMonitorSettingsFor(LevelDesigner::CurrentWorldThemeNumber());
        for (const auto& monitor : HighEndPostEffectColorMonitorComponents) {
            if (!monitor) continue;
            // The monitor is off while its settings change and comes on at the end of the pass,
            // even if it was already on.
            monitor->enabled = false;
            // Without settings, as for theme 18, the monitor still comes on, with the values it
            // already holds, including those written for an earlier theme.
            if (settings) {
                monitor->m_color = settings->color;
                monitor->GreenIntensity = settings->greenIntensity;
                monitor->BackgroundIntensity = settings->backgroundIntensity;
                monitor->EffectIntensity = settings->effectIntensity;
            }
            monitor->enabled = true;
        }
    } else {
        for (const auto& monitor : HighEndPostEffectColorMonitorComponents)
            if (monitor) monitor->enabled = false;
    }
    ColorMonitor_On = true;
}

// Only enabled states and flags are reset; colours and intensities written to the colour monitors
// stay.
void CameraPostEffectManager::TurnOff() {
    Switch(HighEndPostEffectFilmGrainComponents, false);
    Switch(HighEndPostEffectRetroComponents, false);
    Switch(HighEndPostEffectGreenMonitorComponents, false);
    Switch(LowEndPostEffectFilmGrainComponents, false);
    Switch(LowEndPostEffectRetroComponents, false);
    Switch(LowEndPostEffectGreenMonitorComponents, false);
    for (const auto& monitor : HighEndPostEffectColorMonitorComponents)
        if (monitor) monitor->enabled = false;
    FilmGrain_On = Retro_On = GreenMonitor_On = ColorMonitor_On = false;
}

void CameraPostEffectManager::ActivateEffect() {
    (void)DeviceQualityChecker::GetDeviceQuality();
}

}  // namespace game
