#pragma once
// The HUD's small widget steps: showing or hiding an object or a widget's
// object and writing a label, each doing nothing for a widget the HUD's
// template lacks.

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "shell/registry/ViewTools.h"

namespace game::HudWidgets {

inline void Show(const engine::Ref<engine::GameObject>& object, bool active) {
    ViewTools::SetActive(object, active);
}
template <class T>
void Show(const engine::Ref<T>& widget, bool active) {
    if (widget) ViewTools::SetActive(widget->gameObject(), active);
}
inline void SetText(const engine::Ref<ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace game::HudWidgets
