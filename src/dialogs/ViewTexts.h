#pragma once
// Texts by id for the shared screens. A text missing from the language table
// is logged and shows as empty: a screen never fails to open over a text.

#include <string>

#include "engine/ui/Label.h"

namespace game {

std::string TextById(int id);
// Sets the label (when there is one) to the text of the id.
void SetLabelText(const engine::Ref<ui::Label>& label, int id);

}  // namespace game
