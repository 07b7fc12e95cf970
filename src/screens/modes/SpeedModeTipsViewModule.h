#pragma once
// The speed worlds' tips screen (template "Prefab/UI/SpeedModeTipsUI"): the
// goal of the mode when a speed run starts, or the success pop-up once the
// goal is reached (IsOver), which offers the next mode or a replay. Its
// shared half, shared::SpeedModeTipsViewModule (state/SideModeScreens.h),
// lets the run and the result screens mark it before they open it.

#include <string>

#include "screen_registry/ViewModule.h"
#include "screens/modes/ModeWidgets.h"
#include "state/SideModeScreens.h"

namespace game {

class SpeedModeTipsViewModule : public ViewModule, public shared::SpeedModeTipsViewModule {
public:
    static constexpr const char* kTemplatePath = "Prefab/UI/SpeedModeTipsUI";

    std::string GetName() override;
    // 89 (after the data module), then 85.
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& event) override;
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    bool IsOver() const { return mIsOver; }
    void SetIsOver(bool isOver) { mIsOver = isOver; }

    // The goal button: closes the screen.
    void OnClickKnow();
    // Replay in the same mode: the run restarts in place on the next frame.
    void OnClickRestart();
    // The next mode (Easy -> Normal -> Hard), stored as last played, with
    // its goal screen at the restarted run's start.
    void OnClickYes();
    // The back key of the run: replay after a reached goal, else close.
    void OnPhysicalReturn();

    // Until this UTC instant the Hard goal shows its limited-time line.
    static bool BeforeExplainCutOff();

private:
    void OnEasyModeOver();
    // Stops the music, closes this screen and the double-reward result
    // screen and has the run restart on the next frame.
    void Restart();

    bool mIsOver = false;
    engine::Ref<engine::GameObject> mGo;
    ModeWidgets mWidgets;
};

}  // namespace game
