/*
 * Reveals the next world on one scene object and then moves the run on. Refresh hands the dissolve
 * a callback, whose call starts UnAlpha, and UnAlpha pauses, opens the overlay and gives it a
 * second callback that ends the run. The dissolve callback captures this, so the view must still
 * exist when the dissolve ends. UnAlpha and the transition screen's closing routine share one
 * coroutine slot.
 */
#include "screens/hud/PastLevelView.h"

#include "dialogs/TopViewModule.h"
#include "framework/CoroutineManager.h"
#include "framework/Singleton.h"
#include "run/GameManager.h"
#include "run/MusicPlayer.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/hud/ResultLevelViewModule.h"
#include "state/LoginViewModuleShared.h"

namespace game {

namespace {
constexpr auto kSlot = CoroutineManagerType::REFRESH_PASTLEVELVIEWMODULE;

}  // namespace

PastLevelView::PastLevelView(engine::Ref<engine::GameObject> gameObject)
    : m_gameObject(std::move(gameObject)) {
    if (!m_gameObject) return;
    m_displayGrid = m_gameObject->GetComponentInChildren<DisplayGrid>(true);
    m_tweenScale = m_gameObject->GetComponentInChildren<ui::TweenScale>(true);
}

void PastLevelView::OnOpen() {
    if (m_gameObject) m_gameObject->transform()->SetLocalScale(engine::Vector3::one());
}

void PastLevelView::OnClose() {
    if (m_tweenScale) m_tweenScale->enabled = false;
    if (m_displayGrid) m_displayGrid->SetTexture({}, kClearedDepth);
}

void PastLevelView::Refresh() {
    if (!m_displayGrid) return;
    ResultLevelViewModule::PrepareReveal(*m_displayGrid, m_gameObject, GameManager::GetNextWorldNum(),
                                         [this] { OnDisplayGridFinished(); });
}

void PastLevelView::OnDisplayGridFinished() {
    CoroutineManager::CreateCoroutine(kSlot, UnAlpha());
}

engine::Routine PastLevelView::UnAlpha() {
    co_await engine::Seconds{ResultLevelViewModule::kRevealPauseSeconds};
    if (m_tweenScale) {
        m_tweenScale->from = m_worldSizeMax;
        m_tweenScale->to = m_worldSizeEnlarge;
        m_tweenScale->duration = ResultLevelViewModule::kSlideSeconds;
    }
    Views().OpenView(ViewsName::TopViewModule);
    const int next = GameManager::GetNextWorldNum();
    // The overlay can be looked up only once OpenView has run. If it is not found, the callback
    // below is never handed over and nothing here ends the run.
    if (auto* overlay = Views().GetViewModule<TopViewModule>(ViewsName::TopViewModule))
        overlay->setTopViewModuleStatue(true, shared::LoginViewModule::GetLevelNumberByKey(next), [] {
            GameManager::EndGame(true);
            Views().CloseView(kClosedViewName);
            // UnAlpha was started in this same slot, so the slot is emptied before the closing
            // routine takes it.
            CoroutineManager::DestroyCoroutine(kSlot);
            CoroutineManager::CreateCoroutine(kSlot, ResultLevelViewModule::CloseView());
        });
    if (const auto music = MusicPlayer::mInstance) music->loadGameMusic(next);
}

}  // namespace game
