#pragma once
// The accumulated-plays offer (template "Prefab/UI/AccumulateUnlockUI"):
// level 49 opens for players with six runs today, or for product 2003. The
// menu's entry routine opens it for a level in ACCUMULATE_BUY while the
// day's run count is at most 5.

#include <string>

#include "screen_registry/ViewModule.h"
#include "screens/modes/ModeWidgets.h"

namespace game {

class AccumulateUnlockViewModule : public ViewModule {
public:
    static constexpr const char* kTemplatePath = "Prefab/UI/AccumulateUnlockUI";
    // The runs of a day that open the level, the level and its product.
    static constexpr int PlayNum = 6;
    static constexpr int Level = 49;
    static constexpr int ProductId = 2003;

    std::string GetName() override;
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    // Below six runs the rules screen opens over this one; otherwise the
    // level starts.
    void OnClickTry();
    void OnClickBuy();
    void OnClickClose();

private:
    engine::Ref<engine::GameObject> mGo;
    ModeWidgets mWidgets;
};

}  // namespace game
