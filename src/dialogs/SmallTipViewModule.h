#pragma once
// The tip the run shows once per big level that has short levels, the first
// time it is played as the big level: a title, a text and a close button.
// Its root exists only while it is open.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "screen_registry/ViewModule.h"

namespace game {

class SmallTipViewModule : public ViewModule {
public:
    static inline const std::string kTemplatePath = "Prefab/UI/SmallTipUI";
    static constexpr int kTitleTextId = 489, kContentTextId = 490, kButtonTextId = 76;

    std::string GetName() override;
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
    engine::Ref<engine::GameObject> OnCreate() override;
    // Makes the close button close the screen and sets the three texts.
    void OnOpen() override;
    // Destroys the root and releases the template.
    void OnClose() override;

    engine::Ref<engine::GameObject> mGo;
    engine::Ref<ui::Label> mLabelTitle, mLabelContent, Label_ok;
    engine::Ref<engine::GameObject> mBtnClose;
};

}  // namespace game
