#pragma once
// The tie-in activity panel of the home page, over the three objects the home
// page hands to shared::IPActivityView (the activity button, the panel and
// its mask): the three tasks with their bars and done marks, the purchase of
// level 47 (product 2001), the way to level 46, and the panel's fly-out and
// fly-in between the button and its place. One panel lives per home page;
// the side modes build it when the home page builds its shared half with
// the activity switched on.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "framework/EventSystem.h"
#include "screens/modes/ModeWidgets.h"

namespace ui {
class TweenAlpha;
class TweenPosition;
class TweenScale;
}  // namespace ui

namespace game {

class IPActivityView : public EventObserver {
public:
    static constexpr int kProduct = 2001;

    // Hides all three unless the tie-in level set is shown; otherwise finds
    // the widgets, lays the panel out for the stage, fills the tasks and
    // listens to adverts (41), small towers (100), level purchases (101) and
    // the language (0).
    IPActivityView(engine::Ref<engine::GameObject> button, engine::Ref<engine::GameObject> panel,
                   engine::Ref<engine::GameObject> mask);

    // Drops the panel's finish callbacks from the tweeners it leaves behind.
    ~IPActivityView() override;
    IPActivityView(const IPActivityView&) = delete;
    IPActivityView& operator=(const IPActivityView&) = delete;

    void HandleEvent(const EventObject& event) override;

    void OpenViewBtn();
    void CloseViewBtn();
    void TryBtnClick();
    void BuyBtnClick();
    // Puts the panel back without animation while it was closed at most once.
    void Show();
    void RefreshUI();
    void OnLanguageChange();
    bool CheckTaskFinsh();
    // Both tweeners of the panel call it when they end: after a closing
    // animation the second one hides the panel and the mask.
    void OnTweenFinished();

    // The home page's panel, and the back key's close of it (true when it
    // was shown and starts closing).
    static inline std::unique_ptr<IPActivityView> s_home;
    static bool CloseIPActivityView();
    static void ShowIPView();

    bool show = true, animationFinish = true, isShowTask = false, isFinishTask = false;
    static constexpr int chinaWidth = 211;

private:
    void FindChildUI();
    void InitUI();
    void InitTask3();
    void RegisterMessage();
    void SetAll(bool shown);
    engine::Vector3 ButtonPoint() const;
    static void EnterGame(int level);

    engine::Ref<engine::GameObject> ipactiveBtn, gameobject, mask;
    ModeWidgets mWidgets;
    engine::Ref<ui::TweenPosition> mTP;
    engine::Ref<ui::TweenScale> mTS;
    engine::Ref<ui::TweenAlpha> mTA;
    int mFinishedP = -1, mFinishedS = -1;
    engine::Vector3 currentPos;
    engine::Color currentColor = engine::Color::white();
};

}  // namespace game
