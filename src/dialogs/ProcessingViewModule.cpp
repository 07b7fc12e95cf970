/*
 * Plays the spinner of the view pool's overlay and limits how long it stays open. OnOpen restarts
 * the tween and registers CloseLater under a coroutine key; OnClose disables the tween and removes
 * the coroutine by the same key.
 */
#include "dialogs/ProcessingViewModule.h"

#include "framework/CoroutineManager.h"
#include "framework/Singleton.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"

namespace game {

std::string ProcessingViewModule::GetName() {
    return ViewsName::ProcessViewModule;
}

engine::Ref<engine::GameObject> ProcessingViewModule::OnCreate() {
    auto pool = Views().GetViewPool();
    engine::Ref<engine::GameObject> root = pool ? pool->m_processView : engine::Ref<engine::GameObject>();
    if (!root) return {};
    m_tweenRotation =
        ViewTools::GetComponentOf<ui::TweenRotation>(ViewTools::CollectAllGameObjects(root), "rotate");
    return root;
}

void ProcessingViewModule::OnOpen() {
    if (m_tweenRotation) {
        // OnClose only disables the tween, so without this rewind it would go on from where it
        // stopped.
        m_tweenRotation->ResetToBeginning();
        m_tweenRotation->PlayForward();
    }
    CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_PROCESS_LOADING, CloseLater());
}

void ProcessingViewModule::OnClose() {
    if (m_tweenRotation) m_tweenRotation->enabled = false;
    // A timer left running could close a later opening too soon: reopened 15 seconds after the
    // first opening, the overlay would go after 5.
    CoroutineManager::DestroyCoroutine(CoroutineManagerType::WAIT_FOR_PROCESS_LOADING);
}

engine::Routine ProcessingViewModule::CloseLater() {
    co_await engine::Seconds{kCloseAfterSeconds};
    // Must stay the last step, as closing leads to OnClose, which removes this very coroutine.
    Views().CloseView(GetName());
}

}  // namespace game
