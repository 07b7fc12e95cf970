/*
 * Binds the view pool's prompt, restarts its finger movement at each opening and picks the hint to
 * show. The choice depends on mShowFirst, which OnOpen flips and which outlasts closing.
 */
#include "dialogs/PromptViewModule.h"

#include "dialogs/ViewTexts.h"
#include "framework/Singleton.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"
#include "state/GameManagerShared.h"

namespace game {

std::string PromptViewModule::GetName() {
    return ViewsName::PromptViewModule;
}

engine::Ref<engine::GameObject> PromptViewModule::OnCreate() {
    auto pool = Singleton<ViewModuleManager>::GetSingleton().GetViewPool();
    engine::Ref<engine::GameObject> root = pool ? pool->m_prompt : engine::Ref<engine::GameObject>();
    if (!root) return {};
    auto objects = ViewTools::CollectAllGameObjects(root);
    m_finger = ViewTools::GetObjectOf(objects, "finger");
    // The tween sits on the finger object itself, hence the same name twice.
    m_tweenPosition = ViewTools::GetComponentOf<ui::TweenPosition>(objects, "finger");
    mLabelTips = ViewTools::GetComponentOf<ui::Label>(objects, "label_tips");
    return root;
}

void PromptViewModule::OnOpen() {
    if (m_tweenPosition) {
        m_tweenPosition->ResetToBeginning();
        m_tweenPosition->PlayForward();
    }
    const int* tips = mShowFirst ? kFirstTips : kSecondTips;
    if (mLabelTips) {
        mLabelTips->SetText(TextById(tips[0]) + "\n" + TextById(tips[1]));
        // Set at each opening in both directions, because the reused label would otherwise stay
        // hidden after a Smashed run.
        ViewTools::SetActive(mLabelTips->gameObject(), shared::GameManager::m_GameMode != GameMode::Smashed);
    }
    // Flips even when the label is hidden or absent: openings 1 and 3 take texts 285 and 286,
    // openings 2 and 4 take 293 and 294.
    mShowFirst = !mShowFirst;
}

void PromptViewModule::OnClose() {
    if (m_tweenPosition) m_tweenPosition->enabled = false;
}

}  // namespace game
