/*
 * Shows a short text that removes itself. OnCreate builds the root and finds the label and the
 * alpha tween; once the view is open, SetContent fills the label and SetTime puts a WaitForClose
 * routine in the coroutine slot that OnClose clears. That routine closes the view through the
 * fade's finished handler, or at once when there is no tween.
 */
#include "dialogs/ToastViewModule.h"

#include "engine/assets/Template.h"
#include "framework/CoroutineManager.h"
#include "framework/Singleton.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"

namespace game {

std::string ToastViewModule::GetName() {
    return ViewsName::ToastViewModule;
}

engine::Ref<engine::GameObject> ToastViewModule::OnCreate() {
    auto source = ResourcesManager::Load<engine::Template>(kTemplatePath);
    if (!source) return {};
    mGo = engine::Instantiate(source);
    auto objects = ViewTools::CollectAllGameObjects(mGo);
    mLabelContent = ViewTools::GetComponentOf<ui::Label>(objects, "label_content");
    mTA = ViewTools::GetComponentOf<ui::TweenAlpha>(objects, "sprite_label_bg");
    return mGo;
}

void ToastViewModule::OnOpen() {
    if (mTA) mTA->PlayForward();
}

void ToastViewModule::OnClose() {
    // Clears the slot first, so no timer of this showing outlives the root it was started for.
    CoroutineManager::DestroyCoroutine(CoroutineManagerType::WAIT_FOR_CLOSE_TOAST);
    engine::Destroy(mGo);
    ResourcesManager::Unload({kTemplatePath});
}

void ToastViewModule::SetContent(const std::string& text) {
    if (mLabelContent) mLabelContent->SetText(text);
}

void ToastViewModule::SetTime(float time) {
    CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_CLOSE_TOAST, WaitForClose(time));
}

engine::Routine ToastViewModule::WaitForClose(float time) {
    co_await engine::Seconds{time};
    // The view may have closed during the wait, so its state is read again here.
    if (!Views().IsOpened(GetName())) co_return;
    if (!mTA) {
        Views().CloseView(GetName());
        co_return;
    }
    // The handler goes on the list before the fade starts: a fade that has
    // nothing left to play finishes inside PlayReverse.
    mTA->onFinished.Add([this] { Views().CloseView(GetName()); });
    mTA->PlayReverse();
}

}  // namespace game
