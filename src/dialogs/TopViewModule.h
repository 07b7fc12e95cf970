#pragma once
// The full-screen overlay shown while the app changes between the menu and a
// run. Entering a level: the caller opens it, calls setTopViewModuleStatue
// with the level and its success callback, and asks the music player to load
// the level's track; the overlay shows a percentage that climbs for about a
// second and calls back once the level is ready (built into the app, or its
// music loaded). Leaving a run: ToUnAlpha fades the overlay in over the game
// and then runs the exit. Its callers close it themselves.
//
// A level that never gets ready is given up after kLoadLimitSeconds of real
// time: the overlay closes, LoadLevelFailedHandler takes the player back to
// the world selection (from the menu or from inside a run) and a toast says
// so. (Left alone the overlay would hold
// at 90-99% for ever, with the back key doing nothing while it is open.)

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tweens.h"
#include "screen_registry/ViewModule.h"
#include "screen_registry/ViewPool.h"

namespace game {

class TopViewModule : public ViewModule {
public:
    using SuccessCallback = std::function<void()>;

    // Called once when the level being entered is ready.
    static inline SuccessCallback OnSuccessResult;

    static constexpr float kLoadLimitSeconds = 30;
    static constexpr int kLoadFailedTextId = 359;
    static constexpr float kLoadFailedToastSeconds = 2;
    // Takes the player to the world selection after a level failed to get
    // ready (the level given), whatever state the game is in. The launcher
    // sets it; without it the overlay only closes and shows its toast.
    // Set by the launcher (GameApp::InstallLibraries).
    static inline std::function<void(int level)> LoadLevelFailedHandler;

    TopViewModule();

    std::string GetName() override;
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
    engine::Ref<engine::GameObject> OnCreate() override;
    // Starts from 0% with the loading symbol hidden and no callback.
    void OnOpen() override;
    // Stops the rings; the loading routine goes on.
    void OnClose() override;

    engine::Ref<ViewPool> GetPool() const;

    // Sets the level and the callback; with IsLoad shows the loading symbol
    // and the first percentage, turns the rings and starts the loading routine.
    void setTopViewModuleStatue(bool IsLoad, int level, SuccessCallback callback);
    // Fades the overlay from `from` to `to` over `duration` seconds, then runs
    // the callback (its only finished handler).
    void ToUnAlpha(std::function<void()> callback, float duration, float from, float to);
    // The level being entered is built into the app, or its music is loaded.
    bool LoadLevelComplete() const;

    engine::Ref<ui::TweenAlpha> m_tweenAlpha;
    engine::Ref<engine::GameObject> m_process1, m_process2;
    engine::Ref<ui::TweenRotation> mProcess1TweenRotation, mProcess2TweenRotation;
    engine::Ref<ui::Label> mLabel_process;
    engine::Ref<ui::Sprite> mLoadingUISprite;
    // The loading share behind the percentage, 0 to 1. A 32-bit float: nine
    // steps of 0.1 end just above 0.9, which makes the tenth pass the first
    // that may call back.
    float mFillAmount = 0;
    int mComeInLevel = -1;
    bool mIsOpen = false;

private:
    // ⌊fill · 100 + r⌋ with r from 0 to 8, at most 99, and "%".
    void refreshLoadLevel();
    engine::Routine RefreshLoadingState();
    engine::Routine WatchLoadingLimit(int generation);
    void GiveUpLoading();

    // The percentage's offsets: a source of its own, so the track's shared
    // sequence is never drawn from here.
    engine::Rng m_random;
    // Bumped by every setTopViewModuleStatue: a limit watch of an earlier
    // request does nothing.
    int m_loadGeneration = 0;
};

}  // namespace game
