#pragma once
// The world selection over the menu strip's cards, built by the menu screen
// with its root and kept for the screen's life.
//
// The controls (SelectView.cpp): the arrows, the level button (a tap enters
// the world in view, the first sideways drag report of a touch moves the
// strip), the back-to-start and close buttons, the level-list button with
// its red point and toast, and the per-world leaderboard button; the strip
// shows, hides and switches them as it moves.
//
// The road into a level (SelectViewEntry.cpp): from the card in view or a
// tower screen, the world's data made sure of (built in; else its data flag
// set and, with repository pictures, all its files present, or the download
// screen fetches them), the sub-level and the menu's return tab chosen, the
// entry by lock state, the card's speed mode announced; then, on event 4,
// the switch from the menu to the game behind the loading overlay.
//
// The card refresh (SelectViewCards.cpp): window state, name and colours,
// music layout, picture, lock, the count-down of a timed unlock and the
// leaderboard button of the world in view.
//
// The stored last level and entered worlds are the shared half's
// (state/SelectViewShared.h), which the screens below the menu reach too.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "screen_registry/ViewTools.h"
#include "screens/menu/WorldNodeScript.h"
#include "state/LevelIDData.h"
#include "state/SelectViewShared.h"
#include "state/WorldNode.h"

namespace game {

class LoginViewModule;

class SelectView : public shared::SelectView {
public:
    using WorldNode = game::WorldNode;

    // The world whose card shows the picture resource "world94".
    static constexpr int NEW_LEVEL = 94;
    // Store key of the day of the last choose-level row.
    static constexpr const char* KEY_ORVANTA_GAMES_CHOOSELEVEL = "key_orvanta_games_chooselevel";
    // The level-list toast's text.
    static constexpr int kToastTextId = 219;

    // The layer that moves with the strip and the one that stays; the
    // controls are found by name under the one that stays.
    SelectView(LoginViewModule& login, engine::Ref<engine::GameObject> maveobj,
               engine::Ref<engine::GameObject> dontmoveObj);

    // The last card is in view (set by the strip).
    bool m_isEnd = false;

    void Open() {}
    // Stops every download and frees the assets no longer referenced when
    // the menu closes.
    void Close();

    // ---- the controls' toggles, called by the strip ----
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
    void EnableLevelListBtn(bool enable);
    void SetRedPointEnable(bool enable);
    void ChangeSingleLeaderboardPostion(bool IsChange);
    // The hint toward the level list (event 37): for 5 s, at most five times,
    // and never once the level-list button was used.
    void ShowLevelListToast();

    // ---- the controls' handlers ----
    void OnClickRightButton();
    void OnClickLeftButton();
    void OnClickLevelButton();
    void OnClickBackToStartBtn();
    void OnClickCloseButton();
    void OnClickLevelListBtn();
    void OnClickSingleLeaderboardBtn();
    void OnDragLevel(engine::Vector2 delta);
    void OnPressLevel(bool ispress);

    // ---- the card refresh ----
    // Window state, name, name colours and (PERFECT) the music layout of a
    // world's card; nothing for a world without a card. The level-number
    // form finds the strip's entry of the level (event 25).
    void SwitchWorldNodeWindowState(const WorldNode& worldNode, WorldNodeScript::WindowState state);
    void SwitchWorldNodeWindowState(int levelNumber, WorldNodeScript::WindowState state);
    // Worlds above 10 take their name again from the text table.
    void RefreshWorldNodeLauguage(const WorldNode& worldNode, WorldNodeScript::WindowState state);
    void SetWorldNodeLevelNameColor(const WorldNode& worldNode, bool isPerfect);
    void SetWorldNodeMusicRecommend(const WorldNode& worldNode, bool isPerfect);
    void SetWorldNodeFrontRendererColor(const WorldNode& worldNode);
    // The card's world picture: "world94" for world 94; the full picture of a
    // world whose data flag is set, else its thumbnail; in repository mode a
    // missing full picture file falls back to the thumbnail file; at last
    // "Base/Texture/default_world". Released when the card leaves the world.
    void LoadWorldTexture(WorldNodeScript& script);
    void UnLoadWorldTexture(WorldNodeScript& script);
    // Lock, count-down and leaderboard button of the world in view.
    void RefreshLevelState(int _keylevelNumber);
    // Writes the time left of a timed unlock ("H:MM:SS", hours of the day)
    // on the world's card; at one second or less it refreshes the state once.
    void RefreshCountDowns(int worldNum);
    // One step of the count-down in slot 15: a second, the time, the next step.
    engine::Routine CountDownRefresh(int worldNum);
    // Every card's name again, and the toast's text.
    void OnLanguageChange();

    // ---- the road into a level ----
    // The world of the card in view (event 20): entered at once and marked.
    void EnterGame();
    // A level without a sub-level (event 35).
    void ComeIntoGame(int worldNum);
    // The road into the world of the card in view; isClick has no effect.
    void OnLevel(bool isClick, int smalllevel);
    // The same road for a level given by number, from the tower and weekly
    // competition screens; the strip parks at key -1.
    void OnLevelByTower(int level, int smalllevel);
    // Enters a world: its card marked PERFECT, the first sub-level not passed
    // chosen when none is asked and the last is not passed, the menu's return
    // tab set for the towers and the weekly competition, the entry by lock
    // state, then the card's speed mode (event 88).
    void EnterGame(const WorldNode& worldNode, int smalllevel);
    // The switch from the menu to the game (event 4).
    void Load(int worldNum, int smallLevel);

    // ---- what the world selection asks of the screens above it ----
    // Destroys the rows of the level list (LevelListViewModule.DestroyAllItem);
    // the level catalogue sets it at install (InstallScreensCatalogue).
    // Without it there are none.
    static inline std::function<void()> DestroyAllLevelListItemsHandler;

private:
    // One entry request: the world, the sub-level and, on the tower road,
    // the request's level pair.
    struct EnterRequest {
        std::shared_ptr<WorldNode> worldNode;
        int smalllevel = -1;
        std::optional<LevelIDData> towerData;
    };
    // Steps 4 to 6 of the road for a world entry.
    void EnterByData(const EnterRequest& request);
    void OpenDownLoadView();
    // The row of a failed repository check.
    void ReportFileDamage(int level);
    // The daily "choose=1" row.
    void SendChooseLevelOnce();
    // One card to the right over 0.3 s with the daily row; one card to the
    // left, over 0.5 s back to the home page from card 1, else 0.3 s.
    void MoveStripRight();
    void MoveStripLeft();
    engine::Routine CountDownToast();
    engine::Routine Wait();
    engine::Ref<WorldNodeScript> CardOf(const WorldNode& worldNode) const;

    LoginViewModule& m_login;
    engine::Ref<engine::GameObject> m_moveObj, m_dontMoveObj;
    engine::Ref<ui::Sprite> m_rightButton, m_leftButton;
    engine::Ref<engine::GameObject> m_rightButtonCollider, m_leftButtonCollider, m_levelButton,
        m_backToStartBtn, m_levelListButtonPanel, m_levelListBtn, m_levelListBtn_RedPoint,
        m_SingleLeaderboard, m_closeButton, m_levelToast;
    engine::Ref<ui::Label> m_levelToast_label;
    bool isLeft = false, isRight = false, isOnDrag = false, isTouch = false;
    // A state refresh started by the count-down writes no time again.
    bool m_inCountDownRefresh = false;
};

}  // namespace game
