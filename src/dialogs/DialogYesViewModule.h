#pragma once
// The shared one-button dialog. Callers open it through
// ViewTools::ShowYesDialog (ViewToolsPopUps.h), which fills it after it has
// opened. Before the main menu has opened once in this process it closes
// itself at once (the requests of the start-up loading show nothing); the
// setters that follow still fill the closed dialog.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "screen_registry/ViewModule.h"

namespace game {

class DialogYesViewModule : public ViewModule {
public:
    using Callback = std::function<void()>;

    std::string GetName() override;
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
    // Takes the prebuilt root of the view pool and binds its widgets.
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override {}

    void SetMessage(const std::string& info);
    void SetYesText(const std::string& t);
    // An empty callback is allowed: the button then only closes the dialog.
    void SetYesCallback(Callback callback) { m_yesCallback = std::move(callback); }
    // The small or the big layout.
    void ChangeStyle(bool isBig);

    engine::Ref<ui::Label> m_message, m_yesLabel;
    engine::Ref<ui::Button> m_yesBtn;
    engine::Ref<ui::Sprite> m_bg;
    // Run before the dialog closes; kept until the next request replaces it.
    Callback m_yesCallback;

private:
    void OnYes();
};

}  // namespace game
