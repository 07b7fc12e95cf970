// The main menu screen: its creation, opening and closing, the jump by tab
// name, the opening pause, the events it answers, the tab windows and the
// home page's rewarded video. The strip is in LoginViewModuleStrip.cpp.

#include "screens/menu/LoginViewModule.h"

#include "engine/assets/Template.h"
#include "engine/media/Collider.h"
#include "engine/ui/Panel.h"
#include "framework/CoroutineManager.h"
#include "framework/DateTime.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "persistence/DataNames.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerDataModule.h"
#include "repository/ResourcesManager.h"
#include "run/GameTools.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"
#include "screens/menu/LoginDataModule.h"
#include "services/bridge/NativeUtils.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "services/online/LeaderboardDataManager.h"
#include "state/LevelIDData.h"
#include "state/UnlockDataModuleShared.h"

namespace game {

namespace {
constexpr float kOpeningPauseSeconds = 0.6f;
constexpr int kRewardLevel = 50;

using LeaderboardRewardStatus = LeaderboardDataManager::LeaderboardRewardStatue;

// Goes through the one shared EventSystem, so an event raised here also comes back to this
// screen's own HandleEvent when its id is in the list of SubscribeEvents. JumpByTabName,
// OnOpenTabWindow and the select-type case rely on that round trip.
void Raise(const EventObject& event) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(event);
}

// A name that is absent from the map, or mapped to an empty object, gives an empty reference and
// no error. The members filled this way have to be tested before use, as RefreshActivityPage does.
template <class T>
engine::Ref<T> Optional(const ViewTools::GameObjectsByName& map, const std::string& name) {
    auto found = map.find(name);
    return found != map.end() && found->second ? found->second->GetComponent<T>() : engine::Ref<T>();
}
}  // namespace

std::string LoginViewModule::GetName() {
    return ViewsName::LoginViewModule;
}

// Has to run before OnCreate, which does not build the menu but takes the root placed in the pool
// here. When the template cannot be loaded or copied, the pool is left untouched.
void LoginViewModule::PlaceMenuRoots(ViewPool& pool, engine::Ref<engine::Transform> uiRoot) {
    auto source = ResourcesManager::Load<engine::Template>(kMenuTemplate);
    auto root = source ? engine::Instantiate(source, uiRoot) : engine::Ref<engine::GameObject>();
    if (!root) {
        Debuger::LogError(std::string("LoginViewModule: the menu template ") + kMenuTemplate + " is missing");
        return;
    }
    root->name = "LoginViewModule";
    const auto map = ViewTools::CollectAllGameObjects(root);
    pool.m_login = root;
    pool.m_logoForMove = ViewTools::GetObjectOf(map, "LogoForMove");
    pool.m_tab = ViewTools::GetObjectOf(map, "Tab");
    pool.m_selectLevelForMove = ViewTools::GetObjectOf(map, "SelectLevelForMove");
    pool.m_selectLevelForDontMove = ViewTools::GetObjectOf(map, "SelectLevelForDontMove");
}

// On the early return m_logoView and m_selectView stay null, which is one reason why the handlers
// below test them before each use. On success the strip is filled last, after the grid, the moving
// parent and the tween have been looked up.
engine::Ref<engine::GameObject> LoginViewModule::OnCreate() {
    auto pool = GetViewPool();
    if (!pool || !pool->m_login) {
        Debuger::LogError("LoginViewModule: the view pool holds no main menu root");
        return {};
    }
    m_gameObject = pool->m_login;
    const auto map = ViewTools::CollectAllGameObjects(m_gameObject);
    m_moveParent = ViewTools::GetObjectOf(map, "Move");
    m_backGround = ViewTools::GetComponentOf<ui::Sprite>(map, "loginBackGround");
    // Both halves receive this module by reference and are owned by it, so they must not be kept
    // anywhere that outlives it. Their roots come from the pool and not from the name map.
    m_logoView = std::make_unique<LogoView>(*this, pool->m_logoForMove, pool->m_tab);
    m_selectView =
        std::make_unique<SelectView>(*this, pool->m_selectLevelForMove, pool->m_selectLevelForDontMove);
    m_LogoSprite = ViewTools::GetComponentOf<ui::TextureWidget>(map, "LogeSpritebcakground");
    m_worldsGrid = ViewTools::GetComponentOf<ui::Grid>(map, "Worlds");
    m_loginButton = ViewTools::GetComponentOf<ui::Sprite>(map, "Logebutton");
    m_activityBack = Optional<ui::TextureWidget>(map, "ActivityBack");
    m_activityLogoTexture = Optional<ui::TextureWidget>(map, "ActivityLogoTexture");
    m_activityPlayBtn = Optional<ui::Sprite>(map, "ActivityPlayBtn");
    if (auto found = map.find("Effect_snow"); found != map.end()) m_effectSnow = found->second;
    if (auto found = map.find("Effect_snow1"); found != map.end()) m_effectSnow1 = found->second;
    if (m_moveParent) m_tweenPosition = m_moveParent->GetComponent<ui::TweenPosition>();
    // The first strip leaves out the hide-list levels. They come in later, when a rebuild event
    // arrives while m_selectType is ListIn or LevelSetIn.
    LoadLevelNumbers(LoginDataModule::GetLevelNumbersByCondition(false));
    return m_gameObject;
}

void LoginViewModule::OnOpen() {
    mIsOpenLoginView = true;
    // The counter goes from 0 to 1 and then stays there, so the native channel data is requested
    // at the first opening only, however often the menu is reopened.
    if (loginCount == 0) {
        NativeUtils::Call("initChannelData");
        ++loginCount;
    }
    // Puts back the card window states that OnClose noted. At the first opening the notes are
    // empty, unless a rebuild has filled them, and nothing changes.
    RefreshWorldNodesToNotes();
    RefreshWorldsData(false);
    if (m_logoView) m_logoView->Open();
    if (m_selectView) m_selectView->Open();
    OnLanguageChange();
    // Calling an empty std::function throws, so the hook is tested first; an unset hook counts as
    // no auto-open.
    const bool autoOpen =
        catalogueAnswers.LevelSetAutoOpenSource && catalogueAnswers.LevelSetAutoOpenSource();
    // Tells the catalogue that the level set may be enabled when the menu was last put into
    // LevelSetIn, but only if the level set is not about to open by itself.
    if (!autoOpen && m_selectType == SelectType::LevelSetIn && catalogueAnswers.LevelSetCanEnableHandler)
        catalogueAnswers.LevelSetCanEnableHandler();
    const bool newUser = answers.IsNewUserSource && answers.IsNewUserSource();
    // These choices overwrite a tab requested earlier. The new-user jump happens once per module
    // object. A player who still counts as new at the second opening takes neither branch, even
    // with autoOpen true, so the requested tab stands.
    if (newUser && !mNewUserShowFirstLevel) {
        m_openJumpToTabName = TabNames::NewUser;
        mNewUserShowFirstLevel = true;
    } else if (!newUser && autoOpen) {
        m_openJumpToTabName = TabNames::LevelSet;
    }
    JumpByTabName(m_openJumpToTabName);
    // The request is used up by one opening. Without this reset the next opening would jump to the
    // same tab again.
    m_openJumpToTabName = TabNames::Default;
    // Started after the jump. The routine reads m_currentKey only once its wait is over, so the
    // colliders follow the page that is in view by then.
    CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_ENABLE_LOGINVIEW_COLLIDER,
                                      WaitEnableColliders());
    if (ClearPlovinWindowHandler) ClearPlovinWindowHandler();
    NativeUtils::InsideDownload(0);
    // The icon is drawn from the status kept in the data module, because the reward events carry a
    // status only at the moment they are sent. Before the first one the value is 3, Error.
    if (auto* data = GetLoginDataModule(); data && m_logoView) m_logoView->RefreshRewardIcon(data->state);
}

// Level numbers go to GameTools here, not strip keys; 0 stands for the home page. Targets that
// open another view bring the strip home first, so that view opens with the home page behind it.
void LoginViewModule::JumpByTabName(TabNames tabName) {
    switch (tabName) {
        case TabNames::Default:
            // Passes m_NextToLevel on even when it is -1, the value for no pending level, whereas
            // the Level case below skips the jump then. Both reset it to -1 afterwards so that a
            // pending level is used once.
            GameTools::JumpToLevelInMenu(m_NextToLevel, true);
            m_NextToLevel = -1;
            break;
        case TabNames::Home:
            GameTools::JumpToLevelInMenu(0, false);
            break;
        case TabNames::Leaderboard:
        // Handled by event: CC_REFRESH_TABNAME returns to HandleEvent, which calls
        // SwitchOpenTabWindow. This screen must therefore be subscribed before the jump.
        case TabNames::LevelSet:
            Raise(EventObject(LocalMessageType::CC_REFRESH_TABNAME, tabName));
            break;
        case TabNames::SmallView:
            GameTools::JumpToLevelInMenu(0, false);
            Views().OpenView(ViewsName::SmallLevelTowerViewModule);
            break;
        case TabNames::NewUser:
            GameTools::JumpToLevelInMenu(36, false);
            break;
        case TabNames::Level:
            if (m_NextToLevel != -1) {
                GameTools::JumpToLevelInMenu(m_NextToLevel, true);
                m_NextToLevel = -1;
            }
            break;
        case TabNames::ClimbingTowerFourView:
            GameTools::JumpToLevelInMenu(75, true);
            break;
        case TabNames::WeekView:
            GameTools::JumpToLevelInMenu(0, false);
            Views().OpenView(ViewsName::WeekCompetitionViewModule);
            break;
        // No jump is made for these tabs, so the strip keeps its position.
        case TabNames::LevelList:
        case TabNames::Shopping:
        case TabNames::Setting:
            break;
    }
}

// The two CC_REFRESH_MISUSE events, false at the start and true at the end, form a pair around the
// wait. A new exit added between them would have to raise the second one and switch the colliders
// back on as well.
engine::Routine LoginViewModule::WaitEnableColliders() {
    Raise(EventObject(LocalMessageType::CC_REFRESH_MISUSE, false));
    SetEnableAllCollider(false);
    co_await engine::Seconds{kOpeningPauseSeconds};
    SetEnableAllCollider(true);
    // SetEnableAllCollider(true) has just switched on the colliders of both halves, so those of
    // the half out of view must go off again. With m_currentKey 2 a card is in view and the logo's
    // colliders are disabled; with 0 the home page is in view and the selection's are.
    if (m_currentKey != 0) {
        EnableLogoColliders(false);
        RefreshWorldNodeButton();
    } else {
        EnableSelectColliders(false);
    }
    ShowListInUI();
    Raise(EventObject(LocalMessageType::CC_REFRESH_MISUSE, true));
    // The routine removes its own entry as the last step, after all work on the screen is done.
    // Keep further statements above this line.
    CoroutineManager::DestroyCoroutine(CoroutineManagerType::WAIT_ENABLE_LOGINVIEW_COLLIDER);
}

// The window states are noted here because the next OnOpen restores them. InsideDownload(1) is the
// counterpart of the InsideDownload(0) sent at opening.
void LoginViewModule::OnClose() {
    if (m_logoView) m_logoView->Close();
    if (m_selectView) m_selectView->Close();
    SetNotesWindowState();
    NativeUtils::InsideDownload(1);
}

// Notes are stored by level number and not by strip key, because a rebuild can move a level to
// another key. Only cards that currently hold an object are noted. The old notes are cleared
// first, so a level that is no longer on a card leaves nothing behind.
void LoginViewModule::SetNotesWindowState() {
    m_windowStates.clear();
    for (const auto& [key, node] : m_worldNodes) {
        if (!node || !node->m_obj) continue;
        if (auto script = node->m_obj->GetComponent<WorldNodeScript>())
            m_windowStates[node->m_levelNumber] = script->m_windowState;
    }
}

// The counterpart of SetNotesWindowState. For example, if level 13 was noted at key 3 and a
// rebuild puts it at key 4, it still gets its state back, provided that its node holds an object
// now. A noted level without one is skipped.
void LoginViewModule::RefreshWorldNodesToNotes() {
    if (m_selectView) {
        for (const auto& [key, node] : m_worldNodes) {
            if (!node || !node->m_obj) continue;
            if (auto noted = m_windowStates.find(node->m_levelNumber); noted != m_windowStates.end())
                m_selectView->SwitchWorldNodeWindowState(node->m_levelNumber, noted->second);
        }
    }
    // Cleared even when there is no selection view, so a note serves for one restore at most and
    // cannot override a state chosen later.
    m_windowStates.clear();
}

void LoginViewModule::OnLanguageChange() {
    if (m_logoView) m_logoView->OnLanguageChange();
    if (m_selectView) m_selectView->OnLanguageChange();
    RefreshActivityPage();
}

// Returns the page to its plain look: the logo shown, the seasonal widgets hidden. It runs at
// every opening, at every language change and on the show-activity event, so it must stay
// repeatable. Each widget is tested because the template may lack it.
void LoginViewModule::RefreshActivityPage() {
    if (m_loginButton) {
        m_loginButton->depth = 4;
        m_loginButton->gameObject()->SetActive(false);
    }
    if (m_LogoSprite) m_LogoSprite->gameObject()->SetActive(true);
    if (m_activityPlayBtn) m_activityPlayBtn->depth = -1;
    if (m_activityBack) m_activityBack->gameObject()->SetActive(false);
    if (m_activityLogoTexture) m_activityLogoTexture->gameObject()->SetActive(false);
    if (m_effectSnow) m_effectSnow->SetActive(false);
    if (m_effectSnow1) m_effectSnow1->SetActive(false);
}

// Each id listed here has its case in HandleEvent. A new event needs both entries: without the
// subscription the case is not reached, and without the case the event falls to the default and is
// dropped.
void LoginViewModule::SubscribeEvents(EventSystem& eventSystem) {
    for (LocalMessageType id : {LocalMessageType::CC_REFRESH_LOGINKEY,
                                LocalMessageType::CC_REFRESH_COMEONWORLD,
                                LocalMessageType::CC_REFRESH_LANGUAGE,
                                LocalMessageType::CC_UNLOCK_LEVEL,
                                LocalMessageType::CC_REFRESH_LOADWORLDSBYLEVELNUMBER,
                                LocalMessageType::CC_REFRESHSHOWWORLDNODE_STATE,
                                LocalMessageType::CC_REFRESH_SHOW_ACTIVITY_PAGE,
                                LocalMessageType::CC_REFRESH_HIDE_ACTIVITY_PAGE,
                                LocalMessageType::CC_COMEIN_LEVEL,
                                LocalMessageType::CC_LEVELLIST_FIRSTCLICK,
                                LocalMessageType::CC_LOGO_ONCLICK,
                                LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE,
                                LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTKEY,
                                LocalMessageType::CC_REFRESH_TABNAME,
                                LocalMessageType::CC_REFRESH_OPENTABFORVIEWMODULE,
                                LocalMessageType::CC_REFRESH_TABCLOSEWINDOWS,
                                LocalMessageType::CC_OPEN_VIEW,
                                LocalMessageType::CC_CLOSE_VIEW,
                                LocalMessageType::CC_PROP_REFRESH,
                                LocalMessageType::CC_REFRESH_TIME,
                                LocalMessageType::CC_REFRESH_LOGO_REWARD,
                                LocalMessageType::CC_LEADERBOARD_REWARD_GET,
                                LocalMessageType::CC_REFRESH_LOGOSHAKE})
        eventSystem.SubscribeEvent(id, this);
}

// Where a case needs a payload, it first tests what GetPayload returned and ignores the event if
// nothing came back. The sender must therefore use exactly the type named in the case.
void LoginViewModule::HandleEvent(const EventObject& eventObject) {
    using M = LocalMessageType;
    switch (static_cast<M>(eventObject.m_eventId)) {
        case M::CC_REFRESH_LANGUAGE:
            OnLanguageChange();
            break;
        case M::CC_REFRESH_LOGINKEY:
            if (auto info = eventObject.GetPayload<MoveInfo>()) MoveTo(*info);
            break;
        case M::CC_REFRESH_COMEONWORLD:
            if (auto data = eventObject.GetPayload<LevelIDData>(); data && m_selectView)
                m_selectView->Load(data->levelId, data->smallLevelId);
            break;
        case M::CC_PROP_REFRESH:
            // Only property ids above 2000 refresh the logo's level display: 2001 does, 2000 does
            // not.
            if (auto id = eventObject.GetPayload<int>(); id && *id > 2000 && m_logoView)
                m_logoView->RefreshLogoIpLevel();
            break;
        case M::CC_UNLOCK_LEVEL:
            if (m_selectView) m_selectView->EnterGame();
            break;
        case M::CC_REFRESH_LOADWORLDSBYLEVELNUMBER:
            // Before OnCreate has succeeded there is no strip to rebuild, so the event is dropped.
            if (!m_gameObject) break;
            // The order matters: the states are noted from the old cards, the strip is rebuilt,
            // the notes are applied to the new cards, and then their data is refreshed. Noting
            // after the rebuild would read the new cards and lose the states.
            SetNotesWindowState();
            LoadLevelNumbers(LoginDataModule::GetLevelNumbersByCondition(
                m_selectType == SelectType::ListIn || m_selectType == SelectType::LevelSetIn));
            RefreshWorldNodesToNotes();
            RefreshWorldsData(false);
            break;
        case M::CC_REFRESH_SHOW_ACTIVITY_PAGE:
            RefreshActivityPage();
            break;
        case M::CC_REFRESH_HIDE_ACTIVITY_PAGE:
            HideActivityPage();
            break;
        case M::CC_REFRESHSHOWWORLDNODE_STATE:
            if (auto data = eventObject.GetPayload<WorldNodeScript::WorldNodeStateData>();
                data && m_selectView)
                m_selectView->SwitchWorldNodeWindowState(data->m_levelNumber, data->m_state);
            break;
        case M::CC_COMEIN_LEVEL:
            if (auto level = eventObject.GetPayload<int>(); level && m_selectView)
                m_selectView->ComeIntoGame(*level);
            break;
        case M::CC_LEVELLIST_FIRSTCLICK:
            if (m_selectView) m_selectView->SetRedPointEnable(false);
            if (m_logoView) m_logoView->SetRedPointEnable(false);
            break;
        case M::CC_LOGO_ONCLICK:
            if (m_selectView) m_selectView->ShowLevelListToast();
            break;
        case M::CC_LOGINVIEW_REFRESH_SELECTTYPE:
            if (auto type = eventObject.GetPayload<SelectType>()) {
                // Stored before the event is raised, because the rebuild case reads m_selectType
                // to decide whether the hide-list levels are shown.
                m_selectType = *type;
                Raise(EventObject(M::CC_REFRESH_LOADWORLDSBYLEVELNUMBER));
            }
            break;
        case M::CC_LOGINVIEW_REFRESH_SELECTKEY:
            // Only remembers the key for GetSelectKey; the strip does not move.
            if (auto key = eventObject.GetPayload<int>()) m_selectKey = *key;
            break;
        case M::CC_REFRESH_TABNAME:
            if (auto tab = eventObject.GetPayload<TabNames>()) SwitchOpenTabWindow(*tab);
            break;
        case M::CC_REFRESH_OPENTABFORVIEWMODULE:
            if (auto name = eventObject.GetPayload<std::string>()) OnOpenTabViewModule(*name);
            break;
        case M::CC_REFRESH_TABCLOSEWINDOWS:
            OnCloseAllTabWindows();
            break;
        case M::CC_OPEN_VIEW:
            // A page opened while the menu itself is not open is ignored. The close case below has
            // no such condition, so closings reach the logo view in either state.
            if (auto name = eventObject.GetPayload<std::string>();
                name && m_logoView && Views().IsOpened(GetName()))
                m_logoView->OnPageOpened(*name);
            break;
        case M::CC_CLOSE_VIEW:
            if (auto name = eventObject.GetPayload<std::string>(); name && m_logoView)
                m_logoView->OnPageClosed(*name);
            break;
        case M::CC_REFRESH_TIME:
            if (m_logoView) m_logoView->RefreshShoppingRedPoint();
            break;
        case M::CC_REFRESH_LOGO_REWARD:
            if (!m_logoView) break;
            // Cast to int, the form in which LoginDataModule::state keeps the status, so that this
            // event and OnOpen feed RefreshRewardIcon alike.
            if (auto status = eventObject.GetPayload<LeaderboardRewardStatus>())
                m_logoView->RefreshRewardIcon(static_cast<int>(*status));
            break;
        case M::CC_LEADERBOARD_REWARD_GET:
            if (m_logoView) m_logoView->HideRewardIcon();
            break;
        case M::CC_REFRESH_LOGOSHAKE:
            if (m_logoView) m_logoView->SetShake();
            break;
        default:
            break;
    }
}

// Home only changes the selected tab and does not move the strip. The five window tabs also bring
// the home page into view. Names used only as jump targets, such as NewUser or SmallView, do
// nothing here.
void LoginViewModule::SwitchOpenTabWindow(TabNames tabName) {
    switch (tabName) {
        case TabNames::Home:
            if (m_logoView) m_logoView->SetTabNames(TabNames::Home);
            break;
        case TabNames::LevelList:
        case TabNames::Leaderboard:
        case TabNames::Shopping:
        case TabNames::Setting:
        case TabNames::LevelSet:
            OnOpenTabWindow(tabName);
            break;
        default:
            break;
    }
}

void LoginViewModule::OnOpenTabWindow(TabNames tabName) {
    // Tab windows are hosted on the home page, so a card in view has to give way first. At key 0
    // no move is requested.
    if (m_currentKey != 0)
        Raise(EventObject(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(0, false, 0.3f, false)));
    if (m_logoView) m_logoView->SetTabNames(tabName);
}

// CC_REFRESH_OPENTABFORVIEWMODULE leads here with the name of the view. The view is opened first
// and then adapted: its object is fetched after OpenView, given the logo panel's depth and hung
// under the moving layer. If no object is found, the view is left as OpenView made it.
void LoginViewModule::OnOpenTabViewModule(const std::string& viewName) {
    if (viewName.empty()) return;
    if (viewName == ViewsName::ShoppingViewModule && answers.ShoppingTabOpenHandler)
        answers.ShoppingTabOpenHandler();
    Views().OpenView(viewName);
    auto root = Views().GetViewGameObject(viewName);
    if (!root) return;
    if (auto panel = root->GetComponent<ui::Panel>()) panel->depth = GetTabWindowDepth();
    // Under the Move object the window travels with the strip. OnCloseTabWindow hands it back to
    // the UI root.
    if (m_moveParent) root->transform()->SetParent(m_moveParent->transform(), false);
}

// Falls back to 0 when the pool, the logo root or its panel is missing.
int LoginViewModule::GetTabWindowDepth() const {
    auto pool = GetViewPool();
    if (!pool || !pool->m_logoForMove) return 0;
    auto panel = pool->m_logoForMove->GetComponent<ui::Panel>();
    return panel ? panel->depth : 0;
}

void LoginViewModule::OnCloseTabWindow(const std::string& viewName) {
    // A window that is not open is skipped and keeps its parent, which lets OnCloseAllTabWindows
    // go through its whole list whatever is open.
    if (!Views().IsOpened(viewName)) return;
    Views().CloseView(viewName);
    auto root = Views().GetViewGameObject(viewName);
    auto uiRoot = Views().GetUIRoot();
    // Undoes the reparenting of OnOpenTabViewModule, so the closed window no longer hangs in the
    // strip's moving layer. The object is looked up after CloseView and may be gone, hence the
    // test.
    if (root && uiRoot) root->transform()->SetParent(uiRoot->transform(), false);
}

// These are the views of the five window tabs that SwitchOpenTabWindow accepts. A new tab window
// has to be added here too, or it stays open when the tabs are closed.
void LoginViewModule::OnCloseAllTabWindows() {
    for (const std::string& name :
         {ViewsName::LevelListViewModule, ViewsName::LeaderboardViewModule, ViewsName::ShoppingViewModule,
          ViewsName::SettingsViewModule, ViewsName::LevelSetViewModule})
        OnCloseTabWindow(name);
}

// Results for other scenes are ignored. For the home page's scene the unlock time and the lock
// state are both written before the level is entered, and the report is sent last.
void LoginViewModule::Ads_Call_Success(int scene) {
    if (scene != ADUtils::SCENE_LOGO_VIEW) return;
    // The key is the configured prefix followed by the level number, here ending in 50. The value
    // is the current UTC time in ticks as decimal text: the moment of the unlock, with no duration
    // added.
    EncodeConfig::SetConfigUnecode(
        EncodeConfig::KeyName(EncodeConfig::Key::KEY_UNLOCK_TIME_Level_) + std::to_string(kRewardLevel),
        std::to_string(SystemClock::NowUtc().ticks));
    shared::UnlockDataModule::SetLockState(kRewardLevel,
                                           shared::UnlockDataModule::eLockState::VIDEO_TEMPORARY_UNLOCK);
    GameTools::EnterLevelInMenuImmediately(kRewardLevel, -1);
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ADS, "scenes=57&action=2&source=0", true);
}

engine::Ref<ViewPool> LoginViewModule::GetViewPool() const {
    return Views().GetViewPool();
}

// Looked up by name on every call and not cached. OnOpen tests the pointer for null before reading
// the status from it.
LoginDataModule* LoginViewModule::GetLoginDataModule() const {
    return Singleton<DataModuleManager>::GetSingleton().GetDataModule<LoginDataModule>(
        DataNames::LoginDataModule);
}

PlayerDataModule* LoginViewModule::GetPlayerDataModule() const {
    return Singleton<DataModuleManager>::GetSingleton().GetDataModule<PlayerDataModule>(
        DataNames::PlayerDataModule);
}

}  // namespace game
