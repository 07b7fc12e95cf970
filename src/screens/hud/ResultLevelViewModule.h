#pragma once
// The short screen between a result screen and the next world (registered as
// "ResultLevelViewModule"). A result screen opens it and raises event 61
// right after, sliding itself out to the left: this screen slides in from
// the right, reveals the next world's picture and title through the
// dissolve, waits 0.8 s, opens the level-entry overlay on the next world and,
// once the overlay reports the world ready, ends the run moving on to that
// world and closes; four frames later the overlay closes too.
//
// Its root is a fresh copy of "Prefab/UI/ResultLevelUI" at every opening and
// is destroyed at every closing. While open it counts as an open result
// screen for the shared background.
//
// The next world is the menu's next one, except in the four-tower chain:
// after a four-tower world other than the list's sixth, its successor in the
// list; reaching the sixth unlocks level 75 once (FOUR_ONCE) unless it is
// already unlocked. The rule is applied at every reckoning, which is
// harmless: a second pass finds nothing to change.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/media/Texture.h"
#include "engine/ui/Tweens.h"
#include "screen_registry/ViewModule.h"
#include "widgets/DisplayGrid.h"

namespace game {

class ResultDataModule;

class ResultLevelViewModule : public ViewModule {
public:
    static constexpr const char* kTemplate = "Prefab/UI/ResultLevelUI";
    // How far the screen slides in from the right, and how long it takes.
    static constexpr float kSlideDistance = 1000;
    static constexpr float kSlideSeconds = 0.5f;
    // The pause between the end of the dissolve and the overlay.
    static constexpr float kRevealPauseSeconds = 0.8f;
    // End-of-frames the overlay stays after the run has moved on, so that
    // the next world's first frames are drawn under it.
    static constexpr int kOverlayFrames = 4;
    static constexpr const char* kTitlePrefix = "WorldTitle";
    // The label on the title ribbon and the text id of world 0's name.
    static constexpr const char* kTitleLabel = "WorldTitleLabel";
    static constexpr int kWorldNameText = 1000;

    std::string GetName() override;
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& event) override;
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    // Picks the next world and prepares its picture and title.
    void Refresh();
    // The dissolve's end.
    void OnDisplayGridFinished();

    // The world after the current one (above); in the four-tower chain this
    // also applies the level-75 rule.
    static int NextWorldNum();
    // The picture of a world: the built-in one when present, else the one
    // the native texture loader fills from the repository's file.
    static engine::Asset<engine::Texture> WorldPicture(int world);
    // The dissolve covered again over the world's picture (at the root
    // panel's sorting order) and title, with its end action.
    static void PrepareReveal(DisplayGrid& grid, const engine::Ref<engine::GameObject>& root, int world,
                              DisplayGrid::OnFinished finished);
    // Four end-of-frames, then the level-entry overlay closes and slot 1
    // stops: the next world's first frames are drawn under the overlay.
    static engine::Routine CloseView();

    engine::Ref<engine::GameObject> mGameObj;
    ResultDataModule* mData = nullptr;
    engine::Ref<ui::TweenPosition> mTPMove;
    engine::Ref<DisplayGrid> mDisplayGrid;
    engine::Ref<ui::TweenScale> mTweenScale;
    engine::Vector3 mWorldSizeMax{1, 1, 1};
    engine::Vector3 mWorldSizeEnlarge{2, 2, 2};

private:
    bool IsOpen() const;
    void SlideIn();
    // The overlay reports the next world ready.
    void OnLevelReady();
    engine::Routine UnAlpha();
};

}  // namespace game
