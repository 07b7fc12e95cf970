/*
 * Runs the overlay's two uses, a loading display and a plain fade. For a loading,
 * setTopViewModuleStatue stores the level and callback and starts two routines in one slot:
 * RefreshLoadingState raises the percentage and polls LoadLevelComplete, while WatchLoadingLimit
 * waits for the time limit. Whichever finishes first clears the slot, which ends the other.
 * m_loadGeneration ties a watch to the request that started it. OnOpen resets this state, so a
 * loading must be requested after the view is opened.
 */
#include "dialogs/TopViewModule.h"

#include <algorithm>

#include "dialogs/ViewTexts.h"
#include "dialogs/ViewToolsPopUps.h"
#include "engine/core/Clock.h"
#include "engine/core/Mathf.h"
#include "framework/CoroutineManager.h"
#include "framework/Singleton.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"
#include "state/LoginDataModuleShared.h"
#include "state/MusicPlayerShared.h"

namespace game {

namespace {
// Both loading routines live in this slot, so one DestroyCoroutine call stops the percentage and
// the limit watch together.
constexpr auto kSlot = CoroutineManagerType::ENTER_GAME_LOADING;

}  // namespace

TopViewModule::TopViewModule() : m_random(static_cast<int>(engine::Clock::EpochMs())) {}

std::string TopViewModule::GetName() {
    return ViewsName::TopViewModule;
}

engine::Ref<ViewPool> TopViewModule::GetPool() const {
    return Views().GetViewPool();
}

engine::Ref<engine::GameObject> TopViewModule::OnCreate() {
    auto pool = GetPool();
    // The root comes from the view pool and is not instantiated here, which is why OnClose
    // destroys nothing.
    engine::Ref<engine::GameObject> root = pool ? pool->m_topView : engine::Ref<engine::GameObject>();
    if (!root) return {};
    m_tweenAlpha = root->GetComponent<ui::TweenAlpha>();
    auto objects = ViewTools::CollectAllGameObjects(root);
    m_process1 = ViewTools::GetObjectOf(objects, "xiaoyuan");
    m_process2 = ViewTools::GetObjectOf(objects, "dayuan");
    mProcess1TweenRotation = ViewTools::GetComponentOf<ui::TweenRotation>(objects, "xiaoyuan");
    mProcess2TweenRotation = ViewTools::GetComponentOf<ui::TweenRotation>(objects, "dayuan");
    mLabel_process = ViewTools::GetComponentOf<ui::Label>(objects, "Label_process");
    mLoadingUISprite = ViewTools::GetComponentOf<ui::Sprite>(objects, "Loading");
    return root;
}

void TopViewModule::OnOpen() {
    mFillAmount = 0;
    mIsOpen = true;
    if (m_process1 && m_process2) {
        // The reset also raises m_loadGeneration, so a limit watch left from an earlier opening
        // finds a different number and does nothing.
        setTopViewModuleStatue(false, -1, nullptr);
        if (mProcess1TweenRotation) mProcess1TweenRotation->ResetToBeginning();
        if (mProcess2TweenRotation) mProcess2TweenRotation->ResetToBeginning();
    }
}

void TopViewModule::OnClose() {
    mIsOpen = false;
    if (mProcess1TweenRotation) mProcess1TweenRotation->enabled = false;
    if (mProcess2TweenRotation) mProcess2TweenRotation->enabled = false;
}

void TopViewModule::setTopViewModuleStatue(bool IsLoad, int level, SuccessCallback callback) {
    mComeInLevel = level;
    OnSuccessResult = std::move(callback);
    // Raised before the early return below, so a request with IsLoad false also cancels the effect
    // of a running limit watch.
    ++m_loadGeneration;
    if (mLoadingUISprite) ViewTools::SetActive(mLoadingUISprite->gameObject(), IsLoad);
    // The percentage belongs to a loading; the plain fade shows none.
    if (mLabel_process) ViewTools::SetActive(mLabel_process->gameObject(), IsLoad);
    if (!IsLoad) return;
    refreshLoadLevel();
    if (mProcess1TweenRotation) mProcess1TweenRotation->PlayForward();
    if (mProcess2TweenRotation) mProcess2TweenRotation->PlayForward();
    CoroutineManager::CreateCoroutine(kSlot, RefreshLoadingState());
    CoroutineManager::CreateCoroutine(kSlot, WatchLoadingLimit(m_loadGeneration));
}

void TopViewModule::ToUnAlpha(std::function<void()> callback, float duration, float from, float to) {
    if (!m_tweenAlpha) return;
    m_tweenAlpha->from = from;
    m_tweenAlpha->to = to;
    m_tweenAlpha->duration = duration;
    m_tweenAlpha->ResetToBeginning();
    // Set replaces the handler of an earlier fade, so that one's callback cannot run again here.
    // It comes before PlayForward so that a fade finishing at once still finds it.
    m_tweenAlpha->onFinished.Set(std::move(callback));
    m_tweenAlpha->PlayForward();
}

bool TopViewModule::LoadLevelComplete() const {
    return shared::LoginDataModule::IsBuildLevelByLevelNumber(mComeInLevel) ||
           shared::MusicPlayer::mAssetsLoadProcess == 1;
}

void TopViewModule::refreshLoadLevel() {
    const int offset = m_random.Range(0, 9);
    // With a fill of 0.3 and an offset of 5 the label shows 35%. With a fill of 1 the sum is at
    // least 100 and the cap makes it 99%, so 100% is not shown.
    const int percent =
        std::min(engine::Mathf::FloorToInt(mFillAmount * 100 + static_cast<float>(offset)), 99);
    if (mLabel_process) mLabel_process->SetText(std::to_string(percent) + "%");
}

// One pass; each pass starts the next in the same slot until the level is ready.
engine::Routine TopViewModule::RefreshLoadingState() {
    co_await engine::Seconds{0.1f};
    // Passes one to nine each add 0.1; the tenth, after about a second, finds the fill above 0.9
    // and asks for the first time whether the level is ready.
    if (mFillAmount <= 0.9f) {
        mFillAmount += 0.1f;
        refreshLoadLevel();
        CoroutineManager::CreateCoroutine(kSlot, RefreshLoadingState());
    } else if (LoadLevelComplete()) {
        mFillAmount = 1;
        refreshLoadLevel();
        // Stops the limit watch too; this pass runs on to its end.
        CoroutineManager::DestroyCoroutine(kSlot);
        // The callback is copied before the call, because it may start another request or reopen
        // the overlay, and both replace OnSuccessResult while it is still running.
        if (SuccessCallback callback = OnSuccessResult) callback();
    } else {
        // The level is not ready: poll again in 0.1 seconds, leaving the fill and the label as
        // they are.
        CoroutineManager::CreateCoroutine(kSlot, RefreshLoadingState());
    }
}

engine::Routine TopViewModule::WatchLoadingLimit(int generation) {
    co_await engine::RealSeconds{kLoadLimitSeconds};
    if (generation == m_loadGeneration && mIsOpen) GiveUpLoading();
}

void TopViewModule::GiveUpLoading() {
    // Copied first, since reopening the overlay resets mComeInLevel to -1.
    const int level = mComeInLevel;
    CoroutineManager::DestroyCoroutine(kSlot);
    OnSuccessResult = nullptr;
    Views().CloseView(GetName());
    // The handler may close every screen: the toast comes after it.
    if (LoadLevelFailedHandler) LoadLevelFailedHandler(level);
    ViewTools::ShowToast(TextById(kLoadFailedTextId), kLoadFailedToastSeconds);
}

}  // namespace game
