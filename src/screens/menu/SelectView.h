#pragma once
// The world selection over the menu strip's cards: the arrows, the level
// button (a tap enters the world in view, a sideways drag moves the strip),
// the back-to-start and close buttons, the level-list button and the
// per-world leaderboard button, which the strip shows, hides and switches as
// it moves, and the road into a level.
//
// So far this holds what the strip and its cards ask of it: the controls and
// their toggles, the arrows, the drag, back-to-start and close; the card's
// window state and picture; the stored last level and entered worlds; and a
// direct road into a level (its music is not waited for and its lock state
// not asked). The level-entry road with its
// lock states, downloads and loading overlay, the card refresh with its locks
// and count-downs, the level-list button with its red point and toast, the
// leaderboard button and the daily row join this class with the world
// selection.

#include <functional>

#include "engine/GameObject.h"
#include "engine/Vector.h"
#include "engine/ui/Sprite.h"
#include "screens/menu/WorldNodeScript.h"
#include "shell/registry/ViewTools.h"
#include "state/WorldNode.h"

namespace game {

class LoginViewModule;

class SelectView {
public:
    using WorldNode = game::WorldNode;

    // The layer that moves with the strip and the one that stays; the
    // controls are found by name under the one that stays.
    SelectView(LoginViewModule& login, engine::Ref<engine::GameObject> maveobj,
               engine::Ref<engine::GameObject> dontmoveObj);

    // The last card is in view: the right arrow stays hidden.
    bool m_isEnd = false;

    void Open() {}
    // Frees the assets no longer referenced when the menu closes.
    void Close();
    void OnLanguageChange() {}

    void EnableRightButton(bool endble);
    void EnableLeftButton(bool endble);
    void SetButtonColor(engine::Color color);
    void EnableRightCollider(bool enable);
    void EnableLeftCollider(bool enable);
    void EnableLevelCollider(bool enable);
    void EnableBackToStartBtnCollider(bool enable);
    void EnableLevelListBtnCollider(bool enable);
    void EnableBackToStartBtn(bool enable);
    void EnableLevelListBtnPanel(bool enable);
    void EnableCloseButton(bool enable);
    void SetRedPointEnable(bool enable);
    void ChangeSingleLeaderboardPostion(bool IsChange);
    void ShowLevelListToast() {}

    void OnClickRightButton();
    void OnClickLeftButton();
    void OnClickLevelButton();
    void OnClickBackToStartBtn();
    void OnClickCloseButton();
    void OnDragLevel(engine::Vector2 delta);
    void OnPressLevel(bool ispress);

    // A card's window state: the data is in place (PERFECT) or not.
    void SwitchWorldNodeWindowState(int levelNumber, WorldNodeScript::WindowState state);
    // The card's world picture, loaded when it is filled and released when
    // its object leaves the window.
    void LoadWorldTexture(WorldNodeScript& script);
    void UnLoadWorldTexture(WorldNodeScript& script);
    void RefreshLevelState(int /*levelNumber*/) {}

    // The road into a level: the world of the card in view (event 20), a
    // level without a sub-level (event 35), a sub-level of the card in view,
    // and the start itself (event 4).
    void EnterGame();
    void ComeIntoGame(int level);
    void OnLevel(bool isClick, int smalllevel);
    // Enters a world: its card marked PERFECT, the first sub-level not passed
    // chosen when none is asked and the last is not passed, the menu's return
    // tab set for the towers and the weekly competition, then the entry and
    // the card's speed mode (event 88).
    void EnterGame(const WorldNode& worldNode, int smalllevel);
    void Load(int levelId, int smallLevelId);

    // Whether the level was ever entered by the strip's unlock entry
    // (event 20); SaveEnterLevel marks it and saves the store.
    static bool HasEnterLevel(int level);
    static void SaveEnterLevel(int level);

    // The last world entered from the menu (-1: none). A reading that names a
    // level the menu may not offer again (a small-tower level, a four-tower
    // level other than the list's sixth, a time-limited level of a level set
    // out of its window and not unlocked) stands in as level 36. Writing a
    // small-tower level changes nothing; any other write first keeps the old
    // value as the one before it.
    static int GetLast_Come_In_Level();
    static void SetLast_Come_In_Level(int value);
    static int GetLast_Last_Come_In_Level();
    static void SetLast_Last_Come_In_Level(int value);
    // Whether a level's level set is in its time window. The level sets
    // answer through this source once they are installed; without it no
    // time-limited level is in its window.
    static inline std::function<bool(int level)> CheckLevelTimeSource;

private:
    LoginViewModule& m_login;
    engine::Ref<engine::GameObject> m_moveObj, m_dontMoveObj;
    engine::Ref<ui::Sprite> m_rightButton, m_leftButton;
    engine::Ref<engine::GameObject> m_rightButtonCollider, m_leftButtonCollider, m_levelButton, m_backToStartBtn,
        m_levelListButtonPanel, m_levelListBtn, m_levelListBtn_RedPoint, m_SingleLeaderboard, m_closeButton;
    bool isLeft = false, isRight = false, isOnDrag = false, isTouch = false;
};

}  // namespace game
