/*
 * Holds five persisted switches as function-local statics and routes all reading and writing
 * through their accessors. Each switch is constructed on the first call that needs it and is the
 * same object from then on, so setters, toggles and queries share one state.
 */
#include "persistence/UserSettings.h"

namespace game {

Persistant::Bool& UserSettings::music() {
    // The first text is the storage key, so changing it would lose the player's saved choice; the
    // last argument is the starting value.
    static Persistant::Bool value("Music", "Settings: Music On/Off", true);
    return value;
}
Persistant::Bool& UserSettings::sound() {
    // The key differs from the method name here.
    static Persistant::Bool value("Sound Effects", "Settings: Sound Effects On/Off", true);
    return value;
}
Persistant::Bool& UserSettings::alerts() {
    static Persistant::Bool value("Alerts", "Settings: Alerts On/Off", true);
    return value;
}
Persistant::Bool& UserSettings::autoPause() {
    static Persistant::Bool value("Auto-Pause", "Settings: Auto-Pause On/Off", true);
    return value;
}
Persistant::Bool& UserSettings::recording() {
    static Persistant::Bool value("Recording", "Settings: Recording On/Off", true);
    return value;
}

void UserSettings::SetMusicTo(bool on) {
    music().Set(on);
}
void UserSettings::SetSoundTo(bool on) {
    sound().Set(on);
}
void UserSettings::SetAlertsTo(bool on) {
    alerts().Set(on);
}
void UserSettings::SetAutoPauseTo(bool on) {
    autoPause().Set(on);
}
void UserSettings::SetRecordingTo(bool on) {
    recording().Set(on);
}

void UserSettings::ToggleMusic() {
    // Reads the present state first, so toggling a fresh setting, which starts on, turns it off.
    music().Set(!music().Get());
}
void UserSettings::ToggleSound() {
    sound().Set(!sound().Get());
}
void UserSettings::ToggleAlerts() {
    alerts().Set(!alerts().Get());
}
void UserSettings::ToggleAutoPause() {
    autoPause().Set(!autoPause().Get());
}
void UserSettings::ToggleRecording() {
    recording().Set(!recording().Get());
}

bool UserSettings::IsMusicOn() {
    return music().Get();
}
bool UserSettings::IsSoundOn() {
    return sound().Get();
}
bool UserSettings::AreAlertsOn() {
    return alerts().Get();
}
bool UserSettings::IsAutoPauseOn() {
    return autoPause().Get();
}
bool UserSettings::IsRecordingOn() {
    return recording().Get();
}

}  // namespace game
