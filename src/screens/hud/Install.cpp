/*
 * Fills the hooks through which lower layers reach the HUD and result screens without including
 * them. The screen lookups happen inside the lambdas at each call, not at installation, so no
 * screen has to exist when this runs. A call that finds no screen does nothing, or returns an
 * empty value where one is expected.
 */
#include "screens/hud/Install.h"

#include "framework/Singleton.h"
#include "run/GameHud.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/hud/CollectionTextAnimator.h"
#include "screens/hud/MainViewModule.h"
#include "screens/hud/ResultCountDownViewModule.h"
#include "screens/hud/ResultDataModule.h"
#include "screens/hud/ResultDoubleRewardViewModule.h"
#include "screens/hud/ResultNormalViewModule.h"
#include "services/monetisation/ADUtils.h"

namespace game {

namespace {
// Looked up anew for each call, so no pointer to the HUD is held between calls; callers must test
// the result for null.
MainViewModule* Hud() {
    return Singleton<ViewModuleManager>::GetSingleton().GetViewModule<MainViewModule>(
        ViewsName::MainViewModule);
}
}  // namespace

void InstallScreensHud() {
    // The caller must be ready for an empty reference, which is the answer while the countdown
    // screen cannot be found.
    GameHud::GetLivesClockSource = [] {
        auto* screen = Singleton<ViewModuleManager>::GetSingleton().GetViewModule<ResultCountDownViewModule>(
            ViewsName::ResultCountDownViewModule);
        return screen ? screen->GetClockUtils() : engine::Ref<ClockUtils>();
    };
    // The assignment replaces the whole set of answers, so a handler added to the shared half
    // stays at its default until it is named here.
    shared::MainViewModule::answers = {
        .TabrelHandler = [] { MainViewModule::Tabrel(); },
        .ShowShieldHandler =
            [](bool show) {
                if (auto* hud = Hud()) hud->ShowShield(show);
            },
        .RevivePropByNoviceHandler =
            [] {
                if (auto* hud = Hud()) hud->RevivePropByNovice();
            },
        .HidePropHandler =
            [] {
                if (auto* hud = Hud()) hud->HideProp();
            },
    };
    // These are static functions, so they need no screen lookup; Start finds its own component on
    // the text object.
    shared::CollectionTextAnimator::answers = {
        .StartHandler = &CollectionTextAnimator::Start,
        .PrepareHandler = &CollectionTextAnimator::Prepare,
    };
    shared::ResultDataModule::answers = {
        .IsOpenResultSource = &ResultDataModule::IsOpenResult,
    };
    shared::ResultDoubleRewardViewModule::answers = {
        .AddPropHandler =
            [](bool isNeedAnim) {
                if (auto* screen = Singleton<ViewModuleManager>::GetSingleton()
                                       .GetViewModule<ResultDoubleRewardViewModule>(
                                           ViewsName::ResultDoubleRewardViewModule))
                    screen->AddProp(isNeedAnim);
            },
    };
    // The flag is written straight into the result screen and kept nowhere else, so a call made
    // while that screen is not found is lost.
    ADUtils::ResultCanShowSmallVideoHandler = [](bool canShow) {
        if (auto* result = Singleton<ViewModuleManager>::GetSingleton().GetViewModule<ResultNormalViewModule>(
                ViewsName::ResultNormalViewModule))
            result->mCanShowSmallVideo = canShow;
    };
}

}  // namespace game
