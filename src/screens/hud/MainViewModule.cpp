// The HUD screen: its widgets, opening and closing, the event table, the
// pause, continue and home flow, the toast and the gain animation. The item
// buttons and the ball switch are in MainViewModuleItems.cpp.

#include "screens/hud/MainViewModule.h"

#include <optional>

#include "ball/BallManager.h"
#include "config/LanguageManager.h"
#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "framework/CoroutineManager.h"
#include "framework/DateTimeTool.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "outcome/PropsShield.h"
#include "persistence/EncodeConfig.h"
#include "run/GameHud.h"
#include "run/GameInput.h"
#include "run/GameManager.h"
#include "run/MusicPlayer.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"
#include "screens/hud/HudWidgets.h"
#include "services/bridge/NativeUtils.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/ContinueDataModulesShared.h"
#include "state/GetBallCurrentTileByAudio.h"
#include "state/LevelCatalogueData.h"
#include "state/PropUtil.h"
#include "state/SideModeLevels.h"
#include "state/SideModeScreens.h"
#include "state/UnlockDataModuleShared.h"
#include "themes/MaterialManager.h"

namespace game {

namespace {
using HudWidgets::SetText;
using HudWidgets::Show;
using Key = EncodeConfig::Key;
using Slot = CoroutineManagerType;

// The score shows while running, when it has a text to show.
void MainViewShowScore(const engine::Ref<ui::Label>& score) {
    // The null test inside the condition is needed because the argument is evaluated before Show
    // makes its own test.
    Show(score, score && !score->text().empty());
}

std::string MainViewText(int id) {
    return Singleton<LanguageManager>::GetSingleton().GetInfoByIDOr(id, "", "HUD text: ");
}
// Each world has its own stored end time: for world 7 the key is the base name followed by "7".
std::string UnlockRewardTimeKey(int world) {
    return EncodeConfig::KeyName(Key::KEY_UNLOCK_REWARD_TIME_Level_) + std::to_string(world);
}
// The first two select where PlayAddBallAnim takes its number from: the stored continue reward or
// the unlock screen's reward.
constexpr int kContinueRewardScene = 1;
constexpr int kUnlockRewardScene = 0;
constexpr int kResumeAdScene = 69;
}  // namespace

std::string MainViewModule::CountText(int count) {
    return CountText(count, count);
}

// The first number decides and the second is printed: (999, 998) gives "998", while (1000, 998)
// gives "999+". The one-argument form uses the same number for both.
std::string MainViewModule::CountText(int tested, int shown) {
    return tested >= 1000 ? "999+" : std::to_string(shown);
}

std::string MainViewModule::GetName() {
    return ViewsName::MainViewModule;
}

bool MainViewModule::IsOpen() const {
    return Views().IsOpened(ViewsName::MainViewModule);
}

// The root is taken from the view pool, not built here. The tree is listed once and every widget
// is found in that list by its object name, so renaming an object in the template breaks its
// lookup here.
engine::Ref<engine::GameObject> MainViewModule::OnCreate() {
    const auto pool = Views().GetViewPool();
    m_gameobject = pool ? pool->m_mainView : engine::Ref<engine::GameObject>();
    // Without a root no field is filled and no handler attached; the other methods then rely on
    // their null tests.
    if (!m_gameobject) {
        Debuger::LogError("MainViewModule: the view pool has no HUD root");
        return {};
    }
    const auto objects = ViewTools::CollectAllGameObjects(m_gameobject);
    auto object = [&](std::string_view name) { return ViewTools::GetObjectOf(objects, name); };
    auto label = [&](std::string_view name) { return ViewTools::GetComponentOf<ui::Label>(objects, name); };
    auto sprite = [&](std::string_view name) { return ViewTools::GetComponentOf<ui::Sprite>(objects, name); };

    ReturnSprite = object("ReturnSprite");
    PauseSprite = object("PauseSprite");
    HomeSprite = object("HomeSprite");
    if (HomeSprite) mHomeCollider = HomeSprite->GetComponent<engine::BoxCollider>();
    RecordSprite = object("RecordSprite");
    ScoreLabel = label("ScoreLabel");
    CountDownLabel = label("CountDownLabel");
    ContinueButton = object("ContinueButton");
    Bg = sprite("MainBackGround");
    // Despite its name this field holds the whole button object, which is the tap target and what
    // is shown or hidden; the symbol that moves when arming is ShieldIcon.
    ShieldSprite = object("ShieldButton");
    ShieldFree = object("ShieldFree");
    ShieldNum = label("ShieldNum");
    ShieldIcon = object("ShieldIcon");
    UseShieldSound = ViewTools::GetComponentOf<engine::AudioSource>(objects, "TopLeftAnchor");
    Tpos = ViewTools::GetComponentOf<ui::TweenPosition>(objects, "pos");
    Tsca1 = ViewTools::GetComponentOf<ui::TweenScale>(objects, "Shield_1");
    Tsca2 = ViewTools::GetComponentOf<ui::TweenScale>(objects, "Shield_2");
    Talp2 = ViewTools::GetComponentOf<ui::TweenAlpha>(objects, "Shield_2");
    BallAddOnePlayer = ViewTools::GetComponentOf<ui::TweenGroupPlayer>(objects, "ball_add_tweener");
    LabelBallAdd = label("label_ball_add");
    PropSprite = sprite("sp_ball_icon");
    mToastText = label("Toast_text");
    mToast = sprite("Toast");
    mIconCurrentUsedBall = sprite("Icon_ball");
    // This object is held three ways: as the tap target, as the sprite whose width OnClose resets,
    // and through its width tween.
    mGoBtnSelectRole = object("SwitchBall_bg");
    mSwitchBallBg = sprite("SwitchBall_bg");
    mChangeBallScale = ViewTools::GetComponentOf<ui::TweenWidth>(objects, "SwitchBall_bg");
    mSwitchBallObject = object("SwitchBall");
    mShowSwitchBall = object("Icon_Show");
    mIconShieldBall = sprite("Icon_shieldball");
    mIconBasketball = sprite("Icon_basketball");
    mIconDefaultBall = sprite("Icon_Defaultball");
    mIconEyeBall = sprite("Icon_Eyeball");
    mShieldBallFree = label("Label_shieldball_free");
    mShieldBallLock = sprite("shieldball_lock");
    mBasketballFree = label("Label_Basketball_free");
    mBasketballLock = sprite("Basketball_lock");
    mNewestBallFree = label("Label_Newestball_free");
    mNewestBallLock = sprite("Newestball_lock");
    mEyeBallFree = label("Label_Eyeball_free");
    mEyeBallLock = sprite("Eyeball_lock");
    mRedPointGameObj = object("redpoint");
    mLabelRoleTitle = label("label_role_title");
    mLabelShieldTitle = label("label_shield_title");
    LevitateSprite = object("LevitateButton");
    LevitateFree = object("LevitateFree");
    LevitateldNum = label("LevitateNum");
    levitateLabel = label("label_Levitate_title");
    fuhuoSprite = object("FuHuo");
    fuhuoFree = object("fuhuoFree");
    fuhuoLabel = label("label_fuhuo_title");
    grid = ViewTools::GetComponentOf<ui::Grid>(objects, "Grid");
    // The pointer is null until this line has run, which is why the methods using it test it
    // first. A second creation replaces the item and frees the old one.
    mainViewPropFuHuoItem = std::make_unique<MainViewPropFuHuoItem>(fuhuoSprite, grid);

    auto tap = [](const engine::Ref<engine::GameObject>& target, std::function<void()> handler) {
        // Assigning onClick replaces the earlier handler, so creating the screen again does not
        // make one tap fire twice. The handlers capture this, so the module must outlive the
        // widgets.
        if (target) ui::Listener::Get(target)->onClick = std::move(handler);
    };
    tap(ReturnSprite, [this] { OnClickReturn(); });
    tap(PauseSprite, [this] { Pause(); });
    tap(HomeSprite, [this] { HomeOnClick(); });
    tap(RecordSprite, [this] { RecordOnClick(); });
    tap(ShieldSprite, [this] { UseShieldOnClick(); });
    tap(mGoBtnSelectRole, [this] { OpenSelectRoleOnClick(); });
    // The sprite is tested here because gameObject() is called on it before tap can make its own
    // null test.
    if (mIconShieldBall) tap(mIconShieldBall->gameObject(), [this] { ChangeShieldBallOnClick(); });
    if (mIconBasketball) tap(mIconBasketball->gameObject(), [this] { ChangeBasketballOnClick(); });
    if (mIconDefaultBall) tap(mIconDefaultBall->gameObject(), [this] { ChangeDefalutBallOnClick(); });
    if (mIconEyeBall) tap(mIconEyeBall->gameObject(), [this] { ChangeEyeBallOnClick(); });
    if (ContinueButton) ViewTools::subscribeButtonEvent(ContinueButton, [this] { ContinueButtonClick(); });
    tap(LevitateSprite, [this] { LevitateOnClick(); });
    return m_gameobject;
}

// The root is shown and hidden rather than rebuilt at each opening, so widgets keep what the last
// run left. Most are therefore hidden first and then shown where a condition allows; the order of
// the steps matters where a later one overrides an earlier one.
void MainViewModule::OnOpen() {
    // The menu hides the HUD's root while it shows; an open HUD shows it.
    Show(m_gameobject, true);
    // 1. The red dot of the role page.
    Show(mRedPointGameObj, EncodeConfig::GetConfigUnecode(Key::KEY_MAIN_VIEW_SHOW_RED, "0") == "1");
    // 2. The pause panel's background in the world's overlay colour.
    Show(Bg, false);
    if (Bg) {
        // Prepared while hidden, ready for the pause. The alpha is set second because assigning
        // the colour also overwrites the alpha.
        Bg->color = MaterialManager::GetCurrentGuiOverlayColor();
        Bg->SetAlpha(MaterialManager::GetCurrentGuiOverlayAlpha());
    }
    // 3. The pause panel and the markers.
    Show(HomeSprite, false);
    Show(CountDownLabel, false);
    Show(ContinueButton, false);
    Show(ShieldFree, false);
    Show(LevitateFree, false);
    Show(RecordSprite, false);
    Show(PauseSprite, false);
    // 4. The counts.
    SetShieldCount(PropsShield::ShieldLeft());
    SetLevitateCount(PropUtil::Get_Levitate());
    // 5. The item buttons, unless a tower climb is under way.
    const bool items = !shared::ClimbingTowerDataModule::IsClimbing;
    // The same flag drives all four item controls, while the return button below is shown in a
    // tower climb too.
    Show(ShieldSprite, items);
    Show(LevitateSprite, items);
    if (mainViewPropFuHuoItem) mainViewPropFuHuoItem->SetActive(items);
    Show(mSwitchBallObject, items);
    Show(ReturnSprite, true);
    // 6. The free-by-video markers.
    Show(ShieldFree, PropsShield::OutOfShield());
    Show(LevitateFree, PropUtil::Get_Levitate() == 0);
    // Must come after the two tests above: an empty stock shows a marker, but without video
    // support both are hidden again, whatever the counts.
    if (!NativeUtils::IsSupportVideoScene(kFreeVideoScene)) {
        Show(ShieldFree, false);
        Show(LevitateFree, false);
    }
    // 7. The score label.
    SetText(ScoreLabel, "");
    // The text was just emptied, so this hides the label; it comes back in the unpause events once
    // something has been written to it.
    MainViewShowScore(ScoreLabel);
    // 8. The shield symbol where the arming animation starts.
    if (ShieldIcon) {
        ShieldIcon->transform()->SetLocalPosition(engine::Vector3(0, 240, 0));
        ShieldIcon->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    }
    // 9. The lives just gained.
    if (shared::UnlockViewModule::mRewardBallLevel == shared::GameManager::WorldNum()) {
        // The routine sets the reward level to -1 when it runs, so the same reward is not shown at
        // the next opening. Both branches use one coroutine slot, hence the else: if both rewards
        // wait, the continue reward keeps its flag for a later opening.
        CoroutineManager::CreateCoroutine(Slot::WAIT_FOR_MAINVIEW_ADD_BALL,
                                          PlayAddBallAnim(kUnlockRewardScene));
    } else if (shared::ArchivePointResurrectionDataModule::showVideo) {
        // Starts the gain animation with the continue reward's count, whatever its name suggests;
        // clearing the flag afterwards keeps it from playing again at the next opening.
        StopAddFuhuoAnim();
        shared::ArchivePointResurrectionDataModule::showVideo = false;
    }
    // 10. The ball in use.
    ChangeCurrentBallSprite(static_cast<BallType>(BallManager::ChosenBallId()));
    // 11. The run's own HUD waits for the first tap.
    GameHud::ActiveMainUI(false);
    // 12. The toast.
    ShowToast();
    // 13. The titles.
    SetText(mLabelRoleTitle, MainViewText(kRoleTitleText));
    SetText(mLabelShieldTitle, MainViewText(kShieldTitleText));
    SetText(levitateLabel, MainViewText(kLevitateTitleText));
    // 14. The revive-item button.
    if (mainViewPropFuHuoItem) {
        mainViewPropFuHuoItem->Open();
        mainViewPropFuHuoItem->Init();
    }
    // 15. No revive item in the weekly competition.
    if (grid) Show(grid, shared::GameManager::m_GameMode != GameMode::Smashed);
}

// Puts the ball panel back to its closed state, with icons hidden, width reset and flag cleared,
// so that the next opening does not start with it half open.
void MainViewModule::OnClose() {
    Show(mIconShieldBall, false);
    Show(mIconBasketball, false);
    Show(mIconDefaultBall, false);
    Show(mIconEyeBall, false);
    Show(mNewestBallFree, false);
    if (mSwitchBallBg) mSwitchBallBg->SetWidth(kPanelClosedWidth);
    mIsOpenChangeBall = false;
    Show(BallAddOnePlayer, false);
    Show(ShieldIcon, false);
    // Only the item's own Destroy is called; the object stays held here, and OnOpen calls Open and
    // Init on it again.
    if (mainViewPropFuHuoItem) mainViewPropFuHuoItem->Destroy();
}

void MainViewModule::SubscribeEvents(EventSystem& eventSystem) {
    // HandleEvent sees only the types listed here, so a new case there needs its type added to
    // this list as well.
    for (const auto type :
         {LocalMessageType::CC_ON_GAMEPLAY_START, LocalMessageType::CC_MAINVIEW_DISPLAYPROGRESS,
          LocalMessageType::CC_MAINVIEW_UNPAUSEGAME, LocalMessageType::CC_MAINVIEW_DISPLAY_UNPAUSECOUNTDOWN,
          LocalMessageType::CC_VIEWMODULE_GAMEPAUSE, LocalMessageType::UNPAUSE_GAME,
          LocalMessageType::CC_SHIELD_ADD, LocalMessageType::CC_REFRESH_LANGUAGE,
          LocalMessageType::CC_PROP_REFRESH, LocalMessageType::CC_CHANGE_BALL,
          LocalMessageType::CC_USE_SHIELD_ON_GAME_START, LocalMessageType::CC_SELECT_SHIELD,
          LocalMessageType::CC_USE_PROP_NOVICE_DEAD, LocalMessageType::CC_FUHUO_AD_BLOCK,
          LocalMessageType::CC_NEWUSER_GIFT_BLOCK})
        eventSystem.SubscribeEvent(type, this);
}

// Events can arrive while the HUD is closed, so the cases that refresh its contents test IsOpen
// first. A payload is read by its exact type; when that does not match, the step that needs it is
// skipped.
void MainViewModule::HandleEvent(const EventObject& event) {
    switch (static_cast<LocalMessageType>(event.m_eventId)) {
        case LocalMessageType::CC_REFRESH_LANGUAGE:
            OnLanguageChange();
            break;
        case LocalMessageType::CC_ON_GAMEPLAY_START:
            // While the run is going the interface root is off and the run's own HUD is on;
            // OnPauseEvent swaps the two, and UNPAUSE_GAME swaps them back.
            Views().SetUIRootActive(false);
            HidePreRunControls();
            Show(mToast, false);
            Debuger::Log("游戏开始 ---------------->");
            GameHud::ActiveMainUI(true);
            break;
        case LocalMessageType::CC_MAINVIEW_UNPAUSEGAME:
            Debuger::Log("取消暂停 ---------------->");
            Show(Bg, false);
            if (MusicPlayer::mInstance) MusicPlayer::mInstance->Unpause();
            // HidePreRunControls leaves the pause button and the score alone, so showing them
            // before that call is not undone by it.
            Show(PauseSprite, true);
            MainViewShowScore(ScoreLabel);
            HidePreRunControls();
            break;
        case LocalMessageType::CC_MAINVIEW_DISPLAY_UNPAUSECOUNTDOWN:
            Debuger::Log("倒计时 ---------------->");
            Show(Bg, true);
            Show(CountDownLabel, true);
            // Each event carries the text to show; without a string payload the label keeps its
            // last text.
            if (const auto* text = event.GetPayload<std::string>()) SetText(CountDownLabel, *text);
            break;
        case LocalMessageType::CC_VIEWMODULE_GAMEPAUSE:
            if (const auto* pause = event.GetPayload<bool>()) OnPauseEvent(*pause);
            break;
        case LocalMessageType::UNPAUSE_GAME:
            GameHud::ActiveMainUI(true);
            Views().SetUIRootActive(false);
            Debuger::Log("暂停取消，游戏继续 ---------------->");
            // Undoes the OnPause(true) of OnPauseEvent; without it the game input would be left
            // paused after the game resumes.
            GameInput::OnPause(false);
            Show(Bg, false);
            Show(PauseSprite, true);
            Show(HomeSprite, false);
            MainViewShowScore(ScoreLabel);
            Show(CountDownLabel, false);
            break;
        case LocalMessageType::CC_SHIELD_ADD:
        case LocalMessageType::CC_PROP_REFRESH:
            // A closed HUD can skip this because OnOpen reads both counts again.
            if (IsOpen()) RefreshCounts();
            break;
        case LocalMessageType::CC_CHANGE_BALL:
            // Skipping this while closed loses nothing: OnOpen sets the icon from the chosen ball.
            if (const auto* type = event.GetPayload<int>(); type && IsOpen())
                ChangeCurrentBallSprite(static_cast<BallType>(*type));
            break;
        case LocalMessageType::CC_USE_SHIELD_ON_GAME_START:
            if (IsOpen()) UseShieldOnGameStart();
            break;
        case LocalMessageType::CC_SELECT_SHIELD:
            SelectShield();
            break;
        case LocalMessageType::CC_USE_PROP_NOVICE_DEAD:
            if (const auto* id = event.GetPayload<int>(); id && IsOpen()) UseNoviceProp(*id);
            break;
        case LocalMessageType::CC_FUHUO_AD_BLOCK:
            // Unlike the gift event below, this one is passed on even while the HUD is closed; the
            // item only has to exist.
            if (mainViewPropFuHuoItem) mainViewPropFuHuoItem->ADAction();
            break;
        case LocalMessageType::CC_NEWUSER_GIFT_BLOCK:
            if (IsOpen() && mainViewPropFuHuoItem) mainViewPropFuHuoItem->RefreshModel();
            break;
        default:
            break;
    }
}

// With true it opens the pause panel, with false it goes straight on to resuming; input, interface
// root and run HUD are switched the same way in both cases. Nothing happens at all while
// passTestPoint is set.
void MainViewModule::OnPauseEvent(bool pause) {
    if (shared::LevelInformationDataModule::passTestPoint) return;
    GetBallCurrentTileByAudio::ExportTileNumTxt();
    GameInput::OnPause(true);
    Debuger::Log("暂停 ---------------->");
    // The home button takes no taps until WaitOpenHomeCollider turns its collider on 0.1 s later,
    // so a tap landing just as the panel appears cannot leave the run.
    if (mHomeCollider) mHomeCollider->enabled = false;
    Views().SetUIRootActive(true);
    GameHud::ActiveMainUI(false);
    if (pause) {
        Show(Bg, true);
        Pause();
    } else {
        ContinueButtonClick();
    }
    CoroutineManager::CreateCoroutine(Slot::WAIT_ENABLE_MAINVIEW_HOMEBUTTONCOLLIDER,
                                      WaitOpenHomeCollider(pause));
}

engine::Routine MainViewModule::WaitOpenHomeCollider(bool pause) {
    co_await engine::Seconds{0.1f};
    // After an event with false the collider stays off, and the next pause with true enables it
    // again.
    if (pause && mHomeCollider) mHomeCollider->enabled = true;
    // The routine releases its own slot as its last step, so nothing that matters may be placed
    // after this line.
    CoroutineManager::DestroyCoroutine(Slot::WAIT_ENABLE_MAINVIEW_HOMEBUTTONCOLLIDER);
}

// Shared by the start of a run and the return from a pause. It leaves the pause button, score,
// background and toast to the caller, because the two cases treat those differently.
void MainViewModule::HidePreRunControls() {
    Show(HomeSprite, false);
    Show(CountDownLabel, false);
    Show(ContinueButton, false);
    Show(RecordSprite, false);
    Show(ShieldSprite, false);
    Show(LevitateSprite, false);
    if (mainViewPropFuHuoItem) mainViewPropFuHuoItem->SetActive(false);
    Show(mSwitchBallObject, false);
    Show(ReturnSprite, false);
    Show(ShieldIcon, false);
}

// Hides only the ball switch and the item buttons; the return button stays, unlike in
// HidePreRunControls.
void MainViewModule::HideProp() {
    Show(mSwitchBallObject, false);
    Show(ShieldSprite, false);
    Show(LevitateSprite, false);
    if (mainViewPropFuHuoItem) mainViewPropFuHuoItem->SetActive(false);
}

// Switches the ball switch and the return button together. ShieldSprite serves only as a test that
// the widgets were found, and its own visibility is not changed.
void MainViewModule::ShowShield(bool isShow) {
    if (!ShieldSprite) return;
    Show(mSwitchBallObject, isShow);
    Show(ReturnSprite, isShow);
}

void MainViewModule::Tabrel() {
    // The parameters are joined as a query string, here "scenes=69&action=1&source=0".
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ADS,
                              "scenes=" + std::to_string(kResumeAdScene) + "&action=1&source=0", true);
}

// Runs from the pause button and from OnPauseEvent(true). The background is not touched here;
// OnPauseEvent shows it before calling.
void MainViewModule::Pause() {
    GameManager::PauseGame();
    if (MusicPlayer::mInstance) MusicPlayer::mInstance->Pause();
    Show(PauseSprite, false);
    Show(ScoreLabel, false);
    Show(HomeSprite, true);
    Show(CountDownLabel, true);
    // The label serves twice: it holds the paused text here and the countdown's text later, so it
    // has to be written at each pause.
    SetText(CountDownLabel, MainViewText(kPausedText));
    Show(ContinueButton, true);
}

// Clears the panel but keeps the home button, then leaves the resuming to GameHud. The pause
// button and the score do not return here but in HandleEvent's unpause cases.
void MainViewModule::ContinueButtonClick() {
    Show(PauseSprite, false);
    Show(ScoreLabel, false);
    Show(HomeSprite, true);
    Show(CountDownLabel, false);
    Show(ContinueButton, false);
    Show(RecordSprite, false);
    Show(ShieldSprite, false);
    Show(LevitateSprite, false);
    if (mainViewPropFuHuoItem) mainViewPropFuHuoItem->SetActive(false);
    GameHud::Resume();
}

void MainViewModule::HomeOnClick() {
    // Reported before the event goes out, so the level number is read before a listener can change
    // it.
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_LEVELLIST,
                              "action=10&level=" + std::to_string(shared::GameManager::WorldNum()), true);
    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(LocalMessageType::CC_GAME_ESC));
}

void MainViewModule::OnClickReturn() {
    // The views are closed before the event is sent, so its listeners run after the close request;
    // unlike the home button, this path sends no report.
    Views().CloseAllView();
    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(LocalMessageType::CC_GAME_ESC));
}

// ---- the toast ----

void MainViewModule::ShowToast() {
    const int world = shared::GameManager::WorldNum();
    // Only a temporarily unlocked world has an end time to look at; the others go directly to the
    // red dot step at the bottom.
    if (shared::UnlockDataModule::GetLockState(world) ==
        shared::UnlockDataModule::eLockState::REWARD_TEMPORARY_UNLOCK) {
        const std::string key = UnlockRewardTimeKey(world);
        const std::string stored = EncodeConfig::GetConfigUnecode(key, "0");
        const std::optional<int64_t> end = engine::text::ParseInt64(stored);
        if (!end)
            Debuger::LogError("MainViewModule: the stored unlock end of world " + std::to_string(world) +
                              " is not a number: " + stored);
        // Zero means the period has not begun. A missing entry reads as "0", and text that is not
        // a number is logged and then counts as zero too, so in both cases the period starts now.
        if (end.value_or(0) == 0) {
            SetText(mToastText, MainViewText(kUnlockToastText));
            Show(mToast, true);
            CoroutineManager::CreateCoroutine(Slot::WAIT_FOR_MAINVIEW_CANCEL_TOAST, WaitCancelToast());
            const DateTime until = DateTimeTool::NowTime() + TimeSpan::FromHours(kTemporaryUnlockHours);
            // Once the end time is stored, the next opening finds a value other than zero and
            // shows no toast.
            EncodeConfig::SetConfigUnecode(key, std::to_string(until.ticks));
            // Leaves before the step below, which would hide the toast just shown when its own
            // flag is already stored.
            return;
        }
        Show(mToast, false);
    }
    ShowTestThreeShieldBallToast();
}

void MainViewModule::ShowTestThreeShieldBallToast() {
    // The stored flag makes the rest happen once: later calls only hide the toast.
    if (EncodeConfig::GetConfigUnecode(Key::KEY_SHEILD_BALL_TEST_THREE_DIALOG, "0") != "0") {
        Show(mToast, false);
        return;
    }
    EncodeConfig::SetConfigUnecode(Key::KEY_SHEILD_BALL_TEST_THREE_DIALOG, "1");
    // OnOpen has already set the dot from the stored value by this point, so it is shown directly
    // here; the value stored next brings it back at later openings.
    Show(mRedPointGameObj, true);
    EncodeConfig::SetConfigUnecode(Key::KEY_MAIN_VIEW_SHOW_RED, "1");
}

// Hides the toast 3 seconds after ShowToast started it, then frees the slot.
engine::Routine MainViewModule::WaitCancelToast() {
    co_await engine::Seconds{3.0f};
    if (mToast) Show(mToast, false);
    CoroutineManager::DestroyCoroutine(Slot::WAIT_FOR_MAINVIEW_CANCEL_TOAST);
}

// ---- the gain animation ----

engine::Routine MainViewModule::PlayAddBallAnim(int scene) {
    if (PropSprite) PropSprite->spriteName = "ball_1";
    if (scene == kContinueRewardScene) {
        // With nothing stored the default applies and the label reads "+3".
        SetText(LabelBallAdd, "+" + EncodeConfig::GetConfigUnecode(Key::KEY_ARCHIVING_FREE_BALL, "3"));
    } else if (scene == kUnlockRewardScene) {
        SetText(LabelBallAdd, "+" + std::to_string(shared::UnlockViewModule::mRewardBallCount));
        // Cleared only after the count has gone into the label; the other order would show "+0".
        shared::UnlockViewModule::mRewardBallLevel = -1;
        shared::UnlockViewModule::mRewardBallCount = 0;
    }
    co_await engine::Seconds{0.1f};
    if (BallAddOnePlayer) {
        Show(BallAddOnePlayer, true);
        // The player is reused for each gain, so the old callback is removed first; otherwise
        // StopAddBallAnim would be called once more with each play.
        BallAddOnePlayer->onFinished.Clear();
        BallAddOnePlayer->onFinished.Add([this] { StopAddBallAnim(); });
        BallAddOnePlayer->Play(true);
    }
    CoroutineManager::DestroyCoroutine(Slot::WAIT_FOR_MAINVIEW_ADD_BALL);
}

// Runs when the tweens finish; emptying the label keeps the old number from showing at the start
// of the next gain.
void MainViewModule::StopAddBallAnim() {
    SetText(LabelBallAdd, "");
    Show(BallAddOnePlayer, false);
}

// Queues the gain animation in the slot the unlock reward also uses, with the count taken from the
// stored continue reward.
void MainViewModule::StopAddFuhuoAnim() {
    CoroutineManager::CreateCoroutine(Slot::WAIT_FOR_MAINVIEW_ADD_BALL,
                                      PlayAddBallAnim(kContinueRewardScene));
}

}  // namespace game
