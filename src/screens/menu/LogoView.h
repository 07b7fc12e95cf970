#pragma once
// The home page of the main menu, at key 0 of the strip, with its bottom tab
// bar. The strip screen (LoginViewModule) makes one from two roots of its
// view pool, the page's body that moves with the strip and the tab bar that
// stays, and drives it: opening, closing, language change, colliders and
// the bus events it forwards. Its tab names are its shared half
// (state/LogoViewShared.h).
//
// The tab bar and its windows, the red points and the top counters are in
// LogoViewTabs.cpp; the activity entries, promotions, logo and debug panel
// in LogoViewEntries.cpp; the level cards and the featured level in
// LogoViewCards.cpp.

#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/media/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tweens.h"
#include "framework/DateTime.h"
#include "screen_registry/ViewTools.h"
#include "screens/menu/LevelLogoGridItem.h"
#include "screens/menu/LogoTopItem.h"
#include "state/IPActivityDataModuleShared.h"
#include "state/LogoViewShared.h"

namespace game {

class LoginViewModule;
class LoginDataModule;

class LogoView : public shared::LogoView {
public:
    // Where the lottery web page was opened from; sent to the page.
    enum class LotteryH5ShowType {
        Logo = 1,
        OpenScreen = 2,
        GameSelectRole = 3,
        ResultView = 4,
        Main3DView = 5
    };

    // One highlighted tab button.
    class TabNode {
    public:
        engine::Ref<engine::GameObject> currentObj;
        bool isSelect = false;
        TabNames m_name = TabNames::Home;
        int m_buttonLabelLanguageId = 0;
        engine::Ref<ui::Sprite> m_buttonIcon;
        engine::Ref<ui::Label> m_buttonLabel;
        engine::Ref<ui::Sprite> m_buttonBg;

        // White while pressed at 160/255; on release white, or 80/255 when
        // not selected.
        void OnBtnPress(bool pressed);
        void SetAlpha(float alpha);
    };

    static constexpr float kSelectedAlpha = 1;
    static constexpr float kUnselectedAlpha = 80 / 255.0f;
    static constexpr float kPressedAlpha = 160 / 255.0f;
    static constexpr const char* KEY_COME_INTO_SHOPPING_COUNT = "key_come_into_shopping_count";
    static constexpr const char* KEY_COME_INTO_SHOPPING_TIME = "key_come_into_shopping_time";
    static constexpr const char* kQuennardSaleKey = "wystraquennardSaleUIKey_";
    static constexpr int kMaxShoppingDays = 3;
    static constexpr int kClimbTowerRedPointDays = 6;
    // The level that the logo, the built-in promotion and the play button lead to.
    static constexpr int kFeaturedLevel = 94;
    // The level the cards fall back on.
    static constexpr int kDefaultLastLevel = 36;
    static constexpr int kUnlockProduct = 2004;
    static constexpr float kAdRefreshSeconds = 5;
    static constexpr float kRewardTimingSeconds = 1;
    static constexpr float kShakeStepSeconds = 0.03f;
    static constexpr const char* kLotteryPath = "/ov/wheel_christmas.html";

    LogoView(LoginViewModule& login, engine::Ref<engine::GameObject> logoForMove,
             engine::Ref<engine::GameObject> tab);

    void Open();
    void Close();
    void OnLanguageChange();

    // ---- the tab bar (LogoViewTabs.cpp) ----
    // Switches to a tab as its button would; LevelSet sends no analytics row.
    void SetTabNames(TabNames tabName);
    TabNames GetTabNames() const { return m_currentTabName; }
    void SetRedPointEnable(bool enable);
    void RefreshShoppingRedPoint();
    void RefreshTabButton(TabNames tabName);
    void OnClickHomeButton();
    void OnClickLevelListButton();
    void OnClickLeaderboardButton();
    void onClickShoppingButton();
    void OnClickSettingButton();
    // The level-set button and the sale entry: the tie-in sale first, once.
    void LevelSetButton();
    void OnClickLevelSetButton();
    // The top bar's add buttons: a tap on the shop tab.
    void LogoTopBlock() { onClickShoppingButton(); }
    // The day count of shop visits through the tab bar.
    static void CountShoppingVisit();
    // A tab's page opened or closed by another way than its tab (the shop
    // from an unlock's offer or a role, say): while it shows, the tab bar
    // lights its tab and a tap on another tab leaves it; once it closes, the
    // tab before it is lit again. Other screens change nothing.
    void OnPageOpened(const std::string& viewName);
    void OnPageClosed(const std::string& viewName);

    // Every collider of the page's body reacts, or none; enabling refills
    // the level cards.
    void EnableAllColliders(bool enable);
    // Shows or hides the body when its state differs.
    void SetActive(bool active);
    LoginDataModule* GetLoginDataModule() const;

    // ---- entries and promotions (LogoViewEntries.cpp) ----
    void RefreshRewardIcon(int state);
    int RewardState() const { return m_rewardState; }
    void HideRewardIcon();
    void SetSmallData();
    void SetShake();
    void PlayAnim();
    void CheckChinaSale();
    void ShowNewLevelIcon();
    void ShowHomePageButton(engine::Asset<engine::Texture> texture, const std::string& info);
    void HideHomePageButton();
    static void OpenLotteryH5(LotteryH5ShowType showType);
    void OnClickActivity();
    void OnClickActivityBySmall();
    void OnClickActivityByWeek();
    void OnChinaSaleClick() { LevelSetButton(); }
    void OnClickLocalHomePageBtn();
    void OnClickHomepageButton();
    void OnClickLogoButton();
    void OnClickDebugButton();
    void OnClickLotteryButton();
    // The reward countdown's caption for a span (text 440 past a day).
    static std::string RewardCountdownText(TimeSpan span);
    // The rank-reward caption once, without a routine: hours and minutes
    // under a day, else the whole days ("{0}天").
    void RefreshActTime();
    static std::string ActTimeText(TimeSpan span);
    // Opens the game's fan page in the browser (nothing without an address).
    static void OnClickFB();
    void SetLogoColliderEnable(bool enable);

    // ---- level cards and the featured level (LogoViewCards.cpp) ----
    void refreshLogoGrid();
    void RefreshLogoIpLevel();
    void OnClickBtnPlay();
    void OnClickBtnTry();
    void OnClickBtnUnlock();

    bool canLevelSetTabrel = true;
    bool m_isRefreshTabBg = true;
    TabNames m_currentTabName = TabNames::Default;
    // The tab that was current when a page opened by another way than its
    // tab; Default while no such page shows.
    TabNames m_tabUnderPage = TabNames::Default;
    std::array<TabNode, 5> m_tabNodes;
    std::unique_ptr<LogoTopItem> logotopItem;
    std::unique_ptr<shared::IPActivityView> iPActivityView;
    std::array<engine::Ref<LevelLogoGridItem>, 3> m_levelCards;

private:
    void ClimbTowerRedPointTimer();
    void FindWidgets(const ViewTools::GameObjectsByName& body, const ViewTools::GameObjectsByName& tabBar);
    void BindTabs(const ViewTools::GameObjectsByName& tabBar);
    void BindEntries();
    void BindDrag();
    // Raises 47, highlights the tab and raises 46 with the window's name.
    void OpenTabWindow(TabNames tab, const std::string& viewName);
    engine::Routine Timing(float t);
    engine::Routine WaitForRot();
    engine::Routine WaitForRefreshAd();

    LoginViewModule& m_login;
    engine::Ref<engine::GameObject> m_logoForMove, m_tab;
    int m_rewardState = 3;
    bool m_opened = false;

    // The tab bar.
    engine::Ref<engine::GameObject> m_homeButton, m_levelListButton, m_levelListRedPoint, m_leaderboardButton,
        m_levelSetButton, m_shoppingButton, m_settingButton;
    engine::Ref<ui::Sprite> m_shoppingRedPoint, m_tabBg;
    engine::Ref<ui::Label> m_shoppingRedPointCount;
    // The entries.
    engine::Ref<engine::GameObject> m_activityButton, m_activitybySmall, m_activitySmallbutton,
        m_activityWeekbutton, m_chinaSale, m_homepageButton, m_point, m_point1, m_logoButton, m_debugButton;
    engine::Ref<ui::Label> m_labelActivity, m_labelActivitySmall, m_labelActivityWeek;
    engine::Ref<ui::TweenScale> m_activityScale, m_homepageScale;
    engine::Ref<ui::TweenPosition> m_activityPosition, m_homepagePosition;
    engine::Ref<ui::TextureWidget> m_homepageTexture;
    engine::Ref<ui::Sprite> m_activityPlaySprite;
    engine::Ref<ui::TweenAlpha> m_activityPlayAlpha;
    // Which handler a tap on the promotion button runs.
    bool m_homepageFetched = false;
    // The featured level.
    engine::Ref<engine::GameObject> m_btnPlay, m_btnTry, m_btnUnlock, m_logoBlock, m_levelGrid;
    engine::Ref<ui::Label> m_labelBtnPlay, m_labelBtnTry, m_labelBtnUnlock, m_labelUnlockExplain,
        m_labelWithoutVideo;
};

}  // namespace game
