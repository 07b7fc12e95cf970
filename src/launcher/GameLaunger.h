#pragma once
// The component that starts the application, on the object "GameLaunger" of
// the first scene. When it is enabled it makes itself the one launcher of
// the process (a later copy destroys its own object), opens the logging gate
// as the scene and the phone's side allow, and reads the built-in
// configuration. On its first frame it runs the start-up sequence (Start):
// the services, the world-node list, GameApp::Starup (every data module,
// screen and state registered), the login count and the new-user flag, the
// events 27 and 54, and then "MenuState", which drives the loading screen and
// the menu.
//
// It stays for the whole process: the UI root (m_root) and the view pool
// (m_viewPool) are reached through m_gameLaunger, and routines that must
// outlive scenes run on it.

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/ui/Root.h"
#include "launcher/btnOf12Logic.h"
#include "screen_registry/ViewPool.h"

namespace game {

class GameLaunger : public engine::Behaviour {
public:
    // The one launcher of the process; none before the first is enabled.
    static inline engine::Ref<GameLaunger> m_gameLaunger;
    // The first start on the device (no stored app version) in this process.
    static inline bool m_Is_New_User = false;
    // Not read by the game.
    static inline bool m_Is_Buffer_Debug = false;

    // ---- set in the scene ----
    engine::Ref<ui::Root> m_root;
    engine::Ref<ViewPool> m_viewPool;
    // The logging gate's wanted state (the phone's side must also allow it).
    bool m_debugEnable = false;
    // Not read by the game.
    bool TabrelPrintEnable = false;
    // The notice badge; may be absent.
    engine::Ref<btnOf12Logic> btn12;

    // The version at construction; start-up replaces it by the one the
    // phone's side reports.
    std::string m_appVersion = "1.9.7";
    // Not read by the game.
    bool m_paused = false;

    void OnEnable() override;
    // The start-up sequence.
    void Start() override;

    // The menu side comes back: running in the background is switched off
    // and "MenuState" becomes the state.
    void SwitchToSceneMenu();
    // Fetches the home page's promotion from the publisher SDK and hands it
    // to the home-page manager. Nothing in the game calls it.
    void AnalysisJson();
    // The idle power saver's count-down from the remote setting.
    void SetDrapFrameCloudFlag();
    // Rebuilds m_viewPool->m_worlds from the level attribute table, one node
    // per row, in table order. A colour text that is not eight hex digits is
    // logged and leaves the field's default colour.
    void RefreshLevelData();

    // The colour of an eight-digit hex text (red, green, blue, alpha; either
    // case; characters past the eighth are ignored). Throws
    // std::invalid_argument for a shorter text or a non-hex digit.
    static engine::Color HexToColor(std::string_view hex);
    // Eight upper-case hex digits, each channel times 255 rounded to the
    // nearest integer (a half to the even neighbour) and kept to 0..255.
    static std::string ColorToHex(engine::Color color);

    // The login day, the app version the phone's side reports and the login
    // count: a start without a stored version marks a new user (its play
    // count stored as 0); a new or changed version is stored with the local
    // time as its install time; the login count grows by one.
    void RefreshVersionAndLogin();

    // Reads "Base/JsonData/ConfigManager" into the build configuration.
    static void RefreshConfigManager();

    // The first frame's first two steps: the crash reporter's handler on,
    // reporting exceptions (a crash log in the data folder), and archive
    // names without the Unicode flag read as UTF-8.
    static void StartCrashReportAndZipCodePage();

    // Forgets the launcher and the new-user flag, switches the crash
    // reporter off and gives the archives their default code page (tests).
    static void ResetForTests();

private:
    void initQvLogic();
    bool m_isLauncher = false;
};

}  // namespace game
