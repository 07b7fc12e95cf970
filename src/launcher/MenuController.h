#pragma once
// The menu visit's per-frame component, on its own object "MenuController"
// (built by MenuState on entry, destroyed on exit). It moves through the game
// types: Loading runs the loading sequence under the loading screen; Ready
// shows the main menu, lifts the menu camera, blends the theme colours while
// the player moves between worlds and answers the back key; Transitioning
// stops all per-frame work while a level is entered.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "framework/EventSystem.h"
#include "framework/GameType.h"
#include "launcher/LoadingController.h"

namespace game {

class MenuController : public engine::Behaviour {
public:
    // Where the menu camera stands when the menu is ready.
    static constexpr engine::Vector3 kReadyCameraPosition{2.5f, -1.0f, -4.0f};
    // The recolour runs at 3 × the frame time per frame: about a third of a
    // second.
    static constexpr float kLerpSpeed = 3.0f;

    GameType m_gameType = GameType::Loading;
    bool m_isOpListen = true;
    // Run once per frame while set.
    std::function<void()> m_gameTypeEvent;
    bool mIsLoginFromNotification = false;
    // The recolour's progress 0..1; it also scales the menu camera's speed.
    float m_time = 0;

    // A new object "MenuController" carrying the component and the menu's
    // view column (MenuViewColumn).
    static engine::Ref<MenuController> Builder();

    LoadingController& M_loadingcontroller();

    void Start() override;
    void Update() override;

    // Event 17 sets m_isOpListen; event 2 switches the game type.
    void HandleEvent(const EventObject& event);
    void SwitchGameType(GameType gametype);

    // The theme recolour between two worlds (world numbers; 0 is the home
    // page, whose colours are those of world index 93).
    void StartLerp(int start, int end, float time);
    void EndLerp(int start, int end);
    // The world index of a world number for the recolour.
    static int LerpWorldIndex(int worldNumber);

    // The one-button dialog of a restored purchase. Nothing calls it.
    void RestorePurchasesSuccess();

    // The Ready per-frame step.
    void MenuStep();
    // The back key's table: the first row whose condition holds acts.
    void OnBackKey();

    // LoginViewModule.mIsCheat (false).
    static inline std::function<bool()> LoginIsCheatSource;
    // One level set's entries for the notification jump: its set number
    // (HalloWeen 0, Christmas 1, IP 2) and each entry's level and index.
    struct LevelSetEntry {
        int level = 0;
        int index = 0;
    };
    struct LevelSet {
        int set = 0;
        std::vector<LevelSetEntry> entries;
    };
    // Set all at once by the launcher (GameApp::InstallLibraries, launcher/GameApp.h); until then each is
    // empty and its wrapper gives the default its comment names.
    struct Answers {
        // ---- what the back key and the notification jump ask of the main
        // menu's screens, until they are built: each with the answer of a menu
        // that has none of it ----
        // SmallLevelViewModule.isPlovin (false).
        std::function<bool()> SmallLevelIsPlovinSource;
        // ClimbingTowerViewModule.OnClickClose (closes the screen).
        std::function<void()> ClimbingTowerCloseHandler;
        // ShoppingViewModule.m_isTabOpen (false).
        std::function<bool()> ShoppingIsTabOpenSource;
        // LoginViewModule.m_currentKey, the strip's key (0, the home page).
        std::function<int()> LoginCurrentKeySource;
        // SelectView.OnClickCloseButton (nothing).
        std::function<void()> SelectViewCloseHandler;
        // LoginViewModule.MoveToRight with the duration (nothing).
        std::function<void(float)> LoginMoveToRightHandler;
        // IPActivityView.CloseIPActivityView (nothing).
        std::function<void()> CloseIPActivityViewHandler;
        // LevelSetDataModule.LevelSets in map order (none).
        std::function<std::vector<LevelSet>()> LevelSetsSource;
        // Sets the level set screen's SpecialLevelIndex and its Type to Special
        // (nothing).
        std::function<void(int specialLevelIndex)> SpecialLevelHandler;
    };
    static inline Answers answers;

private:
    void OnReady();
    void HandleNotificationJump();
    std::unique_ptr<LoadingController> m_loadingcontroller;
};

}  // namespace game
