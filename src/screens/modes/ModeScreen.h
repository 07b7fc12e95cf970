#pragma once
// The frame of a side-mode screen built from its template: the root is a
// fresh copy of "Prefab/UI/<template>" at every opening (StoreScreen), its
// widgets are found by object name (ModeWidgets), and closing destroys the
// root, forgets it, drops the template from the resource cache and frees
// the assets nothing uses any more, so nothing but the screen object's own
// fields outlives a showing.

#include <string>
#include <string_view>

#include "screen_registry/ViewModule.h"
#include "screens/modes/ModeWidgets.h"

namespace game {

class ModeScreen : public ViewModule {
public:
    ModeScreen(std::string_view name, std::string_view templateName)
        : m_name(name), m_template(templateName) {}

    std::string GetName() override { return m_name; }
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override {}
    void OnClose() override;

    bool HasRoot() const { return static_cast<bool>(mGo); }
    bool IsOpen() const;
    void Close();
    std::string TemplatePath() const { return "Prefab/UI/" + m_template; }

protected:
    engine::Ref<engine::GameObject> mGo;
    ModeWidgets mWidgets;

private:
    std::string m_name, m_template;
};

}  // namespace game
