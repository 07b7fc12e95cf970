/*
 * Drives the window that downloads a level's files. Events deliver the level and the window state;
 * SetWindowActive turns a state into one visible panel with its captions and click handlers. The
 * load button starts a transfer in ReplaceController, whose callbacks move the progress bar,
 * switch to the retry panel or close the window and refresh the menu. The level comes from the
 * menu's selected world card when there is one, otherwise from m_LevelIDData. Every step that
 * counts is reported through Report.
 */
#include "downloads/DownLoadViewModule.h"

#include <algorithm>

#include "dialogs/ViewTexts.h"
#include "downloads/ReplaceController.h"
#include "downloads/UpdateTipsViewModules.h"
#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "numeric/NumberText.h"
#include "persistence/DataNames.h"
#include "repository/ConfigManager.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"
#include "screens/menu/LoginDataModule.h"
#include "screens/menu/LoginViewModule.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/GameManagerShared.h"
#include "state/LoginDataModuleShared.h"
#include "state/MoveInfo.h"
#include "state/SideModeLevels.h"
#include "state/SmallLevelDataModuleShared.h"

namespace game {

namespace {
using WindowState = shared::DownLoadViewModule::WindowState;

// Id 124 is used twice, as the first line of the PAUSESLOAD tip and as the second tip of the retry
// panel, so a change to that text shows in both places.
constexpr int kLoadText = 125, kWaitText = 126, kWaitTip = 157, kCancelText = 110, kPauseTipFirst = 124,
              kPauseTipSecond = 133, kWaitButtonText = 92, kConfirmTip = 223, kFileDamageRetry = 131,
              kFileDamageTip = 130, kRetryText = 128, kRetryTip = 129, kRetryLoadTip = 124;

void SetText(const engine::Ref<ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void Hide(const engine::Ref<engine::GameObject>& panel) {
    if (panel && panel->activeSelf()) panel->SetActive(false);
}
}  // namespace

std::string DownLoadViewModule::GetName() {
    return ViewsName::DownLoadViewModule;
}

engine::Ref<engine::GameObject> DownLoadViewModule::OnCreate() {
    auto source = ResourcesManager::Load<engine::Template>(kTemplatePath);
    if (!source) return {};
    m_root = engine::Instantiate(source);
    auto objects = ViewTools::CollectAllGameObjects(m_root);
    // The names must match the objects in the template. The references are tested where they are
    // used, so a missing object leaves out its part of the window and does not stop the rest.
    auto object = [&](std::string_view name) { return ViewTools::GetObjectOf(objects, name); };
    auto label = [&](std::string_view name) { return ViewTools::GetComponentOf<ui::Label>(objects, name); };
    m_load = object("load");
    m_pausesload = object("Pausesload");
    m_retry = object("Retry");
    m_loadbutton = object("loadbutton");
    m_loadbuttonLabel = label("loadbuttonLabel");
    m_pausesloadbutton = object("Pausesloadbutton");
    m_pausesloadbuttonLabel = label("PausesloadbuttonLabel");
    m_pausesloadSliderTop = ViewTools::GetComponentOf<ui::Sprite>(objects, "PausesloadSliderTop");
    m_pausesloadSliderLabel = label("PausesloadSliderLabel");
    m_pausesloadLoadTipLabel = label("PausesloadLoadTipLabel");
    m_pauseCancelButton = object("pauseCancelButton");
    m_pauseCancelLabel = label("pauseCancelLabel");
    m_pauseWaitButton = object("pauseWaitButton");
    m_pauseWaitLabel = label("pauseWaitLabel");
    m_retryButton = object("RetryButton");
    m_retryLabel = label("RetryLabel");
    m_retryCancelButton = object("RetryCancelButton");
    m_retryCancelLabel = label("RetryCancelLabel");
    m_retryTipLabel = label("RetryTipLabel");
    m_retryloadTipLabel = label("RetryloadTipLabel");
    return m_root;
}

void DownLoadViewModule::OnOpen() {
    // Clears the level of the previous showing. CC_DOWN_SMALL_LV therefore has to be sent after
    // the window is open; a level sent earlier is lost.
    m_LevelIDData = LevelIDData(0, -1);
    if (!IsOnWorldCard()) return;
    // IsOnWorldCard is true only when the login view exists, so the pointer needs no test of its
    // own. The same holds wherever this pair appears below.
    Report(GetLoginViewModule()->GetCurrentLevelNumber(), "&action=1&reason=0&dataver=", LocalVersion());
    UpdateTipsViewModules::CheckisNewUser(false);
}

void DownLoadViewModule::OnClose() {
    // The module outlives its window, and a running download may still call back into it. With
    // these references empty, SetPausesLoadProgress returns at its first test.
    m_load = m_pausesload = m_retry = {};
    m_loadbutton = m_pausesloadbutton = m_pauseCancelButton = m_pauseWaitButton = m_retryButton =
        m_retryCancelButton = {};
    m_loadbuttonLabel = m_pausesloadbuttonLabel = m_pausesloadSliderLabel = m_pausesloadLoadTipLabel =
        m_pauseCancelLabel = m_pauseWaitLabel = m_retryLabel = m_retryCancelLabel = m_retryTipLabel =
            m_retryloadTipLabel = {};
    m_pausesloadSliderTop = {};
    engine::Destroy(m_root);
    // An empty root makes IsOpen false and HandleEvent return early, so later events and state
    // changes leave the closed window alone.
    m_root = {};
    ResourcesManager::Unload({kTemplatePath});
}

void DownLoadViewModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESHDOWNLOADVIEW_STATE, this);
    eventSystem.SubscribeEvent(LocalMessageType::CC_DOWN_SMALL_LV, this);
}

void DownLoadViewModule::HandleEvent(const EventObject& eventObject) {
    // The subscriptions are not tied to the window being open, so events that arrive without a
    // root are ignored.
    if (!m_root) return;
    switch (static_cast<LocalMessageType>(eventObject.m_eventId)) {
        case LocalMessageType::CC_DOWN_SMALL_LV:
            // This just stores the level; the panel stays as it is until a state event comes. A
            // payload of another type is ignored.
            if (auto data = eventObject.GetPayload<LevelIDData>()) m_LevelIDData = *data;
            break;
        case LocalMessageType::CC_REFRESHDOWNLOADVIEW_STATE:
            if (auto state = eventObject.GetPayload<WindowState>()) SetWindowActive(*state);
            break;
        default:
            break;
    }
}

bool DownLoadViewModule::IsOpen() const {
    return m_root && Views().IsOpened(ViewsName::DownLoadViewModule);
}

void DownLoadViewModule::Bind(const engine::Ref<engine::GameObject>& button,
                              void (DownLoadViewModule::*handler)()) {
    // Assigning onClick replaces the earlier handler. That lets the retry button serve both
    // FILEDAMAGE and RETRY, and binding again on each state change does not make one click run
    // twice.
    if (button) ui::Listener::Get(button)->onClick = [this, handler] { (this->*handler)(); };
}

void DownLoadViewModule::SetWindowActive(WindowState state) {
    if (!IsOpen()) return;
    // All three panels are hidden first, so whichever state was showing, at most one panel is
    // visible afterwards. PERFECT shows none.
    Hide(m_load);
    Hide(m_pausesload);
    Hide(m_retry);
    auto show = [](const engine::Ref<engine::GameObject>& object, bool active) {
        if (object) object->SetActive(active);
    };
    switch (state) {
        case WindowState::PERFECT:
            break;
        case WindowState::LOAD:
            show(m_load, true);
            Bind(m_loadbutton, &DownLoadViewModule::OnClickLoadButton);
            SetLoadButtonLabel(TextById(kLoadText));
            break;
        case WindowState::WAITLOAD:
            show(m_pausesload, true);
            SetPausesLoadButtonLabel(TextById(kWaitText));
            SetPausesLoadTipLabel(TextById(kWaitTip));
            break;
        case WindowState::PAUSESLOAD:
            show(m_pausesload, true);
            // The single button and the cancel/wait pair share this panel, so this state and
            // PAUSESLOADCONFIRM each set all three; otherwise the buttons of the other state would
            // stay visible.
            show(m_pausesloadbutton, true);
            show(m_pauseCancelButton, false);
            show(m_pauseWaitButton, false);
            Bind(m_pausesloadbutton, &DownLoadViewModule::OnClickPausesloadbutton);
            SetPausesLoadButtonLabel(TextById(kCancelText));
            SetPausesLoadTipLabel(TextById(kPauseTipFirst) + "\n" + TextById(kPauseTipSecond));
            break;
        // Asks whether to cancel while the transfer goes on: entering this state does not call
        // UnDownLoad.
        case WindowState::PAUSESLOADCONFIRM:
            show(m_pausesload, true);
            show(m_pausesloadbutton, false);
            show(m_pauseCancelButton, true);
            show(m_pauseWaitButton, true);
            Bind(m_pauseCancelButton, &DownLoadViewModule::OnClickPausesLoadConfirmCancelButton);
            Bind(m_pauseWaitButton, &DownLoadViewModule::OnClickPausesWaitButton);
            SetPausesLoadCancelLabel(TextById(kCancelText));
            SetPausesLoadWaitLabel(TextById(kWaitButtonText));
            SetPausesLoadTipLabel(TextById(kConfirmTip));
            break;
        // Uses the same panel and buttons as RETRY, with another handler and caption on the retry
        // button and another main tip.
        case WindowState::FILEDAMAGE:
            show(m_retry, true);
            Bind(m_retryButton, &DownLoadViewModule::OnClickFiledamageButton);
            Bind(m_retryCancelButton, &DownLoadViewModule::OnClickCancelButton);
            SetRetryButtonLabel(TextById(kFileDamageRetry));
            SetRetryCancelLabel(TextById(kCancelText));
            SetRetryTipLabel(TextById(kFileDamageTip));
            SetRetryLoadTipLabel(TextById(kRetryLoadTip));
            break;
        case WindowState::RETRY:
            show(m_retry, true);
            Bind(m_retryButton, &DownLoadViewModule::OnClickRetryButton);
            Bind(m_retryCancelButton, &DownLoadViewModule::OnClickCancelButton);
            SetRetryButtonLabel(TextById(kRetryText));
            SetRetryCancelLabel(TextById(kCancelText));
            SetRetryTipLabel(TextById(kRetryTip));
            SetRetryLoadTipLabel(TextById(kRetryLoadTip));
            break;
    }
    // Recorded last, and not at all when the window is closed, because of the return at the top.
    m_windowState = state;
}

// ---- the level and its context ----

LoginViewModule* DownLoadViewModule::GetLoginViewModule() const {
    return Views().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule);
}

ReplaceController& DownLoadViewModule::GetReplaceController() const {
    return Singleton<ReplaceController>::GetSingleton();
}

LoginDataModule* DownLoadViewModule::GetLoginDataModule() const {
    return Singleton<DataModuleManager>::GetSingleton().GetDataModule<LoginDataModule>(
        DataNames::LoginDataModule);
}

bool DownLoadViewModule::IsOnWorldCard() const {
    const LoginViewModule* login = GetLoginViewModule();
    // The card counts as a world card when the menu's current key is found among its world nodes.
    return login && login->m_worldNodes.count(login->m_currentKey) > 0;
}

// Decides whether pause, wait and cancel may act: on a world card, for a level of either tower
// table, or in the Smashed game mode. Elsewhere those clicks leave the window and the download
// alone.
bool DownLoadViewModule::CancelGuard() const {
    const int level = m_LevelIDData.levelId;
    return IsOnWorldCard() || shared::SmallLevelDataModule::SmallLevelByTower.count(level) > 0 ||
           shared::ClimbingTowerFourDataModule::IsFourTowerLevel(level) ||
           shared::GameManager::m_GameMode == GameMode::Smashed;
}

// Prefers the card selected in the menu and falls back to the world entry for the level from the
// event. The result can be null, which OnClickLoadButton handles.
std::shared_ptr<WorldNode> DownLoadViewModule::CurrentWorldNode() const {
    const LoginViewModule* login = GetLoginViewModule();
    if (!login) return nullptr;
    if (auto found = login->m_worldNodes.find(login->m_currentKey); found != login->m_worldNodes.end())
        return found->second;
    return login->WorldEntry(m_LevelIDData.levelId);
}

shared::LoginViewModule::SelectType DownLoadViewModule::SelectType() const {
    const LoginViewModule* login = GetLoginViewModule();
    return login ? login->GetSelectType() : shared::LoginViewModule::SelectType::DefaultIn;
}

// Falls back to the version in ConfigManager while no local data has been loaded.
std::string DownLoadViewModule::LocalVersion() const {
    const auto& local = GetReplaceController().m_localData;
    return local ? local->m_version : ConfigManager::m_version;
}

// Tries the remote data, then the local data, then ConfigManager, so a report has a version even
// if the remote data was not fetched.
std::string DownLoadViewModule::HttpVersion() const {
    const auto& remote = GetReplaceController().m_httpData;
    return remote ? remote->m_version : LocalVersion();
}

// The version is appended directly, so the tail has to begin with "&" and end with "dataver=".
// Level 7 with select type 1 and the load tail gives "level=7&scenes=1&action=2&reason=0&dataver="
// and then the version. OnOpen sends action 1, the load click 2, the pause click 3, a confirmed
// cancel 4, success 5 and failure 6.
void DownLoadViewModule::Report(int level, const std::string& tail, const std::string& version) const {
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_UPDATE,
                              "level=" + std::to_string(level) + "&scenes=" +
                                  std::to_string(static_cast<int>(SelectType())) + tail + version,
                              true);
}

// ---- the download ----

void DownLoadViewModule::OnClickLoadButton() {
    // A snapshot of the request. The callbacks capture a copy, so they report and mark the level
    // that was started even if the player has since selected another card.
    LoadingLevel loading;
    loading.worldNode = CurrentWorldNode();
    if (!loading.worldNode) {
        // No world entry stands for the level: nothing can be fetched.
        Debuger::LogError("DownLoadViewModule: no world entry for level " +
                          std::to_string(m_LevelIDData.levelId));
        SetWindowActive(WindowState::RETRY);
        return;
    }
    // The number comes from the world node, so when the node was found through WorldEntry it may
    // differ from m_LevelIDData.levelId.
    loading.level = loading.worldNode->m_levelNumber;
    loading.selectType = SelectType();
    loading.dataVersion = LocalVersion();
    Report(loading.level, "&action=2&reason=0&dataver=", loading.dataVersion);
    ReplaceController& repository = GetReplaceController();
    repository.UnDownLoad();
    // The panel is switched before the download starts. If DownLoad reported a failure at once,
    // switching afterwards would cover the RETRY panel again.
    SetWindowActive(WindowState::PAUSESLOAD);
    repository.DownLoad(
        loading.level, nullptr, [this, loading] { OnLoadSuccess(loading); },
        [this, loading](const std::string&) { OnLoadFailure(loading); },
        [this](float progress) { SetPausesLoadProgress(progress); }, true);
}

// Takes a percentage from 0 to 100, while the sprite's fill runs from 0 to 1: 45.5 gives a fill of
// 0.455 and the caption "45.50%".
void DownLoadViewModule::SetPausesLoadProgress(float progress) {
    if (!m_pausesload) return;
    if (m_pausesloadSliderTop) m_pausesloadSliderTop->fillAmount = progress / 100.0f;
    SetText(m_pausesloadSliderLabel, NumberText::FormatPattern(progress, "0.00") + "%");
}

void DownLoadViewModule::OnLoadSuccess(const LoadingLevel& loading) {
    // The level is marked before the refresh event goes out, so a listener that reads the flag
    // finds it set. It is also marked when there is no login view.
    shared::LoginDataModule::SetIsPerfectForLevelNumber(loading.level, true);
    Report(loading.level, "&action=5&reason=0&dataver=", HttpVersion());
    // Has to come before CloseView, since OnClose drops the slider and its label.
    SetPausesLoadProgress(100);
    Views().CloseView(GetName());
    LoginViewModule* login = GetLoginViewModule();
    if (!login) return;
    // Sent after the window has closed; it names the current key of the menu, not the level that
    // was downloaded.
    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(
        LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(login->m_currentKey, false, 0.3f, false)));
    if (login->m_selectView) login->m_selectView->OnLevel(false, -1);
}

void DownLoadViewModule::OnLoadFailure(const LoadingLevel& loading) {
    // Does nothing if the window was closed in the meantime, but the failure is still reported
    // below.
    SetWindowActive(WindowState::RETRY);
    Report(loading.level, "&action=6&reason=1&dataver=", HttpVersion());
}

// ---- pause, wait and cancel ----

void DownLoadViewModule::OnClickPausesloadbutton() {
    // The two tests are separate: a tower level off the world cards gets the confirm panel but
    // sends no report.
    if (CancelGuard()) SetWindowActive(WindowState::PAUSESLOADCONFIRM);
    if (IsOnWorldCard())
        Report(GetLoginViewModule()->GetCurrentLevelNumber(), "&action=3&reason=0&dataver=", LocalVersion());
}

void DownLoadViewModule::OnClickPausesWaitButton() {
    // Returns to the progress panel. The transfer was not stopped for the question, so nothing has
    // to be restarted.
    if (CancelGuard()) SetWindowActive(WindowState::PAUSESLOAD);
}

void DownLoadViewModule::OnClickCancelButton() {
    int level = 0;
    // The card is tested first because CancelGuard is true on a card as well, and there the level
    // must come from the menu and not from m_LevelIDData.
    if (IsOnWorldCard())
        level = GetLoginViewModule()->GetCurrentLevelNumber();
    else if (CancelGuard())
        level = m_LevelIDData.levelId;
    else
        return;
    // The cancel names its level, unlike the call without an argument that precedes a new
    // download.
    GetReplaceController().UnDownLoad(level);
    Views().CloseView(GetName());
}

void DownLoadViewModule::OnClickPausesLoadConfirmCancelButton() {
    // The level is read before the cancel closes the screen.
    const bool onCard = IsOnWorldCard();
    const int level = onCard ? GetLoginViewModule()->GetCurrentLevelNumber() : 0;
    // On a card CancelGuard holds, so the cancel runs and the report follows it. Off a card the
    // cancel may still run, but it is not reported and the 0 in level goes unused.
    if (CancelGuard()) OnClickCancelButton();
    if (onCard) Report(level, "&action=4&reason=0&dataver=", LocalVersion());
}

// ---- captions ----

void DownLoadViewModule::SetLoadButtonLabel(const std::string& text) {
    // SetText tests the label, so calling a caption setter while the window has no labels, before
    // OnCreate or after OnClose, changes nothing.
    SetText(m_loadbuttonLabel, text);
}
void DownLoadViewModule::SetPausesLoadButtonLabel(const std::string& text) {
    SetText(m_pausesloadbuttonLabel, text);
}
// WAITLOAD, PAUSESLOAD and PAUSESLOADCONFIRM write to this one label, so a new state using the
// panel must set its own tip or it will show the previous one.
void DownLoadViewModule::SetPausesLoadTipLabel(const std::string& text) {
    SetText(m_pausesloadLoadTipLabel, text);
}
void DownLoadViewModule::SetPausesLoadCancelLabel(const std::string& text) {
    SetText(m_pauseCancelLabel, text);
}
void DownLoadViewModule::SetPausesLoadWaitLabel(const std::string& text) {
    SetText(m_pauseWaitLabel, text);
}
void DownLoadViewModule::SetRetryButtonLabel(const std::string& text) {
    SetText(m_retryLabel, text);
}
void DownLoadViewModule::SetRetryCancelLabel(const std::string& text) {
    SetText(m_retryCancelLabel, text);
}
// The main tip of the retry panel, which tells FILEDAMAGE from RETRY; the tip set by
// SetRetryLoadTipLabel is the same in both.
void DownLoadViewModule::SetRetryTipLabel(const std::string& text) {
    SetText(m_retryTipLabel, text);
}
void DownLoadViewModule::SetRetryLoadTipLabel(const std::string& text) {
    SetText(m_retryloadTipLabel, text);
}

}  // namespace game
