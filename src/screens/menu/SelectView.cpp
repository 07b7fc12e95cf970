// The world selection's controls: found by name under the fixed layer,
// their toggles, the arrows, the drag, back-to-start, close, the level-list
// button with its red point and toast, and the leaderboard button.

#include "screens/menu/SelectView.h"

#include "config/LanguageManager.h"
#include "engine/core/Text.h"
#include "engine/media/Collider.h"
#include "engine/ui/Button.h"
#include "framework/CoroutineManager.h"
#include "framework/DateTimeTool.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerPrefences.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/menu/LoginViewModule.h"
#include "services/bridge/NativeUtils.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/LogoViewShared.h"
#include "state/ReplaceControllerShared.h"

namespace game {

namespace {
constexpr float kToastSeconds = 5;
// The toast shows while fewer than this many showings are counted.
constexpr int kToastShowings = 5;

// Switches the collider alone and leaves the object's active state as it is; a missing object or
// collider is passed over.
void SetColliderOf(const engine::Ref<engine::GameObject>& object, bool enable) {
    if (!object) return;
    if (auto collider = object->GetComponent<engine::Collider>()) collider->enabled = enable;
}

void SelectViewRaise(const EventObject& event) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(event);
}

// The level-list button was never used ("1", the default).
bool LevelListNeverUsed() {
    // LogoView's level-list tab reads and writes the same key, so using either button counts for
    // both.
    return EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_LevelList_RedPoint, "1") == "1";
}

// A missing or unreadable count is 0, which lets the toast show again.
int ToastShowings() {
    const std::string stored =
        EncodeConfig::GetConfigUnecode(EncodeConfig::Key::Key_Show_Level_List_Toast, "0");
    return engine::text::ParseInt(stored).value_or(0);
}

bool SelectViewIsNewUser() {
    return LoginViewModule::answers.IsNewUserSource && LoginViewModule::answers.IsNewUserSource();
}
}  // namespace

SelectView::SelectView(LoginViewModule& login, engine::Ref<engine::GameObject> maveobj,
                       engine::Ref<engine::GameObject> dontmoveObj)
    : m_login(login), m_moveObj(std::move(maveobj)), m_dontMoveObj(std::move(dontmoveObj)) {
    // Read from the member, since the parameter has been moved from by now. The names are
    // collected once, so a control added under the layer later isn't found.
    const auto map = ViewTools::CollectAllGameObjects(m_dontMoveObj);
    m_rightButton = ViewTools::GetComponentOf<ui::Sprite>(map, "RightButton");
    m_leftButton = ViewTools::GetComponentOf<ui::Sprite>(map, "LeftButton");
    m_rightButtonCollider = ViewTools::GetObjectOf(map, "RightButtonCollider");
    m_leftButtonCollider = ViewTools::GetObjectOf(map, "LeftButtonCollider");
    m_levelButton = ViewTools::GetObjectOf(map, "LevelButton");
    m_backToStartBtn = ViewTools::GetObjectOf(map, "backToStartBtn");
    m_levelListButtonPanel = ViewTools::GetObjectOf(map, "LevelListPanel");
    m_levelListBtn = ViewTools::GetObjectOf(map, "levelListBtn");
    m_levelListBtn_RedPoint = ViewTools::GetObjectOf(map, "levelListBtn_RedPoint");
    m_SingleLeaderboard = ViewTools::GetObjectOf(map, "SingleLeaderboard");
    m_closeButton = ViewTools::GetObjectOf(map, "CloseButton");
    m_levelToast = ViewTools::GetObjectOf(map, "levelList_Toast");
    m_levelToast_label = ViewTools::GetComponentOf<ui::Label>(map, "levelList_ToastLabel");

    // Each control may be missing from the layer: its member stays null, no handler is bound, and
    // the toggles below test for null again. The handlers hold this, so the view must outlive the
    // listeners.
    if (m_rightButtonCollider)
        ViewTools::subscribeButtonEvent(m_rightButtonCollider, [this] { OnClickRightButton(); });
    if (m_leftButtonCollider)
        ViewTools::subscribeButtonEvent(m_leftButtonCollider, [this] { OnClickLeftButton(); });
    if (m_levelButton) {
        // The level button takes tap, drag and press on one listener, because a touch on the card
        // either enters the world or moves the strip. The press handler resets the drag state for
        // each touch.
        auto listener = ui::Listener::Get(m_levelButton);
        listener->onClick = [this] { OnClickLevelButton(); };
        listener->onDrag = [this](engine::Vector2 delta) { OnDragLevel(delta); };
        listener->onPress = [this](bool pressed) { OnPressLevel(pressed); };
    }
    if (m_backToStartBtn)
        ViewTools::subscribeButtonEvent(m_backToStartBtn, [this] { OnClickBackToStartBtn(); });
    if (m_levelListBtn) ViewTools::subscribeButtonEvent(m_levelListBtn, [this] { OnClickLevelListBtn(); });
    if (m_SingleLeaderboard)
        ViewTools::subscribeButtonEvent(m_SingleLeaderboard, [this] { OnClickSingleLeaderboardBtn(); });
    if (m_closeButton) ViewTools::subscribeButtonEvent(m_closeButton, [this] { OnClickCloseButton(); });
    m_isEnd = false;
    if (m_levelToast_label)
        m_levelToast_label->SetText(
            Singleton<LanguageManager>::GetSingleton().GetInfoByIDOr(kToastTextId, "", "SelectView"));
    // The point is on at the start only for a player who isn't new and hasn't used the level list
    // yet.
    SetRedPointEnable(LevelListNeverUsed() && !SelectViewIsNewUser());
}

void SelectView::Close() {
    shared::ReplaceController::UnDownLoadAll();
    ResourcesManager::UnloadUnusedAssets();
}

// Switches the arrow's sprite only. The tap area is a separate object with its own toggle,
// EnableRightCollider, so showing or hiding an arrow fully takes both calls; the left arrow works
// the same way.
void SelectView::EnableRightButton(bool endble) {
    if (m_rightButton) m_rightButton->enabled = endble;
}

void SelectView::EnableLeftButton(bool endble) {
    if (m_leftButton) m_leftButton->enabled = endble;
}

void SelectView::SetButtonColor(engine::Color color) {
    if (m_rightButton) m_rightButton->color = color;
    if (m_leftButton) m_leftButton->color = color;
}

void SelectView::EnableRightCollider(bool enable) {
    SetColliderOf(m_rightButtonCollider, enable);
}

void SelectView::EnableLeftCollider(bool enable) {
    SetColliderOf(m_leftButtonCollider, enable);
}

void SelectView::EnableLevelCollider(bool enable) {
    SetColliderOf(m_levelButton, enable);
}

// Stops or allows taps while the button stays active; EnableBackToStartBtn below switches the
// whole object. The level-list button has the same pair.
void SelectView::EnableBackToStartBtnCollider(bool enable) {
    SetColliderOf(m_backToStartBtn, enable);
}

void SelectView::EnableLevelListBtnCollider(bool enable) {
    SetColliderOf(m_levelListBtn, enable);
}

void SelectView::EnableBackToStartBtn(bool enable) {
    if (m_backToStartBtn) m_backToStartBtn->SetActive(enable);
}

void SelectView::EnableLevelListBtnPanel(bool enable) {
    if (m_levelListButtonPanel) m_levelListButtonPanel->SetActive(enable);
}

void SelectView::EnableCloseButton(bool enable) {
    if (m_closeButton) m_closeButton->SetActive(enable);
}

void SelectView::EnableLevelListBtn(bool enable) {
    if (m_levelListBtn) m_levelListBtn->SetActive(enable);
}

void SelectView::SetRedPointEnable(bool enable) {
    if (m_levelListBtn_RedPoint) m_levelListBtn_RedPoint->SetActive(enable);
}

// Only y differs between the two places, -80 against -188; x stays at -80. The position is local
// to the button's parent.
void SelectView::ChangeSingleLeaderboardPostion(bool IsChange) {
    if (m_SingleLeaderboard)
        m_SingleLeaderboard->transform()->SetLocalPosition(IsChange ? engine::Vector3(-80, -80, 0)
                                                                    : engine::Vector3(-80, -188, 0));
}

void SelectView::ShowLevelListToast() {
    // The count is raised by CountDownToast and not here, so a toast whose wait is cut short
    // doesn't count. With 4 stored the toast shows and 5 is written; the next call returns here.
    if (ToastShowings() >= kToastShowings) return;
    if (!LevelListNeverUsed()) return;
    if (m_levelToast) m_levelToast->SetActive(true);
    // Started even if the toast object is missing, so the showing is counted either way.
    CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_LEVEL_LIST_TOAST, CountDownToast());
}

engine::Routine SelectView::CountDownToast() {
    co_await engine::Seconds{kToastSeconds};
    // Read after the wait, so the number raised is the one in the store at that moment.
    const int count = ToastShowings();
    if (m_levelToast) m_levelToast->SetActive(false);
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::Key_Show_Level_List_Toast, std::to_string(count + 1));
    // Frees the slot this routine itself runs in, so it has to stay the last statement.
    CoroutineManager::DestroyCoroutine(CoroutineManagerType::WAIT_FOR_LEVEL_LIST_TOAST);
}

// Sends at most one row for a given day. The date is kept in the stored preferences, so a restart
// on the same day sends none; any other date, even an earlier one after a clock change, sends one.
// Moving to the left never comes here.
void SelectView::SendChooseLevelOnce() {
    const std::string today = DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), "yyyy-MM-dd");
    if (PlayerPrefences::GetString(KEY_ORVANTA_GAMES_CHOOSELEVEL, "") == today) return;
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_CHOOSELEVEL, "choose=1", true);
    PlayerPrefences::SetString(KEY_ORVANTA_GAMES_CHOOSELEVEL, today);
}

void SelectView::MoveStripRight() {
    m_login.MoveToRight(0.3f);
    SendChooseLevelOnce();
}

void SelectView::MoveStripLeft() {
    m_login.MoveToLeft(m_login.m_currentKey == 1 ? 0.5f : 0.3f);
}

void SelectView::OnClickRightButton() {
    if (isOnDrag) {
        isOnDrag = false;
        return;
    }
    // On the last card the right arrow hands over to the native side, with no strip move and no
    // daily row. A drag past the last card goes to the level list instead.
    if (m_isEnd)
        NativeUtils::jumpToLevel("1");
    else
        MoveStripRight();
}

void SelectView::OnClickLeftButton() {
    if (isOnDrag) {
        isOnDrag = false;
        return;
    }
    MoveStripLeft();
}

void SelectView::OnClickLevelButton() {
    if (isOnDrag) {
        isOnDrag = false;
        return;
    }
    // -1 asks for no particular sub-level and leaves the choice to the road into the level.
    OnLevel(false, -1);
}

// Goes by event to strip key 0, where the arrows move the strip directly through m_login.
void SelectView::OnClickBackToStartBtn() {
    SelectViewRaise(EventObject(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(0, true, 0.5f, true)));
}

void SelectView::OnClickCloseButton() {
    using SelectType = LoginViewModule::SelectType;
    // Read before the event below, which asks for DefaultIn; afterwards the old type might be gone
    // and the way back to the level list with it. Any type but ListIn leads to the level set.
    const SelectType type = m_login.GetSelectType();
    SelectViewRaise(EventObject(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE, SelectType::DefaultIn));
    SelectViewRaise(EventObject(LocalMessageType::CC_REFRESH_TABNAME,
                                type == SelectType::ListIn ? shared::LogoView::TabNames::LevelList
                                                           : shared::LogoView::TabNames::LevelSet));
}

void SelectView::OnClickLevelListBtn() {
    // Sends the key of the card in view, where the tab bar's button sends 0.
    SelectViewRaise(EventObject(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTKEY, m_login.m_currentKey));
    // Has to be tested before the key is written "0" below, or the first-click event would never
    // go out.
    if (LevelListNeverUsed() && !SelectViewIsNewUser())
        SelectViewRaise(EventObject(LocalMessageType::CC_LEVELLIST_FIRSTCLICK));
    SetRedPointEnable(false);
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LevelList_RedPoint, "0");
    SelectViewRaise(EventObject(LocalMessageType::CC_REFRESH_TABNAME, shared::LogoView::TabNames::LevelList));
}

void SelectView::OnClickSingleLeaderboardBtn() {
    // The level number goes into both rows at different places. For level 12 they are
    // "scenes=12&action=2&vipshow=0" before the view opens and "scenes=60&action=2&vipshow=12"
    // after it.
    const std::string level = std::to_string(m_login.GetCurrentLevelNumber());
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_SHOPENTER, "scenes=" + level + "&action=2&vipshow=0",
                              true);
    Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::SingleLeaderboardViewModule);
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_SHOPENTER, "scenes=60&action=2&vipshow=" + level,
                              true);
}

// Moves the strip by at most one card per touch. The first report decides and sets isTouch; later
// ones are dropped until OnPressLevel clears it. A first delta.x of -3 moves to the next card, 3
// to the previous one, and 0.3 lies within the dead band and moves nothing, but uses up the touch
// as well. In any select type but DefaultIn drags are ignored.
void SelectView::OnDragLevel(engine::Vector2 delta) {
    if (m_login.GetSelectType() != LoginViewModule::SelectType::DefaultIn || isTouch) return;
    if (delta.x > 0.5f) {
        isRight = isOnDrag = true;
    } else if (delta.x < -0.5f) {
        isLeft = isOnDrag = true;
    }
    if (isOnDrag) {
        // The finger moved left: the next card, or the level list past the last.
        if (isLeft) {
            // Sends the same two events as the level-list button but leaves the red point and its
            // key alone, so a drag past the end doesn't count as using that button.
            if (m_isEnd) {
                SelectViewRaise(
                    EventObject(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTKEY, m_login.m_currentKey));
                SelectViewRaise(
                    EventObject(LocalMessageType::CC_REFRESH_TABNAME, shared::LogoView::TabNames::LevelList));
            } else {
                MoveStripRight();
            }
        } else if (isRight) {
            MoveStripLeft();
        }
        // Clears the direction so that it can't leak into the next touch.
        isLeft = isRight = isOnDrag = isTouch = false;
    }
    // Must follow the reset above, which also clears isTouch; set earlier, the lock would be lost
    // and each report of one long drag would move another card.
    isTouch = true;
}

// Runs for press and release alike and ignores which it was, so a new touch starts clean.
void SelectView::OnPressLevel(bool /*ispress*/) {
    isLeft = isRight = isOnDrag = isTouch = false;
}

}  // namespace game
