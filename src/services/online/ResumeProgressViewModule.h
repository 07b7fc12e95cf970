#pragma once
// The cloud-progress screen the settings open while the remote switch
// Get_Cloud_Close_Rusume_Progress reads "1": a panel that says cloud saves are
// not available, closed by its close or got-it button or by the back key.
// Its root exists only while it is open.

#include <string>

#include "engine/core/GameObject.h"
#include "screen_registry/ViewModule.h"

namespace game {

class ResumeProgressViewModule : public ViewModule {
public:
    static inline const std::string kTemplatePath = "Prefab/UI/ResumeProgressUI";

    std::string GetName() override;
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
    engine::Ref<engine::GameObject> OnCreate() override;
    // Makes the close and got-it buttons close the screen.
    void OnOpen() override;
    // Destroys the root and releases the template.
    void OnClose() override;

    engine::Ref<engine::GameObject> mGo;
    engine::Ref<engine::GameObject> mBtnClose;
    engine::Ref<engine::GameObject> mBtnOk;
};

}  // namespace game
