#pragma once
// The rule of the play-count unlock offer: its level opens once the day's
// run count reaches 6, and the screen shows the count so far against 6
// (template "Prefab/UI/ExperienceRuleUI", built at every opening and
// destroyed at closing).

#include <string>

#include "screen_registry/ViewModule.h"

namespace game {

class ExperienceRuleViewModule : public ViewModule {
public:
    // The runs a day that open the offer's level.
    static constexpr int kRunsNeeded = 6;
    static constexpr const char* kTemplate = "Prefab/UI/ExperienceRuleUI";

    std::string GetName() override { return "ExperienceRuleViewModule"; }
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    engine::Ref<engine::GameObject> m_root;
};

}  // namespace game
