/*
 * Connects the shared answer tables to the real repository and download screen, so that code which
 * knows just the shared headers can reach them. The lambdas look up their singleton at each call
 * and hold no pointer, so InstallDownloads only fills in the tables.
 */
#include "downloads/Install.h"

#include "downloads/DownLoadViewModule.h"
#include "downloads/ReplaceController.h"
#include "framework/Singleton.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "state/ReplaceControllerShared.h"

namespace game {

namespace {
ReplaceController& Repository() {
    return Singleton<ReplaceController>::GetSingleton();
}
// Callers test the result for null; without a screen the two handlers below do nothing.
DownLoadViewModule* Screen() {
    return Singleton<ViewModuleManager>::GetSingleton().GetViewModule<DownLoadViewModule>(
        ViewsName::DownLoadViewModule);
}
}  // namespace

void InstallDownloads() {
    shared::ReplaceController::answers = {
        .CheckLevelSource =
            [](int level, const ReplaceController::OnFinishedEvent& onfinished) {
                Repository().CheckLevel(level, onfinished);
            },
        .UnDownLoadHandler = [] { Repository().UnDownLoad(); },
        .UnDownLoadAllHandler = [] { Repository().UnDownLoadAll(); },
        .LocalDataVersionSource = []() -> std::optional<std::string> {
            // An empty optional means that no description is loaded, which is the case until
            // ReplaceController has read one.
            const auto& local = Repository().m_localData;
            return local ? std::optional<std::string>(local->m_version) : std::nullopt;
        },
    };
    // Assigns the whole table, so a handler set in it earlier is replaced.
    shared::DownLoadViewModule::answers = {
        .SetWindowActiveHandler =
            [](shared::DownLoadViewModule::WindowState state) {
                if (auto* screen = Screen()) screen->SetWindowActive(state);
            },
        .OnClickLoadButtonHandler =
            [] {
                if (auto* screen = Screen()) screen->OnClickLoadButton();
            },
    };
}

}  // namespace game
