/*
 * Builds the pop-up through ModeScreen, then lets the derived screen bind its taps, and reaches
 * texts and other views through the singletons.
 */
#include "screens/modes/SmallLevelScreen.h"

#include "config/LanguageManager.h"
#include "framework/Singleton.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"

namespace game {

engine::Ref<engine::GameObject> SmallLevelScreen::OnCreate() {
    auto root = ModeScreen::OnCreate();
    // Runs even if the base call gave no root, so Bind meets that case too.
    Bind();
    return root;
}

ViewModuleManager& SmallLevelScreen::Views() {
    return Singleton<ViewModuleManager>::GetSingleton();
}

std::string SmallLevelScreen::Text(int id) {
    return Singleton<LanguageManager>::GetSingleton().GetInfoByIDOr(id, "", GetName() + " text: ");
}

void SmallLevelScreen::ShowBusy(bool busy) {
    if (busy)
        Views().OpenView(ViewsName::ProcessViewModule);
    else
        Views().CloseView(ViewsName::ProcessViewModule);
}

}  // namespace game
