#pragma once
// The server configuration: tuning values the game's server can change
// without an update. They come in the file "config.txt", one pair of quoted
// texts per line ("LivesStarting" "15"), fetched from a build setting's
// address (none when it is empty), and each lives in the key-value store as
// its text under "SC_" + key. Only the keys below are taken, each only when
// its value reads as its kind; every other line is logged and skipped, so
// nothing unchecked is ever stored.
//
// The run's manager reads the stored values through the Get...FromPlayerPrefs
// calls in its RefreshServerParameters, which Refresh invokes through
// RefreshServerParametersHandler: once with the values stored at the first
// refresh of the process, and again when a download changed any of them.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace game {

class ServerConfigs {
public:
    enum class Kind { Int, Float, Bool };
    struct Key {
        std::string_view name;
        Kind kind;
    };

    static constexpr std::string_view StoredKeyPrefix = "SC_";
    static constexpr size_t kMaxKeyLength = 64;
    static constexpr size_t kMaxFileBytes = 64 * 1024;
    static constexpr float kDeadlineSeconds = 60;  // for fetching the file, however slowly it comes

    // Every key the server may set, with the kind its value must read as.
    static constexpr Key Keys[] = {
        {"LivesStarting", Kind::Int},
        {"LivesPerVideo", Kind::Int},
        {"LivesPerRecharge", Kind::Int},
        {"SecondsPerRecharge", Kind::Float},
        {"SecondsPerRechargeNoVideo", Kind::Float},
        {"GamesBeforeFirstTutorial", Kind::Int},
        {"CompetantPercentage", Kind::Int},
        {"AdmobMainMenuEnabled", Kind::Bool},
        {"AdmobMainMenuDontShowOnPlayPress", Kind::Bool},
        {"AdmobMainMenuShowTimeoutSecs", Kind::Float},
        {"Android_HighQualityMemoryMinimum", Kind::Int},
        {"SecsFirstInterstitial", Kind::Int},
        {"SecsSecondInterstitial", Kind::Int},
        {"RateGameEnabled", Kind::Bool},
        {"ShowInterstitialFirstSession", Kind::Bool},
        {"SecsPerRechargePoorQualityDevice", Kind::Float},
        {"DontShowVideosPoorQualityDevice", Kind::Bool},
        {"SecondsPerFakeRecharge", Kind::Float},
        {"GameOverDelay", Kind::Float},
        {"GameOverDelayForInterstitial", Kind::Float},
    };

    // The address "config.txt" is fetched from; the build setting unless a
    // test points it elsewhere.
    static std::string m_configAddress;
    // GameManager.RefreshServerParameters, set by the run. Unset: nothing
    // takes the values.
    // Set by InstallRun().
    static inline std::function<void()> RefreshServerParametersHandler;

    // The first call in the process invokes the handler with the stored
    // values and starts the download; later calls do nothing.
    static void Refresh();

    // The stored value of the key, read as a 16-bit integer, a float or a
    // bool ("true"/"false" in any case, 0 or 1); `current` when none is
    // stored or it does not read (logged).
    static int GetIntFromPlayerPrefs(int current, std::string_view key);
    static float GetFloatFromPlayerPrefs(float current, std::string_view key);
    static bool GetBoolFromPlayerPrefs(bool current, std::string_view key);

    // Takes the values of a "config.txt" text: stores every valid value that
    // differs from the stored one and answers whether any did.
    static bool ApplyConfigText(std::string_view text);

    // As in a fresh process: the next Refresh is the first (tests).
    static void ResetForTests();

private:
    static inline bool m_refreshed = false;
};

}  // namespace game
