#pragma once
// The player's five on/off settings, each a persisted switch that starts on,
// so a fresh install plays music and sounds. Made on first use.

#include "persistence/Persistant.h"

namespace game {

class UserSettings {
public:
    static void SetMusicTo(bool on);
    static void SetSoundTo(bool on);
    static void SetAlertsTo(bool on);
    static void SetAutoPauseTo(bool on);
    static void SetRecordingTo(bool on);

    static void ToggleMusic();
    static void ToggleSound();
    static void ToggleAlerts();
    static void ToggleAutoPause();
    static void ToggleRecording();

    static bool IsMusicOn();
    static bool IsSoundOn();
    static bool AreAlertsOn();
    static bool IsAutoPauseOn();
    static bool IsRecordingOn();

    static bool IsMusicOff() { return !IsMusicOn(); }
    static bool IsSoundOff() { return !IsSoundOn(); }
    static bool AreAlertsOff() { return !AreAlertsOn(); }
    static bool IsAutoPauseOff() { return !IsAutoPauseOn(); }
    static bool IsRecordingOff() { return !IsRecordingOn(); }

    static Persistant::Bool& music();
    static Persistant::Bool& sound();
    static Persistant::Bool& alerts();
    static Persistant::Bool& autoPause();
    static Persistant::Bool& recording();
};

}  // namespace game
