#pragma once
// The run's start prompt: a finger that slides and a two-line hint. The run
// opens it at the start of a run in the worlds that call for it and, in the
// worlds that teach holding the finger down, whenever the finger is lifted
// (the run pauses meanwhile); it closes it when the run starts or the finger
// touches again. The hint alternates between two pairs of texts at every
// opening over the life of the screen object, and is hidden in the weekly
// competition. Its root is the view pool's prebuilt one.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tweens.h"
#include "screen_registry/ViewModule.h"

namespace game {

class PromptViewModule : public ViewModule {
public:
    // The hint's pairs of text ids: odd openings, then even ones.
    static constexpr int kFirstTips[2] = {285, 286};
    static constexpr int kSecondTips[2] = {293, 294};

    std::string GetName() override;
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    // Stops the finger.
    void OnClose() override;

    engine::Ref<engine::GameObject> m_finger;
    engine::Ref<ui::TweenPosition> m_tweenPosition;
    engine::Ref<ui::Label> mLabelTips;
    // The next opening shows the first pair.
    bool mShowFirst = true;
};

}  // namespace game
