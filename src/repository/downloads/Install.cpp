/*
 * Fills the static handlers of two classes in the shared namespace with lambdas that forward to
 * the repository controller and the download screen. Both objects are looked up at each call, so
 * installing the handlers touches neither.
 */
#include "repository/downloads/Install.h"

#include "framework/Singleton.h"
#include "repository/downloads/DownLoadViewModule.h"
#include "repository/downloads/ReplaceController.h"
#include "shell/registry/ViewModuleManager.h"
#include "shell/registry/ViewsName.h"
#include "state/ReplaceController.h"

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

void InstallRepositoryDownloads() {
    shared::ReplaceController::CheckLevelSource = [](int level, const ReplaceController::OnFinishedEvent& onfinished) {
        Repository().CheckLevel(level, onfinished);
    };
    shared::ReplaceController::UnDownLoadHandler = [] { Repository().UnDownLoad(); };
    shared::ReplaceController::UnDownLoadAllHandler = [] { Repository().UnDownLoadAll(); };
    shared::ReplaceController::LocalDataVersionSource = []() -> std::optional<std::string> {
        // The version is copied out, so the caller's text does not depend on m_localData, which a
        // later refresh may replace. Without a local description the answer is none.
        const auto& local = Repository().m_localData;
        return local ? std::optional<std::string>(local->m_version) : std::nullopt;
    };
    shared::DownLoadViewModule::SetWindowActiveHandler = [](shared::DownLoadViewModule::WindowState state) {
        // Without a screen the request is dropped, not kept for later.
        if (auto* screen = Screen()) screen->SetWindowActive(state);
    };
    shared::DownLoadViewModule::OnClickLoadButtonHandler = [] {
        if (auto* screen = Screen()) screen->OnClickLoadButton();
    };
}

}  // namespace game
