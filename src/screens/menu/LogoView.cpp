// The home page's construction, opening, closing and language change, its
// colliders and the page's drag, which moves the strip to the first card.

#include "screens/menu/LogoView.h"

#include "dialogs/ViewTexts.h"
#include "engine/media/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "framework/CoroutineManager.h"
#include "framework/DateTimeTool.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "framework/WikloMatchTool.h"
#include "persistence/DataNames.h"
#include "persistence/EncodeConfig.h"
#include "screen_registry/DataModuleManager.h"
#include "screens/menu/LoginDataModule.h"
#include "screens/menu/LoginViewModule.h"
#include "screens/menu/TabBarLayout.h"
#include "services/bridge/QvAndroid.h"
#include "state/RewardDataModuleShared.h"
#include "state/SideModeLevels.h"

namespace game {

namespace {
// The page's drag moves the strip once per touch.
constexpr float kDragThreshold = 0.5f;
constexpr int kTabBgOffset = 30;
const engine::Vector3 kUnlockButtonPosition{0, -291, 0};

void SetText(int textId, const engine::Ref<ui::Label>& label) {
    SetLabelText(label, textId);
}
}  // namespace

// FindWidgets must run before the binding below, which works on the members it fills. The
// parameters are moved into members and are empty afterwards, so the body uses m_logoForMove and
// m_tab. Widgets that are not found stay null and their setup is skipped.
LogoView::LogoView(LoginViewModule& login, engine::Ref<engine::GameObject> logoForMove,
                   engine::Ref<engine::GameObject> tab)
    : m_login(login), m_logoForMove(std::move(logoForMove)), m_tab(std::move(tab)) {
    canLevelSetTabrel = true;
    ClimbTowerRedPointTimer();
    const auto body = ViewTools::CollectAllGameObjects(m_logoForMove);
    const auto tabBar = ViewTools::CollectAllGameObjects(m_tab);
    if (auto top = body.find("TopItem"); top != body.end() && top->second) {
        logotopItem = std::make_unique<LogoTopItem>(top->second);
        logotopItem->action = [this] { LogoTopBlock(); };
    }
    FindWidgets(body, tabBar);
    BindTabs(tabBar);
    // A window wider than the design frame spreads the tabs along the bar.
    if (auto bar = ViewTools::GetObjectOf(tabBar, "TabBar")) bar->AddComponent<TabBarLayout>()->Collect();

    // This flag is shared and outlives the view, so a value left from before is reset ahead of
    // building iPActivityView.
    shared::IPActivityDataModule::isOpen = false;
    if (m_chinaSale) m_chinaSale->SetActive(true);
    CheckChinaSale();
    auto ipButton = ViewTools::GetObjectOf(body, "ipActivetyBtn");
    if (ipButton) ipButton->SetActive(false);
    if (m_chinaSale) ViewTools::subscribeButtonEvent(m_chinaSale, [this] { OnChinaSaleClick(); });
    iPActivityView = std::make_unique<shared::IPActivityView>(
        ipButton, ViewTools::GetObjectOf(body, "IPActive"), ViewTools::GetObjectOf(body, "ipmask"));

    if (m_btnPlay) ViewTools::subscribeButtonEvent(m_btnPlay, [this] { OnClickBtnPlay(); });
    if (m_btnTry) ViewTools::subscribeButtonEvent(m_btnTry, [this] { OnClickBtnTry(); });
    if (m_btnUnlock) {
        ViewTools::subscribeButtonEvent(m_btnUnlock, [this] { OnClickBtnUnlock(); });
        m_btnUnlock->transform()->SetLocalPosition(kUnlockButtonPosition);
    }
    if (m_btnTry) m_btnTry->SetActive(false);

    if (auto found = body.find("ActivityPlaySprite"); found != body.end() && found->second) {
        m_activityPlaySprite = found->second->GetComponent<ui::Sprite>();
        m_activityPlayAlpha = found->second->GetComponent<ui::TweenAlpha>();
    }
    BindEntries();
    BindDrag();
    if (m_debugButton) m_debugButton->SetActive(QvAndroid::isShowQvNode());
    // A missing setting counts as 1, so the red point starts out shown. It is hidden for new
    // users; if no source answers that question, the user counts as not new.
    SetRedPointEnable(
        EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_LevelList_RedPoint, "1") == "1" &&
        !(LoginViewModule::answers.IsNewUserSource && LoginViewModule::answers.IsNewUserSource()));
    // Makes the first Open arrange the tab background; Open then clears it, so later openings
    // leave the bar alone.
    m_isRefreshTabBg = true;
}

// Hides the climb tower's red point some days after it was first seen. The first run stores the
// time, later runs compare against it, and once the hide flag is set the method returns at once.
void LogoView::ClimbTowerRedPointTimer() {
    using Key = EncodeConfig::Key;
    if (EncodeConfig::GetConfigUnecode(Key::KEY_HIDE_CLIMB_TOWER_RED_POINT, "0") != "0") return;
    const std::string stored = EncodeConfig::GetConfigUnecode(Key::KEY_INIT_CLIMB_TOWER_RED_TIME, "");
    const DateTime now = DateTimeTool::NowTime();
    if (stored.empty()) {
        EncodeConfig::SetConfigUnecode(Key::KEY_INIT_CLIMB_TOWER_RED_TIME,
                                       DateTimeTool::DateTimeToString(now));
        return;
    }
    // A stored time that does not parse leaves both keys as they are.
    const auto first = DateTimeTool::StringToDateTime(stored);
    // The comparison is strict: with a limit of 3 days, exactly 72 hours is not yet enough.
    if (first && now > *first + TimeSpan::FromHours(24 * kClimbTowerRedPointDays))
        EncodeConfig::SetConfigUnecode(Key::KEY_HIDE_CLIMB_TOWER_RED_POINT, "1");
}

// Looks up the page's widgets in one name map and the tab bar's in the other. A name without an
// object leaves its member null, which is why the other methods test before use.
void LogoView::FindWidgets(const ViewTools::GameObjectsByName& body,
                           const ViewTools::GameObjectsByName& tabBar) {
    using ViewTools::GetComponentOf;
    using ViewTools::GetObjectOf;
    m_activityButton = GetObjectOf(body, "activitybutton");
    if (m_activityButton) {
        m_activityScale = m_activityButton->GetComponent<ui::TweenScale>();
        m_activityPosition = m_activityButton->GetComponent<ui::TweenPosition>();
    }
    m_labelActivity = GetComponentOf<ui::Label>(body, "label_activity");
    m_activitybySmall = GetObjectOf(body, "activitybySmall");
    m_activitySmallbutton = GetObjectOf(body, "activitySmallbutton");
    m_labelActivitySmall = GetComponentOf<ui::Label>(body, "label_activitySmall");
    m_activityWeekbutton = GetObjectOf(body, "activityWeekbutton");
    m_labelActivityWeek = GetComponentOf<ui::Label>(body, "label_activityWeek");
    m_chinaSale = GetObjectOf(body, "chinasale");
    m_homepageButton = GetObjectOf(body, "HomepageButton");
    if (m_homepageButton) {
        m_homepageTexture = m_homepageButton->GetComponent<ui::TextureWidget>();
        m_homepageScale = m_homepageButton->GetComponent<ui::TweenScale>();
        m_homepagePosition = m_homepageButton->GetComponent<ui::TweenPosition>();
    }
    m_point = GetObjectOf(body, "point");
    m_point1 = GetObjectOf(body, "point1");
    m_logoButton = GetObjectOf(body, "LogeSprite");
    m_debugButton = GetObjectOf(body, "DebugButton");

    // Objects LevelLogoGrid1 to LevelLogoGrid3 fill slots 0 to 2. A missing card leaves its slot
    // empty without shifting the others, and a card lacking the component is given one.
    for (int i = 0; i < 3; ++i) {
        auto card = GetObjectOf(body, "LevelLogoGrid" + std::to_string(i + 1));
        if (!card) continue;
        m_levelCards[i] = card->GetComponent<LevelLogoGridItem>();
        if (!m_levelCards[i]) m_levelCards[i] = card->AddComponent<LevelLogoGridItem>();
    }
    m_btnPlay = GetObjectOf(body, "btn_play");
    m_btnTry = GetObjectOf(body, "btn_try");
    m_btnUnlock = GetObjectOf(body, "btn_unlock");
    m_labelBtnPlay = GetComponentOf<ui::Label>(body, "Label_btn_play");
    m_labelBtnTry = GetComponentOf<ui::Label>(body, "Label_btn_try");
    m_labelBtnUnlock = GetComponentOf<ui::Label>(body, "Label_btn_unlock");
    m_labelUnlockExplain = GetComponentOf<ui::Label>(body, "label_unlock_explain");
    m_labelWithoutVideo = GetComponentOf<ui::Label>(body, "label_without_video");
    m_logoBlock = GetObjectOf(body, "LogeSpritebcakground");
    m_levelGrid = GetObjectOf(body, "LevelGrid");

    m_homeButton = GetObjectOf(tabBar, "HomeButton");
    m_levelListButton = GetObjectOf(tabBar, "LevelListButton");
    m_levelListRedPoint = GetObjectOf(tabBar, "LevelListButton_redpoint");
    m_leaderboardButton = GetObjectOf(tabBar, "LeaderboardButton");
    m_levelSetButton = GetObjectOf(tabBar, "LevelSetButton");
    m_shoppingButton = GetObjectOf(tabBar, "ShoppingButton");
    m_shoppingRedPoint = GetComponentOf<ui::Sprite>(tabBar, "ShoppingButtonRedPoint");
    m_shoppingRedPointCount = GetComponentOf<ui::Label>(tabBar, "ShoppingButtonRedPointCount");
    m_settingButton = GetObjectOf(tabBar, "SettingButton");
    m_tabBg = GetComponentOf<ui::Sprite>(tabBar, "bg");
}

// Turns a leftward drag on the home page into one step along the strip. Later drag callbacks of
// the same touch are ignored.
void LogoView::BindDrag() {
    if (!m_logoForMove) return;
    auto dragArea = m_logoForMove->transform()->Find("LogoDrag");
    if (!dragArea) return;
    auto listener = ui::Listener::Get(dragArea->gameObject());
    // Shared by both handlers, which outlive this function, so the flag cannot be a plain local.
    auto moved = std::make_shared<bool>(false);
    // Cleared on press and on release alike, since the argument is ignored.
    listener->onPress = [moved](bool) { *moved = false; };
    listener->onDrag = [this, moved](engine::Vector2 delta) {
        // Only leftward movement counts, measured per callback and not added up: a step of -0.4 is
        // ignored, while -0.5 starts the move.
        if (*moved || delta.x > -kDragThreshold) return;
        *moved = true;
        // Starts the move before the event goes out, so m_currentKey already names the target for
        // whoever handles it.
        m_login.MoveTo(m_login.m_currentKey + 1, true, 0.5f, false);
        Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(LocalMessageType::CC_LOGO_ONCLICK));
    };
}

// Restarts the page's animations and refreshes its icons and red points, with input off for the
// time being. It can run many times for one view, so one-time work is guarded by m_isRefreshTabBg.
void LogoView::Open() {
    // The activity button's tweens are rewound first, so they play from the start at each opening
    // while the climbing tower is still on.
    if (!shared::ClimbingTowerDataModule::IsOver()) {
        for (engine::Ref<ui::Tweener> tween :
             {engine::Ref<ui::Tweener>(m_activityScale), engine::Ref<ui::Tweener>(m_activityPosition)}) {
            if (!tween) continue;
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    }
    CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_REFRESH_AD_IN_LOGIN_UI,
                                      WaitForRefreshAd());
    ShowNewLevelIcon();
    if (m_isRefreshTabBg) {
        if (m_tabBg)
            WikloMatchTool::SetArrangement(m_tabBg, WikloMatchTool::Arrangement::Horizontal, kTabBgOffset);
        m_isRefreshTabBg = false;
    }
    // Input stays off until EnableAllColliders(true) is called, as the strip does through
    // EnableLogoColliders when a move ends on the home page.
    EnableAllColliders(false);
    RefreshShoppingRedPoint();
    if (m_activityPlaySprite) {
        if (m_activityPlayAlpha) {
            m_activityPlayAlpha->ResetToBeginning();
            m_activityPlayAlpha->PlayForward();
        }
        Singleton<EventSystem>::GetSingleton().DispatchEvent(
            EventObject(LocalMessageType::CC_REFRESH_SHOW_ACTIVITY_PAGE));
    }
    if (m_homepageButton) {
        // The tweens end at the button's present scale and place, so the layout decides where the
        // animation comes to rest.
        if (m_homepageScale) m_homepageScale->to = m_homepageButton->transform()->localScale();
        if (m_homepagePosition) m_homepagePosition->to = m_homepageButton->transform()->localPosition();
    }
    // Set before the tab name event, so code run by that event finds the page open.
    m_opened = true;
    Singleton<EventSystem>::GetSingleton().DispatchEvent(
        EventObject(LocalMessageType::CC_REFRESH_TABNAME, TabNames::Home));
    // The flag is kept per reward level: for level 3 the key name ends in 3. A stored 1 hides the
    // icon, and a missing value counts as 0.
    const std::string rankKey = EncodeConfig::KeyName(EncodeConfig::Key::KEY_RANK_REWARD) +
                                std::to_string(shared::RewardDataModule::mRewardLevel);
    if (EncodeConfig::GetConfigUnecode(rankKey, "0") == "1") HideRewardIcon();
    SetSmallData();
    PlayAnim();
}

void LogoView::Close() {
    EnableAllColliders(false);
    m_opened = false;
    // Open itself starts just the first of these. The other three are stopped here too, so they do
    // not run on behind a closed page.
    CoroutineManager::DestroyCoroutine({CoroutineManagerType::WAIT_FOR_REFRESH_AD_IN_LOGIN_UI,
                                        CoroutineManagerType::WAIT_FOR_SHOPPING_RED_POINT,
                                        CoroutineManagerType::WAIT_FOR_LOGO_VIEW,
                                        CoroutineManagerType::WAIT_FOR_SMALL_LEVEL_SHAKE});
}

// Sets the page's texts again in the new language. If the first card was not found, it returns
// before changing anything.
void LogoView::OnLanguageChange() {
    if (!m_levelCards[0]) return;
    for (const auto& card : m_levelCards)
        if (card) card->OnLanguageChange();
    // The reward icon's text depends on the module's state, so it is skipped when there is no
    // module.
    if (auto* data = GetLoginDataModule()) RefreshRewardIcon(data->state);
    SetText(354, m_labelBtnTry);
    SetText(355, m_labelBtnPlay);
    SetText(105, m_labelUnlockExplain);
    SetText(149, m_labelWithoutVideo);
    SetText(540, m_labelActivityWeek);
    SetText(367, m_labelActivitySmall);
    // Tabs carry their own text numbers, so a new tab node needs no extra line here.
    for (const auto& node : m_tabNodes)
        if (node.m_buttonLabel) SetText(node.m_buttonLabelLanguageId, node.m_buttonLabel);
}

void LogoView::EnableAllColliders(bool enable) {
    if (!m_logoForMove) return;
    for (const auto& collider : m_logoForMove->GetComponentsInChildren<engine::Collider>(true))
        collider->enabled = enable;
    // The loop above turns on colliders without regard to the state of single cards, so the grid
    // is refreshed afterwards. Turning them off needs no such step.
    if (enable) refreshLogoGrid();
}

void LogoView::SetActive(bool active) {
    // Acts only on a real change, so repeated calls with the same value do not switch the object
    // again.
    if (m_logoForMove && m_logoForMove->activeSelf() != active) m_logoForMove->SetActive(active);
}

// Looked up anew at each call instead of being stored; callers must be ready for null, as
// OnLanguageChange is.
LoginDataModule* LogoView::GetLoginDataModule() const {
    return Singleton<DataModuleManager>::GetSingleton().GetDataModule<LoginDataModule>(
        DataNames::LoginDataModule);
}

}  // namespace game
