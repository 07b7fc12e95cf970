#include "services/online/ResumeProgressViewModule.h"

#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "framework/Singleton.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"

namespace game {

std::string ResumeProgressViewModule::GetName() {
    return ViewsName::ResumeProgressViewModule;
}

engine::Ref<engine::GameObject> ResumeProgressViewModule::OnCreate() {
    auto source = ResourcesManager::Load<engine::Template>(kTemplatePath);
    if (!source) return {};
    mGo = engine::Instantiate(source);
    auto objects = ViewTools::CollectAllGameObjects(mGo);
    mBtnClose = ViewTools::GetObjectOf(objects, "close");
    return mGo;
}

void ResumeProgressViewModule::OnOpen() {
    if (mBtnClose)
        ui::Listener::Get(mBtnClose)->onClick = [this] {
            Singleton<ViewModuleManager>::GetSingleton().CloseView(GetName());
        };
}

void ResumeProgressViewModule::OnClose() {
    engine::Destroy(mGo);
    mBtnClose = {};
    ResourcesManager::Unload({kTemplatePath});
    ResourcesManager::UnloadUnusedAssets();
}

}  // namespace game
