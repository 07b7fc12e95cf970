// The home page's tab bar: the five highlighted tabs and the leaderboard
// button, the switch between the home page and the tab windows, the shop's
// visit count and the red points.

#include <string>

#include "dialogs/ViewTexts.h"
#include "dialogs/ViewToolsPopUps.h"
#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "framework/DateTimeTool.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerPrefences.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/menu/LoginViewModule.h"
#include "screens/menu/LogoView.h"
#include "services/bridge/CloudUtils.h"
#include "services/bridge/NativeUtils.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/PlayerProfiler.h"

namespace game {

namespace {

// Text ids of the notice behind the leaderboard button, which shows a dialog where the five tabs
// change the page.
constexpr int kLeaderboardMessageText = 319;
constexpr int kLeaderboardButtonText = 30;

void LogoViewTabsRaise(const EventObject& event) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(event);
}

// Tab taps and the leaderboard tap share this one table and are told apart by "scenes": 4 for the
// level list, 3 for the leaderboard, 1 for the shop, 101 for the level set.
void ReportShopEnter(const std::string& row) {
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_SHOPENTER, row, true);
}

// The source is tested before the call because it can be unset; the player then counts as not new.
bool IsNewUser() {
    return LoginViewModule::answers.IsNewUserSource && LoginViewModule::answers.IsNewUserSource();
}

// The tab nodes: what each stands for, its widgets' prefix, caption and text.
struct TabNodeRow {
    LogoView::TabNames name;
    // Also the stem of two more names: "HomeButton" leads BindTabs to "HomeButtonIcon" and
    // "HomeButtonBg".
    const char* button;
    const char* label;
    int textId;
};
// BindTabs reads row i for node i, so the table needs a row for each of m_tabNodes. The
// leaderboard has no row and so no highlight.
constexpr TabNodeRow kTabNodeRows[] = {
    {LogoView::TabNames::Home, "HomeButton", "Label_Home", 236},
    {LogoView::TabNames::LevelList, "LevelListButton", "Label_LevelList", 219},
    {LogoView::TabNames::LevelSet, "LevelSetButton", "Label_LevelSet", 478},
    {LogoView::TabNames::Shopping, "ShoppingButton", "Label_shopping", 220},
    {LogoView::TabNames::Setting, "SettingButton", "Label_Setting", 217},
};

// The tab whose page the screen is; Default for any other screen.
LogoView::TabNames TabOfPage(const std::string& viewName) {
    using V = ViewsName;
    if (viewName == V::LevelListViewModule) return LogoView::TabNames::LevelList;
    if (viewName == V::LevelSetViewModule) return LogoView::TabNames::LevelSet;
    if (viewName == V::ShoppingViewModule) return LogoView::TabNames::Shopping;
    if (viewName == V::SettingsViewModule) return LogoView::TabNames::Setting;
    // Home ends here too, as no screen name stands for it; OnPageOpened ignores a page with this
    // answer.
    return LogoView::TabNames::Default;
}

}  // namespace

// Writes white with the given alpha, so any tint set on the icon or label elsewhere is lost. The
// background keeps its colour.
void LogoView::TabNode::SetAlpha(float alpha) {
    const engine::Color color{1, 1, 1, alpha};
    if (m_buttonIcon) m_buttonIcon->color = color;
    if (m_buttonLabel) m_buttonLabel->color = color;
}

// A release goes back to the alpha that isSelect asks for. RefreshTabButton sets isSelect and the
// alpha together, so the look ends up right whether the release or the click arrives first.
void LogoView::TabNode::OnBtnPress(bool pressed) {
    if (pressed)
        SetAlpha(kPressedAlpha);
    else
        SetAlpha(isSelect ? kSelectedAlpha : kUnselectedAlpha);
}

void LogoView::BindTabs(const ViewTools::GameObjectsByName& tabBar) {
    for (size_t i = 0; i < m_tabNodes.size(); ++i) {
        const TabNodeRow& row = kTabNodeRows[i];
        TabNode& node = m_tabNodes[i];
        const std::string button = row.button;
        node.m_name = row.name;
        node.m_buttonLabelLanguageId = row.textId;
        node.currentObj = ViewTools::GetObjectOf(tabBar, button);
        node.m_buttonIcon = ViewTools::GetComponentOf<ui::Sprite>(tabBar, button + "Icon");
        node.m_buttonBg = ViewTools::GetComponentOf<ui::Sprite>(tabBar, button + "Bg");
        node.m_buttonLabel = ViewTools::GetComponentOf<ui::Label>(tabBar, row.label);
        // The handler keeps the index and looks the node up at press time; it holds this, so the
        // listener must not fire after the view is gone.
        if (node.currentObj)
            ui::Listener::Get(node.currentObj)->onPress = [this, i](bool pressed) {
                m_tabNodes[i].OnBtnPress(pressed);
            };
    }
    ViewTools::subscribeButtonEvent(m_homeButton, [this] { OnClickHomeButton(); });
    ViewTools::subscribeButtonEvent(m_levelListButton, [this] { OnClickLevelListButton(); });
    // A tap goes through LevelSetButton, which may open the sale view first; SetTabNames calls
    // OnClickLevelSetButton directly and passes the sale by.
    ViewTools::subscribeButtonEvent(m_levelSetButton, [this] { LevelSetButton(); });
    ViewTools::subscribeButtonEvent(m_shoppingButton, [this] { onClickShoppingButton(); });
    ViewTools::subscribeButtonEvent(m_settingButton, [this] { OnClickSettingButton(); });
    ViewTools::subscribeButtonEvent(m_leaderboardButton, [this] { OnClickLeaderboardButton(); });
}

// Changes the tab from code through the handlers of the taps, so their early return on the current
// tab, their stored keys and their report rows apply here as well. Default does nothing.
void LogoView::SetTabNames(TabNames tabName) {
    switch (tabName) {
        case TabNames::Home:
            OnClickHomeButton();
            break;
        case TabNames::LevelList:
            OnClickLevelListButton();
            break;
        case TabNames::Leaderboard:
            OnClickLeaderboardButton();
            break;
        case TabNames::Shopping:
            onClickShoppingButton();
            break;
        case TabNames::Setting:
            OnClickSettingButton();
            break;
        case TabNames::LevelSet:
            // Must be cleared before the call: OnClickLevelSetButton reads it to leave out the
            // report row, then sets it again once the window is open.
            canLevelSetTabrel = false;
            OnClickLevelSetButton();
            break;
        default:
            break;
    }
}

// Exactly the nodes with this name are lit; a name without a node, such as Leaderboard, dims them
// all.
void LogoView::RefreshTabButton(TabNames tabName) {
    for (auto& node : m_tabNodes) {
        node.isSelect = node.m_name == tabName;
        node.SetAlpha(node.isSelect ? kSelectedAlpha : kUnselectedAlpha);
    }
}

// Lights the tab of a page that was opened by something other than the tab bar. OpenTabWindow
// makes its tab current before it asks for the page, so a page opened from there returns at the
// equality test.
void LogoView::OnPageOpened(const std::string& viewName) {
    const TabNames tab = TabOfPage(viewName);
    if (tab == TabNames::Default || tab == m_currentTabName) return;
    // Only the first page records where to return. From Home, the shop page and then the settings
    // page leave Home stored, so closing the settings lights Home and not Shopping.
    if (m_tabUnderPage == TabNames::Default) m_tabUnderPage = m_currentTabName;
    m_currentTabName = tab;
    RefreshTabButton(tab);
}

void LogoView::OnPageClosed(const std::string& viewName) {
    // Only the page that lit its tab by opening: a page closed by a tap on
    // another tab finds that tab current already.
    if (m_tabUnderPage == TabNames::Default || TabOfPage(viewName) != m_currentTabName) return;
    m_currentTabName = m_tabUnderPage;
    // Cleared so that a second close report finds nothing to restore.
    m_tabUnderPage = TabNames::Default;
    RefreshTabButton(m_currentTabName);
}

// The new tab is current, and the return tab forgotten, before the close event goes out. A page
// that closes because of it therefore fails the test in OnPageClosed and can't light the old tab
// again. The open event comes last, or the close event could take the new window down with the
// others.
void LogoView::OpenTabWindow(TabNames tab, const std::string& viewName) {
    m_tabUnderPage = TabNames::Default;
    m_currentTabName = tab;
    LogoViewTabsRaise(EventObject(LocalMessageType::CC_REFRESH_TABCLOSEWINDOWS));
    RefreshTabButton(tab);
    LogoViewTabsRaise(EventObject(LocalMessageType::CC_REFRESH_OPENTABFORVIEWMODULE, viewName));
}

// Does the steps of OpenTabWindow without opening a window: closing the tab windows is what brings
// the home page back. The activity view, the native check and the sale check run only on a real
// change to Home.
void LogoView::OnClickHomeButton() {
    if (m_currentTabName == TabNames::Home) return;
    m_tabUnderPage = TabNames::Default;
    m_currentTabName = TabNames::Home;
    LogoViewTabsRaise(EventObject(LocalMessageType::CC_REFRESH_TABCLOSEWINDOWS));
    RefreshTabButton(TabNames::Home);
    if (iPActivityView) iPActivityView->ShowIPView();
    if (NativeUtils::Call_bool("IsTapTapChannel")) NativeUtils::Call("RestrictCheck");
    CheckChinaSale();
}

void LogoView::OnClickLevelListButton() {
    if (m_currentTabName == TabNames::LevelList) return;
    // Key 0 is sent from the tab bar, while the level-list button in SelectView sends the key of
    // the card in view.
    LogoViewTabsRaise(EventObject(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTKEY, 0));
    // A missing key reads "1", so the first use counts. The test has to come before the key is
    // written "0" below. For a new user the event is left out but the key is still written, so
    // later taps raise nothing while it stays "0".
    if (EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_LevelList_RedPoint, "1") == "1" && !IsNewUser())
        LogoViewTabsRaise(EventObject(LocalMessageType::CC_LEVELLIST_FIRSTCLICK));
    SetRedPointEnable(false);
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LevelList_RedPoint, "0");
    OpenTabWindow(TabNames::LevelList, ViewsName::LevelListViewModule);
    ReportShopEnter("scenes=4&action=2&vipshow=0");
}

// Leaves m_currentTabName and the highlight as they are, so the page below stays current and each
// further tap shows the dialog again.
void LogoView::OnClickLeaderboardButton() {
    if (m_currentTabName == TabNames::Leaderboard) return;
    ViewTools::ShowYesDialog(TextById(kLeaderboardMessageText), TextById(kLeaderboardButtonText), nullptr,
                             false);
    ReportShopEnter("scenes=3&action=2&vipshow=5");
}

void LogoView::onClickShoppingButton() {
    if (m_currentTabName == TabNames::Shopping) return;
    CountShoppingVisit();
    OpenTabWindow(TabNames::Shopping, ViewsName::ShoppingViewModule);
    // Stored before the refresh, which reads this key to decide whether the point shows.
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_SHOW_SHOP_RED_POINT_PER_DAY, "0");
    RefreshShoppingRedPoint();
    ReportShopEnter(std::string("scenes=1&action=2&vipshow=") +
                    (PlayerProfiler::HavePurchasedPremium() ? "1" : "2"));
}

// Counts shop visits on successive days, measured in full 24-hour spans since the stored visit and
// not by calendar date. After a visit on Monday at 20:00, one on Tuesday at 10:00 is 14 hours
// later and changes nothing; one at 21:00 is 25 hours later, gives days == 1 and raises the count.
void LogoView::CountShoppingVisit() {
    const std::string stored = EncodeConfig::GetConfigUnecode(KEY_COME_INTO_SHOPPING_TIME, "0");
    auto last = engine::text::ParseInt64(stored);
    if (!last) {
        Debuger::LogError("LogoView: the stored shop visit time is not a tick count: " + stored);
        // An unreadable time is handled like a first visit: the time is stored anew and the count
        // starts at 1.
        last = 0;
    }
    const int64_t now = DateTimeTool::NowTime().ticks;
    auto storeNow = [now] {
        EncodeConfig::SetConfigUnecode(KEY_COME_INTO_SHOPPING_TIME, std::to_string(now));
    };
    auto setCount = [](int count) {
        EncodeConfig::SetConfigUnecode(KEY_COME_INTO_SHOPPING_COUNT, std::to_string(count));
    };
    if (*last == 0) {
        storeNow();
        setCount(1);
        return;
    }
    // Integer division gives 0 for less than a day, and a clock set back gives 0 or less; in both
    // cases neither the time nor the count is written.
    const int64_t days = (now - *last) / TimeSpan::TicksPerDay;
    if (days == 1) {
        storeNow();
        const int count =
            engine::text::ParseInt(EncodeConfig::GetConfigUnecode(KEY_COME_INTO_SHOPPING_COUNT, "0"))
                .value_or(0);
        // At kMaxShoppingDays the count stays put, but the time above is still renewed, so the run
        // of days goes on.
        if (count + 1 <= kMaxShoppingDays) setCount(count + 1);
    } else if (days > 1) {
        setCount(0);
        storeNow();
    }
}

void LogoView::OnClickSettingButton() {
    if (m_currentTabName == TabNames::Setting) return;
    OpenTabWindow(TabNames::Setting, ViewsName::SettingsViewModule);
    // A visit writes "1" to this key, whereas the level-list and shop keys go to "0". For a new
    // user it is left untouched.
    if (!IsNewUser()) EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_QUALITY_SELECT_RED_POINT, "1");
}

void LogoView::LevelSetButton() {
    using shared::IPActivityDataModule;
    // The sale view opens once per stored kQuennardSaleKey, and only if the cloud value is 0. A
    // missing or unreadable cloud value counts as 1 and keeps it shut. The level set opens
    // afterwards in either case.
    if (IPActivityDataModule::isOpen &&
        engine::text::ParseInt(CloudUtils::GameCloudValue("key_wystrapacage_show", "1")).value_or(1) == 0 &&
        PlayerPrefences::GetInt(kQuennardSaleKey, 0) == 0 &&
        IPActivityDataModule::GetActiveState() == shared::IPActivityState::Wystra &&
        !IPActivityDataModule::CheckAllisUnlock()) {
        Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::QuennardSaleViewModule);
        PlayerPrefences::SetInt(kQuennardSaleKey, 1);
    }
    OnClickLevelSetButton();
}

void LogoView::OnClickLevelSetButton() {
    if (m_currentTabName == TabNames::LevelSet) return;
    OpenTabWindow(TabNames::LevelSet, ViewsName::LevelSetViewModule);
    if (canLevelSetTabrel) ReportShopEnter("scenes=101&action=2&vipshow=0");
    // Set again after each opening, so that one silent change from SetTabNames mutes one row only.
    canLevelSetTabrel = true;
}

void LogoView::SetRedPointEnable(bool enable) {
    if (m_levelListRedPoint) m_levelListRedPoint->SetActive(enable);
}

// The count badge is hidden whatever is stored. The plain point shows until a visit writes "0", as
// a missing key reads "1".
void LogoView::RefreshShoppingRedPoint() {
    if (m_shoppingRedPointCount) m_shoppingRedPointCount->gameObject()->SetActive(false);
    if (m_shoppingRedPoint)
        m_shoppingRedPoint->gameObject()->SetActive(
            EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_SHOW_SHOP_RED_POINT_PER_DAY, "1") == "1");
}

}  // namespace game
