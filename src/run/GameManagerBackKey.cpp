// The back key during a run. The rows are tried in their fixed order, not in
// the screens' z order, and the first that applies acts; a screen that is
// not registered counts as closed. The run's own rows (pause, leave, the
// death delay) come after the first thirty screens; the screens after them
// apply only before the first tap or once the game-over delay has passed.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "framework/Debuger.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "run/GameHud.h"
#include "run/GameManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/ContinueDataModulesShared.h"
#include "state/FinishManagerShared.h"
#include "state/PreRunScreens.h"
#include "state/PropUtil.h"
#include "state/SideModeLevels.h"
#include "state/SideModeScreens.h"

namespace game {

namespace {
using V = ViewsName;

// Hands the event to the shared EventSystem. The actions of this key that go through events, such
// as pausing or leaving, only raise a message here; what follows is up to whoever listens for it.
void GameManagerBackKeyRaise(const EventObject& event) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(event);
}
void LeaveForTheMenus() {
    GameManagerBackKeyRaise(EventObject(LocalMessageType::CC_GAME_ESC));
}
// Views are closed before the escape event goes out, so its listeners run after the close calls.
void CloseAllAndLeave() {
    Views().CloseAllView();
    LeaveForTheMenus();
}

// A screen's own back handler when its screen registered one, else the
// given default.
void Own(const std::string& screen, const std::function<void()>& otherwise) {
    // A lookup with find leaves the map untouched, where operator[] would insert an empty entry
    // for each screen asked about. An entry holding an empty function counts as no handler, since
    // calling it would throw.
    const auto found = GameManager::BackKeyHandlers.find(screen);
    if (found != GameManager::BackKeyHandlers.end() && found->second)
        found->second();
    else
        otherwise();
}
// Builds the action now but looks the handler up only when the key acts, so a handler registered
// later is still found. The lambdas keep a reference to the name, not a copy: pass a string that
// outlives the returned function, never a temporary.
std::function<void()> OwnOrClose(const std::string& screen) {
    return [&screen] { Own(screen, [&screen] { Views().CloseView(screen); }); };
}

// Nothing still uses up the key press: the screen stays open and no later row is tried. Own runs
// the row's function, which need not consult the registered handlers.
enum class Act { Nothing, Close, Own };
// Holds the screen name by reference, so the name must outlive the row. A row marked Own must
// supply a function, because Walk calls it without checking and an empty one throws.
struct Row {
    const std::string& screen;
    Act act;
    std::function<void()> own = {};
};

// Tries the rows in order: true when one applied.
bool Walk(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        if (!Views().IsOpened(row.screen)) continue;
        if (row.act == Act::Close) Views().CloseView(row.screen);
        if (row.act == Act::Own) row.own();
        // One press acts on one row at most. With the shopping screen and the dialog both open,
        // the press closes the shopping screen, whose row comes first, and leaves the dialog for a
        // later press.
        return true;
    }
    return false;
}

// Rows 1 to 30: the pop-ups that may be open during any phase of the run.
bool WalkPopUps() {
    const std::vector<Row> rows = {
        {V::ResurrectionSituViewModule, Act::Own,
         [] {
             Own(V::ResurrectionSituViewModule, [] {
                 Views().CloseView(V::ResurrectionSituViewModule);
                 Views().OpenView(V::ArchivePointResurrectionViewModule);
             });
         }},
        {V::PropMessageViewModule, Act::Close},
        {V::TopViewModule, Act::Nothing},
        {V::ProcessViewModule, Act::Nothing},
        {V::ResultLevelViewModule, Act::Nothing},
        {V::FirstCollectFragUI, Act::Close},
        {V::RoleFragCollectViewModule, Act::Close},
        {V::ShoppingViewModule, Act::Close},
        {V::ClimbTowerRetainViewModule, Act::Close},
        {V::SmallLevelViewModule, Act::Close},
        {V::SmallLevelTowerViewModule, Act::Close},
        {V::ClimbingTowerFourViewModule, Act::Close},
        {V::PlayPackageViewModule, Act::Own,
         [] {
             // The package screen is not closed here; the event asks for the retain view and
             // carries the type that names this screen as the origin.
             GameManagerBackKeyRaise(EventObject(LocalMessageType::CC_OPEN_RETAIN_VIEW,
                                                 shared::ClimbTowerRetainViewModule::eOpenType::PlayPackage));
         }},
        {V::ArchivingPopViewModule, Act::Own,
         [] {
             Views().CloseView(V::ArchivingPopViewModule);
             // The resurrection screen may already be open underneath, in which case it is left as
             // it is rather than opened again.
             if (!Views().IsOpened(V::ArchivePointResurrectionViewModule))
                 Views().OpenView(V::ArchivePointResurrectionViewModule);
         }},
        {V::SpeedModeTipsViewModule, Act::Own, OwnOrClose(V::SpeedModeTipsViewModule)},
        {V::PurchaseSuperHeartViewModule, Act::Own, OwnOrClose(V::PurchaseSuperHeartViewModule)},
        {V::DialogYesViewModule, Act::Close},
        {V::DialogViewModule, Act::Close},
        {V::BuyDiamondViewModule, Act::Close},
        {V::BuyDiamondSuccessViewModule, Act::Close},
        {V::IPResultViewModule, Act::Own, CloseAllAndLeave},
        {V::ResultSmallLevelViewModule, Act::Own,
         [] { Own(V::ResultSmallLevelViewModule, CloseAllAndLeave); }},
        {V::AddColoursBallViewModule, Act::Own, [] { Own(V::AddColoursBallViewModule, CloseAllAndLeave); }},
        {V::SmallResurrectionViewModule, Act::Own, OwnOrClose(V::SmallResurrectionViewModule)},
        {V::InSituResurrectionViewModule, Act::Own,
         [] {
             // When the flag is off nothing happens, yet the row has still applied: the key is
             // swallowed and cannot reach the pause or leave steps.
             if (shared::InSituResurrectionDataModule::canPhysicisReturn)
                 OwnOrClose(V::InSituResurrectionViewModule)();
         }},
        {V::ArchivePointResurrectionViewModule, Act::Own,
         [] {
             if (!shared::ArchivePointResurrectionDataModule::canPhysicisReturn) return;
             Views().CloseView(V::ArchivePointResurrectionViewModule);
             // Both saves, one for each value of the first argument, run before the result screen
             // opens.
             shared::FinishManager::SaveProgress(true, true);
             shared::FinishManager::SaveProgress(false, true);
             Views().OpenView(V::ResultNormalViewModule);
         }},
        {V::ReceiveCollectionRewardViewModule, Act::Close},
        {V::PresentGiftViewModule, Act::Close},
        {V::ShareViewModule, Act::Nothing},
        {V::StartWelfareViewModule, Act::Own,
         [] {
             TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ADS, "scenes=54&action=5&source=0", true);
             Views().CloseView(V::StartWelfareViewModule);
         }},
    };
    return Walk(rows);
}

// Rows 31 to 33: the run's own phases; true when one applied.
bool RunPhase() {
    // A running game always consumes the key, even when nothing visible happens. Before the start
    // this returns false and the later rows get their turn.
    if (GameManager::GameStarted && !GameManager::GameOver) {
        if (!GameManager::GamePaused) {
            // The first press of a running game only asks for the pause; leaving needs a press
            // while GamePaused is set. During the resume countdown neither applies.
            GameManagerBackKeyRaise(EventObject(LocalMessageType::CC_VIEWMODULE_GAMEPAUSE, true));
        } else if (!GameHud::isCountdown) {
            // Leaving a tower climb costs one health, as a death there does, so 3 becomes 2. It is
            // charged before the escape event is raised.
            if (shared::ClimbingTowerDataModule::IsClimbing) PropUtil::Sethealth(PropUtil::health() - 1);
            LeaveForTheMenus();
        }
        return true;
    }
    // Swallows the key between the death and the end of the game-over timer, so the run cannot be
    // left before UpdateGameOver has made its hand-over. OnWorldEnd sets both flags itself, so a
    // finished world has no such wait.
    return GameManager::GameOver && !GameManager::gameOverTimeElapsed;
}

// Rows 34 to 49: before the first tap, or after the game-over delay.
bool WalkLaterPopUps() {
    // The tickets screen does nothing but still stops the walk, which keeps the key from ending
    // the game behind it.
    const std::vector<Row> rows = {
        {V::ExperienceRuleViewModule, Act::Close},
        {V::QuennardSaleViewModule, Act::Close},
        {V::FillHealthViewModule, Act::Close},
        {V::FragPopUpViewModule, Act::Close},
        {V::SpringSaleViewModule, Act::Close},
        {V::RedeemPresentViewModule, Act::Close},
        {V::WeekExplainViewModule, Act::Close},
        {V::WeekTipViewModule, Act::Close},
        {V::SmallTipViewModule, Act::Close},
        {V::IPWelfareViewModule, Act::Close},
        {V::LevelRewardViewModule, Act::Close},
        {V::PurchaseInfiniteBallViewModule, Act::Close},
        {V::TicketsUseUpViewModule, Act::Nothing},
        {V::ReceiveUnlockLevelFragViewModule, Act::Close},
        {V::LevelInformationFlowViewModule, Act::Close},
        {V::ClimbingTowerViewModule, Act::Own, OwnOrClose(V::ClimbingTowerViewModule)},
    };
    return Walk(rows);
}

// Row 50: leaves the level, granting a pending double reward first.
void EndGameByKey() {
    Debuger::Log("----->end game esc!!");
    // The reward must be granted while its screen still counts as open, hence before the events
    // that close the result and leave.
    if (Views().IsOpened(V::ResultDoubleRewardViewModule))
        shared::ResultDoubleRewardViewModule::AddProp(true);
    if (shared::ResultDataModule::IsOpenResult())
        GameManagerBackKeyRaise(EventObject(LocalMessageType::CC_CLOSE_RESULT_BY_PHYSICALRETURN));
    LeaveForTheMenus();
}
}  // namespace

void GameManager::onPressBackKey() {
    // GetKeyDown is true only in the frame the key goes down, so holding it does not repeat the
    // action. The listening flag is tested here alone; a direct call to OnBackKey bypasses it.
    if (!engine::Input::GetKeyDown(engine::Key::Escape) || !m_isCanListen) return;
    OnBackKey();
}

void GameManager::OnBackKey() {
    // The short circuit carries the order: RunPhase can pause the game or charge health, so it
    // must not run once a pop-up has taken the key. The level is left only when all three return
    // false.
    if (WalkPopUps() || RunPhase() || WalkLaterPopUps()) return;
    EndGameByKey();
}

}  // namespace game
