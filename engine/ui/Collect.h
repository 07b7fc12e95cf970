#pragma once
// Helpers screens use on their object trees.

#include <vector>

#include "engine/core/GameObject.h"

namespace ui {

// The root and every object below it, inactive ones included, in tree order
// (parent before children, children by sibling index).
std::vector<engine::Ref<engine::GameObject>> CollectDescendants(engine::Ref<engine::GameObject> root);

// Shows or hides the object (the toolkit's own activation: widgets below
// re-anchor on their next update).
void SetActive(engine::Ref<engine::GameObject> object, bool active);

}  // namespace ui
