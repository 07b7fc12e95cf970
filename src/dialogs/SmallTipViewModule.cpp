/*
 * Builds the tip from a template, fills its three texts and closes it through the screen manager
 * when its button is pressed. OnCreate makes the object and finds the widgets, OnOpen connects and
 * fills them, and OnClose destroys the object and releases the template.
 */
#include "dialogs/SmallTipViewModule.h"

#include "dialogs/ViewTexts.h"
#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "framework/Singleton.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"

namespace game {

std::string SmallTipViewModule::GetName() {
    return ViewsName::SmallTipViewModule;
}

engine::Ref<engine::GameObject> SmallTipViewModule::OnCreate() {
    auto source = ResourcesManager::Load<engine::Template>(kTemplatePath);
    // Without the template there is no root, and an empty reference is returned before anything is
    // bound.
    if (!source) return {};
    mGo = engine::Instantiate(source);
    auto objects = ViewTools::CollectAllGameObjects(mGo);
    mLabelTitle = ViewTools::GetComponentOf<ui::Label>(objects, "Label_Titile");
    mLabelContent = ViewTools::GetComponentOf<ui::Label>(objects, "Label_content1");
    Label_ok = ViewTools::GetComponentOf<ui::Label>(objects, "label_try_text");
    mBtnClose = ViewTools::GetObjectOf(objects, "btn_Try");
    return mGo;
}

void SmallTipViewModule::OnOpen() {
    // Connected at each opening, since each OnCreate makes a new object whose button has no
    // handler from this module yet.
    if (mBtnClose)
        ui::Listener::Get(mBtnClose)->onClick = [this] {
            Singleton<ViewModuleManager>::GetSingleton().CloseView(GetName());
        };
    SetLabelText(mLabelTitle, kTitleTextId);
    SetLabelText(mLabelContent, kContentTextId);
    SetLabelText(Label_ok, kButtonTextId);
}

void SmallTipViewModule::OnClose() {
    // The instance goes before its template, and the sweep for unused assets comes last, when both
    // have been given up.
    engine::Destroy(mGo);
    ResourcesManager::Unload({kTemplatePath});
    ResourcesManager::UnloadUnusedAssets();
}

}  // namespace game
