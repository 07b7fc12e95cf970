#include "screens/hud/Install.h"

#include "framework/Singleton.h"
#include "screens/hud/CollectionTextAnimator.h"
#include "screens/hud/MainViewModule.h"
#include "shell/registry/ViewModuleManager.h"
#include "shell/registry/ViewsName.h"

namespace game {

namespace {
MainViewModule* Hud() {
    return Singleton<ViewModuleManager>::GetSingleton().GetViewModule<MainViewModule>(ViewsName::MainViewModule);
}
}  // namespace

void InstallScreensHud() {
    shared::MainViewModule::TabrelHandler = [] { MainViewModule::Tabrel(); };
    shared::MainViewModule::ShowShieldHandler = [](bool show) {
        if (auto* hud = Hud()) hud->ShowShield(show);
    };
    shared::MainViewModule::RevivePropByNoviceHandler = [] {
        if (auto* hud = Hud()) hud->RevivePropByNovice();
    };
    shared::MainViewModule::HidePropHandler = [] {
        if (auto* hud = Hud()) hud->HideProp();
    };
    shared::CollectionTextAnimator::StartHandler = &CollectionTextAnimator::Start;
}

}  // namespace game
