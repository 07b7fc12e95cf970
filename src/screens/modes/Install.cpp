/*
 * Connects the shared halves of the side modes with the full screens and data modules: it fills
 * their answers tables with functions and enters handlers for the back key. Installing calls none
 * of these functions; each runs when the shared code or a key press asks for it. The lambdas that
 * need a registered object look it up at that moment and do nothing, or return an empty list, when
 * it is not there, so the install does not depend on modules being registered first.
 */
#include "screens/modes/Install.h"

#include <string>

#include "framework/Singleton.h"
#include "persistence/DataNames.h"
#include "run/GameManager.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/modes/ClimbingTowerDataModule.h"
#include "screens/modes/ClimbingTowerFourViewModule.h"
#include "screens/modes/ClimbingTowerViewModule.h"
#include "screens/modes/ClimbingTowerWallManager.h"
#include "screens/modes/ColourBallScreens.h"
#include "screens/modes/IPActivityDataModule.h"
#include "screens/modes/IPActivityView.h"
#include "screens/modes/QuennardSaleViewModule.h"
#include "screens/modes/ResultSmallLevelViewModule.h"
#include "screens/modes/SmallLevelDataModule.h"
#include "screens/modes/SmallResurrectionViewModule.h"
#include "screens/modes/SpeedModeDataModule.h"
#include "screens/modes/SpeedModeTipsViewModule.h"
#include "screens/modes/UnlockDataModule.h"
#include "state/GameManagerShared.h"

namespace game {

namespace {
template <class Screen>
Screen* Registered(const std::string& name) {
    return Singleton<ViewModuleManager>::GetSingleton().GetViewModule<Screen>(name);
}
SpeedModeTipsViewModule* Tips() {
    return Registered<SpeedModeTipsViewModule>(ViewsName::SpeedModeTipsViewModule);
}
// The back key of a run reaches the screen's own handler.
template <class Screen>
void BackKey(const std::string& name, void (Screen::*handler)()) {
    // The name is captured by copy, because the parameter is a reference that may be gone when the
    // key is pressed. The screen is looked up per press, so no pointer to it is kept.
    GameManager::BackKeyHandlers[name] = [name, handler] {
        if (auto* screen = Registered<Screen>(name)) (screen->*handler)();
    };
}
}  // namespace

void InstallScreensModes() {
    using Unlock = shared::UnlockDataModule;
    // Designated initializers have to follow the order in which the table declares its members,
    // and the assignment replaces the whole table: an entry left out here falls back to its
    // default.
    Unlock::answers = {
        .IsIPLevelSource = UnlockDataModule::IsIPLevel,
        .FreeExperienceLevelSource = UnlockDataModule::FreeExperienceLevel,
        .SubTicketsNumHandler = UnlockDataModule::SubTicketsNum,
        .GetLockStateSource = UnlockDataModule::GetLockState,
        .SetLockStateHandler = UnlockDataModule::SetLockState,
        .GetUnlockConditionSource = [](int level) -> std::optional<Unlock::UnlockCondition> {
            // No row gives nullopt, which the asker can tell from a condition whose numbers are 0.
            // The two numbers are copied, so no pointer to the row gets out.
            const Prop_unlock* row = UnlockDataModule::GetPropItem(level);
            if (!row) return std::nullopt;
            return Unlock::UnlockCondition{row->unlock_level, row->unlock_process};
        },
        .IsPlayBooksEnoughSource = UnlockDataModule::IsPlayBooksEnough,
    };

    using Speed = shared::SpeedModeDataModule;
    // CanShowWhenStart takes a world number, which the lambda reads when the question is asked,
    // not at install.
    Speed::answers = {
        .CanShowWhenStartSource =
            [] { return SpeedModeDataModule::CanShowWhenStart(shared::GameManager::WorldNum()); },
        .CanSaveRecordSource = SpeedModeDataModule::CanSaveRecord,
        .UnlockSpeedStateSource = SpeedModeDataModule::GetUnlockSpeedState,
        .LastPlaySpeedStateSource = SpeedModeDataModule::GetLastPlaySpeedState,
        .SetLastPlaySpeedStateHandler = SpeedModeDataModule::SetLastPlaySpeedState,
        .IsInEasyModeSource = SpeedModeDataModule::IsInEasyMode,
        .IsInNormalModeSource = SpeedModeDataModule::IsInNormalMode,
        .EndSource = SpeedModeDataModule::End,
    };

    using Tower = shared::ClimbingTowerDataModule;
    Tower::answers = {
        .IsOverSource = ClimbingTowerDataModule::IsOver,
        .CurrentFloorSource = ClimbingTowerDataModule::CurrentLevelIndex,
        .ShowToastHandler = ClimbingTowerDataModule::ShowToast,
        .SetPhaseHandler = ClimbingTowerDataModule::SetPhase,
        .HasRewardSource = ClimbingTowerDataModule::HasReward,
        .CurrentPhaseSource = ClimbingTowerDataModule::CurrentPhase,
        .RewardsSource =
            [] {
                // Rewards is called on the module object, unlike the static functions above, so
                // the registered one is needed.
                auto* tower =
                    Singleton<DataModuleManager>::GetSingleton().GetDataModule<ClimbingTowerDataModule>(
                        DataNames::ClimbingTowerDataModule);
                return tower ? tower->Rewards() : std::vector<Tower::Reward>{};
            },
    };

    shared::SpeedModeTipsViewModule::answers = {
        .IsOverHandler =
            [](bool isOver) {
                if (auto* tips = Tips()) tips->SetIsOver(isOver);
            },
    };
    // GetActiveState also tells whether the stage's level is unlocked; only the stage is passed
    // on.
    shared::IPActivityDataModule::answers = {
        .GetActiveStateSource = [] { return IPActivityDataModule::GetActiveState().state; },
    };
    shared::IPActivityView::answers = {
        .CreatedHandler =
            [](shared::IPActivityView& home) {
                // The old panel has to go first. A plain assignment would build the new one while
                // the old still had its callbacks on its tweeners, and would destroy the old one
                // only afterwards.
                IPActivityView::s_home.reset();
                IPActivityView::s_home =
                    std::make_unique<IPActivityView>(home.m_button, home.m_panel, home.m_mask);
            },
        .ShowHandler = [](shared::IPActivityView&) { IPActivityView::ShowIPView(); },
    };
    shared::SmallLevelDataModule::answers = {
        .IsAllPassSource = &SmallLevelDataModule::IsAllPass,
        .SmallLevelConfigSource = &SmallLevelDataModule::GetSmallLevelConfigUnecode,
        .SaveSmallLevelConfigUnecodeHandler = &SmallLevelDataModule::SaveSmallLevelConfigUnecode,
    };
    shared::QuennardSaleDataModule::answers = {
        .OwnThreeLevelsSource = QuennardSaleDataModule::OwnThreeLevels,
    };

    shared::ClimbingTowerWallManager::answers = {
        .CreateHandler = ClimbingTowerWallManager::Create,
    };
    using Four = shared::ClimbingTowerFourDataModule;
    Four::answers = {
        .GetBallSource = ClimbingTowerFourDataModule::GetBall,
        .SetBallHandler = ClimbingTowerFourDataModule::SetBall,
    };
    GameManager::BackKeyHandlers[ViewsName::ClimbingTowerViewModule] = [] {
        if (auto* tower = Singleton<ViewModuleManager>::GetSingleton().GetViewModule<ClimbingTowerViewModule>(
                ViewsName::ClimbingTowerViewModule))
            tower->OnClickClose();
    };

    GameManager::BackKeyHandlers[ViewsName::SpeedModeTipsViewModule] = [] {
        if (auto* tips = Tips()) tips->OnPhysicalReturn();
    };
    // The screen type is deduced from the member pointer and used for the lookup by name, so the
    // name and the handler must belong to the same screen.
    BackKey(ViewsName::ResultSmallLevelViewModule, &ResultSmallLevelViewModule::OnCloseEsc);
    BackKey(ViewsName::SmallResurrectionViewModule, &SmallResurrectionViewModule::OnCloseEsc);
    BackKey(ViewsName::AddColoursBallViewModule, &AddColoursBallViewModule::OnEsc);
}

}  // namespace game
