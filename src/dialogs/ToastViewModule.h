#pragma once
// The toast: a one-line text on a background that fades in, stays for the
// caller's number of seconds of game time, fades out and closes. Callers use
// ViewTools::ShowToast (ViewToolsPopUps.h). There is no queue: a second toast
// while one shows opens the same screen again, replaces the text and starts
// another timer, and the earliest timer to run out closes the toast. Its root
// exists only while it is open: closing destroys it, and the next opening
// builds a fresh one from the template.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tweens.h"
#include "screen_registry/ViewModule.h"

namespace game {

class ToastViewModule : public ViewModule {
public:
    static inline const std::string kTemplatePath = "Prefab/UI/ToastUI";

    std::string GetName() override;
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
    engine::Ref<engine::GameObject> OnCreate() override;
    // Fades in.
    void OnOpen() override;
    // Stops the timers, destroys the root and drops the template from the cache.
    void OnClose() override;

    void SetContent(const std::string& text);
    // Starts the close timer: after `time` seconds of game time the toast,
    // when still open, fades out and closes.
    void SetTime(float time);

    engine::Ref<engine::GameObject> mGo;
    engine::Ref<ui::Label> mLabelContent;
    engine::Ref<ui::TweenAlpha> mTA;

private:
    engine::Routine WaitForClose(float time);
};

}  // namespace game
