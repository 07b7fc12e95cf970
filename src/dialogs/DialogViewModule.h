#pragma once
// The shared yes/no dialog, with an optional close control. Callers open it
// through ViewTools::ShowYesOrNoDialog (ViewToolsPopUps.h), which fills it
// after it has opened; a new request replaces the texts and callbacks of the
// one on screen. While it is open the run ignores screen presses.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "screen_registry/ViewModule.h"

namespace game {

class DialogViewModule : public ViewModule {
public:
    using Callback = std::function<void()>;

    std::string GetName() override;
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
    // Takes the prebuilt root of the view pool and binds its widgets.
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    void SetMessage(const std::string& t);
    void SetYesText(const std::string& t);
    void SetNoText(const std::string& t);
    void SetShowClose(bool isClose);
    // Empty callbacks are allowed: the button then only closes the dialog.
    void SetYesCallback(Callback callback) { m_yesCallback = std::move(callback); }
    void SetNoCallback(Callback callback) { m_noCallback = std::move(callback); }
    // The yes button's sprites: yellow when true, white when false.
    void SetYesBtnBg(bool show_yellow_bg);
    // The small or the big layout.
    void ChangeStyle(bool isBig);
    // Closes the dialog without running a callback (the close control).
    void close();

    engine::Ref<ui::Label> message, yesLabel, noLabel;
    engine::Ref<ui::Button> yesBtn, noBtn;
    engine::Ref<engine::GameObject> mCloseButton;
    engine::Ref<ui::Sprite> mBg;
    // Run before the dialog closes on the matching button; kept after
    // closing until the next request replaces them.
    Callback m_yesCallback, m_noCallback;

private:
    void OnYes();
    void OnNo();
};

}  // namespace game
