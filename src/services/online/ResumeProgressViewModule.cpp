/*
 * Shows a fixed notice panel and takes it down again. OnCreate builds the panel from its template
 * and sets three texts by number, OnOpen makes both buttons ask the view manager to close the
 * view, and OnClose does the cleanup. OnOpen uses the button references OnCreate found, so it has
 * to run after it.
 */
#include "services/online/ResumeProgressViewModule.h"

#include "dialogs/ViewTexts.h"
#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Singleton.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"

namespace game {

namespace {
// The title is the settings row's own; this build keeps no progress online,
// so the screen says that cloud saves are not available, with a got-it button.
constexpr int kTitleText = 166, kUnavailableText = 171, kGotItText = 58;
}  // namespace

std::string ResumeProgressViewModule::GetName() {
    return ViewsName::ResumeProgressViewModule;
}

engine::Ref<engine::GameObject> ResumeProgressViewModule::OnCreate() {
    auto source = ResourcesManager::Load<engine::Template>(kTemplatePath);
    // A template that does not load ends here with an empty root, before any member is changed.
    if (!source) return {};
    mGo = engine::Instantiate(source);
    auto objects = ViewTools::CollectAllGameObjects(mGo);
    mBtnClose = ViewTools::GetObjectOf(objects, "close");
    mBtnOk = ViewTools::GetObjectOf(objects, "ok");
    SetLabelText(ViewTools::GetComponentOf<ui::Label>(objects, "title"), kTitleText);
    SetLabelText(ViewTools::GetComponentOf<ui::Label>(objects, "message"), kUnavailableText);
    SetLabelText(ViewTools::GetComponentOf<ui::Label>(objects, "okLabel"), kGotItText);
    return mGo;
}

void ResumeProgressViewModule::OnOpen() {
    // An empty reference is passed over, so a panel with just one of the two buttons can still be
    // closed.
    for (const auto& button : {mBtnClose, mBtnOk})
        if (button)
            ui::Listener::Get(button)->onClick = [this] {
                // The tap only asks the manager to close the view by name; destroying the panel is
                // left to OnClose.
                Singleton<ViewModuleManager>::GetSingleton().CloseView(GetName());
            };
}

void ResumeProgressViewModule::OnClose() {
    engine::Destroy(mGo);
    mBtnClose = mBtnOk = {};
    ResourcesManager::Unload({kTemplatePath});
    ResourcesManager::UnloadUnusedAssets();
}

}  // namespace game
