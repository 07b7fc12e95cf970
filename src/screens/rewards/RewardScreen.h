#pragma once
// The small steps the reward pop-ups take on their widgets: show or hide a
// widget's object, replace a button's taps, and let go of a template-built
// root at closing. Each step skips a widget the template lacks (the lookups
// have logged it).

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "screen_registry/ViewTools.h"

namespace game::RewardScreen {

inline void Show(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) ViewTools::SetActive(object, active);
}
template <class T>
void Show(const engine::Ref<T>& widget, bool active) {
    if (widget) ViewTools::SetActive(widget->gameObject(), active);
}

inline void SetText(const engine::Ref<ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Makes the tap the button's only one.
void Rebind(const engine::Ref<engine::GameObject>& object, std::function<void()> tap);

// Keeps the tweens on the object still until they are played: a template's
// tweens start by themselves on an active object.
void Hold(const engine::Ref<engine::GameObject>& object);

// Destroys the root and forgets it, drops the template from the resource
// cache and, when asked, has the engine free what nothing uses any more.
void Release(engine::Ref<engine::GameObject>& root, std::string_view templatePath, bool unloadUnused);

}  // namespace game::RewardScreen
