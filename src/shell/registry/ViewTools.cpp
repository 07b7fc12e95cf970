/*
 * Walks a transform tree recursively and gathers its objects into a map keyed by name.
 */
#include "shell/registry/ViewTools.h"

namespace game::ViewTools {

namespace {
// The node must not be null: it is dereferenced at once, and the caller checks only the root.
void Collect(const engine::Ref<engine::Transform>& node, GameObjectsByName& found) {
    auto object = node->gameObject();
    found.insert_or_assign(object->name, object);
    for (int i = 0; i < node->childCount(); ++i) Collect(node->GetChild(i), found);
}
}  // namespace

GameObjectsByName CollectAllGameObjects(const engine::Ref<engine::GameObject>& root) {
    GameObjectsByName found;
    if (root) Collect(root->transform(), found);
    return found;
}

}  // namespace game::ViewTools
