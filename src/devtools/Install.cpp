/*
 * Routes storage failures and native dialog answers to the one ExceptionManager, which the
 * handlers look up when they run rather than at install, and then references the files that
 * register component types.
 */
#include "devtools/Install.h"

#include "framework/ExceptionManager.h"
#include "framework/Singleton.h"
#include "services/bridge/NativeUtils.h"

namespace game {

void InstallDevtools() {
    ExceptionManager::HandleHandler = [] { Singleton<ExceptionManager>::GetSingleton().CheckStorage(); };
    NativeUtils::CallDialogHandler = [](std::string_view id) {
        Singleton<ExceptionManager>::GetSingleton().HanleErrorWindow(id);
    };
    detail::LinkDebugView();
    detail::LinkDebugTimer();
    detail::LinkQvNodeOfVelkanUI();
    detail::LinkQvNodeOfVelkanUIInstantiate();
    detail::LinkUI_QvFps();
    detail::LinkQvProp();
    detail::LinkQvOVGameTools();
}

}  // namespace game
