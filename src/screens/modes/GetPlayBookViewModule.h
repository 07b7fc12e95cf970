#pragma once
// The play-book screen (template "Prefab/UI/GetPlayBookUI"): tickets (item
// 13) for a rewarded video of scene 31, whose reward UnlockDataModule pays
// and which starts the trial level. The unlock screen opens it when a
// tie-in level is played without a ticket.

#include <string>

#include "screen_registry/ViewModule.h"
#include "screens/modes/ModeWidgets.h"

namespace game {

class GetPlayBookViewModule : public ViewModule {
public:
    static constexpr const char* kTemplatePath = "Prefab/UI/GetPlayBookUI";

    std::string GetName() override;
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    // Without a ready video a toast (text 470, 3 s) and nothing else.
    void OnClickTry();
    void OnClickClose();

    // The trial analytics scene of a trial level.
    static int TrialScene(int level);

private:
    engine::Ref<engine::GameObject> mGo;
    ModeWidgets mWidgets;
};

}  // namespace game
