#pragma once
// Helpers of the screen framework for finding a screen's widgets by object
// name. So far the collection of a tree by name, which the track's pools also
// use on their templates and copies.

#include <map>
#include <string>

#include "engine/GameObject.h"

namespace game::ViewTools {

using GameObjectsByName = std::map<std::string, engine::Ref<engine::GameObject>, std::less<>>;

// The root and every object below it, active or not, visited depth first,
// root first, children in order; an object whose name is already collected
// replaces the earlier one. Empty for a root that is none.
GameObjectsByName CollectAllGameObjects(const engine::Ref<engine::GameObject>& root);

}  // namespace game::ViewTools
