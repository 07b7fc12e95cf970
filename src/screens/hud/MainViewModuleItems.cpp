// The HUD's item buttons (shield, levitate), the arming of items on behalf of
// other screens (events 56, 103, 109 and the checkpoint resume) and the
// ball-switch panel.

#include "ball/BallManager.h"
#include "config/LocalModelManager.h"
#include "engine/media/Camera.h"
#include "framework/Debuger.h"
#include "framework/EventSystem.h"
#include "framework/QvLog.h"
#include "framework/Singleton.h"
#include "outcome/GamePropUseManager.h"
#include "outcome/PropItems.h"
#include "outcome/PropLevitate.h"
#include "outcome/PropsShield.h"
#include "persistence/EncodeConfig.h"
#include "persistence/UserSettings.h"
#include "run/GameManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"
#include "screens/hud/HudWidgets.h"
#include "screens/hud/MainViewModule.h"
#include "screens/store/SelectPropDataModule.h"
#include "services/bridge/NativeUtils.h"
#include "state/LevelCatalogueData.h"
#include "state/PropUtil.h"

namespace game {

namespace {
using HudWidgets::SetText;
using HudWidgets::Show;
using Key = EncodeConfig::Key;
using TestType = BallManager::BallTestType;
using RoleFrag = shared::RoleFragCollectDataModule;

GamePropUseManager& Use() {
    return Singleton<GamePropUseManager>::GetSingleton();
}
int World() {
    return shared::GameManager::WorldNum();
}
// The advert scene of an item video: 2 on a resumed run, else 1.
int AdScene(bool gameStart) {
    return gameStart ? 2 : 1;
}
// The UI camera: on the first child of the UI root.
engine::Ref<engine::Camera> UICamera() {
    // The root may be absent or have no child yet. The result is then empty and
    // PlaceShieldIconAtBall leaves the icon where it is.
    const auto root = Singleton<ViewModuleManager>::GetSingleton().GetUIRoot();
    if (!root || root->transform()->childCount() == 0) return {};
    return root->transform()->GetChild(0)->gameObject()->GetComponent<engine::Camera>();
}
}  // namespace

// `tested` decides the cap and `shown` is what gets printed. With 1000 held and one being used the
// call is (1000, 999) and the label reads "999+", while 999 passed as the only number reads "999".
void MainViewModule::SetShieldCount(int tested, int shown) {
    SetText(ShieldNum, CountText(tested, shown));
}

void MainViewModule::SetLevitateCount(int tested, int shown) {
    SetText(LevitateldNum, CountText(tested, shown));
}

void MainViewModule::PlayUseShieldSound(const char* logLine) {
    if (UseShieldSound && UserSettings::IsSoundOn() && !shared::GameManager::DisableSounds)
        UseShieldSound->Play();
    // The log does not depend on the sound having played: it is written whenever LOG_SOUND is on,
    // even with sound off or no audio source. A null `logLine` skips it.
    if (logLine && QvLog::LOG_SOUND) Debuger::LogError(logLine);
}

// Shows the shield symbol and plays the four arming tweens forward.
void MainViewModule::PlayShieldArming(bool placeAtBall) {
    // Each tween is tested on its own, so a missing one does not stop the others. Callers that
    // pass false decide for themselves, after the sound, whether to move the icon to the ball.
    Show(ShieldIcon, true);
    if (Tpos) Tpos->PlayForward();
    if (Tsca1) Tsca1->PlayForward();
    if (Tsca2) Tsca2->PlayForward();
    if (Talp2) Talp2->PlayForward();
    if (placeAtBall) PlaceShieldIconAtBall();
}

void MainViewModule::PlaceShieldIconAtBall() {
    if (!ShieldIcon) return;
    const auto manager = shared::GameManager::thisScript;
    const auto ball = shared::GameManager::theBall;
    const auto uiCamera = UICamera();
    if (!manager || !manager->m_mainCamera || !ball || !uiCamera) return;
    // Ball and icon are seen by different cameras, so the position goes through screen space: the
    // main camera gives the ball's screen point and the UI camera turns that into a UI world
    // point. z is then zeroed to drop the depth.
    const engine::Vector3 screen = manager->m_mainCamera->WorldToScreenPoint(ball->transform()->position());
    engine::Vector3 world = uiCamera->ScreenToWorldPoint(screen);
    world.z = 0;
    const auto transform = ShieldIcon->transform();
    transform->SetPosition(world);
    // The local position is read back after SetPosition, so the 20 units come off the new place
    // and are measured in the parent's units. Swapping the two calls would lose the shift.
    transform->SetLocalPosition(transform->localPosition() - engine::Vector3(0, 20, 0));
    transform->SetLocalScale(engine::Vector3(0.8f, 0.8f, 0));
}

void MainViewModule::UseShieldOnClick() {
    // With no shield to use, the click leads to the item video instead and nothing is armed or
    // repainted here.
    if (!Use().CheckShield()) {
        Use().ADWithShield(AdScene(gameStart));
        return;
    }
    if (PropsShield::IsUseingShield()) return;
    // The count is taken before the use, so the label is right whether or not UseShield has
    // already lowered the stored number: with 3 held it shows 2.
    const int count = PropsShield::ShieldLeft();
    Use().UseShield();
    SetShieldCount(count, count - 1);
    PlayShieldArming(false);
    PlayUseShieldSound(nullptr);
    PlaceShieldIconAtBall();
}

void MainViewModule::LevitateOnClick() {
    if (!Use().CheckLevitate()) {
        Use().ADWithLevitate(AdScene(gameStart));
        return;
    }
    // One levitate at a time: a click while one is active must not use another or lower the label.
    if (PropFloating::HasFloating()) return;
    const int count = PropUtil::Get_Levitate();
    SetLevitateCount(count, count - 1);
    SelectPropDataModule::UseFloating();
}

// Arms a shield without CheckShield and without touching the count label, which is why the novice
// paths use it and the button does not. It does nothing while a shield is in use.
void MainViewModule::NewUseShield() {
    if (PropsShield::IsUseingShield()) return;
    PropsShield::UseShield();
    PlayShieldArming(false);
    PlayUseShieldSound("播放声音 NewUseShield");
    PlaceShieldIconAtBall();
}

void MainViewModule::NewUseLevitate() {
    if (PropFloating::HasFloating()) return;
    SelectPropDataModule::UseFloating();
}

void MainViewModule::RefreshCounts() {
    // A missing shield label ends the whole refresh, the levitate widgets included.
    if (!ShieldNum) return;
    const int shields = PropsShield::ShieldLeft();
    const int levitates = PropUtil::Get_Levitate();
    SetShieldCount(shields);
    Show(ShieldFree, false);
    SetLevitateCount(levitates);
    Show(LevitateFree, false);
    Show(ShieldFree, shields == 0);
    Show(LevitateFree, levitates == 0);
    // A novice item in use is shown as already taken from the count, so 3 held reads 2, and its
    // free marker is hidden.
    if (PropsShield::IsUseingShield() && PropsShield::novicePropisUsed) {
        SetShieldCount(shields - 1);
        Show(ShieldFree, false);
    }
    if (PropFloating::HasFloating() && PropLevitate::novicePropisUsed) {
        SetLevitateCount(levitates - 1);
        Show(LevitateFree, false);
    }
    // This check has to come last: it overrides the markers set above, so a count of 0 shows no
    // free marker when the video scene is unsupported.
    if (!NativeUtils::IsSupportVideoScene(kFreeVideoScene)) {
        Show(ShieldFree, false);
        Show(LevitateFree, false);
    }
}

void MainViewModule::UseShieldOnGameStart() {
    if (PropsShield::IsUseingShield()) return;
    PropsShield::UseShield();
    const int count = PropsShield::ShieldLeft();
    // A world with the privilege gives the shield free, so the label keeps the full count.
    // Elsewhere it shows one less: for a count of 5, the label reads 5 with the privilege and 4
    // without.
    if (shared::LevelPrivilegeDataModule::HasPrivilege(World())) {
        PropsShield::IsFreeShield = true;
        SetShieldCount(count);
    } else {
        SetShieldCount(count, count - 1);
    }
    PlayShieldArming(false);
    PlayUseShieldSound("播放声音 MainViewModule.HandleEvent");
    if (PropsShield::ShowsShieldWhenArmed(World())) PlaceShieldIconAtBall();
}

// Plays only the sound and the arming animation. It neither calls UseShield nor changes the count,
// and it is skipped when a shield is already in use.
void MainViewModule::SelectShield() {
    if (PropsShield::IsUseingShield()) return;
    PlayUseShieldSound(nullptr);
    PlayShieldArming(PropsShield::ShowsShieldWhenArmed(World()));
}

void MainViewModule::UseNoviceProp(int propId) {
    if (propId == PropUtil::ID_SHIELD) {
        NewUseShield();
        // Cleared even when NewUseShield returned early. RevivePropByNovice arms an item only
        // while its flag is false, so this keeps the shield eligible for a checkpoint resume.
        PropsShield::novicePropisUsed = false;
    } else {
        NewUseLevitate();
        PropLevitate::novicePropisUsed = false;
    }
}

void MainViewModule::RevivePropByNovice() {
    const Levels_LevelAttribute* row = nullptr;
    for (const auto& candidate : Singleton<LocalModelManager>::GetSingleton()
                                     .GetLevels_LevelAttributeModelInstance()
                                     .GetAllElements())
        if (candidate.level == World()) {
            row = &candidate;
            break;
        }
    // Only a world with a row, a positive id and difficulty 1 gets the gifts again. The two items
    // are then decided separately, each by its own flag.
    if (!row || row->id <= 0 || row->LevelDifficulty != 1) return;
    if (!PropsShield::novicePropisUsed) NewUseShield();
    if (!PropLevitate::novicePropisUsed) NewUseLevitate();
}

// ---- the ball-switch panel ----

void MainViewModule::OpenOrCloseChangeBall() {
    if (mIsOpenChangeBall) {
        Show(mNewestBallFree, false);
        Show(mNewestBallLock, false);
        if (mChangeBallScale) {
            // The opening handler must go before the closing run, or its end would call
            // FillChangeBallPanel and show the balls again. This also drops a fill still pending
            // when the panel is closed while widening.
            mChangeBallScale->onFinished.Clear();
            mChangeBallScale->ResetToBeginning();
            mChangeBallScale->from = kPanelOpenWidth;
            mChangeBallScale->to = kPanelClosedWidth;
            mChangeBallScale->PlayForward();
        }
        Show(mShowSwitchBall, false);
    } else if (mChangeBallScale) {
        mChangeBallScale->onFinished.Clear();
        // Clearing first keeps one handler per opening, since Add would otherwise pile them up.
        // The balls are filled in only once the width has reached 550.
        mChangeBallScale->ResetToBeginning();
        mChangeBallScale->from = kPanelClosedWidth;
        mChangeBallScale->to = kPanelOpenWidth;
        mChangeBallScale->onFinished.Add([this] { FillChangeBallPanel(); });
        mChangeBallScale->PlayForward();
    } else {
        // Without the tween the panel opens at once.
        FillChangeBallPanel();
    }
    // The flag flips when the tween starts, not when it ends, so a click during the widening
    // already counts as a click on an open panel.
    mIsOpenChangeBall = !mIsOpenChangeBall;
}

void MainViewModule::FillChangeBallPanel() {
    Show(mShowSwitchBall, true);
    struct Trial {
        BallType type;
        engine::Ref<ui::Label> label;
        engine::Ref<ui::Sprite> lock;
    };
    // The default ball has no entry because it has neither a trial label nor a lock.
    const Trial trials[] = {{BallType::ShieldBall, mShieldBallFree, mShieldBallLock},
                            {BallType::Basketball, mBasketballFree, mBasketballLock},
                            {BallType::MummyBall, mNewestBallFree, mNewestBallLock},
                            {BallType::EyeBall, mEyeBallFree, mEyeBallLock}};
    for (const auto& trial : trials) {
        switch (BallManager::IsCanTestBall(trial.type)) {
            case TestType::OWN:
                Show(trial.label, false);
                Show(trial.lock, false);
                break;
            case TestType::CAN_TEST: {
                const auto* row = BallManager::RowOf(trial.type);
                // Without a config row no trial counts as used, so the label reads "X3"; with one
                // trial used it reads "X2".
                const int used = row ? BallManager::TestCounter(*row) : 0;
                SetText(trial.label, "X" + std::to_string(kTrialsPerBall - used));
                Show(trial.label, true);
                Show(trial.lock, false);
                break;
            }
            default:
                Show(trial.label, false);
                Show(trial.lock, true);
                break;
        }
    }
}

void MainViewModule::ChangeBall(BallType type) {
    // The same buttons open the panel and pick a ball. On a closed panel the click only opens it
    // and `type` is ignored; on an open one it switches the ball and then closes the panel.
    if (mIsOpenChangeBall) BallManager::ChangeUseSwitchBall(type);
    OpenOrCloseChangeBall();
}

void MainViewModule::OpenSelectRoleOnClick() {
    // The open type is sent before OpenView, so a listener already has it when the page opens.
    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(
        LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE, RoleFrag::OpenRolePageData{RoleFrag::EOpenType::MainUI}));
    Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::RoleFragCollectViewModule);
    EncodeConfig::SetConfigUnecode(Key::KEY_MAIN_VIEW_SHOW_RED, "0");
    Show(mRedPointGameObj, false);
}

void MainViewModule::ChangeCurrentBallSprite(BallType type) {
    if (!mIconCurrentUsedBall) return;
    // A type without an entry keeps the icon already shown.
    const auto found = RoleFrag::mDicMessage.find(static_cast<int>(type));
    if (found != RoleFrag::mDicMessage.end()) mIconCurrentUsedBall->spriteName = found->second.RoleName();
}

}  // namespace game
