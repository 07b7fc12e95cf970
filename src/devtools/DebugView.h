#pragma once
// The debug panel, built from the template "Prefab/UI/DebugConfig": one
// toggle per debug switch, item and level-record edits, and a free game
// speed. It opens from the main menu's debug button, which shows only where
// the phone's side allows the developer node. Apply writes the switches and
// runs the edits in a fixed order; a text that does not read as a number
// stops the apply at its step and keeps the steps before it. Close destroys
// the panel; the switches and the speed stay as applied.

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace game {

class DebugView : public engine::Behaviour {
public:
    static constexpr std::string_view TemplatePath = "Prefab/UI/DebugConfig";
    // The game speed of an empty speed input.
    static constexpr float NormalTimeScale = 1.25f;
    // Each item's count grows by this on an apply with AddProp on.
    static constexpr int AddPropCount = 1000;

    engine::Ref<ui::Toggle> DebugLog, NotDeath, LevelUnlock, DebugDeath100, DisableInterstitial,
        DisableNeitui, DisableSupersonic, ChangeRole;
    engine::Ref<ui::Toggle> AddProp;
    // On: ID and Num edit the reward level's record; off: they give an item.
    engine::Ref<ui::Toggle> ChangeLevelData;
    engine::Ref<ui::Input> ID, Num;
    // Empty for the normal speed.
    engine::Ref<ui::Input> DebugSpeed;
    engine::Ref<ui::Button> Close, Apply;
    // The panel's root, destroyed on close.
    engine::Ref<engine::GameObject> _debugView;

    // A new panel from the template under parent (the UI root); none, with an
    // error, when the template is missing.
    static engine::Ref<DebugView> Open(engine::Ref<engine::Transform> parent);

    // Shows the switches and empties the inputs; AddProp and ChangeLevelData
    // keep the template's state.
    void Start() override;
    void OnClickApply();
    void OnClickClose();
};

}  // namespace game
