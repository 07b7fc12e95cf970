#pragma once
// The main menu screen, registered as "LoginViewModule": one horizontal strip
// with the home page at key 0 and a card per shown world after it (keys 1 to
// N, three card objects handed round the card in view), the jump by tab name
// at every opening, the pause of touches and the back key after it, the tab
// windows hosted on the home page, the events the menu answers, and the
// home page's rewarded-video unlock of level 50. Its shared half
// (state/LoginViewModuleShared.h) answers the libraries below through the hooks
// that InstallScreensMenu sets.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tweens.h"
#include "screen_registry/ViewModule.h"
#include "screen_registry/ViewPool.h"
#include "screens/menu/LogoView.h"
#include "screens/menu/SelectView.h"
#include "screens/menu/WorldNodeScript.h"
#include "services/monetisation/IAdsReceiver.h"
#include "state/LoginViewModuleShared.h"
#include "state/MoveInfo.h"
#include "state/WorldNode.h"

namespace game {

class LoginDataModule;
class PlayerDataModule;

class LoginViewModule : public ViewModule,
                        public ILanguage,
                        public IAdsReceiver,
                        public shared::LoginViewModule {
public:
    using TabNames = shared::LogoView::TabNames;

    // One position of the strip and the object placed there.
    struct MoveNode {
        engine::Ref<engine::GameObject> m_obj;
        engine::Vector3 m_position;
    };

    // The card object template and the card objects' parent.
    static constexpr const char* kWorldNodeTemplate = "Prefab/UI/worldNode2";
    // The strip's spacing: card k sits at x = 1000 k, or further apart on a
    // window wider than that (a landscape one), so that only one page shows.
    static constexpr float kNodeSpacing = 1000;
    static float NodeSpacing();

    // ---- the screen ----
    engine::Ref<engine::GameObject> m_gameObject;
    std::unique_ptr<LogoView> m_logoView;
    std::unique_ptr<SelectView> m_selectView;
    engine::Ref<ui::TextureWidget> m_LogoSprite;
    engine::Ref<ui::Sprite> m_loginButton;
    int m_selectKey = 0;
    int loginCount = 0;
    bool mNewUserShowFirstLevel = false;
    std::map<int, WorldNodeScript::WindowState> m_windowStates;
    // The seasonal look's optional widgets, kept hidden.
    engine::Ref<ui::TextureWidget> m_activityBack, m_activityLogoTexture;
    engine::Ref<ui::Sprite> m_activityPlayBtn;
    engine::Ref<engine::GameObject> m_effectSnow, m_effectSnow1;

    // ---- the strip ----
    engine::Ref<engine::GameObject> m_moveParent;
    engine::Ref<ui::TweenPosition> m_tweenPosition;
    engine::Ref<ui::Grid> m_worldsGrid;
    engine::Ref<ui::Sprite> m_backGround;
    int m_currentKey = 0;
    std::map<int, MoveNode> m_moveNodes;
    std::map<int, std::shared_ptr<WorldNode>> m_worldNodes;
    std::vector<engine::Ref<WorldNodeScript>> m_worldNodeScripts;
    SelectType m_selectType = SelectType::DefaultIn;
    int m_defaultThemeLevel = 13;

    // Clears LoadingController.m_IsShowPlovinWindow (nothing).
    static inline std::function<void()> ClearPlovinWindowHandler;
    // Set all at once by the launcher (GameApp::InstallLibraries, launcher/GameApp.h); until then each is
    // empty and its wrapper gives the default its comment names.
    struct Answers {
        // ---- what the screen asks of the launcher above it, set at its install ----
        // The menu state has a menu controller (none outside the menu, and none
        // without the launcher: then no blend and no backdrop).
        std::function<bool()> HasMenuControllerSource;
        // MenuController.StartLerp and EndLerp.
        std::function<void(int start, int end, float time)> StartLerpHandler;
        std::function<void(int start, int end)> EndLerpHandler;
        // GameLaunger.m_Is_New_User (false: not a new player).
        std::function<bool()> IsNewUserSource;
        // ShoppingViewModule.m_isTabOpen = true before the shop opens as a tab.
        std::function<void()> ShoppingTabOpenHandler;
    };
    static inline Answers answers;
    // Set all at once by InstallScreensCatalogue() (screens/catalogue/Install.h); until then each is empty
    // and its wrapper gives the default its comment names.
    struct CatalogueAnswers {
        // LevelSetDataModule.AutoOpen (false), and its Type set to CanEnable.
        std::function<bool()> LevelSetAutoOpenSource;
        std::function<void()> LevelSetCanEnableHandler;
    };
    static inline CatalogueAnswers catalogueAnswers;

    // The menu's template; PlaceMenuRoots copies it under the UI root and
    // points the view pool's menu roots at its parts.
    static constexpr const char* kMenuTemplate = "Prefab/UI/LoginUI";
    static void PlaceMenuRoots(ViewPool& pool, engine::Ref<engine::Transform> uiRoot);

    std::string GetName() override;
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnLanguageChange() override;
    // Events 1, 4, 0, 20, 21, 25, 22, 23, 35, 36, 37, 38, 39, 45, 46, 47, 19,
    // 85, 92, 93, 95, in this order.
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& eventObject) override;

    // Tab windows: other screens moved into the strip's moving layer.
    void SwitchOpenTabWindow(TabNames tabName);
    void OnOpenTabWindow(TabNames tabName);
    void OnOpenTabViewModule(const std::string& viewName);
    void OnCloseTabWindow(const std::string& viewName);
    void OnCloseAllTabWindows();
    int GetTabWindowDepth() const;

    void RefreshActivityPage();
    void HideActivityPage() {}
    // The home page's rewarded video (scene 26): level 50 unlocked for a
    // while and entered.
    void Ads_Call_Success(int scene) override;
    // The opening pause: touches and the back key off for 0.6 s.
    engine::Routine WaitEnableColliders();
    void SetNotesWindowState();
    void RefreshWorldNodesToNotes();
    // Where the opening goes by m_openJumpToTabName.
    void JumpByTabName(TabNames tabName);

    engine::Ref<ViewPool> GetViewPool() const;
    LoginDataModule* GetLoginDataModule() const;
    PlayerDataModule* GetPlayerDataModule() const;
    int GetSelectKey() const { return m_selectKey; }
    SelectType GetSelectType() const { return m_selectType; }

    // ---- the strip ----
    // Rebuilds the strip from a shown-level list.
    void LoadLevelNumbers(const std::vector<int>& levelNumbers);
    void MoveTo(const MoveInfo& info);
    void MoveTo(int key, bool isSmooth, float duration, bool isEsc);
    void MoveToRight(float duration);
    void MoveToLeft(float duration);
    // Gives the three card objects to the cards around the key.
    void changeWorldNodeScript(int key);
    void RefreshWorldsData(bool isOpen);
    void RefreshWorldNodesPosition();
    int GetLevelNumberByKey(int key) const;
    int GetCurrentLevelNumber() const { return GetLevelNumberByKey(m_currentKey); }
    int getIndexByLevelNumber(int level) const;
    void DestroyWorldScripts();
    void RefreshWorldNodeButton();
    // Every touch collider under the screen root, inactive objects included.
    void SetEnableAllCollider(bool enable);
    void MusicPlay(int key);
    void ShowListInUI();
    void SetLoadWorld(int index) { m_currentKey = index; }
    void LoadWorldTexture(WorldNodeScript& script);
    void UnLoadWorldTexture(WorldNodeScript& script);
    // The first entry of the full world list with that level; none when the
    // list has none.
    std::shared_ptr<WorldNode> WorldEntry(int level) const;
    // The number of cards, N.
    int CardCount() const { return static_cast<int>(m_worldNodes.size()); }

    void MoveStart(int currentKey, int key, bool isSmooth, bool isEsc);
    void MoveFinished(int currentKey, int key, bool isSmooth, bool isEsc);

private:
    // The selection's five colliders: left, level, right, back-to-start,
    // level-list.
    void EnableSelectColliders(bool enable);
    void EnableLogoColliders(bool enable);
    // Backdrop(x) and Blend(a, b) of the theme table.
    void SetBackGroundData(int level);
    void Blend(int start, int end);
    void EndBlend(int start, int end);
    engine::Ref<engine::GameObject> WindowObject(int key) const;
    int m_moveGeneration = 0;
};

}  // namespace game
