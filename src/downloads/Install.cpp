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
DownLoadViewModule* Screen() {
    return Singleton<ViewModuleManager>::GetSingleton().GetViewModule<DownLoadViewModule>(
        ViewsName::DownLoadViewModule);
}
}  // namespace

void InstallDownloads() {
    shared::ReplaceController::CheckLevelSource = [](int level,
                                                     const ReplaceController::OnFinishedEvent& onfinished) {
        Repository().CheckLevel(level, onfinished);
    };
    shared::ReplaceController::UnDownLoadHandler = [] { Repository().UnDownLoad(); };
    shared::ReplaceController::UnDownLoadAllHandler = [] { Repository().UnDownLoadAll(); };
    shared::ReplaceController::LocalDataVersionSource = []() -> std::optional<std::string> {
        const auto& local = Repository().m_localData;
        return local ? std::optional<std::string>(local->m_version) : std::nullopt;
    };
    shared::DownLoadViewModule::SetWindowActiveHandler = [](shared::DownLoadViewModule::WindowState state) {
        if (auto* screen = Screen()) screen->SetWindowActive(state);
    };
    shared::DownLoadViewModule::OnClickLoadButtonHandler = [] {
        if (auto* screen = Screen()) screen->OnClickLoadButton();
    };
}

}  // namespace game
